/*
 * Builds one match's card once and refills it on each redraw. The constructor lays out the
 * widgets, most of them still without text. present() then picks the singles or doubles
 * arrangement and writes the names and labels, without setting the scores or the hide box. Save
 * and Enter both end in requestSave(), which emits just the match number; the values are read
 * through scoresToSend() and hideFlag(). The busy state set by setSaving() holds back further
 * requests from either route.
 */
#include "app/tournament-view/match-play/match_card.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/providers/match_record.h"
#include "app/providers/player_names.h"
#include "app/tournament-view/match-play/match_play_labels.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/score_field.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

// `hidden` is read here and not again: present() leaves the box as it is, so a later redraw cannot
// undo the user's tick. The widgets start without a parent and get one when the column layout,
// already set on the card, takes them in.
MatchCard::MatchCard(qint64 matchNumber, bool hidden, QWidget *parent)
    : zq::Card(parent)
    , m_matchNumber(matchNumber)
    , m_header(new QLabel)
    , m_players(new QGridLayout)
    , m_versus(match_play::versusLabel())
    , m_enterResult(new QLabel)
    , m_team1(new ScoreField)
    , m_team2(new ScoreField)
    , m_hideLabel(new QLabel)
    , m_hide(new QCheckBox)
    , m_save(new zq::BusyButton(QString()))
{
    setObjectName(QStringLiteral("match_card_%1").arg(matchNumber));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(10);

    m_header->setObjectName(QStringLiteral("match_header"));
    // With plain text, a player's name that happens to look like markup is shown as it is written
    // instead of being interpreted.
    m_header->setTextFormat(Qt::PlainText);
    m_header->setWordWrap(true);
    m_header->setContentsMargins(12, 8, 12, 8);
    zq::Theme::setLook(m_header, zq::Theme::Look::MatchHeader);
    column->addWidget(m_header);

    // Owned by the card from the start, laid out or not.
    m_versus->setParent(this);
    for (int i = 0; i < 4; ++i) {
        // Owned by the card from the start: a singles card lays out only two.
        m_positions[i] = match_play::positionLabel();
        m_positions[i]->setParent(this);
        m_names[i] = match_play::playerName();
        m_names[i]->setParent(this);
    }
    m_players->setContentsMargins(12, 0, 12, 0);
    m_players->setHorizontalSpacing(8);
    m_players->setVerticalSpacing(6);
    column->addLayout(m_players);

    m_enterResult->setTextFormat(Qt::PlainText);
    m_enterResult->setAlignment(Qt::AlignCenter);
    QFont heading = m_enterResult->font();
    heading.setBold(true);
    m_enterResult->setFont(heading);
    column->addWidget(m_enterResult);

    auto *scores = new QHBoxLayout;
    scores->setContentsMargins(12, 0, 12, 0);
    scores->setSpacing(8);
    m_team1->setObjectName(QStringLiteral("team_1_score"));
    m_team2->setObjectName(QStringLiteral("team_2_score"));
    auto *colon = new QLabel(QStringLiteral(":"));
    colon->setFont(zq::Theme::sized(zq::Theme::kDisplayPoints, QFont::Bold));
    colon->setAlignment(Qt::AlignCenter);
    // Aligned to the top so that fields and colon stay level when a refusal under one field makes
    // it taller than the other.
    scores->addWidget(m_team1, 1, Qt::AlignTop);
    scores->addWidget(colon, 0, Qt::AlignTop);
    scores->addWidget(m_team2, 1, Qt::AlignTop);
    column->addLayout(scores);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 0, 12, 0);
    bottom->setSpacing(6);
    m_hideLabel->setTextFormat(Qt::PlainText);
    m_hide->setObjectName(QStringLiteral("hide_box"));
    m_hide->setChecked(hidden);
    bottom->addWidget(m_hideLabel);
    bottom->addWidget(m_hide);
    bottom->addStretch(1);
    m_save->setObjectName(QStringLiteral("save_match"));
    bottom->addWidget(m_save);
    column->addLayout(bottom);

    connect(m_save, &QPushButton::clicked, this, &MatchCard::requestSave);
    for (ScoreField *field : {m_team1, m_team2})
        connect(field->input(), &QLineEdit::returnPressed, this, &MatchCard::requestSave);
}

