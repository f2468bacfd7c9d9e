/*
 * Lists the player options, shows them as buttons in a modal bottom sheet and makes the page that
 * belongs to an option. An option travels through the sheet as the integer of its enum value: a
 * button closes the route with it, and showPlayerOptionsSheet turns the result back into a
 * PlayerOption. createPlayerOptionPage makes an unparented page for such an option, and
 * pushPlayerOptionPage takes that page over, null included. The order in playerOptionsFor and the
 * group starts in startsGroup belong together, since the rules between the groups are placed from
 * both.
 */
#include "app/tournament-view/standings/player_options_sheet.h"

#include "app/player-mgmt/add_player_tournament.h"
#include "app/player-mgmt/create_player.h"
#include "app/player-mgmt/payment_entry.h"
#include "app/player-mgmt/payment_remove.h"
#include "app/player-mgmt/remove_player.h"
#include "app/player-mgmt/special_group_add.h"
#include "app/player-mgmt/special_group_remove.h"
#include "app/player-mgmt/temp_disable_player.h"
#include "app/player-mgmt/temp_restore_player.h"
#include "app/widgets/tournament_log_in_out_page.h"

#include <QtCore/QLoggingCategory>

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "toolkit/ui/bottom_sheet.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

namespace zq::app {

// Debug messages of this category can be switched on or off by its name in Qt's logging filter
// rules.
Q_LOGGING_CATEGORY(lcPlayerOptions, "zq.app.player_options")

namespace {

// What one button shows; lookOf fills it and the sheet's builder reads it.
struct EntryLook
{
    // The name of an icon, turned into a picture by zq::icon when the button is made.
    QString icon;
    QColor colour;
    QString text;
};

// Of the options, LogInOut alone depends on `registered`: true gives the "logout" icon and the log
// out text, false the "login" pair.
EntryLook lookOf(PlayerOption option, bool registered, const AppLocalizations &l10n)
{
    const zq::Theme &theme = zq::Theme::light();
    switch (option) {
    case PlayerOption::LogInOut:
        return registered
            ? EntryLook{QStringLiteral("logout"), theme.iconDefault, l10n.log_out_tournament()}
            : EntryLook{QStringLiteral("login"), theme.iconDefault, l10n.log_in_tournament()};
    case PlayerOption::AddPlayer:
        return {QStringLiteral("person_add"), theme.primaryDark, l10n.add_player_from_db()};
    case PlayerOption::RegisterPlayer:
        return {QStringLiteral("edit"), theme.primaryDark, l10n.register_new_player()};
    case PlayerOption::RemovePlayer:
        return {QStringLiteral("person_remove"), theme.failureText,
            l10n.remove_player_from_tournament()};
    case PlayerOption::SuspendPlayer:
        return {QStringLiteral("pause_circle"), theme.orangeDark, l10n.suspend_player_game()};
    case PlayerOption::RestorePlayer:
        return {QStringLiteral("play_circle"), theme.greenAccent.icon, l10n.restore_player_game()};
    case PlayerOption::AddToSpecialGroup:
        return {QStringLiteral("group_add"), theme.primaryDark, l10n.add_player_special_group()};
    case PlayerOption::RemoveFromSpecialGroup:
        return {
            QStringLiteral("group_remove"), theme.failureText, l10n.remove_player_special_group()};
    case PlayerOption::EnterPayment:
        return {QStringLiteral("payment"), theme.primaryDark, l10n.confirm_payment()};
    case PlayerOption::RemovePayment:
        return {QStringLiteral("remove_circle"), theme.failureText, l10n.remove_payment()};
    }
    // Reached just for a value outside the enum. The switch has no default, so a compiler that
    // warns about unhandled enum values can point here when an option is added.
    return {};
}

// A rule goes before the first entry of each group.
bool startsGroup(PlayerOption option)
{
    // LogInOut is missing because it heads the sheet and needs no rule above it. The sheet thus
    // has three rules without the payment entries and four with them. An entry moved to the front
    // of its group in playerOptionsFor must take over its place here, or the rule ends up inside
    // the group.
    return option == PlayerOption::AddPlayer || option == PlayerOption::SuspendPlayer
        || option == PlayerOption::AddToSpecialGroup || option == PlayerOption::EnterPayment;
}

QString objectNameOf(PlayerOption option)
{
    // The number is the enum position: LogInOut gives "player_option_0" and RemovePayment
    // "player_option_9". Reordering the enum therefore renames the buttons.
    return QStringLiteral("player_option_%1").arg(int(option));
}

} // namespace

// Gives eight entries, or ten with the payment pair, which goes last so that its group stays in
// one piece.
QList<PlayerOption> playerOptionsFor(bool paymentDisplay)
{
    QList<PlayerOption> options{PlayerOption::LogInOut, PlayerOption::AddPlayer,
        PlayerOption::RegisterPlayer, PlayerOption::RemovePlayer, PlayerOption::SuspendPlayer,
        PlayerOption::RestorePlayer, PlayerOption::AddToSpecialGroup,
        PlayerOption::RemoveFromSpecialGroup};
    if (paymentDisplay)
        options << PlayerOption::EnterPayment << PlayerOption::RemovePayment;
    return options;
}

QCoro::Task<std::optional<PlayerOption>> showPlayerOptionsSheet(
    QWidget *context, bool registered, bool paymentDisplay)
{
    // The builder is made before the await: a lambda made inside a co_await
    // expression loses its captures to a fault of the compiler.
    zq::ModalRoute::Builder builder = [registered, paymentDisplay] {
        const QList<PlayerOption> options = playerOptionsFor(paymentDisplay);
        const AppLocalizations &l10n = *AppLocalizations::current();
        auto *panel = new QWidget;
        panel->setObjectName(QStringLiteral("player_options_sheet"));
        auto *column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 8, 0, 8);
        column->setSpacing(0);
        for (PlayerOption option : options) {
            if (startsGroup(option)) {
                auto *rule = new QFrame;
                rule->setFrameShape(QFrame::HLine);
                zq::Theme::setLook(rule, zq::Theme::Look::DividerLine);
                // The layout is installed on the panel, so adding a widget makes the panel its
                // parent; rules and entries are deleted with it.
                column->addWidget(rule);
            }
            const EntryLook look = lookOf(option, registered, l10n);
            auto *entry = new zq::WrapButton(look.text);
            entry->setIcon(zq::icon(look.icon, 24, look.colour));
            entry->setObjectName(objectNameOf(option));
            entry->setFlat(true);
            entry->setIconSize(zq::textIconSize(24));
            entry->setCursor(Qt::PointingHandCursor);
            zq::Theme::setLook(entry, zq::Theme::Look::SheetEntry);
            // The button is also the context object, so the connection ends with it. Both captures
            // are copies, because the loop's `option` is gone by the time of a click.
            QObject::connect(entry, &QPushButton::clicked, entry,
                [entry, option] { zq::closeModalRoute(entry, int(option)); });
            column->addWidget(entry);
        }
        return panel;
    };
    const zq::BottomSheetOptions sheet{
        true, false, AppLocalizations::current()->player_options_button()};
    // The coroutine rests here until the sheet is done. Nothing below uses `context`, so the rest
    // does not depend on that widget still existing.
    const QVariant chosen = co_await zq::showBottomSheet(context, std::move(builder), sheet);
    // Dismissal is told by the variant having no value, not by its number: LogInOut is 0, so a
    // test of toInt() alone would take that entry for a dismissed sheet.
    if (!chosen.isValid() || chosen.isNull())
        co_return std::nullopt;
    co_return static_cast<PlayerOption>(chosen.toInt());
}

