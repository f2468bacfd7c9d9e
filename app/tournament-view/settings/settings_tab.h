// The frame of the settings tabs of the tournament settings page. Each tab
// holds its controls and what the user changed in them. A save from any tab
// sends the whole set of settings (the page builds it, see
// TournamentDetailPage); each tab gives its part: what the user changed as it
// was set, an untouched value as the server delivered it, and a value the
// detail lacks as it is shown.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>
#include <string_view>

#include "app/providers/tournament_detail.h"
#include "toolkit/services/json_rules.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;

namespace zq {
class BusyButton;
class DropDown;
} // namespace zq

namespace zq::app {

class AppLocalizations;

// What became of a value the user changed. A change stays through reloads of
// the same tournament until a save sends it; a sent one stays on screen until
// the next load brings the server's value in its place.
enum class SettingEdit {
    None,
    Changed,
    Sent
};

// The frame every settings tab shares: a scrolling column of label lines and
// controls, the note on the variables of the estimate, and the save area
// (the save button for an administrator while the tournament is open for
// changes, a red text in its place otherwise).
class SettingsTab : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsTab(QWidget *parent = nullptr);

    // Takes the server's values from the detail into every control the user
    // has not changed; with `keepEdits` false (another tournament) into all.
    // A change a save has sent gives way to the server's value here.
    virtual void load(const TournamentDetail &detail, bool keepEdits) = 0;
    // This tab's keys of the settings save, with the values they travel with.
    virtual zq::json::Json values(const TournamentDetail &detail) const = 0;
    // The values the user changed that no load has replaced yet, sent or not.
    virtual zq::json::Json edits() const { return zq::json::Json::object(); }
    // After a successful save of `body`: every change whose value went out is
    // saved; a change made while the save ran stays a change.
    virtual void markSent(const zq::json::Json &body) = 0;
    // Whether this tab's save may be pressed (the location tab needs a place).
    virtual bool canSave() const { return true; }

    // Administrators may change settings while the tournament is open for
    // changes; everybody else sees the values read-only.
    void setPermissions(bool administrator, bool openForChanges, qint64 tournamentId);
    bool isEditable() const { return m_editable; }

    zq::BusyButton *saveButton() const { return m_save; }
    QScrollArea *scrollArea() const { return m_scroll; }

signals:
    // A control changed (by the user).
    void edited();
    void saveRequested();

protected:
    // A label line (icon and text, "(*)" for a variable of the estimate) and
    // its control, added to the column.
    QLabel *addLabelLine(const QString &iconName, bool estimateVariable);
    void addControl(QWidget *control);
    // The note that explains "(*)"; for tabs with such labels.
    void addEstimateNote();
    // The texts of the save area and the red texts in place of the button.
    void setRefusalTexts(
        std::function<QString()> notAdministrator, std::function<QString()> closed);
    // Puts the save area at the end of the column; called once by each tab.
    void finishColumn();

    // The texts in the language of `context`.
    static const AppLocalizations &texts(const QWidget *context);
    // A change that went out with `body` as `value` is saved.
    static void markIfSent(SettingEdit &edit, const zq::json::Json &body, std::string_view key,
        const zq::json::Json &value);
    // Whether the next load takes the server's value in place of a change.
    static bool takesServerValue(SettingEdit &edit, bool keepEdits);
    // Puts `text` in `field` unless it holds it already: a field filled
    // again tells a screen reader its whole text, also where nothing changed,
    // and every reload fills the fields of every tab.
    static void showText(QLineEdit *field, const QString &text);
    static void showText(QPlainTextEdit *field, const QString &text);

    // A user change: tells the page.
    void userChanged();
    virtual void applyEditable(bool editable) = 0;
    void updateSaveArea();

    QVBoxLayout *m_column;

private:
    QScrollArea *m_scroll;
    QWidget *m_saveArea;
    zq::BusyButton *m_save;
    QLabel *m_refusal;
    std::function<QString()> m_notAdministratorText;
    std::function<QString()> m_closedText;
    bool m_editable = false;
    bool m_administrator = false;
    bool m_open = false;
    qint64 m_tournamentId = 0;
};

// A drop-down of integer settings whose entries are (value, label). A value
// that no entry holds gets an entry of its own, unless `listsUnknown` is
// false: then the drop-down shows its hint for it.
class SettingChoice : public QObject
{
    Q_OBJECT

public:
    using Entries = std::function<QList<QPair<qint64, QString>>()>;
    SettingChoice(zq::DropDown *dropDown, Entries entries, bool listsUnknown = true);

    // Shows `value`.
    void setValue(qint64 value);
    // The value shown or chosen; none while the hint shows.
    std::optional<qint64> value() const;
    zq::DropDown *dropDown() const { return m_dropDown; }

signals:
    void chosen(qint64 value);

private:
    void fill();

    zq::DropDown *m_dropDown;
    Entries m_entries;
    bool m_listsUnknown;
    qint64 m_value = 0;
};

} // namespace zq::app
