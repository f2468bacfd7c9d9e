// The application-wide state that the shell owns for its whole life: the
// current tournament and the chosen language. Screens and services reach it
// from the shell they are shown in, never through globals of their own.
#pragma once

#include <QObject>

class QWidget;

namespace zq::app {

class LocaleProvider;
class TournamentProvider;

class AppState : public QObject
{
    Q_OBJECT

public:
    // Created by the shell, as its child.
    explicit AppState(QObject *shell);
    ~AppState() override;

    TournamentProvider &tournament() const { return *m_tournament; }
    LocaleProvider &locale() const { return *m_locale; }

    // The state of the shell that holds `context`; for a null context (or one
    // outside every shell) the state of the shell the navigator key reaches.
    // Null only before a shell exists.
    static AppState *of(const QWidget *context);
    // The tournament state of that same shell; null only before a shell exists.
    static TournamentProvider *tournamentOf(const QWidget *context);

private:
    TournamentProvider *m_tournament;
    LocaleProvider *m_locale;
};

} // namespace zq::app
