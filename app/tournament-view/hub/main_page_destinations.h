// The screens the main page's menus and options sheet open that live in
// other parts of the program. Each destination is one function here, so the
// main page names a page in one place only.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

#include <qcoro/qcorotask.h>

class QWidget;

namespace zq {
class Navigator;
}

namespace zq::app {

namespace destinations {

// What the site choice reports once the user confirmed a site.
using WebsiteSelected = std::function<QCoro::Task<void>(QString address)>;

// Opens the website choice page (SelectWebsitePage); a confirmed choice
// goes to `onWebsiteSelected`.
QCoro::Task<QVariant> openSiteChoicePage(
    zq::Navigator *navigator, WebsiteSelected onWebsiteSelected);
// Opens the rating dialog over the screen of `context`.
QCoro::Task<void> openRatingDialog(QWidget *context);
// Opens the camera's QR scanner page (QrScannerPage); completes with the
// scanned text, or a null value when the page closed without one.
QCoro::Task<QVariant> openQrScannerPage(zq::Navigator *navigator);
// The tournament toggle tiles (TournamentToggleButton) that the options sheet
// holds; they close the sheet themselves after an action.
QWidget *makeTournamentToggleTiles(QWidget *parent);
// Opens the page that adds an administrator (AddAdminPage).
QCoro::Task<QVariant> openAddAdministratorPage(zq::Navigator *navigator);
// Opens the profile page (EditProfilePage); completes with true after a
// change of the profile.
QCoro::Task<QVariant> openProfilePage(zq::Navigator *navigator);
// Opens the tournament creation page (CreateTournamentPage).
QCoro::Task<QVariant> openCreateTournamentPage(zq::Navigator *navigator);

} // namespace destinations

} // namespace zq::app
