// The way to a new tournament, from the main page's options sheet and from
// the settings page when no tournament is chosen.
#pragma once

#include "toolkit/ui/screen_task.h"

class QWidget;

namespace zq::app {

// Opens the tournament creation page over the screen of `context` for a
// signed-in user; asks anybody else to sign in first.
zq::ScreenTask createNewTournamentDialog(QWidget *context);

} // namespace zq::app
