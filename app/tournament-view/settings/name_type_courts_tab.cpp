#include "app/tournament-view/settings/name_type_courts_tab.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/language_notifier.h"

namespace zq::app {

using zq::json::Json;
namespace keys = tournament_keys;

NameTypeCourtsTab::NameTypeCourtsTab(QWidget *parent)
    : SettingsTab(parent)
{
    QLabel *nameLabel = addLabelLine(QStringLiteral("edit"), false);
    m_name = new QPlainTextEdit;
    m_name->setObjectName(QStringLiteral("name_field"));
    // Room for three lines of text plus 14 pixels: a line spacing of 16 gives a height of 62.
    m_name->setFixedHeight(m_name->fontMetrics().lineSpacing() * 3 + 14);
    addControl(m_name);
    // textChanged also fires when code sets the text, so load blocks signals around its own
    // change, and a read-only field never counts as edited.
    connect(m_name, &QPlainTextEdit::textChanged, this, [this] {
        if (m_name->isReadOnly())
            return;
        m_nameEdit = SettingEdit::Changed;
        userChanged();
    });

    QLabel *courtsLabel = addLabelLine(QStringLiteral("sports_tennis"), true);
    auto *courts = new zq::DropDown;
    courts->setObjectName(QStringLiteral("courts_available"));
    // The entries are built anew at each fill, so the court words follow the language.
    m_courts = new SettingChoice(courts, [this] {
        QList<QPair<qint64, QString>> entries;
        for (qint64 n = 1; n <= 10; ++n) {
            entries.append({n,
                QString::number(n) + QLatin1Char(' ')
                    + (n == 1 ? texts(this).court_singular() : texts(this).court_plural())});
        }
        return entries;
    });
    addControl(courts);
    connect(m_courts, &SettingChoice::chosen, this, [this](qint64 value) {
        m_courtsValue = value;
        m_courtsEdit = SettingEdit::Changed;
        userChanged();
    });

    QLabel *typeLabel = addLabelLine(QStringLiteral("category"), true);
    auto *type = new zq::DropDown;
    type->setObjectName(QStringLiteral("tournament_type"));
    // The entries come from m_offered at the time of each fill. The final false keeps a type
    // without an entry from being listed as a bare number; showType picks an offered one instead.
    m_type = new SettingChoice(
        type,
        [this] {
            QList<QPair<qint64, QString>> entries;
            for (const OfferedType &offered : m_offered)
                entries.append({offered.id, offered.label});
            return entries;
        },
        false);
    addControl(type);
    connect(m_type, &SettingChoice::chosen, this, [this](qint64 value) {
        m_typeValue = value;
        m_typeEdit = SettingEdit::Changed;
        userChanged();
    });

    addEstimateNote();
    setRefusalTexts([this] { return texts(this).not_authorized_to_change_params(QString()); },
        [this] { return texts(this).cannot_change_params_after_closing(); });
    finishColumn();

    // The labels hold rich text, so translations are escaped before the raised mark is added. That
    // mark points to the estimate note at the foot of the column.
    zq::onLanguageChange(this, [=, this] {
        nameLabel->setText(texts(this).tournament_name_label().toHtmlEscaped());
        courtsLabel->setText(texts(this).number_of_courts_label().toHtmlEscaped()
            + QStringLiteral("<sup>(*)</sup>"));
        typeLabel->setText(
            texts(this).tournament_type_label().toHtmlEscaped() + QStringLiteral("<sup>(*)</sup>"));
        labelFor(nameLabel, m_name, texts(this).tournament_name_label());
        labelFor(courtsLabel, courts, texts(this).number_of_courts_label());
        labelFor(typeLabel, type, texts(this).tournament_type_label());
    });
}

void NameTypeCourtsTab::load(const TournamentDetail &detail, bool keepEdits)
{
    // Replaced on every load, even when the type edit is kept, and before showType, whose fill
    // reads this list.
    m_offered = detail.offeredTypes();
    if (takesServerValue(m_nameEdit, keepEdits)) {
        const QSignalBlocker blocker(m_name);
        showText(m_name, detail.name());
    }
    if (takesServerValue(m_courtsEdit, keepEdits))
        m_courtsValue = detail.courtsAvailable();
    if (takesServerValue(m_typeEdit, keepEdits)) {
        m_typeValue = detail.tournamentType();
        // A type the detail lacks is the one the drop-down shows.
        if (!detail.has(keys::tournament_type) && !m_offered.empty()) {
            // Here the held value itself changes, unlike in showType, so a save sends the type
            // that is on show. With types 30 and 40 on offer and a default outside them,
            // m_typeValue becomes 30.
            const bool offered = std::any_of(m_offered.begin(), m_offered.end(),
                [this](const OfferedType &entry) { return entry.id == m_typeValue; });
            if (!offered)
                m_typeValue = m_offered.front().id;
        }
    }
    showCourts();
    showType();
    // Replaces the constructor's text, which had no tournament id to name. The id is captured by
    // value, as the text is made later, when the save area is refreshed.
    setRefusalTexts(
        [this, id = detail.textForm(keys::id)] {
            return texts(this).not_authorized_to_change_params(id);
        },
        [this] { return texts(this).cannot_change_params_after_closing(); });
    updateSaveArea();
}

// With 14 courts held, the drop-down shows 1 but values still sends 14. SettingChoice blocks the
// drop-down's signals while filling, so this does not count as a choice.
void NameTypeCourtsTab::showCourts()
{
    // Courts beyond the entries show as one court; the page keeps its number.
    m_courts->setValue(m_courtsValue >= 1 && m_courtsValue <= 10 ? m_courtsValue : 1);
}

// With an empty offer there is no first entry to fall back on, so the held type is passed as it
// is.
void NameTypeCourtsTab::showType()
{
    // A type the site does not offer shows as the first one it offers; the
    // page keeps its type until the user picks one.
    const bool offered = std::any_of(m_offered.begin(), m_offered.end(),
        [this](const OfferedType &entry) { return entry.id == m_typeValue; });
    m_type->setValue(offered || m_offered.empty() ? m_typeValue : m_offered.front().id);
}

Json NameTypeCourtsTab::values(const TournamentDetail &) const
{
    Json values = Json::object();
    values[std::string(keys::name)] = m_name->toPlainText().trimmed().toStdString();
    values[std::string(keys::courts_available)] = m_courtsValue;
    values[std::string(keys::tournament_type)] = m_typeValue;
    return values;
}

// Each comparison uses the same form as values, including the trimmed name; otherwise a trailing
// space would leave the name marked Changed after it was sent.
void NameTypeCourtsTab::markSent(const Json &body)
{
    markIfSent(m_nameEdit, body, keys::name, m_name->toPlainText().trimmed().toStdString());
    markIfSent(m_courtsEdit, body, keys::courts_available, m_courtsValue);
    markIfSent(m_typeEdit, body, keys::tournament_type, m_typeValue);
}

void NameTypeCourtsTab::applyEditable(bool editable)
{
    m_name->setReadOnly(!editable);
    m_courts->dropDown()->setEnabled(editable);
    m_type->dropDown()->setEnabled(editable);
}

} // namespace zq::app
