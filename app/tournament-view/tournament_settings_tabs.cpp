/*
 * Provides the tabs on which an administrator edits a tournament's settings, over a shared base
 * with label lines, a save button and a refusal text. load() brings in the server's values but can
 * spare unsaved changes; values(), and in some tabs edits(), give them back as JSON. A field's
 * SettingEdit goes from None to Changed on user input, to Sent when markSent() finds the same
 * value in the body that went out, and back to None at a load that takes the server's value.
 * Constructors add their controls first and then call finishColumn().
 */
#include "app/tournament-view/tournament_settings_tabs.h"

#include <QtGui/QDoubleValidator>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <utility>

#include "app/l10n/app_localizations.h"
#include "toolkit/platform/map_view.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen_task.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;
namespace keys = tournament_keys;

namespace {

const QColor kRefusalRed(0xd3, 0x2f, 0x2f);
const QColor kSaveOrange(0xff, 0x98, 0x00);
constexpr int kMapHeight = 300;
constexpr int kMapZoom = 15;
constexpr int kMarkerSize = 40;

const AppLocalizations &texts(const QWidget *context)
{
    return AppLocalizations::of(context);
}

// Both ends are included: numbers(1, 3) gives 1, 2 and 3, each labelled with its digits. `from` is
// expected not to exceed `to`, which holds for the constants passed in below.
QList<QPair<qint64, QString>> numbers(qint64 from, qint64 to)
{
    QList<QPair<qint64, QString>> entries;
    entries.reserve(int(to - from + 1));
    for (qint64 n = from; n <= to; ++n)
        entries.append({n, QString::number(n)});
    return entries;
}

// A change that went out with `body` as `value` is saved.
void markIfSent(SettingEdit &edit, const Json &body, std::string_view key, const Json &value)
{
    const Json *sent = zq::json::find(body, key);
    // The value is compared because the user may have gone on editing while the request ran: if 3
    // courts were sent and the tab now holds 4, the edit stays Changed.
    if (edit == SettingEdit::Changed && sent && *sent == value)
        edit = SettingEdit::Sent;
}

// Whether the next load takes the server's value in place of a change.
bool takesServerValue(SettingEdit &edit, bool keepEdits)
{
    // Only a Changed edit survives, and only when the caller keeps edits. A Sent one gives way to
    // the server's value, and with `keepEdits` false each state does.
    if (keepEdits && edit == SettingEdit::Changed)
        return false;
    edit = SettingEdit::None;
    return true;
}

// The icon is drawn at the widget's pixel ratio, so the marker stays sharp on a dense screen.
QPixmap markerPicture(const QWidget *context)
{
    return zq::MaterialIcons::instance().pixmap(
        QStringLiteral("location_on"), kMarkerSize, kRefusalRed, context->devicePixelRatioF());
}

} // namespace

// --- SettingsTab -----------------------------------------------------------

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

    // The save area is made here but joins the column only in finishColumn(), so that it ends up
    // below the controls the derived tab adds in between.
    m_saveArea = new QWidget;
    auto *saveRow = new QHBoxLayout(m_saveArea);
    saveRow->setContentsMargins(0, 12, 0, 0);
    m_save = new zq::BusyButton(QString());
    m_save->setObjectName(QStringLiteral("save_button"));
    m_save->setIcon(zq::icon(QStringLiteral("save"), 20, Qt::white));
    m_save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                         " border-radius: 18px; padding: 8px 20px; }"
                                         "QPushButton:disabled { background: #ffcc80; }")
                              .arg(kSaveOrange.name()));
    m_refusal = new QLabel;
    m_refusal->setObjectName(QStringLiteral("refusal_text"));
    m_refusal->setWordWrap(true);
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setStyleSheet(QStringLiteral("color: %1;").arg(kRefusalRed.name()));
    saveRow->addWidget(m_save);
    saveRow->addWidget(m_refusal, 1);
    saveRow->addStretch();
    // The refusal text is built from translated strings as well, so it is refreshed together with
    // the button's label.
    zq::onLanguageChange(m_save, [this] {
        m_save->setLabel(texts(this).save_button());
        updateSaveArea();
    });
    connect(m_save, &QPushButton::clicked, this, &SettingsTab::saveRequested);
}

// Returns the text label for the caller to fill. It reads rich text, so that a raised star can
// follow the words; the caller must therefore escape the translated text.
QLabel *SettingsTab::addLabelLine(const QString &iconName, bool estimateVariable)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 10, 0, 0);
    auto *icon = new QLabel;
    icon->setPixmap(zq::MaterialIcons::instance().pixmap(
        iconName, 20, zq::Theme::light().primary, devicePixelRatioF()));
    auto *text = new QLabel;
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setProperty("estimateVariable", estimateVariable);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    m_column->addWidget(line);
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
    note->setStyleSheet(QStringLiteral("color: grey; font-style: italic;"));
    // The translation is escaped before it is joined to the markup, as the label would otherwise
    // interpret its special characters.
    zq::onLanguageChange(note, [note] {
        note->setText(QStringLiteral("<sup>(*)</sup> ")
            + texts(note).variables_for_estimation_note().toHtmlEscaped());
    });
    m_column->addSpacing(8);
    m_column->addWidget(note);
}

// The two texts are functions and not strings, so updateSaveArea() gets them in the language of
// the moment. An empty function is allowed and is skipped there.
void SettingsTab::setRefusalTexts(
    std::function<QString()> notAdministrator, std::function<QString()> closed)
{
    m_notAdministratorText = std::move(notAdministrator);
    m_closedText = std::move(closed);
}

