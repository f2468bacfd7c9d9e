/*
 * Shows the one card of the final four that the data calls for and replaces it when the data moves
 * on. present() asks cardFor() for the kind, builds a new card only if that differs from m_kind,
 * and then hands the inputs to whichever card is there. m_card and m_kind change together, so a
 * redraw of the same kind reaches the same widget.
 */
#include "app/tournament-view/final-four/finals_section.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/tournament-view/final-four/final_match_input_widget.h"
#include "app/tournament-view/final-four/final_selection_widget.h"
#include "app/tournament-view/final-four/final_winner_widget.h"
#include "app/tournament-view/match-play/match_play_labels.h"

namespace zq::app {

void showPositionLines(
    QLabel *const (&lines)[4], const FinalsInputs &inputs, const AppLocalizations &l10n)
{
    const FinalPairing pairing = inputs.pairing.value_or(FinalPairing{});
    // The ids follow the order of the labels below: index 1 joins p1 with R1, index 2 joins l2
    // with L2.
    const qint64 players[4] = {pairing.l1, pairing.p1, pairing.l2, pairing.p2};
    const QString positions[4]
        = {l10n.position_L1(), l10n.position_R1(), l10n.position_L2(), l10n.position_R2()};
    for (int position = 0; position < 4; ++position) {
        lines[position]->setText(
            match_play::positionLine(positions[position], inputs.names.nameOr(players[position])));
    }
}

FinalsSection::FinalsSection(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("finals_section"));
    m_column->setContentsMargins(12, 12, 12, 12);
    // The stretch stays last and keeps the card at the top; cards are inserted at index 0, before
    // it.
    m_column->addStretch(1);
}

FinalsSection::Card FinalsSection::cardFor(const FinalsInputs &inputs)
{
    // The pairing is asked for first, so a result without a pairing still leads to the selection.
    if (!inputs.pairing)
        return Card::Selection;
    return inputs.result.isEmpty() ? Card::ScoreEntry : Card::Winner;
}

void FinalsSection::present(const FinalsInputs &inputs, const AppLocalizations &l10n)
{
    const Card wanted = cardFor(inputs);
    if (wanted != m_kind) {
        // The earlier card's state ends with it.
        if (m_card) {
            m_column->removeWidget(m_card);
            // Leaving the layout does not hide a widget, hence the explicit hide(). deleteLater()
            // keeps the card alive until control is back in the event loop, so a handler of the
            // card that is still running can finish.
            m_card->hide();
            m_card->deleteLater();
        }
        switch (wanted) {
        case Card::Selection:
            m_card = new FinalSelectionWidget;
            break;
        case Card::ScoreEntry:
            m_card = new FinalMatchInputWidget;
            break;
        case Card::Winner: {
            auto *winner = new FinalWinnerWidget;
            connect(winner, &FinalWinnerWidget::correctionRequested, this,
                &FinalsSection::correctionRequested);
            m_card = winner;
            break;
        }
        case Card::None:
            m_card = nullptr;
            break;
        }
        m_kind = wanted;
        if (m_card)
            m_column->insertWidget(0, m_card);
    }
    // qobject_cast gives null for a null pointer, so without a card none of the branches runs.
    if (auto *selection = qobject_cast<FinalSelectionWidget *>(m_card))
        selection->present(inputs, l10n);
    else if (auto *score = qobject_cast<FinalMatchInputWidget *>(m_card))
        score->present(inputs, l10n);
    else if (auto *winner = qobject_cast<FinalWinnerWidget *>(m_card))
        winner->present(inputs, l10n);
}

} // namespace zq::app
