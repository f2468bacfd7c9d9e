// The two score fields of a match side by side, the first side's score, a
// colon, the second side's score: the row of every dialog that corrects a
// score.
#pragma once

#include <QtCore/QString>

class QHBoxLayout;

namespace zq::app {

class AppLocalizations;
class ScoreField;

struct ScorePair
{
    ScoreField *first = nullptr;
    ScoreField *second = nullptr;
};

// Fills `row` with the pair, centred, each field 110 pixels wide; the fields
// are named `name` followed by "_1" and "_2".
ScorePair addScorePair(QHBoxLayout *row, const QString &name, const AppLocalizations &l10n);

} // namespace zq::app
