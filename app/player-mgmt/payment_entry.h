// Records a player's entry-fee payment: the candidates are the players without one.
#pragma once

#include "app/player-mgmt/candidate_action_page.h"

namespace zq::app {

class TemporaryEnterPaymentPage : public CandidateActionPage
{
    Q_OBJECT

public:
    explicit TemporaryEnterPaymentPage(QWidget *parent = nullptr);

    zq::ScreenTask _confirmPayment(qint64 id) { return act(id); }
};

} // namespace zq::app
