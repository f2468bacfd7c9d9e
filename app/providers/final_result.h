// The final of four players: its pairing (`final_four` of the detail) and its
// score (`final_result`). Both fields arrive in several forms, so every reader
// of either goes through the routines here; the games page and the settings
// page share them.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>
#include <utility>

#include "toolkit/services/json_rules.h"

namespace zq::app {

class AppLocalizations;

// The final's two pairs: pair 1 (team 1) is l1 with p1, pair 2 (team 2) is l2
// with p2. An id that is absent or not an integer reads as 0.
struct FinalPairing
{
    qint64 l1 = 0;
    qint64 p1 = 0;
    qint64 l2 = 0;
    qint64 p2 = 0;

    // The pairing `final_four` holds: its first item, when that is an object.
    // None for an absent or empty `final_four` or any other first item.
    static std::optional<FinalPairing> fromFinalFour(const zq::json::Json &finalFour);

    bool operator==(const FinalPairing &) const = default;
};

// The final's score: either no result or both scores.
class FinalResult
{
public:
    FinalResult() = default;
    FinalResult(qint64 result1, qint64 result2)
        : m_scores(std::make_pair(result1, result2))
    { }

    bool isEmpty() const { return !m_scores.has_value(); }
    // The scores of pair 1 and pair 2; 0 while there is no result.
    qint64 result1() const { return m_scores ? m_scores->first : 0; }
    qint64 result2() const { return m_scores ? m_scores->second : 0; }

    // Pair 1 wins when pair 2 scored less; in every other case, a tie
    // included, pair 2 is named.
    bool pairOneWins() const { return result2() < result1(); }

    bool operator==(const FinalResult &) const = default;

private:
    std::optional<std::pair<qint64, qint64>> m_scores;
};

// The score `final_result` holds, read in this order: the JSON text of an
// object whose present scores are JSON integers; a PHP-serialised array that
// names both scores as integers; the first object of the value taken as a
// list, its scores read from their text form (0 when unreadable). Anything
// else is no result. An object without scores reads as 0:0, a result.
FinalResult parseFinalResult(const zq::json::Json &value);

// The ids of the winning pair, first and second player, under `result`.
std::pair<qint64, qint64> winningPair(const FinalPairing &pairing, const FinalResult &result);

// The ideal-couple line as rich text: the catalogue's label, then both names
// in bold joined by " & ", then "!". The names are escaped, so a name is
// shown as it is written and never read as markup.
QString idealCoupleLine(const AppLocalizations &l10n, const QString &first, const QString &second);

} // namespace zq::app
