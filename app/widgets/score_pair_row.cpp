#include "app/widgets/score_pair_row.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/l10n/app_localizations.h"
#include "app/widgets/score_field.h"

namespace zq::app {

ScorePair addScorePair(QHBoxLayout *row, const QString &name, const AppLocalizations &l10n)
{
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
    for (ScoreField *field : {pair.first, pair.second})
        field->setFixedWidth(110);
    return pair;
}

} // namespace zq::app
