#include "toolkit/platform/qr_code_reader.h"

#include <QtConcurrent/QtConcurrent>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>

#include <qcoro/qcorofuture.h>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "toolkit/platform/platform_error.h"

namespace zq {

namespace {

// The reader sees luminance only. Transparent pixels would read as black, so
// a picture with transparency is laid on white first, as it would be shown.
QImage toLuminance(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_Grayscale8);
    QImage flattened(image.size(), QImage::Format_RGB32);
    flattened.fill(Qt::white);
    QPainter painter(&flattened);
    painter.drawImage(0, 0, image);
    painter.end();
    return flattened.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

QList<ScannedCode> QrCodeReader::read(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage luminance = toLuminance(image);
    const ZXing::ImageView view(luminance.constBits(), luminance.width(), luminance.height(),
        ZXing::ImageFormat::Lum, static_cast<int>(luminance.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);

    QList<ScannedCode> codes;
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid())
            continue;
        ScannedCode code;
        const auto &bytes = result.bytes();
        code.bytes = QByteArray(
            reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        if (result.contentType() != ZXing::ContentType::Binary) {
            code.text = QString::fromStdString(result.text());
        }
        codes.append(code);
    }
    return codes;
}

QCoro::Task<QList<ScannedCode>> QrCodeReader::analyzeFile(QString path)
{
    struct Analysis
    {
        QList<ScannedCode> codes;
        QString failure; // the picture reader's own description
        bool read = false;
    };
    // Photos can be large; reading and searching them would stall the screen.
    // The future is a named local on purpose (rule 2 in
    // toolkit/ui/screen_task.h): awaited as a temporary, it freed the captured
    // path twice when the step then threw.
    QFuture<Analysis> reading = QtConcurrent::run([path] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull())
            return Analysis{{}, reader.errorString(), false};
        return Analysis{read(image), {}, true};
    });
    const Analysis analysis = co_await reading;
    if (!analysis.read)
        throw PlatformError(QStringLiteral("unreadable_image"), analysis.failure);
    co_return analysis.codes;
}

} // namespace zq
