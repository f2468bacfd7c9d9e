/*
 * Makes and styles the labels that show a match's players, so that they look alike wherever they
 * are used. The makers return labels without a parent, and the caller has to place them in a
 * layout or give them one. Names are filled in separately by showPlayerName(), which can be
 * repeated on the same label.
 */
#include "app/tournament-view/match-play/match_play_labels.h"

#include <QLabel>

#include "app/widgets/elided_label.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace match_play {

QLabel *infoText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(24, 24, 24, 24);
    label->setFont(zq::Theme::sized(zq::Theme::kLargePoints, QFont::Bold));
    return label;
}

QLabel *positionLabel(const QString &position)
{
    auto *label = new QLabel(position);
    label->setObjectName(QStringLiteral("position_label"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    zq::Theme::setLook(label, zq::Theme::Look::PositionLabel);
    // Fixed in both directions, so spare room goes to the expanding name beside it and not to the
    // position.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QLabel *versusLabel(const QString &versus)
{
    auto *label = new QLabel(versus);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

ElidedLabel *playerName()
{
    auto *label = new ElidedLabel;
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

// Sets underline and colour in both cases, not only when a mark applies, so a label reused for
// another player loses the marks of the previous one.
void showPlayerName(ElidedLabel *label, const QString &name, bool special, bool currentUser)
{
    label->setText(name);
    QFont font = label->font();
    font.setUnderline(currentUser);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
        special ? zq::Theme::light().primaryDark : zq::Theme::light().onSurface);
    label->setPalette(palette);
}

// Position "L1" and name "Ann" give "L1: Ann".
QString positionLine(const QString &position, const QString &name)
{
    return position + QStringLiteral(": ") + name;
}

} // namespace match_play

} // namespace zq::app
