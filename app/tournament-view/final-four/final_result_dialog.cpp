#include "app/tournament-view/final-four/final_result_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "app/l10n/app_localizations.h"
#include "app/providers/final_result.h"
#include "app/widgets/score_field.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/modal_route.h"

namespace zq::app {

namespace {

// What the user typed, kept outside the panel: the panel is made again when
// the language changes.
struct Typed
{
    QString score1;
    QString score2;
};

// The dialog's builder, made outside the coroutine that shows it: g++ 12
// loses the reference count of a shared value a lambda in a coroutine
// captures.
zq::ModalRoute::Builder finalScoreBuilder(std::shared_ptr<Typed> typed)
{
    return [typed = std::move(typed)] {
        const AppLocalizations &l10n = *AppLocalizations::current();
        auto *dialog = new zq::AlertDialog;
        dialog->setTitle(l10n.edit_final_result_title());

        auto *content = new QWidget;
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        auto *score1 = new ScoreField;
        auto *score2 = new ScoreField;
        score1->setObjectName(QStringLiteral("edit_final_score_1"));
        score2->setObjectName(QStringLiteral("edit_final_score_2"));
        score1->setLabel(l10n.score_1_label());
        score2->setLabel(l10n.score_2_label());
        score1->setText(typed->score1);
        score2->setText(typed->score2);
        QObject::connect(score1->input(), &QLineEdit::textChanged, score1,
            [typed](const QString &text) { typed->score1 = text; });
        QObject::connect(score2->input(), &QLineEdit::textChanged, score2,
            [typed](const QString &text) { typed->score2 = text; });
        auto *colon = new QLabel(QStringLiteral(":"));
        colon->setAlignment(Qt::AlignCenter);
        row->addStretch(1);
        row->addWidget(score1, 0, Qt::AlignTop);
        row->addWidget(colon, 0, Qt::AlignVCenter);
        row->addWidget(score2, 0, Qt::AlignTop);
        row->addStretch(1);
        for (ScoreField *field : {score1, score2})
            field->setFixedWidth(110);
        dialog->setContent(content);

        dialog->addClosingAction(l10n.cancel_button(), false);
        QPushButton *save = dialog->addAction(l10n.save_button(), [dialog, score1, score2] {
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
    auto typed = std::make_shared<Typed>(
        Typed{QString::number(stored.result1()), QString::number(stored.result2())});

    const QVariant answer = co_await zq::showDialog(context, finalScoreBuilder(typed));

    const QVariantList scores = answer.toList();
    if (scores.size() != 2)
        co_return std::nullopt;
    co_return std::make_pair(scores[0].toLongLong(), scores[1].toLongLong());
}

} // namespace zq::app
