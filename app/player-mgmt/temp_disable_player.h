// Suspends a player's games, or every player's: the candidates are the active players.
#pragma once

#include "app/player-mgmt/candidate_action_page.h"

namespace zq::app {

class TemporaryDisablePlayerPage : public CandidateActionPage
{
    Q_OBJECT

public:
    explicit TemporaryDisablePlayerPage(QWidget *parent = nullptr);

    zq::ScreenTask _disablePlayer(qint64 id) { return act(id); }
};

} // namespace zq::app
