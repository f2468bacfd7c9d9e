/*
 * Lets four players be put into the positions of a final and sends them as the pairing. present()
 * collects the players from the standings, clears choices that no longer stand there and refills
 * the four lists. A pick in a list goes through choose(), which changes m_selected; the lists and
 * the confirm button are then set again from that array, so it is the one record of the choice.
 * _submitPairings() copies the array, sets the card busy and waits for the save to end.
 */
#include "app/tournament-view/final-four/final_selection_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/services/common_functions.h"
#include "app/state/save_target.h"
#include "app/tournament-view/final-four/final_four_save.h"
#include "app/tournament-view/final-four/finals_section.h"
#include "app/tournament-view/match-play/match_play_labels.h"
#include "toolkit/services/json_body.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/card.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;

namespace {

QLabel *cardTitle()
{
    auto *title = new QLabel;
    title->setObjectName(QStringLiteral("final_card_title"));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignCenter);
    title->setContentsMargins(12, 10, 12, 10);
    zq::Theme::setLook(title, zq::Theme::Look::FinalCardTitle);
    return title;
}

} // namespace

FinalSelectionWidget::FinalSelectionWidget(QWidget *parent)
    : zq::Screen(parent)
    , m_title(cardTitle())
    , m_versus(match_play::versusLabel())
    , m_confirm(new zq::BusyButton(QString()))
{
    setObjectName(QStringLiteral("final_selection"));
    setAutoFillBackground(false);
    auto *card = new zq::Card;
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(12);
    column->addWidget(m_title);

    auto *pairs = new QHBoxLayout;
    pairs->setContentsMargins(12, 0, 12, 0);
    pairs->setSpacing(8);
    QVBoxLayout *sides[2] = {new QVBoxLayout, new QVBoxLayout};
    // Positions 0 and 1 go into the first column, 2 and 3 into the second: position 2 gives 2 / 2
    // = 1, so sides[1]. The extra gap after each even position parts the two players of a pair.
    for (int position = 0; position < kPositions; ++position) {
        m_labels[position] = new QLabel;
        m_labels[position]->setTextFormat(Qt::PlainText);
        m_lists[position] = new zq::DropDown;
        m_lists[position]->setObjectName(QStringLiteral("final_position_%1").arg(position));
        // With the horizontal policy Ignored a long player name cannot widen its column; the equal
        // stretch factors below alone share out the width.
        m_lists[position]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        QVBoxLayout *side = sides[position / 2];
        side->setSpacing(4);
        side->addWidget(m_labels[position]);
        side->addWidget(m_lists[position]);
        if (position % 2 == 0)
            side->addSpacing(6);
        // A value that is no number arrives in choose() as 0 and is refused there, because
        // m_players holds only ids above 0.
        connect(m_lists[position], &zq::DropDown::valueChosen, this,
            [this, position](const QVariant &value) { choose(position, value.toLongLong()); });
    }
    pairs->addLayout(sides[0], 1);
    pairs->addWidget(m_versus);
    pairs->addLayout(sides[1], 1);
    column->addLayout(pairs);

    m_confirm->setObjectName(QStringLiteral("confirm_pairings"));
    m_confirm->setIcon(zq::icon(QStringLiteral("check"), 18, zq::Theme::light().onPrimary));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 12, 0);
    row->addStretch(1);
    row->addWidget(m_confirm);
    row->addStretch(1);
    column->addLayout(row);
    connect(m_confirm, &QPushButton::clicked, this, [this] { _submitPairings(); });
    setBody(card);
}

