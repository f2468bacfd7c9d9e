// Enters the signed-in user into the selected tournament as a player, or
// takes them out of it: opening the page does the work, the server answers
// which way it went, and the page closes itself after a short pause.
#pragma once

#include <QtCore/QString>

#include <optional>

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

namespace zq::app {

class TournamentLogInOutPage : public zq::Screen
{
    Q_OBJECT

public:
    // The pause before the page closes after the server answered, and after
    // finding nothing to send.
    static constexpr int kCloseAfterReplyMs = 1000;
    static constexpr int kCloseAfterMissingMs = 2000;

    explicit TournamentLogInOutPage(QWidget *parent = nullptr);

    bool isWorking() const { return m_working; }
    std::optional<QString> messageText() const { return m_message; }

signals:
    // The server has just registered or unregistered the user: the moment for
    // a full-screen advertisement.
    void advertisementDue();

protected:
    void initState() override;
    void build() override;

private:
    zq::ScreenTask _logInOut();
    void closeSelf();

    bool m_working = true;
    std::optional<QString> m_message;
};

} // namespace zq::app
