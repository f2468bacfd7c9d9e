// Reads QR codes from a stream of camera frames, one frame at a time and away
// from the user-interface thread.
#pragma once

#include <QtCore/QFutureWatcher>
#include <QtCore/QList>
#include <QtCore/QObject>

#include "toolkit/platform/qr_code_reader.h"

class QVideoFrame;

namespace zq {

class QrFrameReader : public QObject
{
    Q_OBJECT

public:
    explicit QrFrameReader(QObject *parent = nullptr);
    ~QrFrameReader() override;

    // While inactive, frames are ignored and a reading still in flight reports
    // nothing.
    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }

    // Frames that arrive while one is being read are dropped: the next one
    // after it serves as well, and the reader never falls behind the camera.
    void offer(const QVideoFrame &frame);

signals:
    // One frame's codes, never empty, in the order the reader found them.
    void detected(const QList<zq::ScannedCode> &codes);

private:
    void onRead();

    QFutureWatcher<QList<ScannedCode>> m_reading;
    bool m_active = false;
};

} // namespace zq
