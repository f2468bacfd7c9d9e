/*
 * Draws the games page from the tournament its provider holds and sends the scores and
 * end-of-round actions entered on it. render() turns the data into flags, lets chooseGamesToPlay()
 * name the content and shows the matching page of a stack, with the end-of-round notice above it
 * when one is due. m_cards keeps the match cards by match number across redraws, while m_listed
 * holds those in the list. The sending coroutines check that nothing is running, settle the
 * tournament, set the page or the notice busy, wait for the outcome and reload if it was taken.
 */
#include "app/tournament-view/games_to_play_page.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>

#include <functional>
#include <utility>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "app/api/match_routes.h"
#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/final_result.h"
#include "app/providers/match_record.h"
#include "app/providers/player_names.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/services/ad_service.h"
#include "app/services/common_functions.h"
#include "app/state/app_state.h"
#include "app/state/save_target.h"
#include "app/tournament-view/final-four/final_result_dialog.h"
#include "app/tournament-view/final-four/finals_section.h"
#include "app/tournament-view/match-play/match_card.h"
#include "app/tournament-view/match-play/match_play_labels.h"
#include "app/tournament-view/match-play/round_end_notices.h"
#include "app/widgets/score_field.h"
#include "toolkit/services/json_body.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/message_bar.h"

namespace zq::app {

Q_LOGGING_CATEGORY(lcGamesToPlay, "zq.app.games_to_play")

using zq::json::Json;

namespace {

QScrollArea *scrolling(QWidget *content)
{
    auto *scroll = new QScrollArea;
    // The content takes the width of the view, and with the horizontal bar off anything wider
    // would be out of reach. The scroll area owns the content from setWidget() on.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

GamesToPlayFlags flagsOf(const TournamentDetail &detail)
{
    GamesToPlayFlags flags;
    flags.closed = detail.equalsInteger(tournament_keys::close_tournament, 1);
    flags.withFinal = detail.equalsInteger(tournament_keys::play_final_match, 1);
    flags.open = detail.equalsInteger(tournament_keys::open_registration, 1);
    // A count that is absent means the same as a count of 0: nothing has been played.
    flags.nothingPlayed = !detail.has(tournament_keys::matches_played_count)
        || detail.equalsInteger(tournament_keys::matches_played_count, 0);
    // Only a text can hold the notice; its wording is never shown.
    const Json *notice = detail.value(tournament_keys::round_end_notice_html);
    // The type is checked before get_ref(), which can give a string reference only for a value
    // that is a string.
    flags.notice = notice && notice->is_string() && !notice->get_ref<const std::string &>().empty();
    flags.organiser = detail.isAdmin();
    flags.announceRoundEnd = detail.integerOr("announce_round_end", 0);
    flags.singles
        = detail.integerOr(tournament_keys::players_on_court, kPlayersOnCourtWhenAbsent) == 2;
    return flags;
}

QSet<qint64> specialGroupOf(const TournamentDetail &detail)
{
    QSet<qint64> members;
    for (const Json &item : detail.maybeDeserialize(tournament_keys::special_group))
        members.insert(zq::json::intFromTextForm(item, 0));
    return members;
}

// The null value is static so that the returned reference stays valid after the call; a local one
// would be gone by then.
const Json &valueOrNull(const Json *value)
{
    static const Json absent;
    return value ? *value : absent;
}

// The page's text of an end-of-round action or a final's score that failed.
std::function<QString(const std::exception &)> anErrorOccurred(QWidget *page)
{
    // The text is made when the error arrives, not when the handler is set up, so it is in the
    // language the page has at that moment.
    return [page](const std::exception &error) {
        return AppLocalizations::of(page).an_error_occurred(describeError(error));
    };
}

} // namespace

// The order of the rules decides where several apply: open registration, for example, comes before
// the finals of a closed tournament. With a notice, an organiser, registration not open and
// matches already played, the choice falls through to Matches even when nothing is left to play,
// because the rule for an empty list asks for no notice.
GamesToPlayChoice chooseGamesToPlay(const GamesToPlayFlags &flags, bool nothingToPlay)
{
    using Shows = GamesToPlayChoice::Shows;
    GamesToPlayChoice choice;
    // The content, by the first rule that applies.
    if (flags.closed && !flags.withFinal)
        choice.shows = Shows::TournamentClosed;
    else if (flags.open && flags.nothingPlayed)
        choice.shows = Shows::NotDrawnYet;
    else if (flags.open)
        choice.shows = Shows::CloseRegistrationToDraw;
    else if (flags.closed && flags.withFinal)
        choice.shows = Shows::Finals;
    else if (flags.notice && !flags.organiser)
        choice.shows = Shows::NoMatchesToPlay;
    else if (flags.notice && flags.nothingPlayed)
        choice.shows = Shows::SpecialGroupNotice;
    else if (!flags.notice && nothingToPlay)
        choice.shows = Shows::NoMatchesToPlay;
    else
        choice.shows = Shows::Matches;
    // This is decided apart from the content, so the notice can stand above the match list as well
    // as above the finals or the text for a closed tournament.
    choice.endOfRoundNotice
        = flags.notice && !flags.open && flags.organiser && !flags.nothingPlayed;
    return choice;
}

GamesToPlayPage::GamesToPlayPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("games_to_play_page"));
}

