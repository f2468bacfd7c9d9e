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
    // the DPI of the monitor nearest the origin. True when OnCreate agreed.
    bool Create(const QString &title, QPoint origin, QSize size);
    void Show();
    void Destroy();
    void AttachContent(QWidget *content);
    void SetQuitOnDestroy(bool quit) { m_quitOnDestroy = quit; }
    QRect ClientRect() const { return rect(); }

    static int LiveWindowCount();

protected:
    virtual bool OnCreate() { return true; }
    virtual void OnDestroy() { }
    // Every event of the window passes here first.
    virtual bool HandleMessage(QEvent *event);

    bool event(QEvent *event) override;

private:
    void destroyWindow(bool runHooks);
    void applyOuterSize();

    bool m_quitOnDestroy = false;
    bool m_created = false;
    QSize m_outerSize;
    QPointer<QWidget> m_content;
};
