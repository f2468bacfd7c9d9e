/*
 * Declares a settings tab whose two widgets hold the input themselves, with an edit state for each
 * deciding whether it replaces the delivered value.
 */
#pragma once

#include "app/tournament-view/settings/settings_tab.h"

class QCheckBox;
class QPlainTextEdit;

namespace zq::app {

// Tab 8: the dedicated post and the welcome text.
class PostTab : public SettingsTab
{
    Q_OBJECT

public:
    explicit PostTab(QWidget *parent = nullptr);
    void load(const TournamentDetail &detail, bool keepEdits) override;
    // Needs the detail, since untouched settings are copied from it.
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
    // Anything but None makes the widget's content win over the detail.
    SettingEdit m_newPostEdit = SettingEdit::None;
    SettingEdit m_welcomeEdit = SettingEdit::None;
};

} // namespace zq::app
