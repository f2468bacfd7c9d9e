// A page over the application's held tournament: it fetches nothing, watches
// the tournament state and redraws from the detail it holds, keeping its
// widgets through every change. Before its own content it shows, in its
// LoadStateView, the ring while the first detail loads, the state's error,
// or that there is no detail.
//
// A page narrowed to one player (PlayerFilterPage) keeps the choice in the
// preference store under its own key, so that it opens again on the same
// player.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>

#include "app/tournament-view/standings/saved_player_filter.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

namespace zq {
class LoadStateView;
} // namespace zq

namespace zq::app {

class HeldTournamentPage : public zq::Screen
{
    Q_OBJECT

public:
    // What the page shows; each page uses the first three and its own.
    enum class Content {
        Loading,
        Error,
        NoData,
        // The played games: no match has a score yet.
        NothingPlayed,
        // The standings: nobody is registered. A player's statistics: nobody
        // is, or the chosen player has no standings row yet; only the text,
        // nothing to choose from.
        NoPlayers,
        Table,
        List
    };

    Content content() const { return m_content; }
    // The text shown instead of the page's own content (error, no data, and
    // the page's own empty states).
    QString messageText() const;

protected:
    explicit HeldTournamentPage(QWidget *parent = nullptr);

    void initState() override;
    void retranslate() override { render(); }
    void refresh() override { render(); }

    virtual void render() = 0;
    // Shows the state that comes before the page's own content and gives
    // true; false when `held` is a detail for the page to show.
    bool showStateBefore(const std::shared_ptr<zq::json::Json> &held);

    QPointer<zq::LoadStateView> m_view;
    Content m_content = Content::Loading;
};

class PlayerFilterPage : public HeldTournamentPage
{
    Q_OBJECT

public:
    qint64 selectedPlayerId() const { return m_selectedPlayerId; }

    zq::ScreenTask _loadFilterPreference();

protected:
    // `filterKey`: the page's key in the preference store.
    explicit PlayerFilterPage(QString filterKey, QWidget *parent = nullptr);

    void initState() override;
    // Stores `playerId` as the page's choice and redraws.
    zq::ScreenTask choosePlayer(qint64 playerId);

    qint64 m_selectedPlayerId = 0;

private:
    SavedPlayerFilter m_filter;
};

} // namespace zq::app
