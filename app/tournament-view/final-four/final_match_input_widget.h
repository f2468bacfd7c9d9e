// The second card of the final four: the two pairs as chosen, and the
// final's score typed for each pair and saved.
#pragma once

#include <QtCore/QtGlobal>

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QLabel;
namespace zq {
class BusyButton;
}

namespace zq::app {

class AppLocalizations;
class ScoreField;
struct FinalsInputs;

class FinalMatchInputWidget : public zq::Screen
{
    Q_OBJECT

public:
    explicit FinalMatchInputWidget(QWidget *parent = nullptr);

    void present(const FinalsInputs &inputs, const AppLocalizations &l10n);

    ScoreField *score1Field() const { return m_score1; }
    ScoreField *score2Field() const { return m_score2; }
    zq::BusyButton *saveButton() const { return m_save; }
    // The four position lines: L1 and R1 of pair 1, L2 and R2 of pair 2.
    QLabel *positionLine(int position) const { return m_lines[position]; }

    // Sends both scores once each field holds a valid one; a field that does
    // not shows why, and nothing is sent.
    zq::ScreenTask _submitResult();

protected:
    void retranslate() override { }
    void refresh() override { }

private:
    void setSubmitting(bool submitting);

    QLabel *m_heading;
    QLabel *m_teams[2];
    QLabel *m_lines[4];
    QLabel *m_versus;
    ScoreField *m_score1;
    ScoreField *m_score2;
    zq::BusyButton *m_save;

    bool m_submitting = false;
    qint64 m_tournamentId = 0;
};

} // namespace zq::app