// Call this once, after the last control: what is added later would land below the save button.
// The stretch takes up the spare height and keeps the controls at the top.
void SettingsTab::finishColumn()
{
    m_column->addWidget(m_saveArea);
    m_column->addStretch(1);
    updateSaveArea();
}

// Editing needs both an administrator and a tournament open for changes. The derived tab's fields
// are switched first, then the save area is redrawn from the same m_editable.
void SettingsTab::setPermissions(bool administrator, bool openForChanges, qint64 tournamentId)
{
    m_administrator = administrator;
    m_open = openForChanges;
    m_tournamentId = tournamentId;
    m_editable = administrator && openForChanges;
    applyEditable(m_editable);
    updateSaveArea();
}

// The end of the path for each user change. Handlers set their value and edit state before calling
// this, so that canSave() and the receivers of edited() find them up to date.
void SettingsTab::userChanged()
{
    updateSaveArea();
    emit edited();
}

void SettingsTab::updateSaveArea()
{
    m_save->setVisible(m_editable);
    // A busy button is left as it is, because enabling it here could let a second save start while
    // the first one runs.
    if (!m_save->isBusy())
        m_save->setEnabled(canSave());
    m_refusal->setVisible(!m_editable);
    // The missing right is named before the closed tournament: a user who is no administrator of a
    // closed tournament reads only about the right.
    if (m_editable)
        m_refusal->clear();
    else if (!m_administrator && m_notAdministratorText)
        m_refusal->setText(m_notAdministratorText());
    else if (m_closedText)
        m_refusal->setText(m_closedText());
}

// --- SettingChoice ---------------------------------------------------------

SettingChoice::SettingChoice(zq::DropDown *dropDown, Entries entries, bool listsUnknown)
    : QObject(dropDown)
    , m_dropDown(dropDown)
    , m_entries(std::move(entries))
    , m_listsUnknown(listsUnknown)
{
    // This path is for the user's picks. Values set from code go through fill(), which blocks the
    // drop-down's signals, so loading does not look like a choice.
    connect(m_dropDown, &zq::DropDown::valueChosen, this, [this](const QVariant &value) {
        m_value = value.toLongLong();
        emit chosen(m_value);
    });
    // The labels come from a function that is asked again here, while m_value carries the
    // selection over to the new entries.
    zq::onLanguageChange(m_dropDown, [this] { fill(); });
}

void SettingChoice::setValue(qint64 value)
{
    m_value = value;
    fill();
}

// Reads what the drop-down shows and not m_value. When it shows no entry, the result is empty and
// the caller must supply a value of its own.
std::optional<qint64> SettingChoice::value() const
{
    const QVariant shown = m_dropDown->value();
    if (shown.isNull())
        return std::nullopt;
    return shown.toLongLong();
}

void SettingChoice::fill()
{
    // With its signals blocked, clearing and refilling the drop-down cannot reach the valueChosen
    // handler and overwrite m_value halfway.
    const QSignalBlocker blocker(m_dropDown);
    m_dropDown->clearValues();
    bool held = false;
    for (const auto &[value, label] : m_entries()) {
        m_dropDown->addValue(label, value);
        // With entries 1 to 3 and a held value of 7, `held` stays false, and an extra entry "7"
        // follows the others if unknown values are listed.
        held = held || value == m_value;
    }
    // A value from the server that no entry offers is shown as it is.
    if (!held && m_listsUnknown)
        m_dropDown->addValue(QString::number(m_value), m_value);
    m_dropDown->setValue(m_value);
}

// --- NameTypeCourtsTab -----------------------------------------------------

NameTypeCourtsTab::NameTypeCourtsTab(QWidget *parent)
    : SettingsTab(parent)
{
    QLabel *nameLabel = addLabelLine(QStringLiteral("edit"), false);
    m_name = new QPlainTextEdit;
    m_name->setObjectName(QStringLiteral("name_field"));
    // Three lines of text and 14 pixels more: a line spacing of 17 gives a height of 65.
    m_name->setFixedHeight(m_name->fontMetrics().lineSpacing() * 3 + 14);
    addControl(m_name);
    connect(m_name, &QPlainTextEdit::textChanged, this, [this] {
        // While the field is read-only, a change of its text does not come from the user and must
        // not count as an edit.
        if (m_name->isReadOnly())
            return;
        m_nameEdit = SettingEdit::Changed;
        userChanged();
    });

    QLabel *courtsLabel = addLabelLine(QStringLiteral("sports_tennis"), true);
    auto *courts = new zq::DropDown;
    courts->setObjectName(QStringLiteral("courts_available"));
    // The entries are made anew at each fill, so the singular for 1 and the plural for 2 to 10 are
    // in the current language.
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
        // The tab keeps its own number beside the drop-down's, because showCourts() may have to
        // display another one; a pick here makes the two agree.
        m_courtsValue = value;
        m_courtsEdit = SettingEdit::Changed;
        userChanged();
    });

    QLabel *typeLabel = addLabelLine(QStringLiteral("category"), true);
    auto *type = new zq::DropDown;
    type->setObjectName(QStringLiteral("tournament_type"));
    // The entries come from m_offered at each fill, so load() has to replace that list before
    // showType(). The final `false` means that a type not offered gets no entry of its own.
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
    // Before a detail is loaded there is no id to name; load() sets this text again with the
    // tournament's id.
    setRefusalTexts([this] { return texts(this).not_authorized_to_change_params(QString()); },
        [this] { return texts(this).cannot_change_params_after_closing(); });
    finishColumn();

    zq::onLanguageChange(this, [=, this] {
        nameLabel->setText(texts(this).tournament_name_label().toHtmlEscaped());
        courtsLabel->setText(texts(this).number_of_courts_label().toHtmlEscaped()
            + QStringLiteral("<sup>(*)</sup>"));
        typeLabel->setText(
            texts(this).tournament_type_label().toHtmlEscaped() + QStringLiteral("<sup>(*)</sup>"));
    });
}

