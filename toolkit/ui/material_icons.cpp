/*
 * Turns icon names into pixmaps by drawing glyphs of an installed icon font. The single
 * MaterialIcons object loads the font and the name table when instance() is first called, which
 * must come after the QGuiApplication exists. From then on pixmap() only looks up and draws, and
 * icon() gathers several renderings of one glyph into a QIcon.
 */
#include "toolkit/ui/material_icons.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QtDebug>

namespace zq {

namespace {

const char *const kFontFile
    = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
// The package's style sources carry the name-to-code-point map of the font.
const char *const kCodePointFile
    = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

} // namespace

MaterialIcons &MaterialIcons::instance()
{
    static MaterialIcons icons;
    return icons;
}

MaterialIcons::MaterialIcons()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            m_family = families.first();
    }
    if (m_family.isEmpty())
        qWarning("Material Icons font not found; icons stay empty");

    QFile map(QString::fromLatin1(kCodePointFile));
    if (!map.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Material Icons name table not found; icons stay empty");
        return;
    }
    // Lines of the form:  "settings": e8b8,
    static const QRegularExpression entry(QStringLiteral(R"re("([a-z0-9_]+)":\s*([0-9a-f]+))re"));
    const QString text = QString::fromUtf8(map.readAll());
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        bool ok = false;
        // For "settings": e8b8, group 1 is settings and group 2, read as hexadecimal, is 0xe8b8; a
        // number too large for a uint clears ok and the entry is dropped.
        const uint value = match.captured(2).toUInt(&ok, 16);
        if (ok)
            m_codePoints.insert(match.captured(1), char32_t(value));
    }
}

QPixmap MaterialIcons::pixmap(
    const QString &name, int px, const QColor &colour, qreal devicePixelRatio) const
{
    // With px 24 and ratio 2.0 this is 48 by 48 device pixels; once the ratio is set, the painter
    // below still works in 24 by 24 logical ones.
    QPixmap pixmap(QSize(px, px) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    const char32_t cp = codePoint(name);
    // An unknown name yields a transparent pixmap of the full size, not a null one.
    if (!cp || m_family.isEmpty())
        return pixmap;

    QFont font(m_family);
    font.setPixelSize(px);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(0, 0, px, px), Qt::AlignCenter, QString::fromUcs4(&cp, 1));
    return pixmap;
}

QIcon icon(const QString &materialName, int px, const QColor &colour)
{
    const auto &icons = MaterialIcons::instance();
    QIcon result;
    // Two resolutions, so the icon stays sharp on scaled screens, and two more
    // at the size it takes beside larger text.
    result.addPixmap(icons.pixmap(materialName, px, colour, 1.0));
    result.addPixmap(icons.pixmap(materialName, px, colour, 2.0));
    // If besideText(24) gave 30, the icon would hold 24, 48, 30 and 60 pixel renderings; at an
    // unchanged size the second pair would only repeat the first.
    if (const int grown = Theme::besideText(px); grown > px) {
        result.addPixmap(icons.pixmap(materialName, grown, colour, 1.0));
        result.addPixmap(icons.pixmap(materialName, grown, colour, 2.0));
    }
    return result;
}

QSize textIconSize(int px)
{
    const int side = Theme::besideText(px);
    return {side, side};
}

} // namespace zq
