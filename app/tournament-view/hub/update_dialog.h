// The offer to reload a tournament that changed on the server: it reloads by
// itself when nobody answers within five seconds.
#pragma once

#include "toolkit/ui/dialog.h"

#include <QPointer>

class QLabel;

namespace zq {
class Timer;
}

namespace zq::app {

// A dialog entry of the stack that closes with true when the tournament is to
// be reloaded (the reload button, Enter, or the count-down running out) and
// with false for later (the later button or Esc). A tap outside does not
// close it. The count-down runs on the application clock.
class UpdateDialog : public zq::DialogRoute
{
    Q_OBJECT

public:
    static constexpr int kCountdownStart = 5;
    static constexpr int kTickMs = 1000;

    explicit UpdateDialog(QWidget *parent = nullptr);
    ~UpdateDialog() override;

    // Whether an update dialog is open somewhere, so that a second one is
    // never stacked over it.
    static bool isOpen();

    int countdown() const { return m_countdown; }

protected:
    void initState() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildPanel();
    void tick();
    void close(bool reload);

    zq::Timer *m_timer = nullptr;
    int m_countdown = kCountdownStart;
    QPointer<QLabel> m_number;
};

} // namespace zq::app
