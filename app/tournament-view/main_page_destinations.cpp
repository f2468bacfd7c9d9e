#include "app/tournament-view/main_page_destinations.h"

#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

#include <QVBoxLayout>
#include <QWidget>

namespace destinations {

namespace {

// Stands in for a page that is not part of the program yet: a screen with
// the page's name and a way back.
class PlaceholderScreen : public zq::Screen
{
public:
    explicit PlaceholderScreen(const QString &name) { setObjectName(name); }

protected:
    void build() override
    {
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new zq::AppBar);
        layout->addStretch();
        setBody(column);
    }
};

QCoro::Task<QVariant> pushPlaceholder(zq::Navigator *navigator, const char *name)
{
    if (!navigator)
        co_return QVariant();
    co_return co_await navigator->push(new PlaceholderScreen(QString::fromLatin1(name)));
}

} // namespace

// Opens WebsiteSelectionPage, which reports a confirmed choice to
// `onWebsiteSelected`.
QCoro::Task<QVariant> openSiteChoicePage(
    zq::Navigator *navigator, WebsiteSelected onWebsiteSelected)
{
    Q_UNUSED(onWebsiteSelected);
    co_return co_await pushPlaceholder(navigator, "website_selection_page");
}

// Opens IntroductionScreen, which runs `onDone` when finished or skipped.
QCoro::Task<QVariant> openIntroduction(zq::Navigator *navigator, IntroductionDone onDone)
{
    Q_UNUSED(onDone);
    co_return co_await pushPlaceholder(navigator, "introduction_screen");
}

// Opens the rating dialog (showRatingDialog).
QCoro::Task<void> openRatingDialog(QWidget *context)
{
    co_await pushPlaceholder(zq::Navigator::of(context), "rating_dialog");
}

// Opens QrScannerPage.
QCoro::Task<QVariant> openQrScannerPage(zq::Navigator *navigator)
{
    co_return co_await pushPlaceholder(navigator, "qr_scanner_page");
}

// Makes TournamentToggleButton.
QWidget *makeTournamentToggleTiles(QWidget *parent)
{
    auto *tiles = new QWidget(parent);
    tiles->setObjectName(QStringLiteral("tournament_toggle_button"));
    return tiles;
}

// Opens AddAdminPage.
QCoro::Task<QVariant> openAddAdministratorPage(zq::Navigator *navigator)
{
    co_return co_await pushPlaceholder(navigator, "add_admin_page");
}

// Opens EditProfilePage.
QCoro::Task<QVariant> openProfilePage(zq::Navigator *navigator)
{
    co_return co_await pushPlaceholder(navigator, "edit_profile_page");
}

// Opens CreateTournamentPage.
QCoro::Task<QVariant> openCreateTournamentPage(zq::Navigator *navigator)
{
    co_return co_await pushPlaceholder(navigator, "create_tournament_page");
}

} // namespace destinations