void NameTypeCourtsTab::load(const TournamentDetail &detail, bool keepEdits)
{
    // The list is replaced even when edits are kept, since it is the server's and not the user's,
    // and the type is checked against it below.
    m_offered = detail.offeredTypes();
    if (takesServerValue(m_nameEdit, keepEdits)) {
        // Without the blocker setPlainText() would emit textChanged, and the server's own name
        // would be marked as a change by the user.
        const QSignalBlocker blocker(m_name);
        m_name->setPlainText(detail.name());
    }
    if (takesServerValue(m_courtsEdit, keepEdits))
        m_courtsValue = detail.courtsAvailable();
    if (takesServerValue(m_typeEdit, keepEdits)) {
        m_typeValue = detail.tournamentType();
        // A type the detail lacks is the one the drop-down shows.
        if (!detail.has(keys::tournament_type) && !m_offered.empty()) {
            // If types 4 and 6 are offered and tournamentType() gives 1 for a detail without a
            // type, the tab takes 4. A type that the detail does hold is kept even when it is not
            // offered.
            const bool offered = std::any_of(m_offered.begin(), m_offered.end(),
                [this](const OfferedType &entry) { return entry.id == m_typeValue; });
            if (!offered)
                m_typeValue = m_offered.front().id;
        }
    }
    showCourts();
    showType();
    // The id is captured as text, so the message can be built again after a change of language,
    // when `detail` is no longer at hand.
    setRefusalTexts(
        [this, id = detail.textForm(keys::id)] {
            return texts(this).not_authorized_to_change_params(id);
        },
        [this] { return texts(this).cannot_change_params_after_closing(); });
    updateSaveArea();
}

void NameTypeCourtsTab::showCourts()
{
    // Courts beyond the entries show as one court; the page keeps its number.
    m_courts->setValue(m_courtsValue >= 1 && m_courtsValue <= 10 ? m_courtsValue : 1);
}

void NameTypeCourtsTab::showType()
{
    // A type the site does not offer shows as the first one it offers; the
    // page keeps its type until the user picks one.
    const bool offered = std::any_of(m_offered.begin(), m_offered.end(),
        [this](const OfferedType &entry) { return entry.id == m_typeValue; });
    // With nothing offered there is no first entry to fall back on, so the held type is passed on
    // as it is.
    m_type->setValue(offered || m_offered.empty() ? m_typeValue : m_offered.front().id);
}

Json NameTypeCourtsTab::values(const TournamentDetail &) const
{
    // Courts and type are taken from the tab's own numbers and not from the drop-downs, which may
    // show another entry; an untouched value thus goes back unchanged.
    Json values = Json::object();
    values[std::string(keys::name)] = m_name->toPlainText().trimmed().toStdString();
    values[std::string(keys::courts_available)] = m_courtsValue;
    values[std::string(keys::tournament_type)] = m_typeValue;
    return values;
}

void NameTypeCourtsTab::markSent(const Json &body)
{
    // The name is trimmed just as in values(). Otherwise a trailing space would make the
    // comparison fail and a saved name would stay marked as Changed.
    markIfSent(m_nameEdit, body, keys::name, m_name->toPlainText().trimmed().toStdString());
    markIfSent(m_courtsEdit, body, keys::courts_available, m_courtsValue);
    markIfSent(m_typeEdit, body, keys::tournament_type, m_typeValue);
}

void NameTypeCourtsTab::applyEditable(bool editable)
{
    // The name becomes read-only and not disabled, so a long one can still be scrolled and copied.
    m_name->setReadOnly(!editable);
    m_courts->dropDown()->setEnabled(editable);
    m_type->dropDown()->setEnabled(editable);
}

// --- ChoicesTab ------------------------------------------------------------

ChoicesTab::ChoicesTab(QList<Choice> choices, QWidget *parent)
    : SettingsTab(parent)
    , m_choices(std::move(choices))
{
    bool anyEstimateVariable = false;
    // m_choices, m_controls, m_chosen and m_edits run in parallel: index i means the same setting
    // in all four, so each pass must append to the last three exactly once.
    for (int i = 0; i < m_choices.size(); ++i) {
        const Choice &choice = m_choices[i];
        QLabel *label = addLabelLine(choice.iconName, choice.estimateVariable);
        // The text function and the star are copied into the callback, so it does not depend on
        // the loop's `choice` when it runs later.
        zq::onLanguageChange(label, [label, text = choice.label, star = choice.estimateVariable] {
            label->setText(
                text().toHtmlEscaped() + (star ? QStringLiteral("<sup>(*)</sup>") : QString()));
        });
        auto *dropDown = new zq::DropDown;
        // The object name is the setting's JSON key, built from its data and length so that no
        // closing zero byte is needed.
        dropDown->setObjectName(QString::fromUtf8(choice.key.data(), qsizetype(choice.key.size())));
        auto *control = new SettingChoice(dropDown, choice.entries);
        addControl(dropDown);
        m_controls.append(control);
        // This 0 only fills the place: m_chosen[i] is read only once m_edits[i] has left None.
        m_chosen.append(0);
        m_edits.append(SettingEdit::None);
        connect(control, &SettingChoice::chosen, this, [this, i](qint64 value) {
            m_chosen[i] = value;
            m_edits[i] = SettingEdit::Changed;
            userChanged();
        });
        anyEstimateVariable = anyEstimateVariable || choice.estimateVariable;
    }
    // One starred label is enough for the note that explains the star; without any the note would
    // refer to nothing.
    if (anyEstimateVariable)
        addEstimateNote();
    setRefusalTexts([this] { return texts(this).not_authorized_generic(); },
        [this] { return texts(this).cannot_change_params_after_closing(); });
    finishColumn();
}

