// The card of one match to play on the games page: who plays where, the two
// score fields, the hide box and the Save button.
//
// A card belongs to one match number for the life of the page: the page keeps
// it while the match waits for its score and hands it the match again at
// every redraw, so typed scores and a ticked box survive every reload.
#pragma once

#include <QtCore/QSet>
#include <QtCore/QtGlobal>

#include <optional>
#include <utility>

#include "toolkit/ui/card.h"

class QCheckBox;
class QGridLayout;
class QLabel;
namespace zq {
class BusyButton;
}

namespace zq::app {

class AppLocalizations;
class ElidedLabel;
class MatchRecord;
class PlayerNames;
class ScoreField;

class MatchCard : public zq::Card
{
    Q_OBJECT

public:
    // What a card shows besides its match.
    struct Context
    {
        const PlayerNames &names;
        const QSet<qint64> &specialGroup;
        qint64 currentUserId = 0;
        bool singles = false;
        // Cards alternate between two shades, the first card the lighter.
        bool lighter = true;
    };

    // `hidden` is the match's hide flag when the card is made.
    MatchCard(qint64 matchNumber, bool hidden, QWidget *parent = nullptr);

    qint64 matchNumber() const { return m_matchNumber; }

    // Shows `match` (the card's match as the detail has it now).
    void present(const MatchRecord &match, const Context &context, const AppLocalizations &l10n);
    // While the page saves, no Save button can be pressed and each shows a
    // small progress ring.
    void setSaving(bool saving);

    // The two scores to send, once both fields hold a valid score (a field
    // that does not shows why). A match hidden with both fields left blank
    // goes without a score, which a match record writes as 0 and 0.
    std::optional<std::pair<qint64, qint64>> scoresToSend();
    bool hideFlag() const;

    ScoreField *team1Field() const { return m_team1; }
    ScoreField *team2Field() const { return m_team2; }
    QCheckBox *hideBox() const { return m_hide; }
    zq::BusyButton *saveButton() const { return m_save; }

signals:
    // Save was pressed (or Enter in a score field) while no save runs.
    void saveRequested(qint64 matchNumber);

private:
    void arrangePlayers(bool singles);
    void requestSave();

    qint64 m_matchNumber;
    std::optional<bool> m_singles;
    QLabel *m_header;
    QGridLayout *m_players;
    QLabel *m_positions[4];
    ElidedLabel *m_names[4];
    QLabel *m_versus;
    QLabel *m_enterResult;
    ScoreField *m_team1;
    ScoreField *m_team2;
    QLabel *m_hideLabel;
    QCheckBox *m_hide;
    zq::BusyButton *m_save;
};

} // namespace zq::app
