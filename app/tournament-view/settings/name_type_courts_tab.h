/*
 * Declares a settings tab that holds its court count and type as numbers apart from the
 * drop-downs, so a value the lists cannot show survives a save.
 */
#pragma once

#include "app/tournament-view/settings/settings_tab.h"

class QPlainTextEdit;

namespace zq::app {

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
    // Refreshed by load and read whenever the type drop-down is filled.
    std::vector<OfferedType> m_offered;
    // The held number, which may lie outside what the drop-down offers.
    qint64 m_courtsValue = 1;
    qint64 m_typeValue = 21;
    // One state per setting, so a reload can take the server's name while keeping an unsent court
    // choice.
    SettingEdit m_nameEdit = SettingEdit::None;
    SettingEdit m_courtsEdit = SettingEdit::None;
    SettingEdit m_typeEdit = SettingEdit::None;
};

} // namespace zq::app