void FinalSelectionWidget::present(const FinalsInputs &inputs, const AppLocalizations &l10n)
{
    m_tournamentId = inputs.tournamentId;

    // Every player once, in the order of the standings; a row without a
    // usable id offers nobody.
    m_players.clear();
    for (const Json &row : inputs.standings) {
        const qint64 id = zq::json::intFromTextForm(row, "player_id", 0);
        if (id > 0 && !m_players.contains(id))
            m_players.append(id);
    }
    if (!m_preset) {
        // The preset happens once in the life of the card, so later redraws keep the choices made.
        // With three players in the standings the fourth position starts at 0.
        m_preset = true;
        for (int position = 0; position < kPositions; ++position)
            m_selected[position] = position < m_players.size() ? m_players[position] : 0;
    }
    // A chosen player who left the standings leaves the position empty.
    for (qint64 &chosen : m_selected) {
        if (!m_players.contains(chosen))
            chosen = 0;
    }

    m_title->setText(l10n.select_final_pairings_title());
    const QString positions[kPositions]
        = {l10n.position_L1(), l10n.position_R1(), l10n.position_L2(), l10n.position_R2()};
    for (int position = 0; position < kPositions; ++position) {
        m_labels[position]->setText(positions[position]);
        zq::DropDown *list = m_lists[position];
        QList<zq::DropDownEntry> players;
        for (const qint64 id : std::as_const(m_players))
            players.append({inputs.names.nameOr(id, l10n.unknown_player()), id, {}});
        // The entries have to be in place before showSelection() picks one of them by its id.
        list->setValues(players);
        zq::labelFor(m_labels[position], list, positions[position]);
    }
    m_versus->setText(l10n.versus_abbreviation());
    m_confirm->setLabel(l10n.confirm_pairings_button());
    showSelection();
    updateConfirm();
}

void FinalSelectionWidget::choose(int position, qint64 playerId)
{
    // Id 0 is refused here as well, so a choice can replace a player but not empty the position.
    if (position < 0 || position >= kPositions || !m_players.contains(playerId))
        return;
    // The swap must come before the position is overwritten. From {11, 12, 13, 14}, choosing 13
    // for position 0 first puts 11 at position 2 and then 13 at position 0: {13, 12, 11, 14}. If
    // the position was empty, the other one becomes empty.
    for (int other = 0; other < kPositions; ++other) {
        if (other != position && m_selected[other] == playerId)
            m_selected[other] = m_selected[position];
    }
    m_selected[position] = playerId;
    showSelection();
    updateConfirm();
}

void FinalSelectionWidget::showSelection()
{
    for (int position = 0; position < kPositions; ++position) {
        const qint64 chosen = m_selected[position];
        // An empty position is passed as an invalid QVariant, since no entry of the list has the
        // id 0.
        m_lists[position]->setValue(chosen > 0 ? QVariant(chosen) : QVariant());
    }
}

void FinalSelectionWidget::updateConfirm()
{
    // During a submission the button stays as setBusy() left it. setSubmitting(false) clears the
    // flag before it calls this method, and the button follows the choice again.
    if (m_submitting)
        return;
    const bool complete
        = std::all_of(m_selected.begin(), m_selected.end(), [](qint64 id) { return id > 0; });
    m_confirm->setEnabled(complete);
}

void FinalSelectionWidget::setSubmitting(bool submitting)
{
    m_submitting = submitting;
    m_confirm->setBusy(submitting);
    // The check mark gives way to the ring too.
    m_confirm->setIcon(
        submitting ? QIcon() : zq::icon(QStringLiteral("check"), 18, zq::Theme::light().onPrimary));
    // The lists are locked for as long as the request runs, so that no pick departs from what was
    // sent.
    for (zq::DropDown *list : m_lists)
        list->setEnabled(!submitting);
    updateConfirm();
}

zq::ScreenTask FinalSelectionWidget::_submitPairings()
{
    // The button's enabled state stands for a complete choice, so a call that does not come from a
    // click is held to the same condition.
    if (m_submitting || !m_confirm->isEnabled())
        co_return;
    const std::optional<qint64> tournamentId = tournamentToSave(this, m_tournamentId);
    if (!tournamentId)
        co_return;
    const std::array<qint64, kPositions> chosen = m_selected;

    // The scope object lives in the coroutine's frame: it spans the wait below and ends with the
    // coroutine, by whichever path that ends.
    zq::BusyScope busy(this, [this](bool on) { setSubmitting(on); });

    QCoro::Task<api::Response> sending = api::postFinalPairing(*tournamentId, chosen);
    co_await finishFinalFourSave(this, *tournamentId, std::move(sending));
}

} // namespace zq::app
