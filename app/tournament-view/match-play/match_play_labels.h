// The small pieces the games page and the final cards are drawn from.
#pragma once

#include <QtCore/QString>

class QLabel;

namespace zq::app {

class ElidedLabel;

namespace match_play {

// One information text of the games page: bold and centred.
QLabel *infoText(const QString &text = {});

// A small label with a court position (L1, R1, L2, R2).
QLabel *positionLabel(const QString &position = {});

// The text between the two sides of a match ("vs"), in bold.
QLabel *versusLabel(const QString &versus = {});

// One player's name on one line, cut with an ellipsis when it does not fit.
ElidedLabel *playerName();
// Shows `name`; blue for a member of the special group, underlined for the
// signed-in user.
void showPlayerName(ElidedLabel *label, const QString &name, bool special, bool currentUser);

// A position line of the final cards: the position, ": " and the name.
QString positionLine(const QString &position, const QString &name);

} // namespace match_play

} // namespace zq::app
