/*
 * Holds the tournament and language state in one child of the shell, finds it again from a widget
 * by way of that widget's shell, and uses the same lookup to decide whose tournament a sign-out
 * resets.
 */
#include "app/state/app_state.h"

#include "app/navigation/screen_stack.h"
#include "app/providers/locale_provider.h"
#include "app/providers/tournament_provider.h"
#include "app/services/session.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"

namespace zq::app {

AppState::AppState(QObject *shell)
    : QObject(shell)
    , m_tournament(new TournamentProvider(this))
    , m_locale(new LocaleProvider(this))
{
    setObjectName(QStringLiteral("app_state"));
    // A sign-out empties the tournament state of the shell it concerns.
    connect(&Session::instance(), &Session::signedOut, this, [this](QWidget *context) {
        // Each AppState hears the one Session, so a sign-out from another shell's widget must not
        // empty this one.
        if (of(context) == this)
            m_tournament->reset();
    });
}

AppState::~AppState() = default;

AppState *AppState::of(const QWidget *context)
{
    const zq::AppShell *shell = zq::AppShell::of(const_cast<QWidget *>(context));
    if (!shell && navigatorKey.navigator())
        shell = zq::AppShell::of(navigatorKey.navigator());
    if (!shell)
        return nullptr;
    // The search stops at direct children, so it relies on the constructor making the shell the
    // parent.
    return shell->findChild<AppState *>(QString(), Qt::FindDirectChildrenOnly);
}

TournamentProvider *AppState::tournamentOf(const QWidget *context)
{
    AppState *state = of(context);
    return state ? &state->tournament() : nullptr;
}

} // namespace zq::app
