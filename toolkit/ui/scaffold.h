#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace zq {

// The frame of a page: a title bar on top, the content, an optional bar at
// the bottom, and a floating button at the bottom end corner above them.
class Scaffold : public QWidget
{
    Q_OBJECT

public:
    explicit Scaffold(QWidget *parent = nullptr);

    void setAppBar(QWidget *appBar);
    void setBody(QWidget *body);
    void setBottomBar(QWidget *bottomBar);
    // Null removes the floating button.
    void setFloatingButton(QWidget *button);
    QWidget *floatingButton() const { return m_floating; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void replace(QPointer<QWidget> &slot, QWidget *widget, int position);
    void placeFloatingButton();

    QVBoxLayout *m_column;
    QPointer<QWidget> m_appBar;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_bottomBar;
    QPointer<QWidget> m_floating;
};

} // namespace zq
