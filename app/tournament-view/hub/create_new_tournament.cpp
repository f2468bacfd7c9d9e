/*
 * Leads a user whose session holds an access token to the tournament creation page, and shows
 * everybody else a message instead.
 */
#include "app/tournament-view/hub/create_new_tournament.h"

#include "app/l10n/app_localizations.h"
#include "app/services/session.h"
#include "app/tournament-view/hub/main_page_destinations.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"

namespace zq::app {

zq::ScreenTask createNewTournamentDialog(QWidget *context)
{
    // Message and page both need a living screen, so a context already gone ends this quietly.
    if (!context || !zq::isStillShown(context))
        co_return;
    if (Session::instance().accessToken().isEmpty()) {
        zq::showMessageBar(context, AppLocalizations::of(context).please_log_in_message());
        co_return;
    }
    co_await destinations::openCreateTournamentPage(zq::Navigator::of(context));
}

} // namespace zq::app
