// What the pages see of a camera view that looks for QR codes. The camera
// itself lives in a module of its own (libzq_camera.so), which brings the
// media libraries with it; it is loaded the first time a scanner is made, so
// the program starts without them.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include "toolkit/platform/qr_code_reader.h"

namespace zq {

class QrScanner : public QWidget
{
    Q_OBJECT

public:
    enum class Error {
        None,
        NoCamera,
        CameraFailed
    };
    Q_ENUM(Error)

    ~QrScanner() override;

    // The camera scanner of the camera module, loaded from the folder this
    // library was loaded from. Where the module cannot be loaded, a scanner
    // whose start() fails with Error::CameraFailed.
    static QrScanner *create(QWidget *parent = nullptr);

    // Opens the default camera and starts looking; an error instead when there
    // is none or it fails.
    virtual void start() = 0;
    // Stops the camera; frames that are still being read report nothing.
    virtual void stop() = 0;
    virtual bool isScanning() const = 0;

    virtual Error error() const = 0;
    virtual QString errorString() const = 0;

signals:
    // One picture's codes, never empty, in the order the reader found them.
    void detected(const QList<zq::ScannedCode> &codes);
    void errorOccurred(zq::QrScanner::Error error, const QString &errorString);

protected:
    explicit QrScanner(QWidget *parent = nullptr);
};

// The camera module's factory (extern "C"), which create() looks up by the
// name kQrCameraFactory.
using QrCameraFactory = QrScanner *(*)(QWidget *parent);
inline constexpr char kQrCameraFactory[] = "zq_create_qr_camera_scanner";

// For the tests of the fallback only: the file name of the camera module that
// create() loads from now on, in the same folder; empty restores the real one.
void setQrCameraModuleFileNameForTests(const QString &fileName);

} // namespace zq
