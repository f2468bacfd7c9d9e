// A camera view that looks for QR codes in the frames it shows. Where no
// camera can be used it shows its error display in place of the view and
// reports the error, and no code is ever detected. It lives in the camera
// module (libzq_camera.so); the application makes it through
// QrScanner::create().
#pragma once

#include <QtCore/QPointer>

#include "toolkit/platform/qr_scanner.h"

class QCamera;
class QLabel;
class QMediaCaptureSession;
class QStackedLayout;
class QVideoWidget;

namespace zq {

class QrFrameReader;

class QrCameraScanner : public QrScanner
{
    Q_OBJECT

public:
    explicit QrCameraScanner(QWidget *parent = nullptr);
    ~QrCameraScanner() override;

    // Opens the default camera and starts looking; an error instead when there
    // is none or it fails.
    void start() override;
    // Stops the camera; frames that are still being read report nothing.
    void stop() override;
    bool isScanning() const override { return m_scanning; }

    Error error() const override { return m_error; }
    QString errorString() const override { return m_errorString; }

private:
    void fail(Error error, const QString &errorString);

    QStackedLayout *m_stack = nullptr;
    QVideoWidget *m_video = nullptr;
    QWidget *m_errorDisplay = nullptr;
    QLabel *m_errorText = nullptr;
    QMediaCaptureSession *m_session = nullptr;
    QCamera *m_camera = nullptr;
    QrFrameReader *m_reader = nullptr;
    // The control that had the keyboard focus last.
    QPointer<QWidget> m_lastFocus;
    bool m_scanning = false;
    Error m_error = Error::None;
    QString m_errorString;
};

} // namespace zq