void ChoicesTab::load(const TournamentDetail &detail, bool keepEdits)
{
    for (int i = 0; i < m_choices.size(); ++i) {
        // An edit that is kept skips the setting as a whole, so its drop-down goes on showing the
        // user's pick.
        if (!takesServerValue(m_edits[i], keepEdits))
            continue;
        const qint64 value = m_choices[i].read(detail);
        // `shown` maps a value to one that has an entry: a `max_players` of 120 is displayed as 0.
        // Only the display is mapped, and values() still gives the delivered 120 while the setting
        // is untouched.
        m_controls[i]->setValue(m_choices[i].shown ? m_choices[i].shown(value) : value);
    }
    updateSaveArea();
}

Json ChoicesTab::values(const TournamentDetail &detail) const
{
    Json values = Json::object();
    for (int i = 0; i < m_choices.size(); ++i) {
        const std::string key(m_choices[i].key);
        // A Sent edit counts here too. Until a load brings the server's new value the detail is
        // older than the user's pick, and a second save must not go back to it.
        if (m_edits[i] != SettingEdit::None) {
            values[key] = m_chosen[i];
        } else if (const Json *delivered = detail.value(m_choices[i].key)) {
            // Untouched: as the server delivered it, even where the drop-down
            // can only show another entry.
            values[key] = *delivered;
        } else {
            // The detail has no such key: the value on display is used, and the reader's value
            // only when the drop-down shows nothing.
            values[key] = m_controls[i]->value().value_or(m_choices[i].read(detail));
        }
    }
    return values;
}

Json ChoicesTab::edits() const
{
    // Unlike values(), this holds only the settings touched since they were last loaded: one
    // changed setting gives one key, none gives an empty object.
    Json edits = Json::object();
    for (int i = 0; i < m_choices.size(); ++i) {
        if (m_edits[i] != SettingEdit::None)
            edits[std::string(m_choices[i].key)] = m_chosen[i];
    }
    return edits;
}

void ChoicesTab::markSent(const Json &body)
{
    for (int i = 0; i < m_choices.size(); ++i)
        markIfSent(m_edits[i], body, m_choices[i].key, m_chosen[i]);
}

// Finds the control by its JSON key; the result is null when this tab has no such setting, so a
// caller has to check it.
SettingChoice *ChoicesTab::choice(std::string_view key) const
{
    for (int i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i].key == key)
            return m_controls[i];
    }
    return nullptr;
}

void ChoicesTab::applyEditable(bool editable)
{
    for (SettingChoice *control : m_controls)
        control->dropDown()->setEnabled(editable);
}

namespace {

// The texts below are made in free functions with no widget at hand, so the lookup goes without
// one.
const AppLocalizations &catalogue()
{
    return AppLocalizations::of(nullptr);
}

using Label = std::function<QString()>;
// Wraps the lookup in a function instead of taking the text now, so that each call gives it in the
// language then in force.
#define ZQ_TEXT(key) Label([] { return catalogue().key(); })

// The order of the list is the order in the drop-down: yes with 1 stands above no with 0.
SettingChoice::Entries yesNoEntries()
{
    return [] {
        return QList<QPair<qint64, QString>>{{1, catalogue().yes()}, {0, catalogue().no()}};
    };
}

SettingChoice::Entries range(qint64 from, qint64 to)
{
    return [from, to] { return numbers(from, to); };
}

// Turns a getter of TournamentDetail into a function of the detail, so the tables below can name
// one such as averageResult directly.
std::function<qint64(const TournamentDetail &)> reader(qint64 (TournamentDetail::*read)() const)
{
    return [read](const TournamentDetail &detail) { return (detail.*read)(); };
}

} // namespace

ChoicesTab *buildMatchResultOptionsTab(QWidget *parent)
{
    // Each setting lists, in this order, its key, icon, label, whether it takes part in the
    // estimate, its entries, its reader and, where needed, the mapping for display. The order
    // follows the fields of Choice and cannot be changed here alone.
    return new ChoicesTab(
        {
            {keys::average_result, QStringLiteral("scoreboard"),
                ZQ_TEXT(average_match_result_label), true, range(1, 100),
                reader(&TournamentDetail::averageResult)},
            {keys::announce_round_end, QStringLiteral("campaign"),
                ZQ_TEXT(announce_end_of_round_label), true,
                [] {
                    // Only 0 to 2 have entries. The clamp at the end of this setting shows others
                    // as the nearest one, so -1 appears as 0 and 7 as 2.
                    return QList<QPair<qint64, QString>>{{0, catalogue().announce_option_no()},
                        {1, catalogue().announce_option_yes_no_service()},
                        {2, catalogue().announce_option_yes_with_service()}};
                },
                reader(&TournamentDetail::announceRoundEnd),
                [](qint64 value) { return std::clamp<qint64>(value, 0, 2); }},
            {keys::games_hour, QStringLiteral("schedule"), ZQ_TEXT(games_per_hour_label), true,
                range(1, 1000), reader(&TournamentDetail::gamesHour)},
        },
        parent);
}

