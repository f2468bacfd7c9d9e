// The QR scanner page: on this machine, which has no camera, and as it
// shows while a camera runs (here a camera that delivers no picture).
#include "../gallery_registry.h"

#include "app/tournament-mgmt/qr_scanner_page.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

using namespace zq::app;

namespace zq::gallery {

namespace {

class Opener : public Screen
{ };

const GalleryEntry noCamera("qr_scanner_page", [](GalleryContext &context) -> QCoro::Task<void> {
    QrScannerPage::setCameraStart(nullptr);
    context.shell.setHome(new Opener);
    context.shell.navigator()->push(new QrScannerPage);
    co_return;
});

const GalleryEntry scanning(
    "qr_scanner_page_scanning", [](GalleryContext &context) -> QCoro::Task<void> {
        QrScannerPage::setCameraStart([](QrScanner *) {});
        context.shell.setHome(new Opener);
        context.shell.navigator()->push(new QrScannerPage);
        co_return;
    });

} // namespace

} // namespace zq::gallery