GamesToPlayPage::~GamesToPlayPage() = default;

void GamesToPlayPage::initState()
{
    if (TournamentProvider *state = AppState::tournamentOf(this))
        watch(state);
}

void GamesToPlayPage::build()
{
    // m_pages tells whether the widgets exist already. A later build only redraws, which keeps the
    // cards and what was typed on them.
    if (m_pages) {
        render();
        return;
    }
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_notice = new EndOfRoundNotice;
    m_notice->hide();
    connect(m_notice, &EndOfRoundNotice::actionChosen, this,
        [this](const QString &action) { _roundEndAction(action); });
    // The notice stands outside the load state view, so a change of content or the loading display
    // does not replace it.
    column->addWidget(m_notice);

    m_pages = new QStackedWidget;
    m_view = new zq::LoadStateView(m_pages);
    column->addWidget(m_view, 1);

    m_info = match_play::infoText();
    m_info->setObjectName(QStringLiteral("games_info"));
    m_pages->addWidget(m_info);

    m_specialGroup = new SpecialGroupNotice;
    m_specialGroupPage = scrolling(m_specialGroup);
    m_pages->addWidget(m_specialGroupPage);

    auto *list = new QWidget;
    m_matchList = new QVBoxLayout(list);
    m_matchList->setContentsMargins(12, 12, 12, 12);
    m_matchList->setSpacing(12);
    // The stretch remains the last item and holds the cards at the top; showMatches() inserts each
    // card before it.
    m_matchList->addStretch(1);
    m_matchesPage = scrolling(list);
    m_pages->addWidget(m_matchesPage);

    m_finals = new FinalsSection;
    connect(m_finals, &FinalsSection::correctionRequested, this,
        [this] { _showEditFinalResultDialog(); });
    m_finalsPage = scrolling(m_finals);
    m_pages->addWidget(m_finalsPage);

    setBody(body);
    render();
}

QString GamesToPlayPage::infoText() const
{
    // The label keeps its last text while other content is shown, so the content is checked before
    // the text is given out.
    return m_content == Content::Info && m_info ? m_info->text() : QString();
}

bool GamesToPlayPage::endOfRoundNoticeShown() const
{
    // isHidden() asks only about the notice itself, so the answer holds even while the page as a
    // whole is not on screen.
    return m_notice && !m_notice->isHidden();
}

QList<MatchCard *> GamesToPlayPage::matchCards() const
{
    // m_listed keeps its cards when the page turns to other content, so they are given out only
    // while the match list is what is shown.
    return m_content == Content::Matches ? m_listed : QList<MatchCard *>();
}

MatchCard *GamesToPlayPage::cardOf(qint64 matchNumber) const
{
    const auto it = m_cards.find(matchNumber);
    return it == m_cards.end() ? nullptr : it->second;
}

void GamesToPlayPage::showInfo(const QString &text)
{
    m_info->setText(text);
    showPage(Content::Info, m_info);
}

void GamesToPlayPage::showPage(Content content, QWidget *page)
{
    m_content = content;
    // The focus in the content that goes is handed over by the redraw (see
    // keepFocus), not to whatever Qt finds first in the new one.
    if (QWidget *focused = QApplication::focusWidget();
        page != m_pages->currentWidget() && zq::holdsFocus(m_pages->currentWidget()))
        focused->clearFocus();
    m_pages->setCurrentWidget(page);
    // The view may still show the loading state from an earlier redraw; this brings the stack back
    // in its place.
    m_view->showContent();
}

