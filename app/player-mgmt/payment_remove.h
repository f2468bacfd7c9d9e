// Removes a recorded payment: the candidates are the players with one.
#pragma once

#include "app/player-mgmt/candidate_action_page.h"

namespace zq::app {

class TemporaryRemovePaymentPage : public CandidateActionPage
{
    Q_OBJECT

public:
    explicit TemporaryRemovePaymentPage(QWidget *parent = nullptr);

    zq::ScreenTask _removePayment(qint64 id) { return act(id); }
};

} // namespace zq::app
