/*
 * Shows a spinner page and, over it, a dialog whose answer decides where the user goes next.
 * initState defers the dialog to a post-frame callback; the coroutine then waits for the answer
 * and acts on the navigator. Either guide replaces this page, while continuing removes it and
 * uncovers what lies below. If the page is no longer the current one by then, the answer is
 * dropped.
 */
#include "app/help/post_help_options_page.h"

#include "app/help/help_data.h"
#include "app/help/image_help_screen.h"
#include "app/l10n/app_localizations.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq::app {

namespace {

// What the dialog closes with.
enum class NextStep {
    // Counting starts at 1 so that 0, which an empty QVariant converts to, matches no choice.
    CreateTournamentGuide = 1,
    LogInTournamentGuide,
    Continue
};

} // namespace

PostHelpOptionsPage::PostHelpOptionsPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("post_help_options_page"));
}

void PostHelpOptionsPage::initState()
{
    // The page may be gone by the time the callback runs, so the guard is tested before anything
    // touches this.
    addPostFrameCallback([guard = stillShown(), this] {
        if (guard)
            _showOptionsDialog();
    });
}

void PostHelpOptionsPage::build()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->addStretch();
    column->addWidget(new zq::ProgressRing(body), 0, Qt::AlignCenter);
    column->addStretch();
    setBody(body);
}

zq::ScreenTask PostHelpOptionsPage::_showOptionsDialog()
{
    // Only the buttons close the dialog: neither a tap outside nor Esc does.
    const QVariant chosen = co_await zq::showDialog(
        this,
        [] {
            // The catalogue is dereferenced unchecked: one must be installed before the dialog is
            // built.
            const AppLocalizations &l10n = *AppLocalizations::current();
            auto *dialog = new zq::AlertDialog;
            dialog->setTitle(l10n.next_steps_title());
            auto *prompt = new QLabel(l10n.next_guides_prompt());
            prompt->setTextFormat(Qt::PlainText);
            prompt->setWordWrap(true);
            dialog->setContent(prompt);
            dialog
                ->addClosingAction(
                    l10n.help_create_tournament_title(), int(NextStep::CreateTournamentGuide))
                ->setObjectName(QStringLiteral("create_tournament_guide"));
            dialog
                ->addClosingAction(
                    l10n.help_log_in_tournament_title(), int(NextStep::LogInTournamentGuide))
                ->setObjectName(QStringLiteral("log_in_tournament_guide"));
            QPushButton *proceed
                = dialog->addClosingAction(l10n.continue_button(), int(NextStep::Continue));
            proceed->setObjectName(QStringLiteral("continue"));
            proceed->setFlat(false);
            // As the default button, this one answers the Enter key.
            proceed->setDefault(true);
            return dialog;
        },
        false);

    // Read after the wait, not before it, because the stack can change while the dialog is open.
    zq::Navigator *stack = navigator();
    // Whatever else has been opened over the page meanwhile stays.
    if (!stack || stack->current() != this)
        co_return;
    // The number is the one given to addClosingAction. With no valid answer toInt() gives 0, no
    // case matches and the page stays.
    switch (NextStep(chosen.toInt())) {
    case NextStep::CreateTournamentGuide:
        // The guide takes this page's place: closing it returns to the main page.
        stack->pushReplacement(new ImageHelpScreen(createTournamentGuide));
        break;
    case NextStep::LogInTournamentGuide:
        stack->pushReplacement(new ImageHelpScreen(logInTournamentGuide));
        break;
    case NextStep::Continue:
        stack->popEntry(this);
        break;
    }
}

} // namespace zq::app