void GamesToPlayPage::keepFocus(const QPointer<QWidget> &before)
{
    // `before` is null if the page did not have the focus when the redraw began, or if the widget
    // has been deleted since. If the focus is still within the page there is nothing to hand over.
    if (!before || zq::holdsFocus(this))
        return;
    // What had it shows again (the notice is shown anew at each redraw), or
    // the first action of the end-of-round notice, or what the page names
    // when it has no control left.
    QWidget *successor = before->isVisible() ? before.data() : nullptr;
    // value(0) gives null when the notice has no tab stop, so the successor then stays null.
    if (!successor && endOfRoundNoticeShown())
        successor = zq::tabStops(m_notice).value(0);
    zq::handFocusOver(successor, this);
}

void GamesToPlayPage::render()
{
    if (!m_pages)
        return;
    // The focus stays where the user is, whatever the redraw shows.
    QPointer<QWidget> focused = zq::holdsFocus(this) ? QApplication::focusWidget() : nullptr;
    // Scope guards run in the reverse order of their declaration, on each return below. This one
    // is declared before placeNotice and so runs after it: keepFocus() must find the notice
    // already shown or hidden when it looks for a successor.
    const auto handOver = qScopeGuard([this, focused] { keepFocus(focused); });
    const AppLocalizations &l10n = AppLocalizations::of(this);
    TournamentProvider *state = AppState::tournamentOf(this);
    // The shared pointer is held through the whole redraw because `detail` is built on the raw
    // pointer taken from it.
    const std::shared_ptr<Json> held = state ? state->tournament() : nullptr;
    const TournamentDetail detail(held.get());
    qCDebug(lcGamesToPlay) << "redraw; last_update"
                           << detail.textForm(tournament_keys::last_update, QStringLiteral("none"));

    // Shown or hidden once the content is chosen: a notice that stays through
    // a redraw is not hidden and shown again, which a screen reader would
    // speak as a notice come anew.
    bool noticeShown = false;
    const auto placeNotice
        = qScopeGuard([this, &noticeShown] { m_notice->setVisible(noticeShown); });
    // The loading state appears only while no tournament is held. A reload with data at hand
    // leaves the content in view, whereas an error message takes its place even then.
    if (state && state->isLoading() && !held) {
        // The content is set directly here, since showPage() would bring the stack back to the
        // front.
        m_content = Content::Loading;
        m_view->showLoading();
        return;
    }
    if (state && state->errorMessage()) {
        showInfo(*state->errorMessage());
        return;
    }
    if (!held) {
        // With id 0 onSavePressed() starts nothing, so a save cannot go to the tournament shown
        // before.
        m_shownTournamentId = 0;
        showInfo(l10n.no_tournament_selected_message());
        return;
    }

    m_shownTournamentId = detail.id();
    const GamesToPlayFlags flags = flagsOf(detail);
    const PlayerNames names
        = PlayerNames::fromStatistics(valueOrNull(detail.value(tournament_keys::statistics)));
    const QSet<qint64> specialGroup = specialGroupOf(detail);
    const qint64 currentUser = detail.currentUserId();

    QList<MatchRecord> toPlay;
    for (const MatchRecord &match : MatchRecord::listOf(detail)) {
        if (match.isToPlay())
            toPlay.append(match);
    }
    for (const MatchRecord &match : std::as_const(toPlay)) {
        const qint64 number = match.matchNumber();
        // A match that already has a card keeps it, along with the scores typed there. New cards
        // are made whatever content is chosen below, so showMatches() finds one for each match to
        // play.
        if (m_cards.count(number))
            continue;
        auto *card = new MatchCard(number, match.hide() == 1, m_matchesPage->widget());
        // The card stays hidden until showMatches() lists it. It is told of a running save here
        // because setSaving() reaches only the cards that exist when it is called.
        card->hide();
        card->setSaving(m_saving);
        connect(card, &MatchCard::saveRequested, this, &GamesToPlayPage::onSavePressed);
        m_cards.emplace(number, card);
    }

    using Shows = GamesToPlayChoice::Shows;
    const GamesToPlayChoice choice = chooseGamesToPlay(flags, toPlay.isEmpty());
    switch (choice.shows) {
    case Shows::TournamentClosed:
        showInfo(l10n.tournament_is_closed());
        break;
    case Shows::NotDrawnYet:
        showInfo(l10n.matches_not_drawn_yet());
        break;
    case Shows::CloseRegistrationToDraw:
        showInfo(l10n.close_registration_to_draw());
        break;
    case Shows::Finals:
        showFinals(detail, names, flags.organiser);
        break;
    case Shows::NoMatchesToPlay:
        showInfo(l10n.no_matches_to_play());
        break;
    case Shows::SpecialGroupNotice:
        m_specialGroup->present(l10n);
        showPage(Content::SpecialGroupNotice, m_specialGroupPage);
        break;
    case Shows::Matches:
        showMatches(toPlay, names, specialGroup, currentUser, flags.singles);
        break;
    }

    if (choice.endOfRoundNotice) {
        m_notice->present(flags.announceRoundEnd, l10n);
        // Only the wish is noted here; placeNotice carries it out on leaving, after the content
        // has been set.
        noticeShown = true;
    }
}