ChoicesTab *buildPlayerRightsTab(QWidget *parent)
{
    return new ChoicesTab(
        {
            {keys::whole_names, QStringLiteral("badge"), ZQ_TEXT(player_name_display_label), false,
                [] {
                    return QList<QPair<qint64, QString>>{
                        {0, catalogue().display_option_abbreviated()},
                        {1, catalogue().display_option_full()}};
                },
                reader(&TournamentDetail::wholeNames)},
            {keys::max_players, QStringLiteral("groups"), ZQ_TEXT(max_players_label), false,
                [] {
                    // Zero goes in front as "no limit", which gives 100 entries from 0 to 99. The
                    // mapping below must match this range: a limit of 99 is shown as it is, one of
                    // 100 as no limit.
                    auto entries = numbers(1, 99);
                    entries.prepend({0, catalogue().max_players_no_limit()});
                    return entries;
                },
                reader(&TournamentDetail::maxPlayers),
                [](qint64 value) { return value < 0 || value > 99 ? 0 : value; }},
            {keys::allow_input_results, QStringLiteral("edit_note"),
                ZQ_TEXT(players_can_enter_results_label), false, yesNoEntries(),
                reader(&TournamentDetail::allowInputResults)},
            {keys::visibility, QStringLiteral("visibility"),
                ZQ_TEXT(other_players_can_see_tournament_label), false, yesNoEntries(),
                reader(&TournamentDetail::visibility)},
        },
        parent);
}

ChoicesTab *buildSpecialGroupTab(QWidget *parent)
{
    // Both settings take part in the estimate, so their labels get the star and ChoicesTab adds
    // the note below them.
    return new ChoicesTab(
        {
            {keys::two_special_group, QStringLiteral("group_off"),
                ZQ_TEXT(skip_matches_in_special_group_label), true, yesNoEntries(),
                reader(&TournamentDetail::twoSpecialGroup)},
            {keys::two_out_group, QStringLiteral("group_off"),
                ZQ_TEXT(skip_matches_out_of_special_group_label), true, yesNoEntries(),
                reader(&TournamentDetail::twoOutGroup)},
        },
        parent);
}

ChoicesTab *buildWinnerTab(QWidget *parent)
{
    // None of these settings takes part in the estimate, so this tab has neither stars nor the
    // note.
    return new ChoicesTab(
        {
            {keys::special_group_can_win, QStringLiteral("emoji_events"),
                ZQ_TEXT(winner_determination_label), false,
                [] {
                    return QList<QPair<qint64, QString>>{
                        {0, catalogue().winner_option_outside_special()},
                        {1, catalogue().winner_option_from_all()},
                        {2, catalogue().winner_option_separately()}};
                },
                reader(&TournamentDetail::specialGroupCanWin)},
            {keys::minimum_matches, QStringLiteral("format_list_numbered"),
                ZQ_TEXT(min_matches_for_winner_label), false, range(1, 10),
                reader(&TournamentDetail::minimumMatches)},
            {keys::temp_suspend_winner, QStringLiteral("person_off"),
                ZQ_TEXT(can_suspended_player_win_label), false, yesNoEntries(),
                reader(&TournamentDetail::tempSuspendWinner)},
        },
        parent);
}

ChoicesTab *buildOtherSettingsTab(QWidget *parent)
{
    return new ChoicesTab(
        {
            {keys::min_not_playing, QStringLiteral("hourglass_empty"),
                ZQ_TEXT(when_enough_players_available_label), true,
                [] {
                    // Here 1 is listed before 0 as well; the value sent depends on the number and
                    // not on the place in the list.
                    return QList<QPair<qint64, QString>>{{1, catalogue().wait_to_draw_option()},
                        {0, catalogue().draw_immediately_option()}};
                },
                reader(&TournamentDetail::minNotPlaying)},
            {keys::play_final_match, QStringLiteral("emoji_events"),
                ZQ_TEXT(allow_final_match_label), true, yesNoEntries(),
                reader(&TournamentDetail::playFinalMatch)},
            {keys::payment_display, QStringLiteral("payments"), ZQ_TEXT(show_payment_control_label),
                false, yesNoEntries(), reader(&TournamentDetail::paymentDisplay)},
        },
        parent);
}

#undef ZQ_TEXT

// --- LocationTab -----------------------------------------------------------

LocationTab::LocationTab(QWidget *parent)
    : SettingsTab(parent)
{
    QLabel *tapLabel = addLabelLine(QStringLiteral("location_on"), false);
    m_map = new zq::MapView;
    m_map->setObjectName(QStringLiteral("map"));
    m_map->setFixedHeight(kMapHeight);
    m_map->setZoom(kMapZoom);
    addControl(m_map);
    // applyEditable() does not touch the map, which can still be looked at when editing is not
    // allowed, so the permission has to be checked at each tap.
    connect(m_map, &zq::MapView::tapped, this, [this](const QGeoCoordinate &coordinate) {
        if (isEditable())
            chooseLocation({coordinate.latitude(), coordinate.longitude()});
    });

    m_coordinates = new QLabel;
    m_coordinates->setObjectName(QStringLiteral("coordinates"));
    m_coordinates->setTextFormat(Qt::PlainText);
    addControl(m_coordinates);

    auto *fields = new QWidget;
    auto *grid = new QHBoxLayout(fields);
    grid->setContentsMargins(0, 4, 0, 0);
    auto *latitudeLabel = new QLabel;
    auto *longitudeLabel = new QLabel;
    m_latitude = new QLineEdit;
    m_latitude->setObjectName(QStringLiteral("latitude_field"));
    m_longitude = new QLineEdit;
    m_longitude->setObjectName(QStringLiteral("longitude_field"));
    // The C locale makes the point the decimal sign, as in 52.3731234, whatever the system's
    // language, and agrees with how takeTypedLocation() parses the text.
    auto *latitudeValidator = new QDoubleValidator(-90, 90, 7, m_latitude);
    latitudeValidator->setLocale(QLocale::c());
    // Standard notation keeps out exponents such as 1e1, which the default notation would accept.
    latitudeValidator->setNotation(QDoubleValidator::StandardNotation);
    m_latitude->setValidator(latitudeValidator);
    auto *longitudeValidator = new QDoubleValidator(-180, 180, 7, m_longitude);
    longitudeValidator->setLocale(QLocale::c());
    longitudeValidator->setNotation(QDoubleValidator::StandardNotation);
    m_longitude->setValidator(longitudeValidator);
    for (QLineEdit *field : {m_latitude, m_longitude}) {
        // Coordinates read the same in every language.
        field->setLayoutDirection(Qt::LeftToRight);
        // textEdited is emitted for the user's typing but not for setText(), so load() and
        // chooseLocation() can fill the fields without coming back here.
        connect(field, &QLineEdit::textEdited, this, [this] { takeTypedLocation(); });
    }
    grid->addWidget(latitudeLabel);
    grid->addWidget(m_latitude, 1);
    grid->addSpacing(12);
    grid->addWidget(longitudeLabel);
    grid->addWidget(m_longitude, 1);
    addControl(fields);

    setRefusalTexts([this] { return texts(this).not_authorized_to_change_location(); },
        [this] { return texts(this).cannot_change_location_after_closing(); });
    finishColumn();

    // showLocation() is run again because the line with the coordinates contains translated words.
    zq::onLanguageChange(this, [=, this] {
        tapLabel->setText(texts(this).location_tap_to_move_label().toHtmlEscaped());
        latitudeLabel->setText(texts(this).latitude_label());
        longitudeLabel->setText(texts(this).longitude_label());
        showLocation();
    });
}

