/*
 * Provides the frame that the settings tabs share: a scrolling column, a save button that gives
 * way to a refusal text, and the bookkeeping of edits. A tab's constructor adds its rows and then
 * calls finishColumn; after that, setPermissions decides whether it can be edited. Each edit moves
 * from None to Changed through the tab, to Sent through markIfSent, and back to None when
 * takesServerValue lets a load replace it. SettingChoice links a drop-down to an integer and
 * reports only what the user picks.
 */
#include "app/tournament-view/settings/settings_tab.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <utility>

#include "app/l10n/app_localizations.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;

SettingsTab::SettingsTab(QWidget *parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea(this))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(6);
    m_scroll->setWidget(content);

    // Built here but placed by finishColumn, so that it ends up below the rows a tab adds in its
    // own constructor.
    m_saveArea = new QWidget;
    auto *saveRow = new QHBoxLayout(m_saveArea);
    saveRow->setContentsMargins(0, 12, 0, 0);
    m_save = new zq::BusyButton(QString());
    m_save->setObjectName(QStringLiteral("save_button"));
    m_save->setIcon(zq::icon(QStringLiteral("save"), 20, zq::Theme::light().onPrimary));
    zq::Theme::setLook(m_save, zq::Theme::Look::SaveButton);
    m_refusal = new QLabel;
    m_refusal->setObjectName(QStringLiteral("refusal_text"));
    m_refusal->setWordWrap(true);
    m_refusal->setTextFormat(Qt::PlainText);
    zq::Theme::setLook(m_refusal, zq::Theme::Look::PageErrorText);
    saveRow->addWidget(m_save);
    saveRow->addWidget(m_refusal, 1);
    saveRow->addStretch();
    zq::onLanguageChange(m_save, [this] {
        m_save->setLabel(texts(this).save_button());
        updateSaveArea();
    });
    connect(m_save, &QPushButton::clicked, this, &SettingsTab::saveRequested);
}

// The label takes rich text, so callers must escape translations before setting them.
QLabel *SettingsTab::addLabelLine(const QString &iconName, bool estimateVariable)
{
    // A row of the column, not a widget of its own: the text stays beside
    // its control, where a screen reader looks for a control's label.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 10, 0, 0);
    auto *icon = new QLabel;
    icon->setPixmap(zq::MaterialIcons::instance().pixmap(
        iconName, zq::Theme::besideText(20), zq::Theme::light().primary, devicePixelRatioF()));
    auto *text = new QLabel;
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setProperty("estimateVariable", estimateVariable);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    m_column->addLayout(row);
    return text;
}

void SettingsTab::addControl(QWidget *control)
{
    m_column->addWidget(control);
}

void SettingsTab::addEstimateNote()
{
    auto *note = new QLabel;
    note->setObjectName(QStringLiteral("estimate_note"));
    note->setWordWrap(true);
    note->setTextFormat(Qt::RichText);
    zq::Theme::setLook(note, zq::Theme::Look::NoteText);
    // The note is its own context here, so the callback does not depend on the tab.
    zq::onLanguageChange(note, [note] {
        note->setText(QStringLiteral("<sup>(*)</sup> ")
            + texts(note).variables_for_estimation_note().toHtmlEscaped());
    });
    m_column->addSpacing(8);
    m_column->addWidget(note);
}

// Stores functions rather than strings, so the text is made in the current language at each
// updateSaveArea. It does not refresh the label itself; callers follow with finishColumn or
// updateSaveArea.
void SettingsTab::setRefusalTexts(
    std::function<QString()> notAdministrator, std::function<QString()> closed)
{
    m_notAdministratorText = std::move(notAdministrator);
    m_closedText = std::move(closed);
}

// Call once, after the last row: a control added later would land below the save area and the
// stretch.
void SettingsTab::finishColumn()
{
    m_column->addWidget(m_saveArea);
    m_column->addStretch(1);
    updateSaveArea();
}

void SettingsTab::setPermissions(bool administrator, bool openForChanges, qint64 tournamentId)
{
    m_administrator = administrator;
    m_open = openForChanges;
    m_tournamentId = tournamentId;
    // Both conditions are needed, and m_editable must be set before updateSaveArea reads it.
    m_editable = administrator && openForChanges;
    applyEditable(m_editable);
    updateSaveArea();
}

