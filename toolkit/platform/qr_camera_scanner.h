// A camera view that looks for QR codes in the frames it shows. Where no
// camera can be used it shows its error display in place of the view and
// reports the error, and no code is ever detected.
#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include "toolkit/platform/qr_code_reader.h"

class QCamera;
class QLabel;
class QMediaCaptureSession;
class QStackedLayout;
class QVideoWidget;

namespace zq {

class QrFrameReader;

class QrCameraScanner : public QWidget
{
    Q_OBJECT

public:
    enum class Error {
        None,
        NoCamera,
        CameraFailed
    };
    Q_ENUM(Error)

    explicit QrCameraScanner(QWidget *parent = nullptr);
    ~QrCameraScanner() override;

    // Opens the default camera and starts looking; an error instead when there
    // is none or it fails.
    void start();
    // Stops the camera; frames that are still being read report nothing.
    void stop();
    bool isScanning() const { return m_scanning; }

    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }

signals:
    // One picture's codes, never empty, in the order the reader found them.
    void detected(const QList<zq::ScannedCode> &codes);
    void errorOccurred(zq::QrCameraScanner::Error error, const QString &errorString);

private:
    void fail(Error error, const QString &errorString);

    QStackedLayout *m_stack = nullptr;
    QVideoWidget *m_video = nullptr;
    QWidget *m_errorDisplay = nullptr;
    QLabel *m_errorText = nullptr;
    QMediaCaptureSession *m_session = nullptr;
    QCamera *m_camera = nullptr;
    QrFrameReader *m_reader = nullptr;
    bool m_scanning = false;
    Error m_error = Error::None;
    QString m_errorString;
};

} // namespace zq