void LocationTab::load(const TournamentDetail &detail, bool keepEdits)
{
    // One edit state covers the whole place, so both coordinates are taken from the server or
    // neither. Without a location both fields are emptied.
    if (takesServerValue(m_edit, keepEdits)) {
        m_location = detail.location();
        m_latitude->setText(m_location ? QString::number(m_location->latitude, 'f', 7) : QString());
        m_longitude->setText(
            m_location ? QString::number(m_location->longitude, 'f', 7) : QString());
        showLocation();
    }
    updateSaveArea();
}

void LocationTab::chooseLocation(const GeoPoint &point)
{
    // A tap sets the place, both fields and the marker in one go, so that the text and the map
    // agree.
    m_location = point;
    m_edit = SettingEdit::Changed;
    m_latitude->setText(QString::number(point.latitude, 'f', 7));
    m_longitude->setText(QString::number(point.longitude, 'f', 7));
    showLocation();
    userChanged();
}

// While one field is empty or unfinished the earlier place stays on the map and in values(): with
// a latitude typed but no longitude, nothing changes yet.
void LocationTab::takeTypedLocation()
{
    // Only a complete pair of coordinates within range is a place.
    if (!m_latitude->hasAcceptableInput() || !m_longitude->hasAcceptableInput())
        return;
    // Both texts have passed their validators, so the conversions need no check of their own. The
    // fields are not rewritten, since that would move the cursor while the user types.
    m_location = GeoPoint{
        QLocale::c().toDouble(m_latitude->text()), QLocale::c().toDouble(m_longitude->text())};
    m_edit = SettingEdit::Changed;
    showLocation();
    userChanged();
}

void LocationTab::showLocation()
{
    if (!m_location) {
        // No place is known: the map shows no marker and no coordinates, and
        // nothing is sent until the user chooses one.
        m_map->setMarkers({});
        m_coordinates->clear();
        m_coordinates->hide();
        return;
    }
    const QGeoCoordinate coordinate(m_location->latitude, m_location->longitude);
    // The map is centred again at each call, so a tap near the edge brings the new place to the
    // middle.
    m_map->setCenter(coordinate);
    m_map->setMarkers({{coordinate, markerPicture(this)}});
    // Five decimals are for reading only; the fields and values() use seven.
    m_coordinates->setText(
        texts(this).location_coordinates_label(QString::number(m_location->latitude, 'f', 5),
            QString::number(m_location->longitude, 'f', 5)));
    m_coordinates->show();
}

Json LocationTab::values(const TournamentDetail &) const
{
    Json values = Json::object();
    // Coordinates go out as text with seven decimals, so 52.5 becomes "52.5000000". Without a
    // place both are JSON null, and the 0 passed in below is not used.
    const auto coordinate = [this](double degrees) {
        return m_location ? Json(QString::number(degrees, 'f', 7).toStdString()) : Json();
    };
    values[std::string(keys::latitude)] = coordinate(m_location ? m_location->latitude : 0);
    values[std::string(keys::longitude)] = coordinate(m_location ? m_location->longitude : 0);
    return values;
}

void LocationTab::markSent(const Json &body)
{
    // values() ignores its argument in this tab, so a detail without JSON will do. Going through
    // it gives the same rounding to seven decimals as in the body sent.
    const Json own = values(TournamentDetail(nullptr));
    const Json *latitude = zq::json::find(body, keys::latitude);
    // The place counts as sent only if both coordinates went out as they stand now: the latitude
    // is compared here, the longitude in markIfSent().
    if (latitude && *latitude == own.at(std::string(keys::latitude)))
        markIfSent(m_edit, body, keys::longitude, own.at(std::string(keys::longitude)));
}

void LocationTab::applyEditable(bool editable)
{
    m_latitude->setReadOnly(!editable);
    m_longitude->setReadOnly(!editable);
}

// --- PostTab ---------------------------------------------------------------

