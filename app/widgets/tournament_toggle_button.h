// The organiser's two state switches of the selected tournament, as tiles of
// the tournament options sheet: open or close registration, and end, reopen
// or finish the tournament.
//
// A press sends one toggle; since the server may go on changing the
// tournament after it has answered, the button then waits until the
// tournament's change stamp stops moving, reloads the tournament and closes
// the sheet it stands in (its own stack entry, whatever opened meanwhile).
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>
#include <optional>

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QPushButton;
namespace zq {
class Navigator;
class Timer;
} // namespace zq

namespace zq::app {

class AppLocalizations;
class TournamentProvider;

class TournamentToggleButton : public zq::Screen
{
    Q_OBJECT

public:
    // The stability poll: one read a second, at most 15 reads, done after two
    // reads in a row without a larger stamp.
    static constexpr int kPollIntervalMs = 1000;
    static constexpr int kMaxPollReads = 15;
    static constexpr int kStableReads = 2;

    explicit TournamentToggleButton(QWidget *parent = nullptr);
    ~TournamentToggleButton() override;

    // The icon of a tile, from its label in the current language.
    static QString _getIconForLabel(const QString &label, const AppLocalizations &l10n);

    bool isBusy() const { return m_busy; }
    QString statusText() const { return m_statusText; }
    std::optional<QString> errorText() const { return m_errorText; }

    // The tiles, for the sheet's keyboard order and for tests.
    QPushButton *registrationTile() const { return m_registrationTile; }
    QPushButton *tournamentTile() const { return m_tournamentTile; }

protected:
    void initState() override;
    void build() override;

private:
    struct Poll;

    zq::ScreenTask _onPressed(QString actionType);
    // The busy state of a press: the tiles take no press and the status row
    // shows for as long as the scope lives. The press hands it on to the poll,
    // so it outlives the step that made it.
    std::shared_ptr<zq::BusyScope> holdBusy();
    void setBusy(bool busy);
    void _pollUntilStable(qint64 tournamentId, qint64 stamp, QByteArray authorization,
        TournamentProvider *state, QPointer<zq::Navigator> navigator, QPointer<zq::Screen> sheet,
        std::shared_ptr<zq::BusyScope> busy);
    zq::ScreenTask readStamp(std::shared_ptr<Poll> poll);
    zq::ScreenTask finishPoll(std::shared_ptr<Poll> poll);
    void endPoll(Poll &poll);

    QPushButton *makeTile(const QString &label, const QString &actionType, bool enabled);

    TournamentProvider *m_state = nullptr;
    bool m_busy = false;
    // The scope of the press under way, for the destructor to dismiss.
    std::weak_ptr<zq::BusyScope> m_busyScope;
    QString m_statusText;
    std::optional<QString> m_errorText;
    std::shared_ptr<Poll> m_poll;
    QPushButton *m_registrationTile = nullptr;
    QPushButton *m_tournamentTile = nullptr;
};

} // namespace zq::app
