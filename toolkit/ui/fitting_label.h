#pragma once

#include <QLabel>

namespace zq {

// A label of words on as many lines as they take, whose words are drawn
// smaller where the longest of them is wider than the label: a large title
// (the program's name) that would otherwise widen its page past the window at
// a large text size. As wide as its longest word, or wider, it shows its font
// as given.
class FittingLabel : public QLabel
{
    Q_OBJECT

public:
    FittingLabel(const QString &text, const QFont &font, QWidget *parent = nullptr);

    // Hides QLabel's: a new text is fitted anew.
    void setText(const QString &text);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The given font, its size narrowed to fit the label's width.
    void fit();

    QFont m_font;
};

} // namespace zq
