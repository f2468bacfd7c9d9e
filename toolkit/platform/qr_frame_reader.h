// Reads QR codes from a stream of camera frames, one frame at a time and away
// from the user-interface thread.
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

#include <qcoro/qcorotask.h>

#include "toolkit/platform/qr_code_reader.h"

class QVideoFrame;

namespace zq {

class QrFrameReader : public QObject
{
    Q_OBJECT

public:
    explicit QrFrameReader(QObject *parent = nullptr);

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
    // Runs `reading` on the pool and hands its codes to `reader`, unless the
    // reader has gone meanwhile.
    static QCoro::Task<void> readFor(
        QPointer<QrFrameReader> reader, std::function<QList<ScannedCode>()> reading);
    void onRead(const QList<ScannedCode> &codes);

    bool m_reading = false;
    bool m_active = false;
};

} // namespace zq