// The page comes without a parent, so it belongs to the caller until it is handed on, for example
// to pushPlayerOptionPage.
zq::Screen *createPlayerOptionPage(PlayerOption option)
{
    // The page behind each entry, made without arguments.
    switch (option) {
    case PlayerOption::LogInOut:
        return new TournamentLogInOutPage;
    case PlayerOption::AddPlayer:
        return new AddPlayerPage;
    case PlayerOption::RegisterPlayer:
        return new CreatePlayerPage;
    case PlayerOption::RemovePlayer:
        return new RemovePlayerPage;
    case PlayerOption::SuspendPlayer:
        return new TemporaryDisablePlayerPage;
    case PlayerOption::RestorePlayer:
        return new TemporaryRestorePlayerPage;
    case PlayerOption::AddToSpecialGroup:
        return new AddToSpecialGroupPage;
    case PlayerOption::RemoveFromSpecialGroup:
        return new RemoveFromSpecialGroupPage;
    case PlayerOption::EnterPayment:
        return new TemporaryEnterPaymentPage;
    case PlayerOption::RemovePayment:
        return new TemporaryRemovePaymentPage;
    }
    // A value outside the enum gives null, which pushPlayerOptionPage accepts.
    return nullptr;
}

// Takes over `page` in each case: it goes to the navigator or is deleted here, so the caller must
// not delete it afterwards.
void pushPlayerOptionPage(QWidget *context, zq::Screen *page)
{
    if (!page) {
        qCDebug(lcPlayerOptions) << "no page behind this player option yet";
        return;
    }
    zq::Navigator *navigator = zq::Navigator::of(context);
    if (!navigator) {
        // With no navigator nothing else would own the unparented page, and it would leak.
        delete page;
        return;
    }
    // The result is named and marked unused so that dropping it gives no warning; this function
    // does not report how the page ended.
    auto shown = navigator->push(page);
    Q_UNUSED(shown);
}

} // namespace zq::app
