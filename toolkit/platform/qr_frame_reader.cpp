#include "toolkit/platform/qr_frame_reader.h"

#include <QtConcurrent/QtConcurrent>
#include <QtMultimedia/QVideoFrame>

namespace zq {

QrFrameReader::QrFrameReader(QObject* parent) : QObject(parent) {
  connect(&reading_, &QFutureWatcher<QList<ScannedCode>>::finished, this, &QrFrameReader::onRead);
}

QrFrameReader::~QrFrameReader() {
  // The reading in flight works on its own copy of the picture; waiting for
  // it keeps the worker from outliving the watcher.
  reading_.waitForFinished();
}

void QrFrameReader::offer(const QVideoFrame& frame) {
  if (!active_ || reading_.isRunning() || !frame.isValid()) return;
  const QImage picture = frame.toImage();
  if (picture.isNull()) return;
  reading_.setFuture(QtConcurrent::run([picture] { return QrCodeReader::read(picture); }));
}

void QrFrameReader::onRead() {
  const QList<ScannedCode> codes = reading_.result();
  if (active_ && !codes.isEmpty()) emit detected(codes);
}

}  // namespace zq
