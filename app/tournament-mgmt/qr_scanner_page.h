// A full-screen camera view that reads one QR code and closes with the code's
// text, unchanged, as its result (nothing when the user leaves with the back
// arrow). What the text means is for the opener to judge.
//
// Where no camera can be used the page says so and offers a picture file
// instead, read the same way.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

#include "toolkit/platform/qr_scanner.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QLabel;
class QPushButton;
class QStackedLayout;

namespace zq {
class AppBar;
}

namespace zq::app {

class QrScannerPage : public zq::Screen
{
    Q_OBJECT

public:
    static constexpr int kAimingFrameSide = 250;

    explicit QrScannerPage(QWidget *parent = nullptr);
    ~QrScannerPage() override;

    // What starts the camera of a new page; by default the scanner's own
    // start(). Machines without a camera (tests, the gallery) put a camera
    // source of their own in its place, which reports through the scanner's
    // detected() signal. Null restores the default.
    using CameraStart = std::function<void(zq::QrScanner *scanner)>;
    static void setCameraStart(CameraStart start);

    zq::QrScanner *scanner() const { return m_scanner; }
    bool handled() const { return m_handled; }
    // Whether the page shows that no camera can be used.
    bool showsUnavailable() const;

protected:
    void initState() override;
    void build() override;
    void retranslate() override;

private:
    void onDetected(const QList<zq::ScannedCode> &codes);
    void onScannerError(zq::QrScanner::Error error, const QString &errorString);
    // Accepts the first code's text, once; false when it has none.
    bool accept(const QList<zq::ScannedCode> &codes);
    zq::ScreenTask scanPictureFile();
    void setTexts();

    zq::QrScanner *m_scanner = nullptr;
    bool m_handled = false;
    zq::QrScanner::Error m_error = zq::QrScanner::Error::None;
    QString m_errorString;

    zq::AppBar *m_appBar = nullptr;
    QStackedLayout *m_views = nullptr;
    QWidget *m_cameraView = nullptr;
    QWidget *m_unavailable = nullptr;
    QLabel *m_unavailableText = nullptr;
    QPushButton *m_pictureButton = nullptr;
};

} // namespace zq::app
