// The application's root: the shell with the application-wide state, the
// binding to the engine and the start of the first screen.
#pragma once

#include "toolkit/ui/app_shell.h"

namespace zq::app {

class AppState;

// The application shell: the screen stack with its message bars, the title
// from the catalogue, the light blue theme, the 28 supported locales and the
// language the user chose. It owns the application-wide state.
class MyApp : public zq::AppShell
{
    Q_OBJECT

public:
    explicit MyApp(QWidget *parent = nullptr);
    ~MyApp() override;

    AppState &state() const { return *m_state; }

private:
    void applyLocale();

    AppState *m_state;
};

// Connects the toolkit to the engine that runs the application (its view and
// its messenger); false outside an engine.
bool ensureToolkitBinding();
// Fills the engine's view with the shell.
void runApp(QWidget *root);

} // namespace zq::app
