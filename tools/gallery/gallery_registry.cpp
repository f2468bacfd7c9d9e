#include "gallery_registry.h"

#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/screen.h"

#include <QPointer>

using namespace zq::app;

namespace zq::gallery {

GalleryRegistry &GalleryRegistry::instance()
{
    static GalleryRegistry registry;
    return registry;
}

void GalleryRegistry::add(const QString &name, GallerySetup setup)
{
    m_entries[name] = std::move(setup);
}

const GallerySetup *GalleryRegistry::find(const QString &name) const
{
    const auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : &it->second;
}

QStringList GalleryRegistry::names() const
{
    QStringList names;
    for (const auto &[name, setup] : m_entries)
        names.append(name);
    return names;
}

QCoro::Task<void> GalleryContext::untilLoaded(Screen *screen)
{
    // Asked again and again rather than resumed from inside the screen's own
    // signal: the picture would then be taken while the screen is still in
    // the middle of telling it, or after it is gone.
    QPointer<Screen> guard(screen);
    while (guard && !guard->isLoaded())
        co_await Clock::instance().delay(20);
}

QCoro::Task<void> GalleryContext::signInWithDemoTournament()
{
    Preferences &preferences = Preferences::instance();
    // Tokens belong to the site's request endpoint, as a real sign-in stores them.
    co_await Session::instance().storeTokens(siteEndpoint(site.toString()),
        QStringLiteral("gallery-access-token"), QStringLiteral("gallery-refresh-token"));
    co_await preferences.setBool(zq::app::preference_keys::logged_in, true);
    co_await preferences.setInt(zq::app::preference_keys::user_id, kDemoUserId);
    co_await preferences.setString(
        zq::app::preference_keys::user_email, QStringLiteral("jana@example.org"));
    co_await preferences.setInt(
        zq::app::preference_keys::selected_tournament_id, kDemoTournamentId);
    if (AppState *state = AppState::of(&shell)) {
        if (!co_await state->tournament().reloadTournament(kDemoTournamentId))
            qWarning("gallery: the demo tournament did not load");
    }
}

GalleryEntry::GalleryEntry(const char *name, GallerySetup setup)
{
    GalleryRegistry::instance().add(QString::fromUtf8(name), std::move(setup));
}

} // namespace zq::gallery
