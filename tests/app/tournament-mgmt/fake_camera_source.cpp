/*
 * Stands in for a camera by sending one still picture again and again. The constructor installs a
 * start hook on the scanner page; when the page starts its camera, the hook keeps its scanner and
 * wires the reader's detections to it. look() then starts a timer, and offerFrame() hands the
 * converted picture to the reader as long as that scanner lives.
 */
#include "fake_camera_source.h"

#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoFrameFormat>

#include <cstring>

#include "app/tournament-mgmt/qr_scanner_page.h"
#include "toolkit/platform/qr_scanner.h"

using namespace zq::app;

namespace zq::test {

namespace {

QVideoFrame frameOf(const QImage &picture)
{
    const QImage bgra = picture.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(bgra.size(), QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int row = 0; row < bgra.height(); ++row) {
        // Rows are copied one at a time because a mapped frame's line may be longer than the
        // picture's width times four bytes.
        std::memcpy(frame.bits(0) + row * frame.bytesPerLine(0), bgra.constScanLine(row),
            size_t(bgra.width()) * 4);
    }
    frame.unmap();
    return frame;
}

} // namespace

FakeCameraSource::FakeCameraSource()
{
    m_frames.setInterval(20);
    connect(&m_frames, &QTimer::timeout, this, &FakeCameraSource::offerFrame);
    QrScannerPage::setCameraStart([this](QrScanner *scanner) {
        m_scanner = scanner;
        m_reader.setActive(true);
        connect(&m_reader, &QrFrameReader::detected, scanner, &QrScanner::detected);
        // A stopped scanner sees nothing more, as with a real camera.
        connect(scanner, &QObject::destroyed, this, &FakeCameraSource::stopLooking);
    });
}

FakeCameraSource::~FakeCameraSource()
{
    QrScannerPage::setCameraStart(nullptr);
}

void FakeCameraSource::look(const QImage &picture)
{
    m_picture = picture;
    m_frames.start();
}

void FakeCameraSource::stopLooking()
{
    m_frames.stop();
}

void FakeCameraSource::offerFrame()
{
    if (!m_scanner)
        return;
    ++m_framesOffered;
    m_reader.offer(frameOf(m_picture));
}

} // namespace zq::test
