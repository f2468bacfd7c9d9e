// Draws QR codes (libqrencode) as pictures.
#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

namespace zq {

enum class QrErrorLevel {
    L,
    M,
    Q,
    H
};

struct QrRenderOptions
{
    QrErrorLevel errorLevel = QrErrorLevel::L;
    int size = 200; // side of the square picture, quiet border included (logical pixels)
    int border = 10; // quiet border on each side (logical pixels)
    qreal devicePixelRatio = 1.0;
    QColor foreground = Qt::black;
    QColor background = Qt::transparent;
};

class QrCodeRenderer
{
public:
    // The smallest symbol version that holds `text` (UTF-8) at the level asked
    // for, drawn with square modules over the space inside the border. A null
    // image when the text does not fit in any version.
    static QImage render(const QString &text, const QrRenderOptions &options = {});
};

} // namespace zq
