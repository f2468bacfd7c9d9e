/*
 * Puts a search field over a candidate list and runs the page around them: loading, showing, and
 * acting on a row. build makes the widgets once and calls retranslate, which sets the texts and
 * goes on to showState for the ring or the rows. Searches and presses go the other way, to the
 * page's own searchChanged and rowPressed. m_loading starts true and is not changed here, so a
 * page has to clear it and call showState before its rows appear. postForRow is the coroutine for
 * a press that sends a request.
 */
#include "app/player-mgmt/candidate_search_body.h"

#include "app/api/player_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/state/app_state.h"
#include "app/state/save_target.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

#include <QLoggingCategory>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcCandidates, "zq.app.candidates")

} // namespace

CandidateSearchBody::CandidateSearchBody(
    const QString &iconName, const QColor &iconColour, QWidget *parent)
    : QWidget(parent)
    , m_search(new zq::SearchField)
    , m_list(new CandidateListView(iconName, iconColour))
{
    auto *contentLayout = new QVBoxLayout(this);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    auto *searchRow = new QWidget;
    auto *searchLayout = new QVBoxLayout(searchRow);
    searchLayout->setContentsMargins(16, 12, 16, 4);
    m_search->setObjectName(QStringLiteral("search"));
    searchLayout->addWidget(m_search);
    contentLayout->addWidget(searchRow);
    contentLayout->addWidget(m_list, 1);
}

CandidateSearchPage::CandidateSearchPage(
    QString iconName, QColor iconColour, bool withDone, QWidget *parent)
    : zq::Screen(parent)
    , m_iconName(std::move(iconName))
    , m_iconColour(iconColour)
    , m_withDone(withDone)
{ }

CandidateListView *CandidateSearchPage::list() const
{
    // m_body is a QPointer, so this also gives null once the body has been destroyed.
    return m_body ? m_body->list() : nullptr;
}

zq::SearchField *CandidateSearchPage::searchField() const
{
    return m_body ? m_body->searchField() : nullptr;
}

void CandidateSearchPage::build()
{
    if (m_body)
        return;
    auto *scaffold = new zq::Scaffold;
    m_appBar = new zq::AppBar;
    if (m_withDone) {
        // Without a "done" button m_done stays null, which retranslate checks before setting its
        // text.
        m_done = new zq::WrapButton;
        m_done->setObjectName(QStringLiteral("done_button"));
        m_done->setFlat(true);
        m_done->setCursor(Qt::PointingHandCursor);
        zq::Theme::setLook(m_done, zq::Theme::Look::DoneButton);
        connect(m_done, &QPushButton::clicked, this, [this] { zq::Navigator::closeEntryOf(this); });
        m_appBar->addTrailingWidget(m_done);
    }
    scaffold->setAppBar(m_appBar);
    m_body = new CandidateSearchBody(m_iconName, m_iconColour);
    connect(m_body->searchField(), &zq::SearchField::searchChanged, this,
        [this](const QString &text) { searchChanged(text); });
    m_body->list()->onAction = [this](qint64 id) { rowPressed(id); };
    m_view = new zq::LoadStateView(m_body);
    scaffold->setBody(m_view);
    setBody(scaffold);
    // Comes last, since it writes into the widgets made above and then shows the first state.
    retranslate();
}

void CandidateSearchPage::retranslate()
{
    if (!m_body)
        return;
    const Texts shown = texts(AppLocalizations::of(this));
    m_appBar->setTitle(shown.title);
    if (m_done)
        m_done->setText(shown.done);
    m_view->setLoadingText(shown.loading);
    m_body->searchField()->setPlaceholderText(shown.searchHint);
    m_body->list()->setEmptyText(shown.empty);
    m_body->list()->setActionTooltip(shown.title);
    // Row titles can depend on the language too, so the rows are asked for again and not only the
    // labels.
    showState();
}

void CandidateSearchPage::showState()
{
    if (!m_body)
        return;
    if (m_loading) {
        m_view->showLoading();
        return;
    }
    // The rows are replaced before the content is shown, so the ring gives way to the current list
    // and not to an earlier one.
    showRows();
    m_view->showContent();
    // The list is there to be searched: typing goes to the search at once.
    zq::focusWhenOpened(m_body->searchField());
}

void CandidateSearchPage::showRows()
{
    if (m_body)
        m_body->list()->setRows(rows(AppLocalizations::of(this)));
}

// Texts and callbacks are taken by value because the coroutine goes on after the caller has
// returned; references could dangle after the first co_await. The page must be built by then, as
// the busy scope works on its list.
zq::ScreenTask CandidateSearchPage::postForRow(QString route, std::string field,
    qint64 tournamentId, qint64 id, FailureText failure, std::function<void()> accepted,
    std::function<void()> reloadList)
{
    // One request per press: the row stays busy until its reply is handled.
    CandidateListView *rows = list();
    // The scope lives in the coroutine's frame, so the row is released on the early return as well
    // as at the end.
    zq::BusyScope busy(rows, [rows, id](bool on) { rows->setRowBusy(id, on); });
    qCDebug(lcCandidates) << objectName() << "sends" << route;
    // A QCoro task starts running when it is created, so the request is under way before
    // sendAction waits for it.
    QCoro::Task<api::Response> sending = api::postCandidateAction(route, field, tournamentId, id);
    // The site may have acted on the row when the outcome is not known: the
    // list shows what it holds too before the row can be pressed again.
    ActionFailure onFailure{[this, failure](const std::exception &error) {
                                // The localizations are looked up when the failure happens, so the
                                // message is in the language shown then; failure only says which
                                // text to take.
                                return (AppLocalizations::of(this).*failure)(describeError(error));
                            },
        {}, std::move(reloadList)};
    const ActionOutcome outcome
        = co_await sendAction(this, tournamentId, std::move(sending), std::move(onFailure));
    // The message and the list reload went along in onFailure, so all that is left is to skip
    // accepted: a row is not dropped for a request that was not taken.
    if (!outcome.taken)
        co_return;
    if (TournamentProvider *state = AppState::tournamentOf(this))
        state->reloadTournament(tournamentId);
    // The row is still busy here. If the page replaces its rows now, setRows marks the new row of
    // this id busy too, until the coroutine ends.
    accepted();
}

} // namespace zq::app
