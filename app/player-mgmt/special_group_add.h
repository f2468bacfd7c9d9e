// Adds a player to the tournament's special group: the candidates are the players outside it.
#pragma once

#include "app/player-mgmt/candidate_action_page.h"

namespace zq::app {

class AddToSpecialGroupPage : public CandidateActionPage
{
    Q_OBJECT

public:
    explicit AddToSpecialGroupPage(QWidget *parent = nullptr);

    zq::ScreenTask _addToSpecialGroup(qint64 id) { return act(id); }
};

} // namespace zq::app
