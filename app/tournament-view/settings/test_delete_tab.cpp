/*
 * Two tick boxes arm the reset and the deletion of the tournament, and each is guarded by a
 * question. Ticking one opens a dialog through armAfterConfirmation() and askThenArm(); its
 * request leaves None only when the confirm button answers, while any other end unticks the box.
 * values() turns the two requests into 1 or 0 for the save, markSent() compares what went out, and
 * load() unticks a box whose request is over. Code that sets a box itself blocks the box's
 * signals, because the toggled handler takes each toggle for the user's.
 */
#include "app/tournament-view/settings/test_delete_tab.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>

#include "app/l10n/app_localizations.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/screen_task.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;
namespace keys = tournament_keys;

namespace {

// The text beside a warning's box: it wraps, where a check box's own text
// would run past a narrow window, and a tap on it is a tap on the box.
class WarningText : public QLabel
{
public:
    // The label keeps a plain pointer to `box`, so the box has to live as long as the label can be
    // tapped; addWarningBox() puts both into one row widget.
    explicit WarningText(QCheckBox *box)
        : m_box(box)
    {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        zq::Theme::setLook(this, zq::Theme::Look::PageErrorText);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A release outside the label does nothing, so a press can be called off by sliding away.
        // applyEditable() disables the boxes and not these labels, which is why the box's state is
        // asked here.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
            && m_box->isEnabled())
            m_box->click();
    }

private:
    QCheckBox *m_box;
};

// A warning's box with its text in a row of `column`; the text is the label
// given back.
QCheckBox *addWarningBox(QVBoxLayout *column, const QString &name, QLabel **text)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto *box = new QCheckBox;
    box->setObjectName(name);
    auto *label = new WarningText(box);
    label->setObjectName(name + QStringLiteral("_text"));
    // With a text of several lines the box stays beside the first one instead of moving to the
    // middle.
    row->addWidget(box, 0, Qt::AlignTop);
    row->addWidget(label, 1);
    column->addWidget(line);
    *text = label;
    return box;
}

// Made outside the coroutine that shows it (rule 1 in toolkit/ui/screen_task.h).
zq::ModalRoute::Builder refusalBuilder(QString title, QString content)
{
    // The builder owns its copies of the texts, so it does not depend on the caller's strings when
    // the dialog is built later.
    return [title = std::move(title), content = std::move(content)] {
        const AppLocalizations &l10n = AppLocalizations::of(nullptr);
        auto *dialog = new zq::AlertDialog;
        dialog->setTitle(title);
        // The title's label is found by its text. This runs before the content is added, so a
        // content with the same words would not be coloured by mistake.
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->text() == title)
                zq::Theme::setLook(label, zq::Theme::Look::PageErrorText);
        }
        auto *text = new QLabel(content);
        text->setWordWrap(true);
        text->setTextFormat(Qt::PlainText);
        dialog->setContent(text);
        // Enter keeps the tournament: cancelling is the default.
        dialog->addClosingAction(l10n.cancel_button(), false)->setDefault(true);
        // The `true` given here is the answer askThenArm() looks for; the cancel button gives
        // `false`.
        QPushButton *confirm = dialog->addClosingAction(l10n.confirm_button(), true);
        confirm->setObjectName(QStringLiteral("confirm_button"));
        confirm->setStyleSheet(
            zq::Theme::light().filledButtonSheet(zq::Theme::light().failureText));
        return dialog;
    };
}

// Everything is passed by value, since the coroutine goes on after its caller has returned. `box`
// is a QPointer because the tab may be gone by the time the dialog is answered; it is null then.
zq::ScreenTask askThenArm(QWidget *context, QString title, QString content,
    std::function<void()> onConfirmed, QPointer<QCheckBox> box)
{
    const QVariant answer
        = co_await zq::showDialog(context, refusalBuilder(std::move(title), std::move(content)));
    // A dialog that closes without a button gives no valid answer, and that counts as a refusal.
    if (answer.isValid() && answer.toBool())
        onConfirmed();
    else if (box) {
        // Without the blocker the toggled handler would run its untick branch and report a user
        // change, though nothing had been armed.
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
}

} // namespace

