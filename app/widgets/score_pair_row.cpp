/*
 * Builds two score fields around a colon, puts them into the caller's row and, given a shared
 * TypedScores, keeps that store in step with what is typed.
 */
#include "app/widgets/score_pair_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/l10n/app_localizations.h"
#include "app/widgets/score_field.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

ScorePair addScorePair(QHBoxLayout *row, const QString &name, const AppLocalizations &l10n,
    std::shared_ptr<TypedScores> typed)
{
    // Both fields start without a parent; the widget that carries the row's layout takes them
    // over.
    ScorePair pair{new ScoreField, new ScoreField};
    pair.first->setObjectName(name + QStringLiteral("_1"));
    pair.second->setObjectName(name + QStringLiteral("_2"));
    pair.first->setLabel(l10n.score_1_label());
    pair.second->setLabel(l10n.score_2_label());
    auto *colon = new QLabel(QStringLiteral(":"));
    colon->setAlignment(Qt::AlignCenter);
    row->addStretch(1);
    row->addWidget(pair.first, 0, Qt::AlignTop);
    row->addWidget(colon, 0, Qt::AlignVCenter);
    row->addWidget(pair.second, 0, Qt::AlignTop);
    row->addStretch(1);
    // 110 px at the usual text size; with larger text as wide as the row
    // leaves them, up to twice as wide at twice the size.
    for (ScoreField *field : {pair.first, pair.second})
        field->setMaximumWidth(zq::Theme::besideText(110));
    // The stored texts go in before the connections are made, so filling the fields writes nothing
    // back. Each lambda holds its own shared_ptr copy, which keeps the store alive as long as its
    // connection; a null `typed` stores nothing.
    if (typed) {
        pair.first->setText(typed->first);
        pair.second->setText(typed->second);
        QObject::connect(pair.first->input(), &QLineEdit::textChanged, pair.first,
            [typed](const QString &text) { typed->first = text; });
        QObject::connect(pair.second->input(), &QLineEdit::textChanged, pair.second,
            [typed](const QString &text) { typed->second = text; });
    }
    return pair;
}

} // namespace zq::app
