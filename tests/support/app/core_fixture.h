// What the application-core tests share: the English catalogue, a fresh
// preference store, the fake clock, the stand-in server chosen as the site,
// and a shell whose navigator the application's navigatorKey reaches, with
// the application's state (AppState) in it.
#pragma once

#include <QtCore/QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "tests/support/fake_clock.h"
#include "tests/support/memory_credential_store.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/fresh_preferences.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/screen.h"

namespace zq::app {
class AppState;
}

using namespace zq::app;

namespace zq::test {

// A plain screen with a name, for the stack.
class NamedScreen : public Screen
{
    Q_OBJECT

public:
    explicit NamedScreen(const QString &name) { setObjectName(name); }
};

// QCoro's waitFor never returns when the awaited task throws, so a test
// awaits a task that may throw through this: the exception comes back as a
// value (null when the task succeeded).
struct Failure
{
    std::exception_ptr error; // null: the task succeeded
};

template <typename T>
QCoro::Task<Failure> failureOf(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        co_return Failure{std::current_exception()};
    }
    co_return Failure{};
}

// The exception of type E in `failure`, if that is what it holds.
template <typename E>
std::optional<E> caught(const Failure &failure)
{
    if (!failure.error)
        return std::nullopt;
    try {
        std::rethrow_exception(failure.error);
    } catch (const E &error) {
        return error;
    } catch (...) {
        return std::nullopt;
    }
}

class CoreFixture
{
public:
    static constexpr qint64 kNowMs = 1745330400000;

    // Starts the server and makes it the chosen site; the stack holds one
    // screen, "first".
    CoreFixture();
    ~CoreFixture();

    StandInServer &server() { return *m_server; }
    Preferences &preferences() { return m_prefs->preferences(); }
    MemoryCredentialStore &credentials() { return m_prefs->credentials(); }
    QString settingsFile() const { return m_prefs->settingsFile(); }
    FakeClock &clock() { return *m_clock; }
    AppState &appState() { return *m_appState; }
    AppShell &shell() { return *m_shell; }
    Screen *first() const { return m_first; }
    MessageBarHost &bars() { return *m_shell->messageBars(); }

    // The English catalogue as the current one (data functions need it before
    // any fixture exists).
    static void installEnglish();
    // Awaits a store operation.
    static void wait(QCoro::Task<void> task);
    // Stores `token` as the access token the chosen site issued.
    void storeToken(const QString &token);
    // The preference store as the next run finds it, loaded.
    void restartPreferences();
    // Runs the event loop and moves the fake clock on in steps of `stepMs`
    // until `done` holds (at most a minute of the clock's time).
    bool advanceUntil(const std::function<bool()> &done, int stepMs = 10);
    // Takes every bar shown and waiting, and gives the texts of those of
    // `colour`, in the order they came.
    QStringList takeBars(BarColour colour);
    // What the red bar says when a reload after a failed action fails, its
    // detail answered with `status`.
    static QString reloadFailedText(int status);

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<TestPreferences> m_prefs;
    std::unique_ptr<StandInServer> m_server;
    std::unique_ptr<AppShell> m_shell;
    Screen *m_first = nullptr;
    AppState *m_appState = nullptr;
};

} // namespace zq::test