void GamesToPlayPage::showFinals(
    const TournamentDetail &detail, const PlayerNames &names, bool organiser)
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    FinalsInputs inputs;
    inputs.pairing
        = FinalPairing::fromFinalFour(valueOrNull(detail.value(tournament_keys::final_four)));
    inputs.result = parseFinalResult(valueOrNull(detail.value(tournament_keys::final_result)));
    inputs.names = names;
    inputs.standings = detail.maybeDeserialize(tournament_keys::statistics);
    inputs.tournamentId = m_shownTournamentId;
    // Without a stored result there is nothing to correct, so an organiser gets the permission
    // only once a result is there.
    inputs.correctionAllowed = organiser && !inputs.result.isEmpty();
    inputs.saving = m_saving;
    m_finals->present(inputs, l10n);
    showPage(Content::Finals, m_finalsPage);
}

void GamesToPlayPage::showMatches(const QList<MatchRecord> &toPlay, const PlayerNames &names,
    const QSet<qint64> &specialGroup, qint64 currentUser, bool singles)
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // The focus in a card stays there while the card stays listed; a card
    // that leaves (its match saved) hands it to the next card that stays.
    QPointer<QWidget> focused;
    QList<MatchCard *> following;
    for (qsizetype i = 0; i < m_listed.size() && !focused; ++i) {
        if (zq::holdsFocus(m_listed.at(i))) {
            focused = QApplication::focusWidget();
            // The list begins with the card that has the focus: with A, B and C listed and the
            // focus in B it is B, C. If B leaves, C is next in line; if both leave, no successor
            // is found.
            following = m_listed.mid(i);
        }
    }
    // The list, in the server's order; a card whose match left it stays
    // aside with what was typed on it. A card that stays listed is not
    // hidden meanwhile, so that it keeps the focus.
    const QList<MatchCard *> before = std::exchange(m_listed, {});
    // Taking a card out of the layout neither hides nor deletes it, so the focus in it survives
    // until it is inserted again.
    for (MatchCard *card : before)
        m_matchList->removeWidget(card);
    for (const MatchRecord &match : toPlay) {
        // at() throws for an unknown number, so this method relies on render() having made the
        // cards for `toPlay` beforehand.
        MatchCard *card = m_cards.at(match.matchNumber());
        // If two records share a match number, the first one is shown and the card is not inserted
        // twice.
        if (m_listed.contains(card))
            continue;
        // The last value alternates down the list: true for the first card, when m_listed is still
        // empty, false for the second, true for the third.
        const MatchCard::Context context{
            names, specialGroup, currentUser, singles, m_listed.size() % 2 == 0};
        card->present(match, context, l10n);
        // The number of cards listed so far is the index just behind them and before the closing
        // stretch.
        m_matchList->insertWidget(int(m_listed.size()), card);
        card->show();
        m_listed.append(card);
    }
    // Hiding comes after the new list is complete, because only then is it known which of the
    // earlier cards have left.
    for (MatchCard *card : before) {
        if (!m_listed.contains(card))
            card->hide();
    }
    showPage(Content::Matches, m_matchesPage);
    if (focused) {
        // The focused card first, then those after it.
        QWidget *successor = nullptr;
        for (qsizetype i = 0; !successor && i < following.size(); ++i) {
            if (!m_listed.contains(following.at(i)))
                continue;
            // For i = 0 the card that had the focus is still listed, and the very same widget gets
            // it back. For a later card it goes to the input of the first team's score.
            successor = focused;
            if (i > 0)
                successor = following.at(i)->team1Field()->input();
        }
        zq::handFocusOver(successor, this);
    }
}

void GamesToPlayPage::setSaving(bool saving)
{
    m_saving = saving;
    // Cards outside the list are told too, since a redraw during the save can list them again.
    for (const auto &[number, card] : m_cards)
        card->setSaving(saving);
    // The redraw passes the new state to the finals card, which learns of it only through its
    // inputs.
    render();
}

