/*
 * Lists tournaments a page at a time, narrowed by a typed search or a filter, and stores the id of
 * the one that is chosen. Each request runs in fetchTournaments, which changes the list, total,
 * error and flags and then calls showState, where that state becomes widgets. A new search or
 * filter goes through restartList first, while _loadMore only moves the offset on. Requests can
 * overlap, so each takes a ticket, and an answer counts only while its ticket is the latest. The
 * widgets exist only after build, which is why the functions that redraw test for them.
 */
#include "app/tournament-view/table_page.h"

#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/unkept_changes.h"
#include "app/widgets/elided_label.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/card.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/popup_menu.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/search_field.h"
#include "toolkit/ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcPicker, "zq.app.tournament_picker")

// The dividing line of the filter menu.
constexpr int kDivider = -1;

// The mark has no text of its own, so its tooltip also serves as the name a screen reader tells.
// The label starts without a parent and gets one from the layout it is put in.
QLabel *glyph(const QString &name, const QColor &colour, const QString &tooltip)
{
    auto *label = new QLabel;
    label->setPixmap(zq::icon(name, 24, colour).pixmap(zq::textIconSize(24)));
    label->setToolTip(tooltip);
    label->setAccessibleName(tooltip);
    return label;
}

// One tournament of the list: a card that is chosen by a click, or by Enter
// or Space once it has the focus.
class TournamentRow : public zq::Card
{
public:
    explicit TournamentRow(std::function<void()> onChosen)
        : m_onChosen(std::move(onChosen))
    {
        setOnPressed([this] { m_onChosen(); });
        // StrongFocus takes the focus by Tab as well as by click; without a focus policy the keys
        // handled below would not reach the row.
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Letting go outside the row cancels the choice, as with a button.
        if (rect().contains(event->position().toPoint()))
            m_onChosen();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            event->accept();
            m_onChosen();
            return;
        default:
            // Keys that choose nothing stay with the base class instead of being swallowed here.
            zq::Card::keyPressEvent(event);
        }
    }
    void focusInEvent(QFocusEvent *event) override
    {
        zq::Card::focusInEvent(event);
        // The pale fill shows which row Enter or Space would choose.
        setColour(zq::Theme::light().primaryPale);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        zq::Card::focusOutEvent(event);
        setColour(zq::Theme::light().surface);
    }

private:
    std::function<void()> m_onChosen;
};

} // namespace

TablePage::TablePage(int filter, QWidget *parent)
    : zq::Screen(parent)
    , m_filter(filter)
{
    setObjectName(QStringLiteral("table_page"));
}

QString TablePage::_truncate(const QString &name)
{
    return truncatedName(name, kNameLength);
}

// The type codes 20 to 29 are also filter values, so this one switch names both the rows and the
// lower half of the filter menu. A code outside them gets the label for an unknown type.
QString TablePage::typeLabel(qint64 type, const AppLocalizations &l10n)
{
    switch (type) {
    case 20:
        return l10n.game_singles_tennis();
    case 21:
        return l10n.game_doubles_tennis();
    case 22:
        return l10n.game_singles_table_tennis();
    case 23:
        return l10n.game_doubles_table_tennis();
    case 24:
        return l10n.game_singles_padel();
    case 25:
        return l10n.game_doubles_padel();
    case 26:
        return l10n.game_beach_volleyball();
    case 27:
        return l10n.game_squash();
    case 28:
        return l10n.game_singles_badminton();
    case 29:
        return l10n.game_doubles_badminton();
    default:
        return l10n.unknown_type_label();
    }
}