PostTab::PostTab(QWidget *parent)
    : SettingsTab(parent)
{
    // This line is built by hand and not with addLabelLine(), because the check box has to share
    // the row with its label.
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 10, 0, 0);
    auto *icon = new QLabel;
    icon->setPixmap(zq::MaterialIcons::instance().pixmap(
        QStringLiteral("article"), 20, zq::Theme::light().primary, devicePixelRatioF()));
    auto *postLabel = new QLabel;
    postLabel->setWordWrap(true);
    m_newPost = new QCheckBox;
    m_newPost->setObjectName(QStringLiteral("new_post"));
    row->addWidget(icon);
    row->addWidget(postLabel, 1);
    row->addWidget(m_newPost);
    m_column->addWidget(line);
    // toggled is also emitted when code changes the box, which is why load() blocks its signals
    // before setting it.
    connect(m_newPost, &QCheckBox::toggled, this, [this] {
        m_newPostEdit = SettingEdit::Changed;
        userChanged();
    });

    QLabel *welcomeLabel = addLabelLine(QStringLiteral("mail"), false);
    m_welcome = new QPlainTextEdit;
    m_welcome->setObjectName(QStringLiteral("invitation"));
    m_welcome->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int lines = m_welcome->fontMetrics().lineSpacing();
    // The minimum is five lines and 14 pixels, held to the maximum of 250: a line spacing of 17
    // gives 99, while one of 60 would give 314 and is cut to 250.
    m_welcome->setMinimumHeight(std::min(lines * 5 + 14, 250));
    m_welcome->setMaximumHeight(250);
    addControl(m_welcome);
    connect(m_welcome, &QPlainTextEdit::textChanged, this, [this] {
        if (m_welcome->isReadOnly())
            return;
        m_welcomeEdit = SettingEdit::Changed;
        userChanged();
    });

    setRefusalTexts([this] { return texts(this).not_authorized_generic(); },
        [this] { return texts(this).cannot_change_params_after_closing(); });
    finishColumn();

    zq::onLanguageChange(this, [=, this] {
        postLabel->setText(texts(this).create_post_label());
        welcomeLabel->setText(texts(this).welcome_text_label().toHtmlEscaped());
        m_welcome->setPlaceholderText(texts(this).welcome_text_hint());
    });
}

void PostTab::load(const TournamentDetail &detail, bool keepEdits)
{
    if (takesServerValue(m_newPostEdit, keepEdits)) {
        const QSignalBlocker blocker(m_newPost);
        // Only 1 ticks the box. Another delivered value shows as unticked but is given back as it
        // came until the user touches the box.
        m_newPost->setChecked(detail.newPost() == 1);
    }
    if (takesServerValue(m_welcomeEdit, keepEdits)) {
        const QSignalBlocker blocker(m_welcome);
        m_welcome->setPlainText(detail.invitation());
    }
    updateSaveArea();
}

Json PostTab::values(const TournamentDetail &detail) const
{
    Json values = Json::object();
    const std::string newPost(keys::new_post);
    const std::string invitation(keys::invitation);
    // Each field is taken from its widget once touched, else as the server delivered it, and only
    // when the detail lacks the key as 0 or an empty text.
    if (m_newPostEdit != SettingEdit::None)
        values[newPost] = m_newPost->isChecked() ? 1 : 0;
    else if (const Json *delivered = detail.value(keys::new_post))
        values[newPost] = *delivered;
    else
        values[newPost] = 0;
    if (m_welcomeEdit != SettingEdit::None)
        values[invitation] = m_welcome->toPlainText().toStdString();
    else if (const Json *delivered = detail.value(keys::invitation))
        values[invitation] = *delivered;
    else
        values[invitation] = "";
    return values;
}

Json PostTab::edits() const
{
    // Only fields touched since their last load are included. A welcome text that the user has
    // cleared is one of them and appears as an empty string.
    Json edits = Json::object();
    if (m_newPostEdit != SettingEdit::None)
        edits[std::string(keys::new_post)] = m_newPost->isChecked() ? 1 : 0;
    if (m_welcomeEdit != SettingEdit::None)
        edits[std::string(keys::invitation)] = m_welcome->toPlainText().toStdString();
    return edits;
}

void PostTab::markSent(const Json &body)
{
    // The values must be formed as in values() to compare equal: 1 or 0 for the box, and the text
    // untrimmed, unlike the tournament's name.
    markIfSent(m_newPostEdit, body, keys::new_post, m_newPost->isChecked() ? 1 : 0);
    markIfSent(m_welcomeEdit, body, keys::invitation, m_welcome->toPlainText().toStdString());
}

void PostTab::applyEditable(bool editable)
{
    m_newPost->setEnabled(editable);
    m_welcome->setReadOnly(!editable);
}

// --- TestDeleteTab ---------------------------------------------------------