void GamesToPlayPage::onSavePressed(qint64 matchNumber)
{
    // The tournament is the one drawn last, the one whose card was pressed, and is passed on by
    // value from here.
    const qint64 tournamentId = m_shownTournamentId;
    qCDebug(lcGamesToPlay) << "save pressed for match" << matchNumber << "of tournament"
                           << tournamentId;
    if (matchNumber > 0 && tournamentId > 0)
        _submitMatchResult(matchNumber, tournamentId);
}

zq::ScreenTask GamesToPlayPage::_submitMatchResult(qint64 matchNumber, qint64 tournamentId)
{
    MatchCard *card = cardOf(matchNumber);
    if (!card || m_saving)
        co_return;
    // No scores means that the card has nothing to send; the coroutine then ends before the page
    // is set busy.
    const auto scores = card->scoresToSend();
    if (!scores)
        co_return;
    const std::optional<qint64> target = tournamentToSave(this, tournamentId);
    if (!target)
        co_return;
    qCDebug(lcGamesToPlay) << "sending the score of match" << matchNumber;
    // The flag and the scores are read before the page is set busy, because setSaving() redraws
    // the page and presents the listed cards again.
    const bool hide = card->hideFlag();
    zq::BusyScope saving(this, [this](bool on) { setSaving(on); });

    QCoro::Task<api::Response> sending
        = api::postMatchResult(*target, matchNumber, scores->first, scores->second, hide);
    ActionFailure failure{[this](const std::exception &error) {
        return AppLocalizations::of(this).error_during_request(describeError(error));
    }};
    const ActionOutcome outcome
        = co_await sendAction(this, *target, std::move(sending), std::move(failure));
    // If the result was not taken, the page neither reloads nor starts an ad, and the card keeps
    // its scores for another try.
    if (outcome.taken) {
        startReload(this, *target);
        startShowAd();
    }
}

// The action is taken by value because the coroutine goes on after the signal that brought it has
// returned; a reference could by then point to a string that is gone.
zq::ScreenTask GamesToPlayPage::_roundEndAction(QString action)
{
    // The notice's own running state guards this action, not m_saving, so a score being saved does
    // not hold it back.
    if (m_notice->isRunning())
        co_return;
    const std::optional<qint64> target = tournamentToSave(this, m_shownTournamentId);
    if (!target)
        co_return;
    EndOfRoundNotice *notice = m_notice;
    // The running action is passed by its name, and an empty text ends the running state. The
    // function captures the notice and a copy of the action, not the page.
    zq::BusyScope busy(
        notice, [notice, action](bool on) { notice->setRunning(on ? action : QString()); });

    QCoro::Task<api::Response> sending = api::postRoundEndAction(*target, action);
    ActionFailure failure{anErrorOccurred(this)};
    const ActionOutcome outcome
        = co_await sendAction(this, *target, std::move(sending), std::move(failure));
    if (outcome.taken)
        startReload(this, *target);
}

zq::ScreenTask GamesToPlayPage::_showEditFinalResultDialog()
{
    if (m_saving)
        co_return;
    TournamentProvider *state = AppState::tournamentOf(this);
    const std::shared_ptr<Json> held = state ? state->tournament() : nullptr;
    const TournamentDetail detail(held.get());
    // The score is read from the provider's data at the press of the pencil, so the dialog starts
    // from what is stored now and not from what the card last drew.
    const FinalResult stored
        = parseFinalResult(valueOrNull(detail.value(tournament_keys::final_result)));
    const auto scores = co_await showEditFinalResultDialog(this, stored);
    // A cancelled dialog gives no scores, and nothing is sent.
    if (scores)
        _saveFinalResult(scores->first, scores->second);
}

zq::ScreenTask GamesToPlayPage::_saveFinalResult(qint64 result1, qint64 result2)
{
    // This is checked again although the dialog was opened with no save running, because another
    // one may have started while it was open.
    if (m_saving)
        co_return;
    const std::optional<qint64> target = tournamentToSave(this, m_shownTournamentId);
    if (!target)
        co_return;
    // m_saving is shared with the match scores: while it is set, _submitMatchResult() and the
    // correction dialog both end at once.
    zq::BusyScope saving(this, [this](bool on) { setSaving(on); });

    QCoro::Task<api::Response> sending = api::postFinalResult(*target, result1, result2);
    ActionFailure failure{anErrorOccurred(this)};
    const ActionOutcome outcome
        = co_await sendAction(this, *target, std::move(sending), std::move(failure));
    // The page does not write the new score into the winner card itself; the card shows it once
    // the reload has brought it.
    if (outcome.taken)
        startReload(this, *target);
}

} // namespace zq::app
