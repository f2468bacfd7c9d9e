#pragma once

#include "app/tournament-view/settings/settings_tab.h"

class QCheckBox;

namespace zq::app {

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
    using CatalogueText = QString (AppLocalizations::*)() const;
    // Ticking `box` asks in a dialog with these texts, and arms `request` only
    // for the confirm button; unticking disarms it.
    void armAfterConfirmation(
        QCheckBox *box, SettingEdit *request, CatalogueText title, CatalogueText content);

    QCheckBox *m_resetBox;
    QCheckBox *m_deleteBox;
    // An armed request is a change; a disarmed one is none.
    SettingEdit m_reset = SettingEdit::None;
    SettingEdit m_delete = SettingEdit::None;
};

} // namespace zq::app
