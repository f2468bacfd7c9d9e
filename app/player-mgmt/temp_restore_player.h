// Lets a suspended player, or every one, play again: the candidates are the suspended players.
#pragma once

#include "app/player-mgmt/candidate_action_page.h"

namespace zq::app {

class TemporaryRestorePlayerPage : public CandidateActionPage
{
    Q_OBJECT

public:
    explicit TemporaryRestorePlayerPage(QWidget *parent = nullptr);

    zq::ScreenTask _restorePlayer(qint64 id) { return act(id); }
};

} // namespace zq::app