QList<int> TablePage::filterValues()
{
    // The order is that of the menu, and showFilterMenu turns a chosen position back into a value
    // through this list. The divider has to keep its own place in it, or each later position would
    // mean the wrong filter.
    return {0, 1, 2, 3, 4, 5, 6, 7, kDivider, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
}

QString TablePage::filterLabel(int value, const AppLocalizations &l10n)
{
    switch (value) {
    case 0:
        return l10n.filter_no_filter();
    case 1:
        return l10n.filter_open_registration();
    case 2:
        return l10n.filter_still_playing();
    case 3:
        return l10n.filter_only_closed();
    case 4:
        return l10n.filter_where_i_am_logged_in();
    case 5:
        return l10n.filter_where_i_am_not_logged_in();
    case 6:
        return l10n.filter_where_i_am_admin();
    case 7:
        return l10n.filter_where_i_am_not_admin();
    default:
        return typeLabel(value, l10n);
    }
}

void TablePage::initState()
{
    setLoading(true);
    // The answer does not depend on build having run: without a view showState returns early, and
    // build ends by showing whatever state there is by then.
    fetchTournaments();
}

void TablePage::build()
{
    // Built once: the search field, the list and its position stay through a
    // change of language.
    if (m_view)
        return;
    auto *scaffold = new zq::Scaffold;
    auto *appBar = new zq::AppBar;

    // The search box stands where the title would.
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("search_box"));
    box->setAttribute(Qt::WA_StyledBackground);
    zq::Theme::setLook(box, zq::Theme::Look::SearchBox);
    box->setFixedHeight(40);
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(4, 0, 4, 0);
    m_search = new zq::SearchField;
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPause(kSearchPauseMs);
    connect(m_search, &zq::SearchField::searchChanged, this, &TablePage::_onSearchChanged);
    boxLayout->addWidget(m_search);
    // The page is a search: it opens ready for typing.
    zq::focusWhenOpened(m_search);
    appBar->setTitleWidget(box);
    m_filterButton = appBar->addTrailingAction(
        QStringLiteral("filter_list"), QString(), [this] { showFilterMenu(); });
    m_filterButton->setObjectName(QStringLiteral("filter_button"));
    scaffold->setAppBar(appBar);

    m_listView = new QScrollArea;
    // The list takes the width of the viewport, so long names wrap instead of making the page
    // scroll sideways.
    m_listView->setWidgetResizable(true);
    m_listView->setFrameShape(QFrame::NoFrame);
    // From here on the page counts as built: build, retranslate and showState all test this
    // pointer.
    m_view = new zq::LoadStateView(m_listView);

    auto *list = new QWidget;
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(12, 12, 12, 12);
    listLayout->setSpacing(8);
    m_heading = new QLabel;
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setFont(zq::Theme::sized(zq::Theme::kHeadingPoints, QFont::Bold));
    listLayout->addWidget(m_heading);
    // The rows have a layout of their own, so clearRows can empty it without touching the heading,
    // the ring or the button.
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(8);
    listLayout->addLayout(m_rows);
    // The ring of the next page, while it loads.
    listLayout->addWidget(m_view->moreRing(), 0, Qt::AlignHCenter);
    m_moreButton = new QPushButton;
    m_moreButton->setObjectName(QStringLiteral("load_more"));
    connect(m_moreButton, &QPushButton::clicked, this, &TablePage::_loadMore);
    listLayout->addWidget(m_moreButton, 0, Qt::AlignHCenter);
    // Takes up the spare height, which keeps a short list at the top.
    listLayout->addStretch(1);
    m_listView->setWidget(list);

    scaffold->setBody(m_view);
    setBody(scaffold);
    // Sets the texts left out above and shows the current state for the first time.
    retranslate();
}

void TablePage::retranslate()
{
    if (!m_view)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_search->setPlaceholderText(l10n.search_tournaments_hint());
    m_moreButton->setText(l10n.load_more_button());
    m_filterButton->setAccessibleName(l10n.filter_tournaments_tooltip());
    // The rows carry texts of the language too.
    clearRows();
    // clearRows has set m_rowsShown to 0, so every loaded tournament gets a new row in the new
    // language when the list is shown.
    showState();
}

void TablePage::keyPressEvent(QKeyEvent *event)
{
    // Esc leaves the page without a choice, as the back arrow does.
    if (event->key() == Qt::Key_Escape) {
        // Pops only when the page is itself an entry of the navigator. Inside another entry, or
        // with no navigator, the key goes on to the base class.
        if (zq::Navigator *stack = navigator(); stack && stack->entryOf(this) == this) {
            event->accept();
            stack->popEntry(this);
            return;
        }
    }
    zq::Screen::keyPressEvent(event);
}

void TablePage::clearRows()
{
    if (!m_rows)
        return;
    // takeAt hands the item over, and deleting it does not delete its widget, so the two are
    // released separately. The row is hidden first because deleteLater waits for the event loop,
    // and the old row would stay visible until then.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    // Must fall to 0 together with the rows, as showState uses it as the index of the next row to
    // build.
    m_rowsShown = 0;
}

