// A camera view that looks for QR codes in the frames it shows. Where no
// camera can be used it shows its error display in place of the view and
// reports the error, and no code is ever detected.
#ifndef ZQ_QR_CAMERA_SCANNER_H
#define ZQ_QR_CAMERA_SCANNER_H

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

class QrCameraScanner : public QWidget {
  Q_OBJECT

 public:
  enum class Error { None, NoCamera, CameraFailed };
  Q_ENUM(Error)

  explicit QrCameraScanner(QWidget* parent = nullptr);
  ~QrCameraScanner() override;

  // Opens the default camera and starts looking; an error instead when there
  // is none or it fails.
  void start();
  // Stops the camera; frames that are still being read report nothing.
  void stop();
  bool isScanning() const { return scanning_; }

  Error error() const { return error_; }
  QString errorString() const { return errorString_; }

 signals:
  // One picture's codes, never empty, in the order the reader found them.
  void detected(const QList<zq::ScannedCode>& codes);
  void errorOccurred(zq::QrCameraScanner::Error error, const QString& errorString);

 private:
  void fail(Error error, const QString& errorString);

  QStackedLayout* stack_ = nullptr;
  QVideoWidget* video_ = nullptr;
  QWidget* errorDisplay_ = nullptr;
  QLabel* errorText_ = nullptr;
  QMediaCaptureSession* session_ = nullptr;
  QCamera* camera_ = nullptr;
  QrFrameReader* reader_ = nullptr;
  bool scanning_ = false;
  Error error_ = Error::None;
  QString errorString_;
};

}  // namespace zq

#endif  // ZQ_QR_CAMERA_SCANNER_H
