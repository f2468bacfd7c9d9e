// The two score fields of a match side by side, the first side's score, a
// colon, the second side's score: the row of every dialog that corrects a
// score.
#pragma once

#include <QtCore/QString>

#include <memory>

class QHBoxLayout;

namespace zq::app {

class AppLocalizations;
class ScoreField;

struct ScorePair
{
    ScoreField *first = nullptr;
    ScoreField *second = nullptr;
};

// What the user typed in a pair, kept outside the dialog that shows it: the
// dialog's panel is made again when the language changes.
struct TypedScores
{
    QString first;
    QString second;
};

// Fills `row` with the pair, centred, each field 110 pixels wide; the fields
// are named `name` followed by "_1" and "_2". With `typed`, the fields start
// with its texts and write every change back to it.
ScorePair addScorePair(QHBoxLayout *row, const QString &name, const AppLocalizations &l10n,
    std::shared_ptr<TypedScores> typed);

} // namespace zq::app
