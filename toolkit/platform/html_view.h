// Shows an HTML text of the static subset (see StaticHtmlDocument) as a
// read-only block that is as high as its text. Links in it do nothing.
#pragma once

#include <QtWidgets/QWidget>

#include <memory>

namespace zq {

class StaticHtmlDocument;

class HtmlView : public QWidget
{
    Q_OBJECT

public:
    explicit HtmlView(QWidget *parent = nullptr);
    ~HtmlView() override;

    void setHtml(const QString &html);
    QString html() const { return m_html; }
    // Styles by element name, as CSS ("body { margin: 0 } p { margin: 0 }").
    void setElementStyles(const QString &css);
    // At most this many lines; a text cut there ends in an ellipsis. 0: no limit.
    void setMaxLines(int lines);
    int maxLines() const { return m_maxLines; }

    // The document as shown: the whole text, or the cut one.
    const StaticHtmlDocument *shownDocument() const;
    bool isCut() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<StaticHtmlDocument> makeDocument(int width) const;
    // The shown document follows the width lazily: a hidden widget gets no
    // resize events.
    void ensureLaidOut() const;
    void invalidate();
    int lineCount(const StaticHtmlDocument &document) const;
    int cutPosition(const StaticHtmlDocument &document) const;
    void cutAtLimit(StaticHtmlDocument &document) const;

    QString m_html;
    QString m_css;
    int m_maxLines = 0;
    mutable int m_laidOutWidth = -1;
    mutable bool m_cut = false;
    mutable std::unique_ptr<StaticHtmlDocument> m_shown;
};

} // namespace zq
