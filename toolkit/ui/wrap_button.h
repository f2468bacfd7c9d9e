#pragma once

#include <QPushButton>
#include <QToolButton>

namespace zq {

// Buttons whose label goes on to more lines, broken between words, where the
// button is narrower than the label on one line: larger text makes them
// higher, never wider than what holds them. As wide as their label on one
// line, they are drawn and sized as any push or tool button; they narrow to
// the label's longest word.
class WrapButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrapButton(const QString &text = {}, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class WrapToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit WrapToolButton(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zq
