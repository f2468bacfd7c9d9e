// The player options of the players page: a sheet from the bottom edge
// whose entries lead to signing in to or out of the tournament and to the
// pages that administer its players.
//
// The sheet checks no rights: every entry shows for every user, and the page
// it opens and the server decide what the user may do.
#pragma once

#include <QtCore/QList>

#include <optional>

#include <qcoro/qcorotask.h>

class QWidget;

namespace zq {
class Screen;
}

namespace zq::app {

enum class PlayerOption {
    LogInOut,
    AddPlayer,
    RegisterPlayer,
    RemovePlayer,
    SuspendPlayer,
    RestorePlayer,
    AddToSpecialGroup,
    RemoveFromSpecialGroup,
    EnterPayment,
    RemovePayment
};

// The entries in the order the sheet lists them; the two payment entries
// only when `paymentDisplay`.
QList<PlayerOption> playerOptionsFor(bool paymentDisplay);

// Opens the sheet over the screen of `context`: the first entry reads "log
// out" when `registered`, else "log in". Completes with the entry tapped
// (the sheet is closed by then), or none when the sheet was dismissed.
QCoro::Task<std::optional<PlayerOption>> showPlayerOptionsSheet(
    QWidget *context, bool registered, bool paymentDisplay);

// Makes the page an entry opens, without arguments; null while that page is
// not part of the program.
zq::Screen *createPlayerOptionPage(PlayerOption option);

// Pushes `page` onto the stack of `context`; nobody waits for it: when the
// page changes the tournament, the tournament state's notice redraws the
// players page. Null does nothing.
void pushPlayerOptionPage(QWidget *context, zq::Screen *page);

} // namespace zq::app
