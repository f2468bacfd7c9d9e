#include "app/main.h"

#include "app/l10n/app_localizations.h"
#include "app/launch_page.h"
#include "app/navigation/screen_stack.h"
#include "app/providers/locale_provider.h"
#include "app/state/app_state.h"
#include "engine/engine_api.h"
#include "toolkit/platform/assets.h"
#include "toolkit/platform/platform_channels.h"
#include "toolkit/services/http_terms.h"
#include "toolkit/ui/screen_task.h"

#include <QDebug>
#include <QVBoxLayout>

namespace zq::app {

namespace {

// Puts the catalogue of `code` in place; a language whose texts are not there
// keeps the catalogue it has.
void installCatalogue(const QString &code)
{
    try {
        AppLocalizations::setCurrent(lookupAppLocalizations(code));
    } catch (const std::exception &error) {
        qDebug() << "catalogue:" << error.what();
        if (!AppLocalizations::current())
            AppLocalizations::setCurrent(lookupAppLocalizations(QStringLiteral("en")));
    }
}

// What a failed step of a screen shows, in the current language.
QString failureText(std::exception_ptr error)
{
    const AppLocalizations *l10n = AppLocalizations::current();
    try {
        std::rethrow_exception(error);
    } catch (const zq::TransportError &failure) {
        return l10n ? l10n->network_error(failure.message()) : failure.message();
    } catch (const std::exception &failure) {
        const QString message = QString::fromUtf8(failure.what());
        return l10n ? l10n->an_error_occurred(message) : message;
    } catch (...) {
        return l10n ? l10n->an_error_occurred(QString()) : QString();
    }
}

} // namespace

MyApp::MyApp(QWidget *parent)
    : zq::AppShell(parent)
    , m_state(new AppState(this))
{
    setNavigatorKey(&navigatorKey);
    zq::ScreenTask::setFailureText(&failureText);
    setSupportedLanguages(AppLocalizations::supportedLanguageCodes());
    connect(this, &zq::AppShell::languageChanged, this, [this](const QString &code) {
        installCatalogue(code);
        setTitle(AppLocalizations::current()->app_title());
    });
    connect(&m_state->locale(), &zq::Observable::changed, this, &MyApp::applyLocale);
    applyLocale();
    setHome(new LaunchPage);
}

MyApp::~MyApp() = default;

void MyApp::applyLocale()
{
    // A stored code the catalogue does not know (an old or hand-edited store)
    // shows English; the code itself stays until the user chooses another.
    const QString code = l10n::languageCodeOf(m_state->locale().locale());
    setLocaleCode(AppLocalizations::delegate.isSupported(code) ? code : QStringLiteral("en"));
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
    zq::Assets::setFolder(QString::fromUtf8(ZqEngineGetAssetsPath(engine)));
    return true;
}

} // namespace zq::app
