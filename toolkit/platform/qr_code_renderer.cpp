#include "toolkit/platform/qr_code_renderer.h"

#include <QtGui/QPainter>

#include <qrencode.h>

#include <memory>

#include "toolkit/platform/platform_log.h"

namespace zq {

namespace {

QRecLevel toQrLevel(QrErrorLevel level)
{
    switch (level) {
    case QrErrorLevel::L:
        return QR_ECLEVEL_L;
    case QrErrorLevel::M:
        return QR_ECLEVEL_M;
    case QrErrorLevel::Q:
        return QR_ECLEVEL_Q;
    case QrErrorLevel::H:
        return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_L;
}

struct QrCodeDeleter
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

QImage QrCodeRenderer::render(const QString &text, const QrRenderOptions &options)
{
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library pick the smallest version that fits.
    std::unique_ptr<QRcode, QrCodeDeleter> code(
        QRcode_encodeString(utf8.constData(), 0, toQrLevel(options.errorLevel), QR_MODE_8, 1));
    if (!code) {
        qCWarning(lcPlatform) << "text of" << utf8.size() << "bytes does not fit in a QR code";
        return {};
    }

    const qreal ratio = options.devicePixelRatio > 0 ? options.devicePixelRatio : 1.0;
    const int side = qMax(1, qRound(options.size * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(options.background);
    image.setDevicePixelRatio(ratio);

    const int modules = code->width;
    const qreal border = qMax(0, options.border);
    const qreal inner = qMax<qreal>(0, options.size - 2 * border);
    const qreal module = inner / modules;

    QPainter painter(&image);
    // Module edges fall between pixels; without smoothing each module stays a
    // solid block, which is what a reader wants to see.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(options.foreground);
    const unsigned char *data = code->data;
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            // Bit 0 of each byte says whether the module is dark.
            if (data[row * modules + column] & 0x01) {
                painter.drawRect(
                    QRectF(border + column * module, border + row * module, module, module));
            }
        }
    }
    return image;
}

} // namespace zq