namespace {

// The text beside a warning's box: it wraps, where a check box's own text
// would run past a narrow window, and a tap on it is a tap on the box.
class WarningText : public QLabel
{
public:
    explicit WarningText(QCheckBox *box)
        : m_box(box)
    {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        setStyleSheet(QStringLiteral("color: %1;").arg(kRefusalRed.name()));
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // As with a button, letting go outside the text cancels the tap. click() toggles the box
        // and emits its signals, so a tap here leads to the same question as one on the box.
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
    // Box and label end up in the same row widget and are destroyed with it, so the label can keep
    // a plain pointer to the box.
    auto *label = new WarningText(box);
    label->setObjectName(name + QStringLiteral("_text"));
    row->addWidget(box, 0, Qt::AlignTop);
    row->addWidget(label, 1);
    column->addWidget(line);
    *text = label;
    return box;
}

// Made outside the coroutine that shows it: g++ 12 copies what a lambda
// captures inside a coroutine without its reference count, so the texts
// would be freed twice.
zq::ModalRoute::Builder refusalBuilder(QString title, QString content)
{
    return [title = std::move(title), content = std::move(content)] {
        auto *dialog = new zq::AlertDialog;
        dialog->setTitle(title);
        // The title's label is found by its text. The search runs before the content is added, so
        // a content that reads the same as the title keeps its normal colour.
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->text() == title)
                label->setStyleSheet(QStringLiteral("color: %1;").arg(kRefusalRed.name()));
        }
        auto *text = new QLabel(content);
        text->setWordWrap(true);
        text->setTextFormat(Qt::PlainText);
        dialog->setContent(text);
        // Enter keeps the tournament: cancelling is the default.
        dialog->addClosingAction(catalogue().cancel_button(), false)->setDefault(true);
        // The second argument is the answer that askThenArm() gets back: true for confirming,
        // false for cancelling.
        QPushButton *confirm = dialog->addClosingAction(catalogue().confirm_button(), true);
        confirm->setObjectName(QStringLiteral("confirm_button"));
        confirm->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }")
                                   .arg(kRefusalRed.name()));
        return dialog;
    };
}

// The texts and the callback are taken by value because the coroutine outlives the call: it is
// suspended while the dialog is open, when references to a caller's variables could be dangling.
zq::ScreenTask askThenArm(QWidget *context, QString title, QString content,
    std::function<void()> onConfirmed, QPointer<QCheckBox> box)
{
    const QVariant answer
        = co_await zq::showDialog(context, refusalBuilder(std::move(title), std::move(content)));
    // An invalid answer counts as a refusal, just like false, so only an explicit confirmation
    // arms the request.
    if (answer.isValid() && answer.toBool())
        onConfirmed();
    else if (box) {
        // The box was ticked before the question, so a refusal takes the tick back. Its signals
        // are blocked, or the handler for unticking would report an edit. The QPointer is null if
        // the box is gone by now.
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
    m_resetBox = addWarningBox(m_column, QStringLiteral("empty_tournament"), &resetText);
    m_deleteBox = addWarningBox(m_column, QStringLiteral("delete_tournament"), &deleteText);

    // The tick alone arms nothing: m_reset stays None while the question is open and becomes
    // Changed only on confirmation. Unticking needs no question and disarms at once.
    connect(m_resetBox, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!ticked) {
            m_reset = SettingEdit::None;
            userChanged();
            return;
        }
        confirmDangerousChange(
            texts(this).confirm_reset_title(), texts(this).confirm_reset_content(),
            [this] {
                m_reset = SettingEdit::Changed;
                userChanged();
            },
            m_resetBox);
    });
    // Deletion takes the same path with a box, texts and a state of its own, so one request can be
    // armed or dropped without touching the other.
    connect(m_deleteBox, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!ticked) {
            m_delete = SettingEdit::None;
            userChanged();
            return;
        }
        confirmDangerousChange(
            texts(this).confirm_deletion_title(), texts(this).confirm_deletion_content(),
            [this] {
                m_delete = SettingEdit::Changed;
                userChanged();
            },
            m_deleteBox);
    });

    setRefusalTexts([this] { return texts(this).not_authorized_generic(); },
        [this] { return texts(this).cannot_change_params_after_closing(); });
    finishColumn();

    zq::onLanguageChange(this, [this, resetText, deleteText] {
        resetText->setText(texts(this).reset_tournament_warning());
        // The box has no text of its own, so it is given the label's as its accessible name, read
        // after setText() to be in the new language.
        m_resetBox->setAccessibleName(resetText->text());
        deleteText->setText(texts(this).delete_tournament_warning());
        m_deleteBox->setAccessibleName(deleteText->text());
    });
}

void TestDeleteTab::confirmDangerousChange(
    QString title, QString content, std::function<void()> onConfirmed, QCheckBox *box)
{
    // The call returns while the dialog is still open; the outcome arrives later, through
    // `onConfirmed` or as a cleared box.
    askThenArm(this, std::move(title), std::move(content), std::move(onConfirmed), box);
}

void TestDeleteTab::load(const TournamentDetail &, bool keepEdits)
{
    // The requests are the user's, never the server's: an armed one stays
    // until its save has gone out, another tournament comes, or the user
    // unticks it.
    if (takesServerValue(m_reset, keepEdits)) {
        // Unticking would run the toggled handler, whose userChanged() would report the load as an
        // edit by the user.
        const QSignalBlocker blocker(m_resetBox);
        m_resetBox->setChecked(false);
    }
    if (takesServerValue(m_delete, keepEdits)) {
        const QSignalBlocker blocker(m_deleteBox);
        m_deleteBox->setChecked(false);
    }
    updateSaveArea();
}

Json TestDeleteTab::values(const TournamentDetail &) const
{
    Json values = Json::object();
    // Both keys are present in either case; 0 says that the request was not made.
    values[std::string(keys::empty_tournament)] = resetArmed() ? 1 : 0;
    values[std::string(keys::delete_tournament)] = deletionArmed() ? 1 : 0;
    return values;
}

void TestDeleteTab::markSent(const Json &body)
{
    // The comparison is with 1, so a body that carried 0 does not use up a request armed after it
    // was put together.
    markIfSent(m_reset, body, keys::empty_tournament, 1);
    markIfSent(m_delete, body, keys::delete_tournament, 1);
}

void TestDeleteTab::applyEditable(bool editable)
{
    // Disabling the boxes is enough for their texts too, because WarningText checks its box before
    // passing on a tap.
    m_resetBox->setEnabled(editable);
    m_deleteBox->setEnabled(editable);
}

} // namespace zq::app
