#include "app/launch_page.h"

#include <QtCore/QLoggingCategory>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/navigation/first_screens.h"
#include "app/services/preference_keys.h"
#include "app/services/session.h"
#include "app/tournament-mgmt/pre_select_website_page.h"
#include "app/tournament-view/intro_page.h"
#include "app/widgets/language_dialog.h"
#include "toolkit/platform/geolocation.h"
#include "toolkit/services/preferences.h"
#include "toolkit/services/settings.h"
#include "toolkit/services/time_limit.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/progress_ring.h"

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcLaunch, "zq.app.launch")

bool refused(zq::LocationPermission permission)
{
    return permission == zq::LocationPermission::Denied
        || permission == zq::LocationPermission::DeniedForever;
}

} // namespace

LaunchPage::LaunchPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("launch_page"));
}

void LaunchPage::initState()
{
    setLoading(true);
    addPostFrameCallback([this] { runLaunchFlow(); });
}

zq::ScreenTask LaunchPage::runLaunchFlow()
{
    zq::Preferences &preferences = zq::Preferences::instance();
    // The secrets come from the credential store, which answers later.
    co_await preferences.load();

    // 1. The language dialog, once: chosen or dismissed, it was shown.
    if (!preferences.getBool(preference_keys::language_dialog_shown).value_or(false)) {
        co_await showLanguageSelectionDialog(this);
        co_await preferences.setBool(preference_keys::language_dialog_shown, true);
    }

    // 2. The position permission. A service that fails or never answers does
    // not hold up the start.
    try {
        const std::optional<bool> refusedAgain
            = co_await zq::withinTime(askLocationPermission(), zq::Settings::positionTimeoutMs());
        if (!refusedAgain)
            qCDebug(lcLaunch) << "the geolocation service did not answer in time";
        else if (*refusedAgain)
            showRefusalDialog();
    } catch (const std::exception &error) {
        qCDebug(lcLaunch) << "the geolocation service failed:" << error.what();
    }

    // 3. The start-up values, all three at once.
    const bool introSeen = preferences.getBool(preference_keys::intro_seen).value_or(false);
    const bool hasSelectedWebsite
        = preferences.getBool(preference_keys::has_selected_website).value_or(false);
    // Only a token of the chosen site counts as signed in.
    const bool tokenStored = !Session::instance().accessToken().isEmpty();
    m_introSeen = introSeen;
    m_siteToChoose = !hasSelectedWebsite;
    m_tokenStored = tokenStored;
    rebuild();
    markLoaded();
}

QCoro::Task<bool> LaunchPage::askLocationPermission()
{
    const zq::LocationPermission permission = co_await zq::Geolocation::checkPermission();
    if (!refused(permission))
        co_return false;
    co_return refused(co_await zq::Geolocation::requestPermission());
}

void LaunchPage::showRefusalDialog()
{
    // Opened after the next frame, above whatever first screen is shown by
    // then; nothing waits for it.
    addPostFrameCallback([this] {
        zq::showDialog(this, [] {
            const AppLocalizations &l10n = AppLocalizations::of(nullptr);
            auto *dialog = new zq::AlertDialog;
            dialog->setTitle(l10n.location_permission_title());
            auto *text = new QLabel(l10n.location_permission_content());
            // The dialog keeps the object name its style needs; the text is named.
            text->setObjectName(QStringLiteral("location_refusal_text"));
            text->setWordWrap(true);
            text->setTextFormat(Qt::PlainText);
            dialog->setContent(text);
            dialog->addClosingAction(l10n.ok_button())->setDefault(true);
            return dialog;
        });
    });
}

QCoro::Task<void> LaunchPage::completeIntroduction()
{
    const zq::StillShown guard = stillShown();
    co_await zq::Preferences::instance().setBool(preference_keys::intro_seen, true);
    if (!guard)
        co_return;
    m_introSeen = true;
    rebuild();
}

void LaunchPage::build()
{
    if (!m_introSeen || !m_siteToChoose) {
        // Until the start-up values are read: a centred progress indicator.
        auto *body = new QWidget;
        auto *layout = new QVBoxLayout(body);
        layout->addStretch();
        layout->addWidget(new zq::ProgressRing(body), 0, Qt::AlignCenter);
        layout->addStretch();
        setBody(body);
        return;
    }
    // The launch screen becomes the first screen: it shows it in its place.
    if (!*m_introSeen) {
        setBody(new IntroPage([this] { return completeIntroduction(); }));
    } else if (*m_siteToChoose) {
        setBody(new PreSelectWebsitePage);
    } else if (m_tokenStored) {
        setBody(createMainScreen(false));
    } else {
        setBody(createHomeScreen());
    }
}

} // namespace zq::app
