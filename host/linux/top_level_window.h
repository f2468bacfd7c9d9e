// The program's top-level window: created at a size scaled to the monitor,
// themed like the system, filled by one content widget, and able to end the
// event loop when it goes.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtWidgets/QWidget>

class TopLevelWindow : public QWidget
{
    Q_OBJECT
public:
    TopLevelWindow();
    ~TopLevelWindow() override;

    // Creates the window hidden at origin and size in logical pixels, scaled by
    // the DPI of the monitor nearest the origin. True when onCreate agreed.
    bool createWindow(const QString &title, QPoint origin, QSize size);
    void showWindow();
    void destroyWindow();
    void attachContent(QWidget *content);
    void setQuitOnDestroy(bool quit) { m_quitOnDestroy = quit; }
    QRect clientRect() const { return rect(); }

    static int liveWindowCount();

protected:
    virtual bool onCreate() { return true; }
    virtual void onDestroy() { }
    // Every event of the window passes here first.
    virtual bool handleMessage(QEvent *event);

    bool event(QEvent *event) override;

private:
    void tearDown(bool runHooks);
    void applyOuterSize();
    // Puts the native window at `physicalOrigin`, in the screen's own pixels.
    void placeNatively(QPoint physicalOrigin);

    bool m_quitOnDestroy = false;
    bool m_created = false;
    QSize m_outerSize;
    QPointer<QWidget> m_content;
};
