// The field in which a score is typed, on every screen that enters or
// corrects one.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>

#include "toolkit/ui/form.h"
#include "toolkit/ui/progress_ring.h"

namespace zq::app {

// The largest score a request carries: what a server's integer column holds.
inline constexpr qint64 kMaxScore = 2147483647;

// A score is a whole number from 0 up to kMaxScore, written in decimal digits
// (blanks around it ignored). None for a blank text, letters, a sign, a
// decimal point or a number beyond the limit: such a text is never a score
// of 0.
std::optional<qint64> parseScore(const QString &text);

// A form field for one score: centred, asking for digits, and refusing what
// parseScore() refuses with the catalogue's `please_enter_valid_scores`.
class ScoreField : public zq::FormField
{
    Q_OBJECT

public:
    explicit ScoreField(QWidget *parent = nullptr);

    // The score typed, or none (see parseScore()).
    std::optional<qint64> score() const { return parseScore(text()); }
};

} // namespace zq::app
