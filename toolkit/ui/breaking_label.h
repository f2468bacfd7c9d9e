#pragma once

#include <QLabel>

namespace zq {

// A label of plain text on as many lines as it takes that breaks a word
// longer than its line (a website's host at a large text size) between
// letters, where a label would keep the word whole and be wider than its
// room. Where every word fits its line, it is drawn and sized as a label.
class BreakingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BreakingLabel(const QString &text = {}, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Whether every word of the text fits a line `width` wide.
    bool wordsFit(int width) const;
    // The room the text takes inside the label's margins at the label's `width`.
    int textWidthAt(int width) const;
};

} // namespace zq
