/*
 * Lets the user edit the final's stored score and returns the new pair, or nothing when no scores
 * come back. showEditFinalResultDialog turns the stored numbers into text, finalScoreBuilder makes
 * the dialog around them, and Save closes it with a two-element list that the waiting coroutine
 * unpacks.
 */
#include "app/tournament-view/final-four/final_result_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <memory>

#include "app/l10n/app_localizations.h"
#include "app/providers/final_result.h"
#include "app/widgets/score_field.h"
#include "app/widgets/score_pair_row.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/modal_route.h"

namespace zq::app {

namespace {

// The dialog's builder, made outside the coroutine that shows it
// (rule 1 in toolkit/ui/screen_task.h).
zq::ModalRoute::Builder finalScoreBuilder(std::shared_ptr<TypedScores> typed)
{
    // The closure shares ownership of the typed texts, so they live as long as the builder does,
    // and a dialog it makes gets that same object rather than a new copy of the stored score.
    return [typed = std::move(typed)] {
        const AppLocalizations &l10n = *AppLocalizations::current();
        auto *dialog = new zq::AlertDialog;
        dialog->setTitle(l10n.edit_final_result_title());

        auto *content = new QWidget;
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        const ScorePair scores = addScorePair(row, QStringLiteral("edit_final_score"), l10n, typed);
        ScoreField *score1 = scores.first;
        ScoreField *score2 = scores.second;
        dialog->setContent(content);

        dialog->addClosingAction(l10n.cancel_button(), false);
        QPushButton *save = dialog->addAction(l10n.save_button(), [dialog, score1, score2] {
            // Both fields are checked before the test so that each can show its own error. Save is
            // a plain action, not a closing one: the dialog closes only through closeModalRoute,
            // with valid scores.
            const bool first = score1->validate();
            const bool second = score2->validate();
            if (first && second) {
                zq::closeModalRoute(dialog, QVariantList{*score1->score(), *score2->score()});
                return;
            }
            // The error lines make the content taller: the dialog grows to
            // show them rather than scroll them away.
            for (QWidget *up = score1->parentWidget(); up && up != dialog; up = up->parentWidget())
                up->updateGeometry();
            dialog->updateGeometry();
        });
        save->setObjectName(QStringLiteral("edit_final_save"));
        save->setDefault(true);
        return dialog;
    };
}

} // namespace

QCoro::Task<std::optional<std::pair<qint64, qint64>>> showEditFinalResultDialog(
    QWidget *context, const FinalResult &stored)
{
    auto typed = std::make_shared<TypedScores>(
        TypedScores{QString::number(stored.result1()), QString::number(stored.result2())});

    const QVariant answer = co_await zq::showDialog(context, finalScoreBuilder(typed));

    // An answer without a list converts to an empty one, so its size of 0 gives nullopt. Saving 3
    // and 2 arrives as a list of two and returns the pair (3, 2).
    const QVariantList scores = answer.toList();
    if (scores.size() != 2)
        co_return std::nullopt;
    co_return std::make_pair(scores[0].toLongLong(), scores[1].toLongLong());
}

} // namespace zq::app
