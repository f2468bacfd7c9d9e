// The last card of the final four: the winning pair, the final's score and
// both pairs; an organiser of the closed tournament can correct the score.
#pragma once

#include <QWidget>

#include "app/providers/final_result.h"

class QLabel;
class QToolButton;

namespace zq::app {

class AppLocalizations;
struct FinalsInputs;

class FinalWinnerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FinalWinnerWidget(QWidget *parent = nullptr);

    void present(const FinalsInputs &inputs, const AppLocalizations &l10n);

    QLabel *idealCouple() const { return m_idealCouple; }
    QLabel *score() const { return m_score; }
    QToolButton *correctionButton() const { return m_edit; }
    QLabel *positionLine(int position) const { return m_lines[position]; }

signals:
    void correctionRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The score in the reading direction of the screen.
    void showScore();

    FinalResult m_result;
    QLabel *m_trophy;
    QLabel *m_idealCouple;
    QLabel *m_resultLabel;
    QLabel *m_score;
    QToolButton *m_edit;
    QLabel *m_lines[4];
    QLabel *m_versus;
};

} // namespace zq::app
