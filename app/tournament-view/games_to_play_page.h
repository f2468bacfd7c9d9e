// The games to play: the third page of the main page. Players follow the
// current round and enter its scores here; organisers also get the
// end-of-round actions, and once a tournament with a final match is closed,
// the final four.
//
// The page fetches nothing itself: it watches the application's tournament
// state and redraws from the detail it holds at every change. It is a page
// the user types in, so a redraw keeps its widgets: the cards of the matches
// with their typed scores and ticked boxes stay for as long as the page
// lives, whatever reloads come between.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <map>

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace zq {
class LoadStateView;
} // namespace zq

namespace zq::app {

class EndOfRoundNotice;
class FinalsSection;
class MatchCard;
class MatchRecord;
class PlayerNames;
class SpecialGroupNotice;
class TournamentDetail;
class TournamentProvider;

// The flags that choose what the page shows, read as the detail's readers do.
struct GamesToPlayFlags
{
    bool closed = false;
    bool withFinal = false;
    bool open = false;
    bool nothingPlayed = true;
    bool notice = false;
    bool organiser = false;
    qint64 announceRoundEnd = 0;
    bool singles = false;
};

// What the page shows for `flags`, by the first of eight rules that applies
// (`nothingToPlay`: no match of the detail is to be played), and whether the
// end-of-round notice stands above it.
struct GamesToPlayChoice
{
    enum class Shows {
        TournamentClosed,
        NotDrawnYet,
        CloseRegistrationToDraw,
        Finals,
        NoMatchesToPlay,
        SpecialGroupNotice,
        Matches
    };

    Shows shows = Shows::Matches;
    bool endOfRoundNotice = false;
};
GamesToPlayChoice chooseGamesToPlay(const GamesToPlayFlags &flags, bool nothingToPlay);

class GamesToPlayPage : public zq::Screen
{
    Q_OBJECT

public:
    // What the page shows below the end-of-round notice.
    enum class Content {
        Loading,
        Info,
        SpecialGroupNotice,
        Matches,
        Finals
    };

    explicit GamesToPlayPage(QWidget *parent = nullptr);
    ~GamesToPlayPage() override;

    Content content() const { return m_content; }
    // The information text shown (Content::Info).
    QString infoText() const;
    bool endOfRoundNoticeShown() const;
    EndOfRoundNotice *endOfRoundNotice() const { return m_notice; }
    FinalsSection *finalsSection() const { return m_finals; }
    // The cards of the matches to play, in list order.
    QList<MatchCard *> matchCards() const;
    // The card of `matchNumber`, also when its match has left the list.
    MatchCard *cardOf(qint64 matchNumber) const;
    bool isSaving() const { return m_saving; }

    // Sends the score typed on the card of `matchNumber` for the tournament
    // `tournamentId`; ends when the request has ended.
    zq::ScreenTask _submitMatchResult(qint64 matchNumber, qint64 tournamentId);
    // Sends an end-of-round action ("next", "end" or "hide").
    zq::ScreenTask _roundEndAction(QString action);
    // Opens the correction of the final's stored score and saves what the
    // organiser confirms.
    zq::ScreenTask _showEditFinalResultDialog();
    zq::ScreenTask _saveFinalResult(qint64 result1, qint64 result2);

protected:
    void initState() override;
    void build() override;
    // Both redraw in place: the widgets and what the user typed stay.
    void retranslate() override { render(); }
    void refresh() override { render(); }

private:
    void render();
    void showInfo(const QString &text);
    // Shows `page` of the content as `content`.
    void showPage(Content content, QWidget *page);
    // After a redraw: the focus that was on `before`, in the page, stays in it.
    void keepFocus(const QPointer<QWidget> &before);
    void showFinals(const TournamentDetail &detail, const PlayerNames &names, bool organiser);
    // Lists the cards of `toPlay` (each made already) in its order.
    void showMatches(const QList<MatchRecord> &toPlay, const PlayerNames &names,
        const QSet<qint64> &specialGroup, qint64 currentUser, bool singles);
    void setSaving(bool saving);
    void onSavePressed(qint64 matchNumber);

    // The ring while the first detail loads, else the content's pages.
    zq::LoadStateView *m_view = nullptr;
    QStackedWidget *m_pages = nullptr;
    EndOfRoundNotice *m_notice = nullptr;
    QLabel *m_info = nullptr;
    QScrollArea *m_specialGroupPage = nullptr;
    SpecialGroupNotice *m_specialGroup = nullptr;
    QScrollArea *m_matchesPage = nullptr;
    QVBoxLayout *m_matchList = nullptr;
    QScrollArea *m_finalsPage = nullptr;
    FinalsSection *m_finals = nullptr;

    Content m_content = Content::Loading;
    // The per-match entry state: one card per match number, made the first
    // time the match is to be played and kept until the page closes.
    std::map<qint64, MatchCard *> m_cards;
    QList<MatchCard *> m_listed;
    bool m_saving = false;
    // The id of the tournament the page shows.
    qint64 m_shownTournamentId = 0;
};

} // namespace zq::app
