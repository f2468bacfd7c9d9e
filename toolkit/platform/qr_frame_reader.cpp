#include "toolkit/platform/qr_frame_reader.h"

#include <QtConcurrent/QtConcurrent>
#include <QtMultimedia/QVideoFrame>

namespace zq {

QrFrameReader::QrFrameReader(QObject *parent)
    : QObject(parent)
{
    connect(
        &m_reading, &QFutureWatcher<QList<ScannedCode>>::finished, this, &QrFrameReader::onRead);
}

QrFrameReader::~QrFrameReader()
{
    // The reading in flight works on its own copy of the picture; waiting for
    // it keeps the worker from outliving the watcher.
    m_reading.waitForFinished();
}

void QrFrameReader::offer(const QVideoFrame &frame)
{
    if (!m_active || m_reading.isRunning() || !frame.isValid())
        return;
    const QImage picture = frame.toImage();
    if (picture.isNull())
        return;
    m_reading.setFuture(QtConcurrent::run([picture] { return QrCodeReader::read(picture); }));
}

void QrFrameReader::onRead()
{
    const QList<ScannedCode> codes = m_reading.result();
    if (m_active && !codes.isEmpty())
        emit detected(codes);
}

} // namespace zq
