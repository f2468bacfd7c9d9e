#include "toolkit/platform/qr_camera_scanner.h"

#include <QtMultimedia/QCamera>
#include <QtMultimedia/QCameraDevice>
#include <QtMultimedia/QMediaCaptureSession>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoSink>
#include <QtMultimediaWidgets/QVideoWidget>
#include <QtGui/QGuiApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "toolkit/platform/platform_log.h"
#include "toolkit/platform/qr_frame_reader.h"

namespace zq {

QrCameraScanner::QrCameraScanner(QWidget *parent)
    : QrScanner(parent)
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_video = new QVideoWidget(this);
    // The picture covers the whole view, cut at the edges rather than framed.
    m_video->setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
    m_stack->addWidget(m_video);
    // The picture is drawn in a window of its own inside this one, and a
    // platform may make such a window the active one as it shows. It has
    // nothing to press or type into, so the activation goes back to the
    // page's window at once, and the keyboard focus (what a screen reader
    // follows) to the control that had it.
    m_lastFocus = QApplication::focusWidget();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now)
            m_lastFocus = now;
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        QWindow *own = window()->windowHandle();
        if (!focused || !own || focused == own || !m_video->isVisible())
            return;
        for (QWindow *up = focused->parent(); up; up = up->parent()) {
            if (up != own)
                continue;
            own->requestActivate();
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::focusWidget() && m_lastFocus && m_lastFocus->isVisible()
                    && m_lastFocus->window() == window())
                    m_lastFocus->setFocus(Qt::ActiveWindowFocusReason);
            });
            return;
        }
    });

    m_errorDisplay = new QWidget(this);
    auto *errorLayout = new QVBoxLayout(m_errorDisplay);
    errorLayout->addStretch();
    auto *errorIcon = new QLabel(m_errorDisplay);
    errorIcon->setAlignment(Qt::AlignCenter);
    errorIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    errorLayout->addWidget(errorIcon);
    m_errorText = new QLabel(m_errorDisplay);
    m_errorText->setAlignment(Qt::AlignCenter);
    m_errorText->setWordWrap(true);
    errorLayout->addWidget(m_errorText);
    errorLayout->addStretch();
    m_stack->addWidget(m_errorDisplay);

    m_session = new QMediaCaptureSession(this);
    m_session->setVideoOutput(m_video);
    m_reader = new QrFrameReader(this);
    connect(m_video->videoSink(), &QVideoSink::videoFrameChanged, m_reader, &QrFrameReader::offer);
    connect(m_reader, &QrFrameReader::detected, this, &QrCameraScanner::detected);
}

QrCameraScanner::~QrCameraScanner()
{
    stop();
}

void QrCameraScanner::start()
{
    if (m_scanning)
        return;
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        fail(Error::NoCamera, tr("No camera is available."));
        return;
    }
    if (!m_camera) {
        m_camera = new QCamera(device, this);
        connect(m_camera, &QCamera::errorOccurred, this,
            [this](QCamera::Error error, const QString &text) {
                if (error != QCamera::NoError)
                    fail(Error::CameraFailed, text);
            });
        m_session->setCamera(m_camera);
    }
    m_error = Error::None;
    m_errorString.clear();
    m_stack->setCurrentWidget(m_video);
    m_scanning = true;
    m_reader->setActive(true);
    m_camera->start();
}

void QrCameraScanner::stop()
{
    m_scanning = false;
    m_reader->setActive(false);
    if (m_camera)
        m_camera->stop();
}

void QrCameraScanner::fail(Error error, const QString &errorString)
{
    qCWarning(lcPlatform) << "QR camera scanner:" << error << errorString;
    stop();
    m_error = error;
    m_errorString = errorString;
    m_errorText->setText(errorString);
    m_stack->setCurrentWidget(m_errorDisplay);
    emit errorOccurred(error, errorString);
}

} // namespace zq

// What QrScanner::create() calls once it has loaded this module.
extern "C" __attribute__((visibility("default"))) zq::QrScanner *zq_create_qr_camera_scanner(
    QWidget *parent)
{
    return new zq::QrCameraScanner(parent);
}
