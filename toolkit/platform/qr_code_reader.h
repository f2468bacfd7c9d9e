// Finds and reads QR codes (ZXing) in pictures and picture files.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zq {

struct ScannedCode
{
    // The code's text; none when the code holds bytes that are no text.
    std::optional<QString> text;
    QByteArray bytes;
};

class QrCodeReader
{
public:
    // Every QR code found, in the order the reader found them; empty when none.
    static QList<ScannedCode> read(const QImage &image);
    // Reads the picture file away from the user-interface thread. Throws
    // zq::PlatformError (code "unreadable_image") when the file is no picture.
    static QCoro::Task<QList<ScannedCode>> analyzeFile(QString path);
};

} // namespace zq
