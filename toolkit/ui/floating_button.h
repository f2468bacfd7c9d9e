#pragma once

#include <QAbstractButton>
#include <QColor>

namespace zq {

// The round button that floats above a screen's content (placed by Scaffold).
class FloatingButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit FloatingButton(const QString &iconName, QWidget *parent = nullptr);

    void setIconName(const QString &iconName);
    void setColour(const QColor &background, const QColor &foreground);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_iconName;
    QColor m_background;
    QColor m_foreground;
};

} // namespace zq
