#include "toolkit/platform/qr_code_reader.h"

#include <QtGui/QImageReader>
#include <QtGui/QPainter>

#include <functional>
#include <utility>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "toolkit/platform/platform_error.h"
#include "toolkit/services/elsewhere.h"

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

// What reading a picture file found.
struct FileAnalysis
{
    QList<ScannedCode> codes;
    QString failure; // the picture reader's own description
    bool read = false;
};

// The reading of the file at `path`, made outside the coroutine that runs it
// (rule 1 in toolkit/ui/screen_task.h: it captures a counted value).
std::function<FileAnalysis()> analysisOf(const QString &path)
{
    return [path] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull())
            return FileAnalysis{{}, reader.errorString(), false};
        return FileAnalysis{QrCodeReader::read(image), {}, true};
    };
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
    // Photos can be large; reading and searching them would stall the screen.
    // They are read on Qt's pool through zq::computeElsewhere, whose
    // hand-overs pass a lock the thread checker sees, unlike Qt's own; the
    // task is a named local (rule 2 in toolkit/ui/screen_task.h).
    std::function<FileAnalysis()> work = analysisOf(path);
    QCoro::Task<FileAnalysis> reading = computeElsewhere<FileAnalysis>(std::move(work));
    const FileAnalysis analysis = co_await std::move(reading);
    if (!analysis.read)
        throw PlatformError(QStringLiteral("unreadable_image"), analysis.failure);
    co_return analysis.codes;
}

} // namespace zq
