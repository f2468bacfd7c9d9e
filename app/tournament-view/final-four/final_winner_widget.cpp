/*
 * Shows the outcome of a final: the winning pair beside a trophy, a bar with the score and a
 * pencil button, and the lines of both pairs. The constructor lays out the labels without texts,
 * and present() fills them from the inputs. It also keeps the result in m_result, from which
 * showScore() can write the score again when changeEvent() learns of a new layout direction. The
 * pencil only emits correctionRequested(); the widget itself changes no score.
 */
#include "app/tournament-view/final-four/final_winner_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/tournament-view/final-four/finals_section.h"
#include "app/tournament-view/match-play/match_play_labels.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/card.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace {

// What the ideal-couple line names where the standings lack a winner: the
// same in every language, like a placeholder for a name.
const QString kFirstWinnerFallback = QStringLiteral("Player 1");
const QString kSecondWinnerFallback = QStringLiteral("Player 2");

// Plain text shows a name that contains markup characters just as it is written, and wrapping lets
// a long one run on to a second line.
QLabel *plainLabel()
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

FinalWinnerWidget::FinalWinnerWidget(QWidget *parent)
    : QWidget(parent)
    , m_trophy(new QLabel)
    , m_idealCouple(new QLabel)
    , m_resultLabel(plainLabel())
    , m_score(new QLabel)
    , m_edit(new QToolButton)
    , m_versus(match_play::versusLabel())
{
    setObjectName(QStringLiteral("final_winner"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new zq::Card;
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);

    auto *winners = new QHBoxLayout;
    winners->setSpacing(10);
    m_trophy->setPixmap(zq::icon(QStringLiteral("emoji_events"), 36, zq::Theme::light().trophy)
                            .pixmap(zq::textIconSize(36)));
    m_trophy->setAlignment(Qt::AlignTop);
    m_idealCouple->setObjectName(QStringLiteral("ideal_couple"));
    // Rich text of escaped names only (idealCoupleLine()).
    m_idealCouple->setTextFormat(Qt::RichText);
    m_idealCouple->setWordWrap(true);
    m_idealCouple->setFont(zq::Theme::sized(zq::Theme::kTitlePoints));
    winners->addWidget(m_trophy, 0, Qt::AlignTop);
    winners->addWidget(m_idealCouple, 1);
    column->addLayout(winners);

    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("final_result_bar"));
    zq::Theme::setLook(bar, zq::Theme::Look::FinalResultBar);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(12, 6, 6, 6);
    // The label's own font is copied and made bold, then given to both label and score, so that
    // the two match in the bar.
    QFont bold = m_resultLabel->font();
    bold.setBold(true);
    m_resultLabel->setFont(bold);
    m_score->setObjectName(QStringLiteral("final_score"));
    m_score->setTextFormat(Qt::PlainText);
    m_score->setFont(bold);
    m_edit->setObjectName(QStringLiteral("edit_final_result"));
    m_edit->setIcon(zq::icon(QStringLiteral("edit"), 20, zq::Theme::light().primary));
    m_edit->setAutoRaise(true);
    barRow->addWidget(m_resultLabel, 1);
    barRow->addWidget(m_score);
    barRow->addWidget(m_edit);
    column->addWidget(bar);
    connect(m_edit, &QToolButton::clicked, this, &FinalWinnerWidget::correctionRequested);

    auto *pairs = new QHBoxLayout;
    pairs->setSpacing(8);
    QVBoxLayout *sides[2] = {new QVBoxLayout, new QVBoxLayout};
    for (int position = 0; position < 4; ++position) {
        m_lines[position] = plainLabel();
        sides[position / 2]->addWidget(m_lines[position]);
    }
    pairs->addLayout(sides[0], 1);
    pairs->addWidget(m_versus);
    pairs->addLayout(sides[1], 1);
    column->addLayout(pairs);
}

void FinalWinnerWidget::showScore()
{
    // Digits and the dash have no reading direction of their own, and a label
    // reads such a text from the left. A right-to-left mark makes it read from
    // the right on a right-to-left screen: the first pair's score stands on
    // the first pair's side.
    const QString mark = isRightToLeft() ? QStringLiteral("\u200f") : QString();
    // With results 7 and 5 a left-to-right screen shows 7 on the left. After the mark 7 stands on
    // the right, where the mirrored layout has put the first pair.
    m_score->setText(mark + QString::number(m_result.result1()) + QStringLiteral("\u2013")
        + QString::number(m_result.result2()));
}

void FinalWinnerWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The direction enters the text only through the mark, so writing the score again from
    // m_result is enough and no new inputs are needed.
    if (event->type() == QEvent::LayoutDirectionChange)
        showScore();
}

void FinalWinnerWidget::present(const FinalsInputs &inputs, const AppLocalizations &l10n)
{
    // Without a pairing a default one takes its place, so the lookups below need no case of their
    // own.
    const FinalPairing pairing = inputs.pairing.value_or(FinalPairing{});
    const auto [first, second] = winningPair(pairing, inputs.result);
    m_idealCouple->setText(idealCoupleLine(l10n, inputs.names.nameOr(first, kFirstWinnerFallback),
        inputs.names.nameOr(second, kSecondWinnerFallback)));

    m_resultLabel->setText(l10n.final_result_label());
    // The result has to be stored before showScore(), which reads the member and not the inputs.
    m_result = inputs.result;
    showScore();
    // Someone who may not correct the score sees no pencil at all; during a save it stays in its
    // place but cannot be pressed.
    m_edit->setVisible(inputs.correctionAllowed);
    m_edit->setEnabled(!inputs.saving);
    m_edit->setToolTip(l10n.edit_final_result_tooltip());
    // The button shows only an icon, so a screen reader needs the tooltip's text as its name.
    zq::nameForReaders(m_edit, l10n.edit_final_result_tooltip());

    showPositionLines(m_lines, inputs, l10n);
    m_versus->setText(l10n.versus_abbreviation());
}

} // namespace zq::app
