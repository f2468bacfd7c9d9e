// The first card of the final four: the organiser picks the two final pairs
// from the standings and confirms them.
//
// A player stands in at most one position: picking a player who already
// holds another position swaps the two positions' players. With fewer than
// four players in the standings the card shows what there is, and the
// pairing can be confirmed only once all four positions hold a player.
#pragma once

#include <QtCore/QList>
#include <QtCore/QtGlobal>

#include <array>

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QLabel;
namespace zq {
class BusyButton;
class DropDown;
} // namespace zq

namespace zq::app {

class AppLocalizations;
struct FinalsInputs;

class FinalSelectionWidget : public zq::Screen
{
    Q_OBJECT

public:
    // L1 and R1 of pair 1, L2 and R2 of pair 2: the order of `selection()`.
    static constexpr int kPositions = 4;

    explicit FinalSelectionWidget(QWidget *parent = nullptr);

    // Offers the standings' players. The first time, the four positions are
    // preset with the first four players of the standings, in their order.
    void present(const FinalsInputs &inputs, const AppLocalizations &l10n);

    // The chosen ids (0: nobody yet), sent as l1, p1, l2 and p2.
    std::array<qint64, kPositions> selection() const { return m_selected; }
    // Puts `playerId` at `position`; the position that held that player
    // takes the one this position held.
    void choose(int position, qint64 playerId);

    zq::DropDown *positionList(int position) const { return m_lists[position]; }
    zq::BusyButton *confirmButton() const { return m_confirm; }

    zq::ScreenTask _submitPairings();

protected:
    // The page hands the card its texts again.
    void retranslate() override { }
    void refresh() override { }

private:
    void showSelection();
    void updateConfirm();
    void setSubmitting(bool submitting);

    QLabel *m_title;
    QLabel *m_labels[kPositions];
    zq::DropDown *m_lists[kPositions];
    QLabel *m_versus;
    zq::BusyButton *m_confirm;

    bool m_preset = false;
    bool m_submitting = false;
    qint64 m_tournamentId = 0;
    QList<qint64> m_players;
    std::array<qint64, kPositions> m_selected{};
};

} // namespace zq::app
