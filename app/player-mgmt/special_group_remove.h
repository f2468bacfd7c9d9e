// Takes a player out of the special group: the candidates are its members.
#pragma once

#include "app/player-mgmt/candidate_action_page.h"

namespace zq::app {

class RemoveFromSpecialGroupPage : public CandidateActionPage
{
    Q_OBJECT

public:
    explicit RemoveFromSpecialGroupPage(QWidget *parent = nullptr);

    zq::ScreenTask _loadRemovalCandidates() { return _loadCandidates(); }
    zq::ScreenTask _removeFromSpecialGroup(qint64 id) { return act(id); }
};

} // namespace zq::app
