#include "app/main.h"

#include <QtCore/QDebug>
#include <QtWidgets/QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "engine/engine_api.h"
#include "toolkit/platform/platform_channels.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/theme.h"

zq::NavigatorKey navigatorKey;

namespace {

// The 28 languages of the catalogue, language code only.
const QStringList kSupportedLocales
    = {QStringLiteral("ar"), QStringLiteral("cs"), QStringLiteral("da"), QStringLiteral("de"),
        QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fi"), QStringLiteral("fr"),
        QStringLiteral("he"), QStringLiteral("hi"), QStringLiteral("hu"), QStringLiteral("id"),
        QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("nl"),
        QStringLiteral("no"), QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("ro"),
        QStringLiteral("ru"), QStringLiteral("sk"), QStringLiteral("sv"), QStringLiteral("th"),
        QStringLiteral("tr"), QStringLiteral("uk"), QStringLiteral("vi"), QStringLiteral("zh")};

// Puts the catalogue of `code` in place; a language whose texts are not there
// keeps the catalogue it has.
void installCatalogue(const QString &code)
{
    try {
        AppLocalizations::setCurrent(lookupAppLocalizations(code));
    } catch (const std::exception &error) {
        qDebug() << "catalogue:" << error.what();
        if (!AppLocalizations::current()) {
            AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
        }
    }
}

} // namespace

LaunchPage::LaunchPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("launch_page"));
}

void LaunchPage::initState()
{
    readStartupValues();
}

QCoro::Task<void> LaunchPage::readStartupValues()
{
    const zq::StillShown guard = stillShown();
    co_await zq::Preferences::instance().load();
    if (!guard)
        co_return;
}

void LaunchPage::build()
{
    // Until the start-up values are read the launch screen shows a centred
    // progress indicator.
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->addStretch();
    layout->addWidget(new zq::ProgressRing(body), 0, Qt::AlignCenter);
    layout->addStretch();
    setBody(body);
}

zq::Screen *createHomeScreen()
{
    auto *screen = new LaunchPage;
    screen->setObjectName(QStringLiteral("home_screen"));
    return screen;
}

MyApp::MyApp(QWidget *parent)
    : zq::AppShell(parent)
{
    setNavigatorKey(&navigatorKey);
    setSupportedLanguages(kSupportedLocales);
    connect(this, &zq::AppShell::languageChanged, this, [this](const QString &code) {
        installCatalogue(code);
        setTitle(AppLocalizations::current()->app_title());
    });
    setLocaleCode(QStringLiteral("en"));
    if (!AppLocalizations::current())
        installCatalogue(QStringLiteral("en"));
    setTitle(AppLocalizations::current()->app_title());
    setHome(new LaunchPage);
}

void runApp(QWidget *root)
{
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MyApp(root));
}

bool ensureToolkitBinding()
{
    ZqEngineRef engine = ZqEngineGetRunning();
    if (!engine || !ZqEngineGetRootWidget(engine))
        return false;
    zq::PlatformChannels::setMessenger(ZqEngineGetMessenger(engine));
    return true;
}
