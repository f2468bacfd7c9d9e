// The final four section of the games page, shown once a tournament with a
// final match is closed. It leads through three cards, one at a time, as the
// server's data says: no pairing yet, the selection of the two pairs; a
// pairing without a result, the entry of the final's score; both, the winner
// card.
//
// A card keeps its state (the choices, the typed scores) across redraws for
// as long as the section shows the same kind of card; when the section moves
// on, the earlier card goes with its state.
#pragma once

#include <QtCore/QtGlobal>
#include <QWidget>

#include <optional>

#include "app/providers/final_result.h"
#include "app/providers/player_names.h"
#include "toolkit/services/json_rules.h"

class QLabel;
class QVBoxLayout;

namespace zq::app {

class AppLocalizations;

// What the section is drawn from at each redraw of the page.
struct FinalsInputs
{
    std::optional<FinalPairing> pairing;
    FinalResult result;
    PlayerNames names;
    // The standings rows: `statistics` through zq::json::maybeDeserialize.
    zq::json::Json standings = zq::json::Json::array();
    // The id of the tournament on screen.
    qint64 tournamentId = 0;
    // The organiser may correct the stored score.
    bool correctionAllowed = false;
    // A save of the page runs: no second correction starts meanwhile.
    bool saving = false;
};

// The four position lines of a final card, L1, R1, L2 and R2, each with the
// name of its player in the pairing (none while there is no pairing).
void showPositionLines(
    QLabel *const (&lines)[4], const FinalsInputs &inputs, const AppLocalizations &l10n);

class FinalsSection : public QWidget
{
    Q_OBJECT

public:
    enum class Card {
        None,
        Selection,
        ScoreEntry,
        Winner
    };

    explicit FinalsSection(QWidget *parent = nullptr);

    // The card the inputs call for.
    static Card cardFor(const FinalsInputs &inputs);

    void present(const FinalsInputs &inputs, const AppLocalizations &l10n);
    Card card() const { return m_kind; }
    QWidget *cardWidget() const { return m_card; }

signals:
    // The winner card's pencil was pressed.
    void correctionRequested();

private:
    QVBoxLayout *m_column;
    Card m_kind = Card::None;
    QWidget *m_card = nullptr;
};

} // namespace zq::app