TestDeleteTab::TestDeleteTab(QWidget *parent)
    : SettingsTab(parent)
{
    m_column->addSpacing(8);
    QLabel *resetText = nullptr;
    QLabel *deleteText = nullptr;
    // Both warnings go into the column before finishColumn(), which puts the save area below them.
    m_resetBox = addWarningBox(m_column, QStringLiteral("empty_tournament"), &resetText);
    m_deleteBox = addWarningBox(m_column, QStringLiteral("delete_tournament"), &deleteText);

    armAfterConfirmation(m_resetBox, &m_reset, &AppLocalizations::confirm_reset_title,
        &AppLocalizations::confirm_reset_content);
    armAfterConfirmation(m_deleteBox, &m_delete, &AppLocalizations::confirm_deletion_title,
        &AppLocalizations::confirm_deletion_content);

    setRefusalTexts([this] { return texts(this).not_authorized_generic(); },
        [this] { return texts(this).cannot_change_params_after_closing(); });
    finishColumn();

    zq::onLanguageChange(this, [this, resetText, deleteText] {
        resetText->setText(texts(this).reset_tournament_warning());
        // The box has no text of its own, so a screen reader gets the warning as its name. It is
        // set again with each new text to stay in the same language.
        m_resetBox->setAccessibleName(resetText->text());
        deleteText->setText(texts(this).delete_tournament_warning());
        m_deleteBox->setAccessibleName(deleteText->text());
    });
}

// The texts come as member functions and are called only when the box is ticked, so the dialog
// speaks the language of that moment. `request` points to a member of this tab, which the handler
// changes later.
void TestDeleteTab::armAfterConfirmation(
    QCheckBox *box, SettingEdit *request, CatalogueText title, CatalogueText content)
{
    connect(box, &QCheckBox::toggled, this, [this, box, request, title, content](bool ticked) {
        // Unticking needs no question: the request is dropped at once.
        if (!ticked) {
            *request = SettingEdit::None;
            userChanged();
            return;
        }
        const AppLocalizations &l10n = texts(this);
        // While the dialog is open the box is ticked but the request is still None, so a save
        // built in that time carries 0 for it.
        askThenArm(
            this, (l10n.*title)(), (l10n.*content)(),
            [this, request] {
                *request = SettingEdit::Changed;
                userChanged();
            },
            box);
    });
}

void TestDeleteTab::load(const TournamentDetail &, bool keepEdits)
{
    // The requests are the user's, never the server's: an armed one stays
    // until its save has gone out, another tournament comes, or the user
    // unticks it.
    if (takesServerValue(m_reset, keepEdits)) {
        // An unblocked untick would pass for the user's and call userChanged() in the middle of a
        // load.
        const QSignalBlocker blocker(m_resetBox);
        m_resetBox->setChecked(false);
    }
    if (takesServerValue(m_delete, keepEdits)) {
        const QSignalBlocker blocker(m_deleteBox);
        m_deleteBox->setChecked(false);
    }
    // With the signals blocked no handler reports the change, so the save area is brought up to
    // date here.
    updateSaveArea();
}

// Both keys are present in each result: with only the reset armed, `empty_tournament` is 1 and
// `delete_tournament` is 0.
Json TestDeleteTab::values(const TournamentDetail &) const
{
    Json values = Json::object();
    values[std::string(keys::empty_tournament)] = resetArmed() ? 1 : 0;
    values[std::string(keys::delete_tournament)] = deletionArmed() ? 1 : 0;
    return values;
}

void TestDeleteTab::markSent(const Json &body)
{
    // The comparison is with 1, so a save that carried 0 for a key, as another tab's save does,
    // leaves an armed request waiting.
    markIfSent(m_reset, body, keys::empty_tournament, 1);
    markIfSent(m_delete, body, keys::delete_tournament, 1);
}

void TestDeleteTab::applyEditable(bool editable)
{
    m_resetBox->setEnabled(editable);
    m_deleteBox->setEnabled(editable);
}

} // namespace zq::app
