/*
 * Lays out the final's two score fields under their pairs and sends both scores as one request.
 * The constructor builds the widgets, and present fills in the texts and the tournament id, so it
 * has to run before a save can concern the right tournament. Enter in either field and the save
 * button both lead to _submitResult, which validates, marks the card busy and leaves the reply to
 * finishFinalFourSave.
 */
#include "app/tournament-view/final-four/final_match_input_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/services/common_functions.h"
#include "app/state/save_target.h"
#include "app/tournament-view/final-four/final_four_save.h"
#include "app/tournament-view/final-four/finals_section.h"
#include "app/tournament-view/match-play/match_play_labels.h"
#include "app/widgets/score_field.h"
#include "toolkit/services/json_body.h"
#include "toolkit/ui/card.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace {

QLabel *plainLabel(bool bold = false)
{
    auto *label = new QLabel;
    // Plain text keeps characters such as "<" in a label as they are instead of reading them as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

FinalMatchInputWidget::FinalMatchInputWidget(QWidget *parent)
    : zq::Screen(parent)
    , m_heading(plainLabel(true))
    , m_versus(match_play::versusLabel())
    , m_score1(new ScoreField)
    , m_score2(new ScoreField)
    , m_save(new zq::BusyButton(QString()))
{
    setObjectName(QStringLiteral("final_score_entry"));
    setAutoFillBackground(false);
    auto *card = new zq::Card;
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    m_heading->setFont(zq::Theme::sized(zq::Theme::kHeadingPoints, QFont::Bold));
    m_heading->setAlignment(Qt::AlignCenter);
    column->addWidget(m_heading);

    auto *pairs = new QHBoxLayout;
    pairs->setSpacing(8);
    ScoreField *fields[2] = {m_score1, m_score2};
    m_score1->setObjectName(QStringLiteral("final_score_1"));
    m_score2->setObjectName(QStringLiteral("final_score_2"));
    QVBoxLayout *sides[2] = {new QVBoxLayout, new QVBoxLayout};
    for (int side = 0; side < 2; ++side) {
        sides[side]->setSpacing(6);
        m_teams[side] = plainLabel(true);
        sides[side]->addWidget(m_teams[side]);
        for (int line = 0; line < 2; ++line) {
            QLabel *positionLine = plainLabel();
            m_lines[side * 2 + line] = positionLine;
            sides[side]->addWidget(positionLine);
        }
        sides[side]->addWidget(fields[side]);
        sides[side]->addStretch(1);
        connect(
            fields[side]->input(), &QLineEdit::returnPressed, this, [this] { _submitResult(); });
    }
    pairs->addLayout(sides[0], 1);
    pairs->addWidget(m_versus);
    pairs->addLayout(sides[1], 1);
    // The labels and fields were created without a parent; joining the card's column makes Qt give
    // them the card as parent, which then owns them.
    column->addLayout(pairs);

    m_save->setObjectName(QStringLiteral("save_final_result"));
    m_save->setIcon(zq::icon(QStringLiteral("save"), 18, zq::Theme::light().onPrimary));
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_save);
    row->addStretch(1);
    column->addLayout(row);
    connect(m_save, &QPushButton::clicked, this, [this] { _submitResult(); });
    setBody(card);
}

void FinalMatchInputWidget::present(const FinalsInputs &inputs, const AppLocalizations &l10n)
{
    m_tournamentId = inputs.tournamentId;
    showPositionLines(m_lines, inputs, l10n);
    m_heading->setText(l10n.final_match_title());
    m_teams[0]->setText(l10n.team_1_label());
    m_teams[1]->setText(l10n.team_2_label());
    m_versus->setText(l10n.versus_abbreviation());
    for (ScoreField *field : {m_score1, m_score2}) {
        field->setLabel(l10n.points_label());
        // Only a field that already shows an error is checked again, which renews its message
        // after the texts change. Checking both fields regardless would put errors on a card the
        // user has not filled in yet.
        if (!field->error().isEmpty())
            field->validate();
    }
    m_save->setLabel(l10n.save_result_button());
}

void FinalMatchInputWidget::setSubmitting(bool submitting)
{
    // This flag is what stops a second save started with Enter, since that path does not pass
    // through the button.
    m_submitting = submitting;
    m_save->setBusy(submitting);
    m_save->setIcon(
        submitting ? QIcon() : zq::icon(QStringLiteral("save"), 18, zq::Theme::light().onPrimary));
}

zq::ScreenTask FinalMatchInputWidget::_submitResult()
{
    if (m_submitting)
        co_return;
    // Both results are taken before either is tested; joined directly with &&, a failure in the
    // first field would leave the second unchecked and its error unseen.
    const bool first = m_score1->validate();
    const bool second = m_score2->validate();
    if (!first || !second)
        co_return;
    // The scores may be dereferenced only because both checks above succeeded. Values of 21 and 15
    // go out in that order, pair 1 first.
    const qint64 result1 = *m_score1->score();
    const qint64 result2 = *m_score2->score();
    const std::optional<qint64> tournamentId = tournamentToSave(this, m_tournamentId);
    if (!tournamentId)
        co_return;

    // Made after the early returns, so a refused save never marks the card busy. It stays in scope
    // across the await below, which keeps further presses out until the reply has been handled.
    zq::BusyScope busy(this, [this](bool on) { setSubmitting(on); });

    QCoro::Task<api::Response> sending = api::postFinalResult(*tournamentId, result1, result2);
    co_await finishFinalFourSave(this, *tournamentId, std::move(sending));
}

} // namespace zq::app