const AppLocalizations &SettingsTab::texts(const QWidget *context)
{
    return AppLocalizations::of(context);
}

// Settles an edit only if the body carried the value held now. If 3 was sent and the user has
// since picked 5, the edit stays Changed, and a load with keepEdits does not overwrite the 5.
void SettingsTab::markIfSent(
    SettingEdit &edit, const Json &body, std::string_view key, const Json &value)
{
    const Json *sent = zq::json::find(body, key);
    if (edit == SettingEdit::Changed && sent && *sent == value)
        edit = SettingEdit::Sent;
}

// Tells whether a load may replace a setting, and resets its state to None if so. Only a Changed
// edit with keepEdits set is held back; a Sent one gives way, as the server has been given that
// value.
bool SettingsTab::takesServerValue(SettingEdit &edit, bool keepEdits)
{
    if (keepEdits && edit == SettingEdit::Changed)
        return false;
    edit = SettingEdit::None;
    return true;
}

// Setting equal text again would still move the cursor and drop the undo history, so a reload
// without changes leaves the field alone.
void SettingsTab::showText(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

void SettingsTab::showText(QPlainTextEdit *field, const QString &text)
{
    if (field->toPlainText() != text)
        field->setPlainText(text);
}

void SettingsTab::userChanged()
{
    updateSaveArea();
    emit edited();
}

// Shows either the save button or the refusal text, never both. Missing administrator rights come
// first, so a user without them sees that reason even when the tournament is also closed.
void SettingsTab::updateSaveArea()
{
    m_save->setVisible(m_editable);
    // A busy button keeps its state, so typing during a save does not enable it again.
    if (!m_save->isBusy())
        m_save->setEnabled(canSave());
    m_refusal->setVisible(!m_editable);
    if (m_editable)
        m_refusal->clear();
    else if (!m_administrator && m_notAdministratorText)
        m_refusal->setText(m_notAdministratorText());
    else if (m_closedText)
        m_refusal->setText(m_closedText());
}

// The drop-down is the parent, so the two are destroyed together and the stored pointer stays
// valid for this object's life.
SettingChoice::SettingChoice(zq::DropDown *dropDown, Entries entries, bool listsUnknown)
    : QObject(dropDown)
    , m_dropDown(dropDown)
    , m_entries(std::move(entries))
    , m_listsUnknown(listsUnknown)
{
    connect(m_dropDown, &zq::DropDown::valueChosen, this, [this](const QVariant &value) {
        m_value = value.toLongLong();
        emit chosen(m_value);
    });
    zq::onLanguageChange(m_dropDown, [this] { fill(); });
}

// Refills the whole list, since an unlisted value may need an entry of its own. chosen is not
// emitted.
void SettingChoice::setValue(qint64 value)
{
    m_value = value;
    fill();
}

// Reads what the drop-down shows, not m_value, and gives nothing when the drop-down's value is
// null.
std::optional<qint64> SettingChoice::value() const
{
    const QVariant shown = m_dropDown->value();
    if (shown.isNull())
        return std::nullopt;
    return shown.toLongLong();
}

void SettingChoice::fill()
{
    // Without the block, refilling could be reported as a user's choice and mark the setting as
    // edited.
    const QSignalBlocker blocker(m_dropDown);
    QList<zq::DropDownEntry> entries;
    bool held = false;
    for (const auto &[value, label] : m_entries()) {
        entries.append({label, value, {}});
        // Stays true once one entry matches. With entries 1 to 3 and 7 held it stays false, and 7
        // gets an entry labelled by its number if unknown values are listed.
        held = held || value == m_value;
    }
    // A value from the server that no entry offers is shown as it is.
    if (!held && m_listsUnknown)
        entries.append({QString::number(m_value), m_value, {}});
    m_dropDown->setValues(entries);
    // Set after the entries, so that the value can be matched to the new list.
    m_dropDown->setValue(m_value);
}

} // namespace zq::app
