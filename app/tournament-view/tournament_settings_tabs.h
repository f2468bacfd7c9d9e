// The nine settings tabs of the tournament settings page. Each tab holds its
// controls and what the user changed in them. A save from any tab sends the
// whole set of settings (the page builds it, see TournamentDetailPage); each
// tab gives its part: what the user changed as it was set, an untouched value
// as the server delivered it, and a value the detail lacks as it is shown.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

#include "app/providers/tournament_detail.h"
#include "toolkit/services/json_rules.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;

namespace zq {
class BusyButton;
class DropDown;
class MapView;
} // namespace zq

namespace zq::app {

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

// Tab 1: name, courts and type.
class NameTypeCourtsTab : public SettingsTab
{
    Q_OBJECT

public:
    explicit NameTypeCourtsTab(QWidget *parent = nullptr);
    void load(const TournamentDetail &detail, bool keepEdits) override;
    zq::json::Json values(const TournamentDetail &detail) const override;
    void markSent(const zq::json::Json &body) override;
    // The courts the page holds (shown as 1 outside 1 to 10), unsaved
    // changes included: the estimate uses them.
    qint64 courts() const { return m_courtsValue; }
    qint64 tournamentType() const { return m_typeValue; }

    QPlainTextEdit *nameField() const { return m_name; }
    SettingChoice *courtsChoice() const { return m_courts; }
    SettingChoice *typeChoice() const { return m_type; }

protected:
    void applyEditable(bool editable) override;

private:
    void showCourts();
    void showType();

    QPlainTextEdit *m_name;
    SettingChoice *m_courts;
    SettingChoice *m_type;
    std::vector<OfferedType> m_offered;
    qint64 m_courtsValue = 1;
    qint64 m_typeValue = 21;
    SettingEdit m_nameEdit = SettingEdit::None;
    SettingEdit m_courtsEdit = SettingEdit::None;
    SettingEdit m_typeEdit = SettingEdit::None;
};

// Tabs 2 to 5 and 7: a column of integer choices, each bound to one key.
class ChoicesTab : public SettingsTab
{
    Q_OBJECT

public:
    struct Choice
    {
        std::string_view key;
        QString iconName;
        std::function<QString()> label;
        bool estimateVariable = false;
        SettingChoice::Entries entries;
        // The value the tab shows and sends, from the detail.
        std::function<qint64(const TournamentDetail &)> read;
        // What is shown for the value read (a value outside a limited range).
        std::function<qint64(qint64)> shown = {};
    };

    ChoicesTab(QList<Choice> choices, QWidget *parent = nullptr);
    void load(const TournamentDetail &detail, bool keepEdits) override;
    zq::json::Json values(const TournamentDetail &detail) const override;
    zq::json::Json edits() const override;
    void markSent(const zq::json::Json &body) override;

    SettingChoice *choice(std::string_view key) const;

protected:
    void applyEditable(bool editable) override;

private:
    QList<Choice> m_choices;
    QList<SettingChoice *> m_controls;
    // What the user chose for each key, and what became of it.
    QList<qint64> m_chosen;
    QList<SettingEdit> m_edits;
};

// Tab 6: the location on the map and as typed coordinates.
class LocationTab : public SettingsTab
{
    Q_OBJECT

public:
    explicit LocationTab(QWidget *parent = nullptr);
    void load(const TournamentDetail &detail, bool keepEdits) override;
    // The place as the settings save sends it: each coordinate as text with
    // 7 decimals, or null while no place is held.
    zq::json::Json values(const TournamentDetail &detail) const override;
    void markSent(const zq::json::Json &body) override;
    bool canSave() const override { return m_location.has_value(); }

    std::optional<GeoPoint> location() const { return m_location; }
    // A place the user chose (a tap on the map, typed coordinates).
    void chooseLocation(const GeoPoint &point);

    zq::MapView *map() const { return m_map; }
    QLineEdit *latitudeField() const { return m_latitude; }
    QLineEdit *longitudeField() const { return m_longitude; }

protected:
    void applyEditable(bool editable) override;

private:
    void showLocation();
    void takeTypedLocation();

    zq::MapView *m_map;
    QLabel *m_coordinates;
    QLineEdit *m_latitude;
    QLineEdit *m_longitude;
    std::optional<GeoPoint> m_location;
    SettingEdit m_edit = SettingEdit::None;
};

// Tab 8: the dedicated post and the welcome text.
class PostTab : public SettingsTab
{
    Q_OBJECT

public:
    explicit PostTab(QWidget *parent = nullptr);
    void load(const TournamentDetail &detail, bool keepEdits) override;
    zq::json::Json values(const TournamentDetail &detail) const override;
    zq::json::Json edits() const override;
    void markSent(const zq::json::Json &body) override;

    QCheckBox *newPostBox() const { return m_newPost; }
    QPlainTextEdit *welcomeField() const { return m_welcome; }

protected:
    void applyEditable(bool editable) override;

private:
    QCheckBox *m_newPost;
    QPlainTextEdit *m_welcome;
    SettingEdit m_newPostEdit = SettingEdit::None;
    SettingEdit m_welcomeEdit = SettingEdit::None;
};

// Tab 9: the reset and the deletion of the tournament, each armed only after
// a confirmation. Only this tab's own save sends them as armed; the page
// sends them as 0 with every other save.
class TestDeleteTab : public SettingsTab
{
    Q_OBJECT

public:
    explicit TestDeleteTab(QWidget *parent = nullptr);
    void load(const TournamentDetail &detail, bool keepEdits) override;
    zq::json::Json values(const TournamentDetail &detail) const override;
    void markSent(const zq::json::Json &body) override;
    bool canSave() const override { return resetArmed() || deletionArmed(); }

    bool resetArmed() const { return m_reset != SettingEdit::None; }
    bool deletionArmed() const { return m_delete != SettingEdit::None; }
    QCheckBox *resetBox() const { return m_resetBox; }
    QCheckBox *deleteBox() const { return m_deleteBox; }

protected:
    void applyEditable(bool editable) override;

private:
    // Asks in a dialog; runs `onConfirmed` only for the confirm button.
    void confirmDangerousChange(
        QString title, QString content, std::function<void()> onConfirmed, QCheckBox *box);

    QCheckBox *m_resetBox;
    QCheckBox *m_deleteBox;
    // An armed request is a change; a disarmed one is none.
    SettingEdit m_reset = SettingEdit::None;
    SettingEdit m_delete = SettingEdit::None;
};

// The four tabs of integer choices, built from their tables.
ChoicesTab *buildMatchResultOptionsTab(QWidget *parent = nullptr);
ChoicesTab *buildPlayerRightsTab(QWidget *parent = nullptr);
ChoicesTab *buildSpecialGroupTab(QWidget *parent = nullptr);
ChoicesTab *buildWinnerTab(QWidget *parent = nullptr);
ChoicesTab *buildOtherSettingsTab(QWidget *parent = nullptr);

} // namespace zq::app
