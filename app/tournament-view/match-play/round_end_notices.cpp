/*
 * Builds the two notices as plain Qt widgets whose constructors lay everything out without text.
 * present() then fills in the wording from the catalogue it is given, so it has to run before a
 * notice has anything to say, and again for another language. In the first notice a press passes
 * through a check of the running action and leaves as actionChosen; setRunning() sets that state
 * and the look of the buttons. The second notice only shows text.
 */
#include "app/tournament-view/match-play/round_end_notices.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/reading_label.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace {

// An invalid `background`, such as a default QColor(), leaves the button with its own look. The
// object name joins the prefix and the action, so "hide" gives "round_end_hide".
zq::BusyButton *actionButton(const QString &action, const QColor &background)
{
    auto *button = new zq::BusyButton(QString());
    button->setObjectName(QStringLiteral("round_end_") + action);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (background.isValid()) {
        button->setStyleSheet(zq::Theme::light().filledButtonSheet(background));
    }
    return button;
}

// `Label` has to derive from QLabel, since the result is handed back as one. With plain text,
// markup characters in a translation appear as they are.
template <typename Label = QLabel>
QLabel *wrappedText()
{
    auto *label = new Label;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

EndOfRoundNotice::EndOfRoundNotice(QWidget *parent)
    : QWidget(parent)
    // Spoken as the notice appears.
    , m_title(wrappedText<zq::SpokenLabel>())
    , m_next(actionButton(round_end_actions::next, QColor()))
    , m_end(actionButton(round_end_actions::end, zq::Theme::light().failure))
    , m_hide(actionButton(round_end_actions::hide, zq::Theme::light().neutral))
{
    setObjectName(QStringLiteral("end_of_round_notice"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 12);
    column->setSpacing(8);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    zq::Theme::setLook(divider, zq::Theme::Look::DividerLine);
    column->addWidget(divider);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    column->addWidget(m_title);
    for (auto [button, action] :
        {std::pair{m_next, round_end_actions::next}, std::pair{m_end, round_end_actions::end},
            std::pair{m_hide, round_end_actions::hide}}) {
        column->addWidget(button);
        // The action is copied into the handler because the loop's list is gone once the
        // constructor ends. A click that arrives while an action runs is dropped here, whatever
        // the state of the buttons.
        connect(button, &QPushButton::clicked, this, [this, action = action] {
            if (!isRunning())
                emit actionChosen(action);
        });
    }
}

void EndOfRoundNotice::present(qint64 announceRoundEnd, const AppLocalizations &l10n)
{
    m_title->setText(l10n.organizer_notice_title());
    m_next->setLabel(l10n.continue_to_next_round_button());
    m_end->setLabel(l10n.end_tournament_button());
    m_hide->setLabel(l10n.hide_message_button());
    m_next->setVisible(announceRoundEnd == 1);
}

// Gives null for a name that is none of the three actions, so a caller with a name from elsewhere
// has to check.
zq::BusyButton *EndOfRoundNotice::button(const QString &action) const
{
    if (action == round_end_actions::next)
        return m_next;
    if (action == round_end_actions::end)
        return m_end;
    if (action == round_end_actions::hide)
        return m_hide;
    return nullptr;
}

// With "end", the End button turns busy and all three are disabled. With an empty string no name
// matches, so none is busy and all are enabled again.
void EndOfRoundNotice::setRunning(const QString &action)
{
    m_running = action;
    for (const QString &each :
        {round_end_actions::next, round_end_actions::end, round_end_actions::hide}) {
        zq::BusyButton *which = button(each);
        which->setBusy(each == action);
        which->setEnabled(action.isEmpty());
    }
}

SpecialGroupNotice::SpecialGroupNotice(QWidget *parent)
    : QWidget(parent)
    , m_title(wrappedText())
    , m_doAtLeast(wrappedText())
    , m_option1(wrappedText())
    , m_option2(wrappedText())
{
    setObjectName(QStringLiteral("special_group_notice"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("special_group_box"));
    zq::Theme::setLook(box, zq::Theme::Look::NoticeBox);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    for (QLabel *label : {m_title, m_doAtLeast, m_option1, m_option2})
        column->addWidget(label);
    outer->addWidget(box);
    // The stretch takes the spare height, which keeps the box at the top instead of growing with
    // the page.
    outer->addStretch(1);
}

void SpecialGroupNotice::present(const AppLocalizations &l10n)
{
    m_title->setText(l10n.special_group_notice_title());
    m_doAtLeast->setText(l10n.special_group_notice_do_at_least());
    m_option1->setText(l10n.special_group_notice_option1());
    m_option2->setText(l10n.special_group_notice_option2());
}

} // namespace zq::app
