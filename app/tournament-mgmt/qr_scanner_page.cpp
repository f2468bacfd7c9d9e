/*
 * Shows a camera view that can give way to an explanation with a picture-file button, and ends
 * with the text of the first code read. Codes from the camera and from a picture both go through
 * accept(), where m_handled lets a single result through. A scanner error is remembered and
 * switches the stacked views, and setTexts() rebuilds the visible wording from that remembered
 * error, so a language change needs no new camera start. build() has to create and connect
 * everything before the camera is started.
 */
#include "app/tournament-mgmt/qr_scanner_page.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "toolkit/platform/file_selector.h"
#include "toolkit/platform/platform_error.h"
#include "toolkit/platform/qr_code_reader.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace {

// One start function is shared by all pages of the process. It is created on first use and handed
// out by reference, so that setCameraStart() can assign to it.
QrScannerPage::CameraStart &cameraStart()
{
    static QrScannerPage::CameraStart start;
    return start;
}

// The title bar over the camera view: no background of its own, no shadow.
class ClearAppBar : public zq::AppBar
{
public:
    using zq::AppBar::AppBar;

protected:
    // The empty override suppresses the bar's own painting; its child widgets still draw
    // themselves over the camera view.
    void paintEvent(QPaintEvent *) override { }
};

// The square the user aims the code into, centred over the camera view.
class AimingFrame : public QWidget
{
public:
    explicit AimingFrame(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        // The frame covers the whole camera view, so mouse events have to pass through it to what
        // lies below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("aiming_frame"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        constexpr int side = QrScannerPage::kAimingFrameSide;
        constexpr int border = 4;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(zq::Theme::light().cameraFrame, border));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the outline, so half its width falls outside. With a side of 250
        // and a border of 4 the outline is 246 wide, and the drawn frame measures 250 from outer
        // edge to outer edge.
        QRectF frame(0, 0, side - border, side - border);
        frame.moveCenter(QRectF(rect()).center());
        painter.drawRoundedRect(frame, 12, 12);
    }
};

const QStringList kPictureExtensions = {QStringLiteral("png"), QStringLiteral("jpg"),
    QStringLiteral("jpeg"), QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("webp")};

} // namespace

QrScannerPage::QrScannerPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("qr_scanner_page"));
}

QrScannerPage::~QrScannerPage() = default;

// Takes effect for pages built afterwards, since build() reads the function once; a camera already
// started is not touched.
void QrScannerPage::setCameraStart(CameraStart start)
{
    cameraStart() = std::move(start);
}

bool QrScannerPage::showsUnavailable() const
{
    // Before build() there are no views yet, and the answer is false.
    return m_views && m_views->currentWidget() == m_unavailable;
}

void QrScannerPage::initState()
{ }

