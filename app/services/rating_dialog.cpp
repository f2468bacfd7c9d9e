/*
 * Shows a modal panel of stars and passes a full score on to the platform's review prompt. The
 * score is a shared integer that the coroutine creates and the star buttons write, with 0 for
 * nothing chosen yet. The submit button closes the route with the score as its result, which the
 * waiting coroutine then reads.
 */
#include "app/services/rating_dialog.h"

#include <QtCore/QPointer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>
#include <vector>

#include "app/l10n/app_localizations.h"
#include "toolkit/platform/review_prompt.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace {

// Sets both the number of buttons and the score that leads to the review prompt.
constexpr int kStars = 5;
constexpr int kStarSize = 36;

// The panel; the chosen number lives outside it, so a panel built again in
// another language keeps the stars.
QWidget *ratingPanel(const std::shared_ptr<int> &chosen)
{
    const AppLocalizations &l10n = AppLocalizations::of(nullptr);
    auto *dialog = new zq::AlertDialog;
    zq::Theme::setLook(dialog, zq::Theme::Look::RoundedDialog);
    dialog->setTitle(l10n.rate_us_title());

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *text = new QLabel(l10n.rate_us_content());
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    column->addWidget(text);

    auto *stars = new QWidget;
    auto *row = new QHBoxLayout(stars);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    // Shared because the redraw closure is copied into every star's click handler and outlives
    // this function. The vector only refers to the buttons; their parent widgets own them.
    auto buttons = std::make_shared<std::vector<QToolButton *>>();
    for (int n = 1; n <= kStars; ++n) {
        auto *star = new QToolButton;
        star->setObjectName(QStringLiteral("rating_star_%1").arg(n));
        star->setAutoRaise(true);
        star->setIconSize(QSize(kStarSize, kStarSize));
        star->setCursor(Qt::PointingHandCursor);
        star->setAccessibleName(l10n.rating_star_label(n));
        row->addWidget(star);
        buttons->push_back(star);
    }
    row->addStretch();
    column->addWidget(stars);
    dialog->setContent(content);

    QPushButton *submit = dialog->addAction(l10n.submit_button(), {});
    submit->setObjectName(QStringLiteral("rating_submit"));
    // The score is read at the moment of the click, not when the handler is connected.
    QObject::connect(submit, &QPushButton::clicked, submit,
        [submit, chosen] { zq::closeModalRoute(submit, *chosen); });

    // With 3 chosen, stars 1 to 3 are filled and 4 and 5 outlined. At 0 the submit button stays
    // disabled, so it cannot close the dialog without a score.
    const auto redraw = [buttons, submit, chosen] {
        for (int n = 1; n <= kStars; ++n) {
            (*buttons)[std::size_t(n - 1)]->setIcon(
                zq::icon(n <= *chosen ? QStringLiteral("star") : QStringLiteral("star_border"),
                    kStarSize, zq::Theme::light().ratingStar));
        }
        submit->setEnabled(*chosen > 0);
        submit->setDefault(*chosen > 0);
    };
    for (int n = 1; n <= kStars; ++n) {
        QObject::connect(
            (*buttons)[std::size_t(n - 1)], &QToolButton::clicked, submit, [n, chosen, redraw] {
                *chosen = n;
                redraw();
            });
    }
    // Gives the stars their first icons; a panel built again shows the score already chosen.
    redraw();
    return dialog;
}

// The dialog's builder, made outside the coroutine that shows it
// (rule 1 in toolkit/ui/screen_task.h).
zq::ModalRoute::Builder ratingBuilder(std::shared_ptr<int> chosen)
{
    return [chosen = std::move(chosen)] { return ratingPanel(chosen); };
}

} // namespace

QCoro::Task<void> showRatingDialog(QWidget *context)
{
    const zq::StillShown guard(context);
    auto chosen = std::make_shared<int>(0);
    const QVariant result = co_await zq::showDialog(context, ratingBuilder(chosen));
    // An invalid result means the dialog closed without a score. The guard is asked again because
    // the screen may have gone during the wait.
    if (!result.isValid() || !guard)
        co_return;
    if (result.toInt() < kStars)
        co_return;
    // Five stars: the platform's own review prompt, where it has one.
    zq::ReviewPrompt &prompt = zq::ReviewPrompt::instance();
    if (co_await prompt.isAvailable())
        co_await prompt.requestReview();
}

} // namespace zq::app
