// The guide card at the top of the tournament's information: the first of
// four steps that still applies (join as a player, add enough players, close
// registration, start the games), with the action that completes it. It
// disappears when no step applies.
#pragma once

#include <QtCore/QPair>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "toolkit/services/json_rules.h"
#include "toolkit/ui/screen_task.h"

class QVBoxLayout;

namespace zq {
class Card;
}

namespace zq::app {

class TournamentSetupWizard : public QWidget
{
    Q_OBJECT

public:
    enum class Step {
        None,
        JoinAsPlayer,
        AddPlayers,
        CloseRegistration,
        StartGames
    };

    explicit TournamentSetupWizard(
        std::shared_ptr<const zq::json::Json> tournament, QWidget *parent = nullptr);

    // The detail anew (after every reload); the step is chosen again.
    void setTournament(std::shared_ptr<const zq::json::Json> tournament);
    Step step() const { return m_step; }
    bool isClosing() const { return m_closing; }

    // The step for a detail, the signed-in user and whether step 1 was skipped.
    static Step chooseStep(
        const zq::json::Json &tournament, std::optional<qint64> userId, bool stepOneSkipped);
    // Players a tournament of this type needs before it can start.
    static int minimumPlayers(qint64 tournamentType);

    zq::ScreenTask _skipStep1();
    zq::ScreenTask _closeRegistration();

private:
    void _loadState();
    void update();
    void buildStep();
    QWidget *_buildHeader(
        const QString &iconName, const QColor &iconColour, std::function<QString()> title);
    qint64 tournamentId() const;

    std::shared_ptr<const zq::json::Json> m_tournament;
    QVBoxLayout *m_layout;
    zq::Card *m_card = nullptr;
    Step m_step = Step::None;
    bool m_built = false;
    QPair<qint64, qint64> m_shownCounts;
    std::optional<qint64> m_userId;
    bool m_stepOneSkipped = false;
    qint64 m_stateTournament = -1;
    bool m_closing = false;
};

} // namespace zq::app
