#pragma once

#include "app/tournament-view/settings/settings_tab.h"

namespace zq::app {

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

// The tabs of integer choices, built from their tables.
ChoicesTab *buildMatchResultOptionsTab(QWidget *parent = nullptr);
ChoicesTab *buildPlayerRightsTab(QWidget *parent = nullptr);
ChoicesTab *buildSpecialGroupTab(QWidget *parent = nullptr);
ChoicesTab *buildWinnerTab(QWidget *parent = nullptr);
ChoicesTab *buildOtherSettingsTab(QWidget *parent = nullptr);

} // namespace zq::app
