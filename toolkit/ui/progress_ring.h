#pragma once

#include <QColor>
#include <QPushButton>
#include <QWidget>

class QVariantAnimation;

namespace zq {

// An indeterminate circular progress indicator: a turning arc.
class ProgressRing : public QWidget
{
    Q_OBJECT

public:
    // 36 logical pixels with a 4 pixel stroke, the size shown alone on a page.
    explicit ProgressRing(QWidget *parent = nullptr);
    ProgressRing(int diameter, int strokeWidth, const QColor &colour, QWidget *parent = nullptr);

    // The small ring shown inside a busy button.
    static ProgressRing *small(const QColor &colour, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_diameter;
    int m_strokeWidth;
    QColor m_colour;
    QVariantAnimation *m_animation;
};

// A button that, while busy, is disabled and shows a small progress ring in
// place of its label (a save that is under way).
class BusyButton : public QPushButton
{
    Q_OBJECT

public:
    explicit BusyButton(const QString &text, QWidget *parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // The label, also while busy (it shows again when the button is free).
    void setLabel(const QString &label);
    QString label() const { return m_busy ? m_label : text(); }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // A screen reader says the label, also while the ring stands in its
    // place, and hears no rename when the label gives way to the ring: the
    // button is named after its label, unless it was given a name of its own.
    void nameAfterLabel();

    bool m_busy = false;
    QString m_label;
    // The name the button has from its label; another one was given to it.
    QString m_nameFromLabel;
    ProgressRing *m_ring;
};

} // namespace zq
