// The organiser's toggle tiles in a bottom sheet over a plain page, with the
// demo tournament's registration closed (its final match still to start)
// and open.
#include "../gallery_registry.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/widgets/tournament_toggle_button.h"
#include "tests/support/stand_in_server.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/bottom_sheet.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/screen.h"

using namespace zq::app;

namespace zq::gallery {

namespace {

class SheetOwner : public Screen
{
protected:
    void build() override
    {
        auto *scaffold = new Scaffold;
        scaffold->setAppBar(new AppBar(QStringLiteral("Demo tournament")));
        scaffold->setBody(new QWidget);
        setBody(scaffold);
    }
};

QCoro::Task<void> showToggle(GalleryContext &context, bool registrationOpen)
{
    // The demo tournament loads for the screen that shows.
    context.shell.setHome(new SheetOwner);
    co_await context.signInWithDemoTournament();
    if (AppState *state = AppState::of(&context.shell)) {
        if (const auto detail = state->tournament().tournament()) {
            (*detail)["open_registration"] = registrationOpen ? 1 : 0;
            state->tournament().notifyListeners();
        }
    }
    // Named as the main page names the sheet these tiles stand in.
    const BottomSheetOptions options{
        true, false, AppLocalizations::of(&context.shell).tournament_options_button()};
    showBottomSheet(
        context.shell.navigator()->current(),
        [] {
            auto *content = new QWidget;
            auto *column = new QVBoxLayout(content);
            column->setContentsMargins(0, 8, 0, 16);
            // Started here, so that the sheet takes the tiles' height from the start.
            auto *button = new TournamentToggleButton;
            button->start();
            column->addWidget(button);
            return content;
        },
        options);
}

const GalleryEntry closedEntry("tournament_toggle_button",
    [](GalleryContext &context) -> QCoro::Task<void> { co_await showToggle(context, false); });

const GalleryEntry openEntry("tournament_toggle_button_open",
    [](GalleryContext &context) -> QCoro::Task<void> { co_await showToggle(context, true); });

} // namespace

} // namespace zq::gallery
