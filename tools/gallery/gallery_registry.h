#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <map>

namespace zq {
class AppShell;
class Screen;
namespace test {
class StandInServer;
}
} // namespace zq

namespace zq::gallery {

// What an entry gets to put its screen in place: the shell of the window
// (its language already set), the stand-in server serving the demo
// tournament, and that server's address (also the default site).
struct GalleryContext
{
    AppShell &shell;
    test::StandInServer &server;
    QUrl site;
    QString language;
    // What the screen still does after its picture (a pause before it closes
    // itself): the gallery runs it to its end before the program ends.
    std::function<QCoro::Task<void>()> afterPicture;
    // The screen shown is a page that the program shows only inside another
    // one (a destination of the main page, a tab), whose controls take the
    // focus where the page has none of its own.
    bool embeddedPage = false;

    // Completes once `screen` says it has loaded (its data, an error or an
    // empty state shows); at once for a screen without loading.
    QCoro::Task<void> untilLoaded(Screen *screen);

    // Signs a user in to the stand-in site (tokens stored with their site, the
    // identity of the demo tournament's administrator) and selects the demo
    // tournament, whose detail the application state then holds.
    QCoro::Task<void> signInWithDemoTournament();
    static constexpr qint64 kDemoTournamentId = 7;
    static constexpr qint64 kDemoUserId = 101;
};

// Puts the entry's screen in place; completes when the screen is ready to be
// photographed (its loading has finished).
using GallerySetup = std::function<QCoro::Task<void>(GalleryContext &context)>;

class GalleryRegistry
{
public:
    static GalleryRegistry &instance();

    void add(const QString &name, GallerySetup setup);
    const GallerySetup *find(const QString &name) const;
    QStringList names() const;

private:
    std::map<QString, GallerySetup> m_entries;
};

// Registers an entry when the program starts:
//   static const GalleryEntry entry("main_page", [](GalleryContext& c) -> QCoro::Task<void> {...});
struct GalleryEntry
{
    GalleryEntry(const char *name, GallerySetup setup);
};

} // namespace zq::gallery