QWidget *TablePage::makeRow(const TournamentListItem &item)
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    const zq::Theme &theme = zq::Theme::light();
    // Copied so that the row does not depend on `item`, which lies in a vector that may move its
    // elements when another page is added.
    const std::optional<qint64> id = item.id;
    auto *row = new TournamentRow([this, id] {
        // A row whose id is no number cannot be chosen.
        if (id)
            _handleTournamentSelection(*id);
    });
    row->setObjectName(QStringLiteral("tournament_row"));
    // The whole name, while the label below shows it shortened.
    row->setAccessibleName(item.name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);

    auto *badge = new QLabel(item.idText);
    badge->setTextFormat(Qt::PlainText);
    badge->setAlignment(Qt::AlignCenter);
    // A circle 40 across at the usual text size that grows with its text.
    const int side = zq::Theme::besideText(40);
    // Only a minimum is set for the width, so a long id widens the badge instead of being cut off;
    // the height stays fixed.
    badge->setMinimumWidth(side);
    badge->setFixedHeight(side);
    zq::Theme::setLook(badge, zq::Theme::Look::CountBadge);
    layout->addWidget(badge, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new QLabel(_truncate(item.name));
    name->setObjectName(QStringLiteral("name"));
    // Plain text shows a name containing angle brackets as it is written, where a label could
    // otherwise take it for rich text.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    texts->addWidget(name);
    auto *type = new QLabel(typeLabel(item.tournamentType, l10n));
    type->setTextFormat(Qt::PlainText);
    type->setWordWrap(true);
    zq::Theme::setLook(type, zq::Theme::Look::SecondaryText);
    texts->addWidget(type);
    // One call of arg fills all three places in a single pass, so a percent sign with a digit
    // inside one of the texts is not replaced in turn. With 12 players and the limit "16" the line
    // ends in "12 / 16".
    auto *players = new QLabel(QStringLiteral("%1: %2 / %3")
                                   .arg(l10n.tournament_list_players_label(),
                                       QString::number(item.playerCount), item.maxPlayersText));
    players->setObjectName(QStringLiteral("players"));
    players->setTextFormat(Qt::PlainText);
    players->setWordWrap(true);
    zq::Theme::setLook(players, zq::Theme::Look::SecondaryText);
    texts->addWidget(players);
    // The texts take the spare width, which pushes the two marks to the far edge.
    layout->addLayout(texts, 1);

    QLabel *registration = item.registrationOpen
        ? glyph(QStringLiteral("lock_open"), theme.success, l10n.tooltip_registration_open())
        : glyph(QStringLiteral("lock"), theme.failure, l10n.tooltip_registration_closed());
    registration->setObjectName(QStringLiteral("registration"));
    layout->addWidget(registration, 0, Qt::AlignVCenter);
    QLabel *state = item.closed
        ? glyph(QStringLiteral("check_circle"), theme.mutedMark, l10n.tooltip_tournament_closed())
        : glyph(
            QStringLiteral("play_circle_filled"), theme.primary, l10n.tooltip_tournament_active());
    state->setObjectName(QStringLiteral("state"));
    layout->addWidget(state, 0, Qt::AlignVCenter);
    return row;
}

void TablePage::showState()
{
    if (!m_view)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // Tested before the error, because restartList leaves m_error as it was: a new search shows
    // its loading state and not the failure of the last one.
    if (m_loading && m_tournaments.empty()) {
        m_view->showLoading();
        return;
    }
    // An error takes the place of the whole list, even when earlier pages are loaded. It stays
    // until a later response is delivered.
    if (m_error) {
        m_view->showError(*m_error);
        return;
    }
    if (m_tournaments.empty()) {
        m_view->showEmpty(l10n.no_tournaments_for_filter());
        return;
    }

    m_heading->setText(l10n.tournaments_title(m_total));
    // More rows than tournaments means the list was replaced by a shorter one, so the rows are
    // built anew.
    if (m_rowsShown > m_tournaments.size())
        clearRows();
    // Builds only what is not on screen yet: with 50 rows shown and 100 tournaments loaded, it
    // makes the rows for indexes 50 to 99 and leaves the others alone.
    for (; m_rowsShown < m_tournaments.size(); ++m_rowsShown) {
        QWidget *row = makeRow(m_tournaments[m_rowsShown]);
        m_rows->addWidget(row);
        // Shown at once, with the rest of the list, not after the next pass
        // of the event loop.
        row->show();
    }
    // A further page loads under the rows shown.
    m_moreButton->setVisible(m_moreAvailable && !m_loading);
    if (m_loading)
        m_view->showLoadingMore();
    else
        m_view->showContent();
}

// Puts the page into the loading state but sends no request; the caller has to start
// fetchTournaments afterwards, or the page would stay loading. Setting m_loading also holds back
// _loadMore meanwhile.
void TablePage::restartList()
{
    m_tournaments.clear();
    clearRows();
    m_offset = 0;
    m_moreAvailable = true;
    m_loading = true;
}

