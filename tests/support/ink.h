#pragma once

// Where a widget's letters stand: the bounding box of the pixels that differ
// from the background, for tests of which side a text starts on.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdlib>

namespace zq::test {

// The widget's own painting (its background included) as an image.
inline QImage picture(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels inside `area` that differ clearly from `background`.
inline QRect inkBox(const QImage &image, const QRect &area, QRgb background)
{
    QRect box;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int distance = std::abs(qRed(pixel) - qRed(background))
                + std::abs(qGreen(pixel) - qGreen(background))
                + std::abs(qBlue(pixel) - qBlue(background));
            if (distance > 96)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace zq::test
