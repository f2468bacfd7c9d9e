// A camera for machines without one: it shows the QR scanner page a picture
// as a stream of frames, which the toolkit's frame reader decodes away from
// the user-interface thread, and reports what it read through the page's
// scanner, as a real camera's frames would be.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QImage>

#include "toolkit/platform/qr_scanner.h"
#include "toolkit/platform/qr_frame_reader.h"

namespace zq::test {

class FakeCameraSource : public QObject
{
    Q_OBJECT

public:
    // Stands in for the camera of every QR scanner page opened while it lives.
    FakeCameraSource();
    ~FakeCameraSource() override;

    // The scanner of the last page that started its camera.
    QrScanner *scanner() const { return m_scanner; }
    int framesOffered() const { return m_framesOffered; }

    // From now on the camera sees `picture` (a frame every 20 ms).
    void look(const QImage &picture);
    void stopLooking();

private:
    void offerFrame();

    QrFrameReader m_reader;
    QTimer m_frames;
    QImage m_picture;
    QPointer<QrScanner> m_scanner;
    int m_framesOffered = 0;
};

} // namespace zq::test
