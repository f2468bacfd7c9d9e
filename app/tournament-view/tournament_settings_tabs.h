// The nine settings tabs of the tournament settings page. Each tab holds its
// controls and what the user changed in them; its save sends that tab's own
// values and nothing else (the page sends them, see TournamentDetailPage).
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

// The frame every settings tab shares: a scrolling column of label lines and
// controls, the note on the variables of the estimate, and the save area
// (the save button for an administrator while the tournament is open for
// changes, a red text in its place otherwise).
class SettingsTab : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsTab(QWidget *parent = nullptr);

    // Takes the tab's values from the detail; the tab is unchanged afterwards.
    virtual void load(const TournamentDetail &detail) = 0;
    // The fields this tab's save sends, in the order they travel.
    virtual zq::json::Json values() const = 0;
    // Whether there is anything to send (the location tab needs a place).
    virtual bool canSave() const { return true; }

    // Whether the user changed a control since the last load() or save.
    bool isChanged() const { return m_changed; }
    void markSaved() { m_changed = false; }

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

    // A user change: the tab counts as changed and tells the page.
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
    bool m_changed = false;
    bool m_editable = false;
    bool m_administrator = false;
    bool m_open = false;
    qint64 m_tournamentId = 0;
};

// A drop-down of integer settings whose entries are (value, label); a value
// the tab reads that no entry holds gets an entry of its own, so that what
// shows is always what a save sends.
class SettingChoice : public QObject
{
    Q_OBJECT

public:
    using Entries = std::function<QList<QPair<qint64, QString>>()>;
    SettingChoice(zq::DropDown *dropDown, Entries entries);

    void setValue(qint64 value);
    qint64 value() const { return m_value; }
    zq::DropDown *dropDown() const { return m_dropDown; }

signals:
    void chosen(qint64 value);

private:
    void fill();

    zq::DropDown *m_dropDown;
    Entries m_entries;
    qint64 m_value = 0;
};

// Tab 1: name, courts and type.
class NameTypeCourtsTab : public SettingsTab
{
    Q_OBJECT

public:
    explicit NameTypeCourtsTab(QWidget *parent = nullptr);
    void load(const TournamentDetail &detail) override;
    zq::json::Json values() const override;
    // The courts as the page uses them in the estimate, unsaved changes included.
    qint64 courts() const;

    QPlainTextEdit *nameField() const { return m_name; }
    SettingChoice *courtsChoice() const { return m_courts; }
    SettingChoice *typeChoice() const { return m_type; }

protected:
    void applyEditable(bool editable) override;

private:
    QPlainTextEdit *m_name;
    SettingChoice *m_courts;
    SettingChoice *m_type;
    std::vector<OfferedType> m_offered;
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
    void load(const TournamentDetail &detail) override;
    zq::json::Json values() const override;

    SettingChoice *choice(std::string_view key) const;

protected:
    void applyEditable(bool editable) override;

private:
    QList<Choice> m_choices;
    QList<SettingChoice *> m_controls;
    // The value each key sends: what the user chose, else what was read.
    QList<qint64> m_values;
};

// Tab 6: the location on the map and as typed coordinates.
class LocationTab : public SettingsTab
{
    Q_OBJECT

public:
    explicit LocationTab(QWidget *parent = nullptr);
    void load(const TournamentDetail &detail) override;
    zq::json::Json values() const override;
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
};

// Tab 8: the dedicated post and the welcome text.
class PostTab : public SettingsTab
{
    Q_OBJECT

public:
    explicit PostTab(QWidget *parent = nullptr);
    void load(const TournamentDetail &detail) override;
    zq::json::Json values() const override;

    QCheckBox *newPostBox() const { return m_newPost; }
    QPlainTextEdit *welcomeField() const { return m_welcome; }

protected:
    void applyEditable(bool editable) override;

private:
    QCheckBox *m_newPost;
    QPlainTextEdit *m_welcome;
};

// Tab 9: the reset and the deletion of the tournament, each armed only after
// a confirmation and sent only by this tab's own save.
class TestDeleteTab : public SettingsTab
{
    Q_OBJECT

public:
    explicit TestDeleteTab(QWidget *parent = nullptr);
    void load(const TournamentDetail &detail) override;
    zq::json::Json values() const override;
    bool canSave() const override { return m_reset || m_delete; }

    bool resetArmed() const { return m_reset; }
    bool deletionArmed() const { return m_delete; }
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
    bool m_reset = false;
    bool m_delete = false;
};

// The four tabs of integer choices, built from their tables.
ChoicesTab *buildMatchResultOptionsTab(QWidget *parent = nullptr);
ChoicesTab *buildPlayerRightsTab(QWidget *parent = nullptr);
ChoicesTab *buildSpecialGroupTab(QWidget *parent = nullptr);
ChoicesTab *buildWinnerTab(QWidget *parent = nullptr);
ChoicesTab *buildOtherSettingsTab(QWidget *parent = nullptr);