void QrScannerPage::build()
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("qr_scanner_body"));
    // A plain child widget does not paint its palette's window colour unless this is set, and the
    // dark backdrop would be missing.
    body->setAutoFillBackground(true);
    QPalette dark = body->palette();
    dark.setColor(QPalette::Window, zq::Theme::light().cameraBackground);
    dark.setColor(QPalette::WindowText, zq::Theme::light().onCamera);
    body->setPalette(dark);

    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto *views = new QWidget;
    m_views = new QStackedLayout(views);
    m_views->setContentsMargins(0, 0, 0, 0);

    // The camera view with the aiming frame laid over it.
    m_cameraView = new QWidget;
    auto *cameraGrid = new QGridLayout(m_cameraView);
    cameraGrid->setContentsMargins(0, 0, 0, 0);
    m_scanner = zq::QrScanner::create();
    cameraGrid->addWidget(m_scanner, 0, 0);
    auto *frame = new AimingFrame;
    cameraGrid->addWidget(frame, 0, 0);
    // Camera view and frame share one grid cell, so the stacking order decides which is seen; the
    // frame must be on top.
    frame->raise();
    m_views->addWidget(m_cameraView);

    // What shows where no camera can be used: why, and the picture-file road.
    m_unavailable = new QWidget;
    m_unavailable->setObjectName(QStringLiteral("camera_unavailable"));
    auto *column = new QVBoxLayout(m_unavailable);
    column->setContentsMargins(32, 72, 32, 32);
    column->setSpacing(16);
    column->addStretch();
    auto *icon = new QLabel;
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(
        zq::icon(QStringLiteral("videocam_off"), 56, zq::Theme::light().onCamera).pixmap(56, 56));
    column->addWidget(icon);
    m_unavailableText = new QLabel;
    m_unavailableText->setObjectName(QStringLiteral("camera_unavailable_text"));
    m_unavailableText->setTextFormat(Qt::PlainText);
    m_unavailableText->setWordWrap(true);
    m_unavailableText->setAlignment(Qt::AlignCenter);
    zq::Theme::setLook(m_unavailableText, zq::Theme::Look::CameraText);
    column->addWidget(m_unavailableText);
    m_pictureButton = new QPushButton;
    m_pictureButton->setObjectName(QStringLiteral("scan_picture_file"));
    m_pictureButton->setIcon(
        zq::icon(QStringLiteral("photo_library"), 20, zq::Theme::light().onPrimary));
    m_pictureButton->setCursor(Qt::PointingHandCursor);
    zq::Theme::setLook(m_pictureButton, zq::Theme::Look::CameraButton);
    connect(m_pictureButton, &QPushButton::clicked, this, [this] { scanPictureFile(); });
    column->addWidget(m_pictureButton, 0, Qt::AlignHCenter);
    column->addStretch();
    m_views->addWidget(m_unavailable);

    grid->addWidget(views, 0, 0);
    m_appBar = new ClearAppBar;
    grid->addWidget(m_appBar, 0, 0, Qt::AlignTop);
    m_appBar->raise();

    // Connected, and the texts set, before the camera starts: a start that fails at once may
    // report its error during the call, and onScannerError() uses the labels and the views.
    connect(m_scanner, &zq::QrScanner::detected, this, &QrScannerPage::onDetected);
    connect(m_scanner, &zq::QrScanner::errorOccurred, this, &QrScannerPage::onScannerError);
    setTexts();
    setBody(body);

    if (cameraStart())
        cameraStart()(m_scanner);
    else
        m_scanner->start();
}

void QrScannerPage::retranslate()
{
    // The camera keeps running; only the texts change.
    setTexts();
}

void QrScannerPage::setTexts()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_appBar->setTitle(l10n.point_camera_at_qr_code());
    // A missing camera has a translated text of its own. Any other error shows the scanner's
    // description as it came, and before the first error that description is empty.
    m_unavailableText->setText(
        m_error == zq::QrScanner::Error::NoCamera ? l10n.no_camera_available() : m_errorString);
    m_pictureButton->setText(l10n.scan_qr_gallery_menu());
}

void QrScannerPage::onScannerError(zq::QrScanner::Error error, const QString &errorString)
{
    m_error = error;
    m_errorString = errorString;
    // The text is set before the view is switched, so the page does not appear with the wording of
    // an earlier state.
    setTexts();
    m_views->setCurrentWidget(m_unavailable);
}

bool QrScannerPage::accept(const QList<zq::ScannedCode> &codes)
{
    // Only the first code of a picture counts, and only when it has text.
    if (codes.isEmpty() || !codes.first().text)
        return false;
    // A code that comes after the first result is dropped but still counts as accepted, so
    // scanPictureFile() does not claim that none was found.
    if (m_handled)
        return true;
    // Set before the scanner is stopped and the page popped, so a further detection during either
    // call cannot close the page twice.
    m_handled = true;
    m_scanner->stop();
    if (zq::Navigator *navigator = this->navigator())
        navigator->popEntry(this, *codes.first().text);
    return true;
}

void QrScannerPage::onDetected(const QList<zq::ScannedCode> &codes)
{
    accept(codes);
}

zq::ScreenTask QrScannerPage::scanPictureFile()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    const std::optional<QString> path
        = co_await zq::FileSelector::openFile(l10n.scan_qr_gallery_menu(), kPictureExtensions);
    // The user may have cancelled the choice, or the camera may have read a code while the file
    // dialog was open; in both cases there is nothing left to do.
    if (!path || m_handled)
        co_return;
    std::optional<QString> failure;
    QList<zq::ScannedCode> codes;
    try {
        codes = co_await zq::QrCodeReader::analyzeFile(*path);
    } catch (const zq::PlatformError &error) {
        failure = error.message();
    }
    // A picture that could not be read gets its own message, and returning here keeps it from
    // being reported as one without a code as well.
    if (failure) {
        zq::showMessageBar(this, AppLocalizations::of(this).failed_to_load_qr_message(*failure));
        co_return;
    }
    // Reached with an empty list or with a first code that has no text; further codes in the
    // picture are not tried.
    if (!accept(codes))
        zq::showMessageBar(this, AppLocalizations::of(this).no_qr_found_message());
}

} // namespace zq::app
