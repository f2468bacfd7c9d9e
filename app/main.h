// The application's root: the global navigator handle, the shell and the
// first screen.
#pragma once

#include <qcoro/qcorotask.h>

#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/navigator_key.h"
#include "toolkit/ui/screen.h"

// The one handle of the application's screen stack; services without a
// screen of their own reach the current screen's context through it.
extern zq::NavigatorKey navigatorKey;

// A new first screen for a stack that is cleared back to the start (after an
// expired session): the home page.
zq::Screen *createHomeScreen();

// The application shell: the screen stack with its message bars, the title
// from the catalogue, the light blue theme, the language and the 28 supported
// locales.
class MyApp : public zq::AppShell
{
    Q_OBJECT
public:
    explicit MyApp(QWidget *parent = nullptr);
};

// The first screen, which decides what the user sees first.
class LaunchPage : public zq::Screen
{
    Q_OBJECT
public:
    explicit LaunchPage(QWidget *parent = nullptr);

protected:
    void initState() override;
    void build() override;

private:
    // Reads the start-up values; secrets come from the credential store, which
    // answers asynchronously.
    QCoro::Task<void> readStartupValues();
};

// Connects the toolkit to the engine that runs the application (its view and
// its messenger); false outside an engine.
bool ensureToolkitBinding();
// Fills the engine's view with the shell.
void runApp(QWidget *root);
