/*
 * Loads the candidates of the selected tournament, filters them by the search text and posts the
 * one whose row is pressed. The full list is kept beside the shown one, so that a new search needs
 * no request. Loading, searching and adding all end by drawing from the shown list, which must
 * therefore be brought up to date before the rows are drawn.
 */
#include "app/tournament-mgmt/add_admin_page.h"

#include "app/api/player_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/player-mgmt/candidate_search_body.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/theme.h"

#include <QLoggingCategory>

#include <exception>

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcAddAdmin, "zq.app.add_admin")

} // namespace

AddAdminPage::AddAdminPage(QWidget *parent)
    : CandidateSearchPage(
        QStringLiteral("admin_panel_settings"), zq::Theme::light().primary, true, parent)
{
    setObjectName(QStringLiteral("add_admin_page"));
}

void AddAdminPage::initState()
{
    setLoading(true);
    _loadCandidates();
}

AddAdminPage::Texts AddAdminPage::texts(const AppLocalizations &l10n) const
{
    return {.title = l10n.add_organizer_title(),
        .done = l10n.done_button(),
        .searchHint = l10n.search_user_label()};
}

std::vector<CandidateListView::Row> AddAdminPage::rows(const AppLocalizations &l10n) const
{
    std::vector<CandidateListView::Row> rows;
    rows.reserve(m_shownCandidates.size());
    for (const CandidateEntry &entry : m_shownCandidates)
        rows.push_back({entry.id, entry.displayName.value_or(l10n.unknown_player())});
    return rows;
}

zq::ScreenTask AddAdminPage::_loadCandidates()
{
    // addAdmin posts with this same id, so a later change of the selection does not send a
    // candidate of one tournament to another.
    m_tournamentId
        = zq::Preferences::instance().getInt(preference_keys::selected_tournament_id).value_or(0);
    try {
        const api::Response response = co_await api::getAdminCandidates(m_tournamentId);
        if (response.delivered) {
            AdminCandidatesReply reply = AdminCandidatesReply::decode(response.text);
            if (!reply.success) {
                zq::showMessageBar(this,
                    reply.message.value_or(AppLocalizations::of(this).operation_failed_message()));
                // A refusal by the site closes the page, so the steps that end the loading are
                // passed over; a failed request or an unreadable reply leaves it open and does
                // reach them.
                zq::Navigator::closeEntryOf(this);
                co_return;
            }
            m_allCandidates = std::move(reply.candidates);
            applySearch();
        } else {
            co_await handleHttpError(response, this);
        }
    } catch (const std::exception &error) {
        qCDebug(lcAddAdmin) << "the candidates could not be read:" << error.what();
        zq::showMessageBar(this, AppLocalizations::of(this).error_prefix() + describeError(error));
    }
    m_loading = false;
    showState();
    markLoaded();
}

void AddAdminPage::filterCandidates(const QString &text)
{
    m_searchText = text;
    applySearch();
    // While a load runs, the text is stored but no rows are drawn; the load filters by it when its
    // candidates arrive.
    if (!m_loading)
        showRows();
}

void AddAdminPage::applySearch()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_shownCandidates
        = matchingEntries(m_allCandidates, m_searchText, [&l10n](const CandidateEntry &entry) {
              // A candidate without a name is matched by the same text its row shows, so the user
              // can search for what they read.
              return entry.displayName.value_or(l10n.unknown_player());
          });
}

zq::ScreenTask AddAdminPage::addAdmin(qint64 id)
{
    return postForRow(
        QStringLiteral("/zenqua/v1/tournament-add-admin"), "player_id", m_tournamentId, id,
        &AppLocalizations::request_failed_message,
        [this, id] {
            // Both lists lose the entry: left in the full one, it would come back at the next
            // search.
            dropEntry(id, m_allCandidates, m_shownCandidates);
            showRows();
        },
        [this] {
            m_loading = true;
            showState();
            _loadCandidates();
        });
}

} // namespace zq::app