// The search text is taken by value because the coroutine goes on after its caller has returned,
// when a reference might lead nowhere.
zq::ScreenTask TablePage::fetchTournaments(QString search)
{
    // Taken before the first wait, so the order of the tickets is the order of the calls and not
    // that of the answers.
    const zq::LatestTicket::Ticket ticket = m_requests.take();
    qCDebug(lcPicker) << "tournaments of filter" << m_filter << "from" << m_offset;
    try {
        const api::Response response
            = co_await api::getTournaments(m_filter, m_offset, kPageSize, search);
        // A newer search, filter or page asks for the list now.
        if (!m_requests.isLatest(ticket))
            co_return;
        if (response.delivered) {
            TournamentListPage page = TournamentListPage::decode(response.text);
            // An answer without a total leaves the last known one in the heading.
            if (page.total)
                m_total = *page.total;
            // A full page is taken as a sign that more may follow. If the list ends exactly with a
            // full page, one more request comes back empty and only then does the button go away.
            const bool full = page.items.size() >= size_t(kPageSize);
            // The first page replaces the list, and later ones are added to its end.
            if (m_offset == 0)
                m_tournaments.clear();
            for (TournamentListItem &item : page.items)
                m_tournaments.push_back(std::move(item));
            m_moreAvailable = full;
            m_error.reset();
        } else {
            // Telling the user of the error is a wait of its own, during which a new search may
            // begin; hence the second look at the ticket.
            co_await handleHttpError(response, this);
            if (!m_requests.isLatest(ticket))
                co_return;
            m_moreAvailable = false;
        }
        // An overtaken request has returned before this line, so it cannot end the loading state
        // of the newer one.
        m_loading = false;
    } catch (const std::exception &error) {
        // A request that throws and an answer that cannot be decoded both end here.
        qCDebug(lcPicker) << "the tournaments could not be read:" << error.what();
        if (!m_requests.isLatest(ticket))
            co_return;
        m_error = AppLocalizations::of(this).connection_error(describeError(error));
        m_loading = false;
    }
    // Reached after success and failure alike, but not by an overtaken request, which leaves the
    // screen to its successor.
    showState();
    markLoaded();
}

void TablePage::_onSearchChanged(const QString &text)
{
    // The signal may come when the page is no longer mounted, and then no request should start.
    if (!mounted())
        return;
    restartList();
    // As typed: spaces around a name are part of the search.
    m_searchText = text;
    // Shows the loading state at once, before the request is on its way.
    showState();
    fetchTournaments(text);
}

void TablePage::_applyFilter(int filter)
{
    m_filter = filter;
    restartList();
    // A new filter starts without a search. The kept text has to go as well as the field's, or
    // _loadMore would ask for the next page with the old search.
    m_searchText.clear();
    if (m_search)
        m_search->clear();
    showState();
    fetchTournaments();
}

void TablePage::_loadMore()
{
    // A second click while a page is loading would move the offset twice and leave out a page.
    if (!m_moreAvailable || m_loading)
        return;
    // More is offered only after a full page, so a whole page size is the right step.
    m_offset += kPageSize;
    m_loading = true;
    showState();
    fetchTournaments(m_searchText);
}

zq::ScreenTask TablePage::showFilterMenu()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    const QList<int> values = filterValues();
    QList<zq::MenuItem> items;
    for (int value : values) {
        if (value == kDivider) {
            items.append(zq::MenuItem{.text = QString(), .divider = true});
        } else {
            items.append(zq::MenuItem{.text = filterLabel(value, l10n)});
        }
    }
    const int chosen = co_await zq::showMenu(m_filterButton, items);
    // A position outside the list means no choice and changes nothing. Position 7 is filter 7,
    // position 8 the divider, and position 9 is value 20.
    if (chosen >= 0 && chosen < values.size() && values[chosen] != kDivider)
        _applyFilter(values[chosen]);
}

// The write is awaited before anything is reported, and the page is closed last because the steps
// before still use it.
zq::ScreenTask TablePage::_handleTournamentSelection(qint64 id)
{
    co_await zq::Preferences::instance().setInt(preference_keys::selected_tournament_id, id);
    tellIfNotKept(this, Change::Tournament, {preference_keys::selected_tournament_id});
    zq::showMessageBar(this, AppLocalizations::of(this).selected_tournament_id_message(id),
        zq::BarColour::Default, kSelectionMessageMs);
    zq::Navigator::closeEntryOf(this, true);
}

} // namespace zq::app
