#include "toolkit/platform/qr_frame_reader.h"

#include <QtMultimedia/QVideoFrame>

#include <utility>

#include "toolkit/services/elsewhere.h"

namespace zq {

namespace {

// The reading of one frame's picture, made outside the coroutine that runs it
// (rule 1 in toolkit/ui/screen_task.h: it captures a counted value).
std::function<QList<ScannedCode>()> readingOf(const QImage &picture)
{
    return [picture] { return QrCodeReader::read(picture); };
}

} // namespace

QrFrameReader::QrFrameReader(QObject *parent)
    : QObject(parent)
{ }

void QrFrameReader::offer(const QVideoFrame &frame)
{
    if (!m_active || m_reading || !frame.isValid())
        return;
    const QImage picture = frame.toImage();
    if (picture.isNull())
        return;
    m_reading = true;
    readFor(this, readingOf(picture));
}

QCoro::Task<void> QrFrameReader::readFor(
    QPointer<QrFrameReader> reader, std::function<QList<ScannedCode>()> reading)
{
    // On Qt's pool through zq::computeElsewhere, whose hand-overs pass a lock
    // the thread checker sees, unlike Qt's own; the task is a named local
    // (rule 2 in toolkit/ui/screen_task.h). The reading works on its own copy
    // of the picture, so a reader that goes meanwhile leaves it nothing to
    // wait for.
    QCoro::Task<QList<ScannedCode>> running
        = computeElsewhere<QList<ScannedCode>>(std::move(reading));
    const QList<ScannedCode> codes = co_await std::move(running);
    if (reader)
        reader->onRead(codes);
}

void QrFrameReader::onRead(const QList<ScannedCode> &codes)
{
    m_reading = false;
    if (m_active && !codes.isEmpty())
        emit detected(codes);
}

} // namespace zq