// Rebuilds the grid when the kind of match changes. `m_singles` starts empty, and an empty
// optional equals neither true nor false, so the first call gets past the test and lays the grid
// out; later calls with the same value leave it untouched.
void MatchCard::arrangePlayers(bool singles)
{
    if (m_singles == singles)
        return;
    m_singles = singles;
    // takeAt() hands over the layout item, which has to be deleted here. The label inside it is
    // not deleted with it: it remains a child of the card and can be placed again below.
    while (m_players->count() > 0)
        delete m_players->takeAt(0);
    // Singles uses indexes 0 and 1. Labels 2 and 3 stay children of the card outside the grid, so
    // they must be hidden or they would be drawn over the rest.
    for (int i = 0; i < 4; ++i) {
        m_positions[i]->setVisible(!singles || i < 2);
        m_names[i]->setVisible(!singles || i < 2);
    }
    if (singles) {
        // L1, the first player, vs, the second player, R1: one row.
        m_players->addWidget(m_positions[0], 0, 0);
        m_players->addWidget(m_names[0], 0, 1);
        m_players->addWidget(m_versus, 0, 2);
        m_players->addWidget(m_names[1], 0, 3);
        m_players->addWidget(m_positions[1], 0, 4);
    } else {
        // Team 1 at L1 over R1, vs, team 2 at L2 over R2.
        m_players->addWidget(m_positions[0], 0, 0);
        m_players->addWidget(m_positions[1], 1, 0);
        m_players->addWidget(m_names[0], 0, 1);
        m_players->addWidget(m_names[1], 1, 1);
        // Spans both rows of the one column, which centres it between the two teams' lines.
        m_players->addWidget(m_versus, 0, 2, 2, 1);
        m_players->addWidget(m_names[2], 0, 3);
        m_players->addWidget(m_names[3], 1, 3);
        m_players->addWidget(m_positions[2], 0, 4);
        m_players->addWidget(m_positions[3], 1, 4);
    }
    // The names sit in columns 1 and 3 in both arrangements, so they share the spare width
    // equally.
    m_players->setColumnStretch(1, 1);
    m_players->setColumnStretch(3, 1);
}

void MatchCard::present(
    const MatchRecord &match, const Context &context, const AppLocalizations &l10n)
{
    setColour(context.lighter ? zq::Theme::light().cardShadeLight
                              : zq::Theme::light().matchCardShadeDark);
    arrangePlayers(context.singles);

    // Both arrays run in the order L1, R1, L2, R2, matching the label indexes. Index 1 is
    // therefore the opponent in singles but the partner of index 0 in doubles, where indexes 2 and
    // 3 form team 2.
    const qint64 players[4] = {match.player1(), match.player2(), match.player3(), match.player4()};
    const QString positions[4]
        = {l10n.position_L1(), l10n.position_R1(), l10n.position_L2(), l10n.position_R2()};
    for (int i = 0; i < 4; ++i) {
        m_positions[i]->setText(positions[i]);
        // An id of 0 means that there is no current user; without that test, a player slot holding
        // 0 would be marked as the user's own.
        match_play::showPlayerName(m_names[i], context.names.nameOr(players[i]),
            context.specialGroup.contains(players[i]),
            context.currentUserId != 0 && players[i] == context.currentUserId);
    }
    m_header->setText(l10n.match_id_header(
        QString::number(match.matchNumber()), context.names.nameOr(players[1])));
    // Its own name to a screen reader, so that its fields and its Save are
    // told apart from every other card's.
    const QString names[4] = {context.names.nameOr(players[0]), context.names.nameOr(players[1]),
        context.names.nameOr(players[2]), context.names.nameOr(players[3])};
    zq::nameForReaders(this,
        l10n.match_id_display(match.matchNumber()) + QStringLiteral(", ")
            + matchSidesLine(names, context.singles, l10n));
    m_versus->setText(l10n.versus_abbreviation());
    m_enterResult->setText(l10n.enter_result_label());

    // In singles each field carries its player's name, with the team label as the fallback for a
    // name that is not known.
    if (context.singles) {
        m_team1->setLabel(context.names.nameOr(players[0], l10n.team_1_label()));
        m_team2->setLabel(context.names.nameOr(players[1], l10n.team_2_label()));
    } else {
        m_team1->setLabel(l10n.team_1_label());
        m_team2->setLabel(l10n.team_2_label());
    }
    // A refusal shown under a field follows the language too.
    for (ScoreField *field : {m_team1, m_team2}) {
        // Validating again rewrites the message. Fields without one are skipped, since a redraw
        // would otherwise put refusals under fields the user has not yet tried to save.
        if (!field->error().isEmpty())
            field->validate();
    }
    m_hideLabel->setText(l10n.hide_checkbox_label());
    zq::labelFor(m_hideLabel, m_hide, l10n.hide_checkbox_label());
    m_save->setLabel(l10n.save_button());
}

void MatchCard::setSaving(bool saving)
{
    m_save->setBusy(saving);
}

std::optional<std::pair<qint64, qint64>> MatchCard::scoresToSend()
{
    // Blank means empty after trimming, so with the box ticked "" and "  " give 0 and 0. If either
    // field holds text, both go through the ordinary check. The errors are cleared because an
    // earlier attempt, made before the box was ticked, may have left some.
    if (hideFlag() && m_team1->text().trimmed().isEmpty() && m_team2->text().trimmed().isEmpty()) {
        m_team1->setError(QString());
        m_team2->setError(QString());
        return std::make_pair(qint64(0), qint64(0));
    }
    // Both calls run before the test: joined directly in the condition, a refusal of the first
    // field would skip the second, and its message would appear only at the next attempt.
    const bool first = m_team1->validate();
    const bool second = m_team2->validate();
    if (!first || !second)
        return std::nullopt;
    // Reading the scores without a test relies on both validate() calls having succeeded.
    return std::make_pair(*m_team1->score(), *m_team2->score());
}

bool MatchCard::hideFlag() const
{
    return m_hide->isChecked();
}

// Enter in a score field arrives here without passing through the button, so the button's state
// has to be tested explicitly; a disabled button stops only clicks.
void MatchCard::requestSave()
{
    if (m_save->isBusy() || !m_save->isEnabled())
        return;
    emit saveRequested(m_matchNumber);
}

} // namespace zq::app
