#include "toolkit/platform/qr_camera_scanner.h"

#include <QtMultimedia/QCamera>
#include <QtMultimedia/QCameraDevice>
#include <QtMultimedia/QMediaCaptureSession>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoSink>
#include <QtMultimediaWidgets/QVideoWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "toolkit/platform/platform_log.h"
#include "toolkit/platform/qr_frame_reader.h"

namespace zq {

QrCameraScanner::QrCameraScanner(QWidget* parent) : QWidget(parent) {
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);

  video_ = new QVideoWidget(this);
  // The picture covers the whole view, cut at the edges rather than framed.
  video_->setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
  stack_->addWidget(video_);

  errorDisplay_ = new QWidget(this);
  auto* errorLayout = new QVBoxLayout(errorDisplay_);
  errorLayout->addStretch();
  auto* errorIcon = new QLabel(errorDisplay_);
  errorIcon->setAlignment(Qt::AlignCenter);
  errorIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
  errorLayout->addWidget(errorIcon);
  errorText_ = new QLabel(errorDisplay_);
  errorText_->setAlignment(Qt::AlignCenter);
  errorText_->setWordWrap(true);
  errorLayout->addWidget(errorText_);
  errorLayout->addStretch();
  stack_->addWidget(errorDisplay_);

  session_ = new QMediaCaptureSession(this);
  session_->setVideoOutput(video_);
  reader_ = new QrFrameReader(this);
  connect(video_->videoSink(), &QVideoSink::videoFrameChanged, reader_, &QrFrameReader::offer);
  connect(reader_, &QrFrameReader::detected, this, &QrCameraScanner::detected);
}

QrCameraScanner::~QrCameraScanner() { stop(); }

void QrCameraScanner::start() {
  if (scanning_) return;
  const QCameraDevice device = QMediaDevices::defaultVideoInput();
  if (device.isNull()) {
    fail(Error::NoCamera, tr("No camera is available."));
    return;
  }
  if (!camera_) {
    camera_ = new QCamera(device, this);
    connect(camera_, &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString& text) {
      if (error != QCamera::NoError) fail(Error::CameraFailed, text);
    });
    session_->setCamera(camera_);
  }
  error_ = Error::None;
  errorString_.clear();
  stack_->setCurrentWidget(video_);
  scanning_ = true;
  reader_->setActive(true);
  camera_->start();
}

void QrCameraScanner::stop() {
  scanning_ = false;
  reader_->setActive(false);
  if (camera_) camera_->stop();
}

void QrCameraScanner::fail(Error error, const QString& errorString) {
  qCWarning(lcPlatform) << "QR camera scanner:" << error << errorString;
  stop();
  error_ = error;
  errorString_ = errorString;
  errorText_->setText(errorString);
  stack_->setCurrentWidget(errorDisplay_);
  emit errorOccurred(error, errorString);
}

}  // namespace zq
