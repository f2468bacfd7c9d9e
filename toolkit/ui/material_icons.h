#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "toolkit/ui/theme.h"

namespace zq {

// The Material Icons font, addressed by icon name ("settings", "refresh").
// The font and its name table are the ones the system's icon font package
// installs; an unknown name draws nothing.
class MaterialIcons
{
public:
    static MaterialIcons &instance();

    bool isAvailable() const { return !m_family.isEmpty(); }
    // The font's code point for `name`, 0 when unknown.
    char32_t codePoint(const QString &name) const { return m_codePoints.value(name, 0); }
    QString family() const { return m_family; }

    QPixmap pixmap(const QString &name, int px, const QColor &colour, qreal devicePixelRatio) const;

private:
    MaterialIcons();

    QString m_family;
    QHash<QString, char32_t> m_codePoints;
};

// The icon `materialName` drawn `px` logical pixels high in `colour`, sharp
// also where it is shown grown with the text (see textIconSize).
QIcon icon(
    const QString &materialName, int px = 24, const QColor &colour = Theme::light().iconDefault);

// The size of an icon of `px` pixels that stands beside text: it grows with
// the text, as the text follows the user's font size.
QSize textIconSize(int px);

} // namespace zq
