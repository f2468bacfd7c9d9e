/*
 * Corrects the saved score of a match, either one handed to the constructor or one picked from a
 * list. A pick or openForMatch() starts _showEditDialog(), which fills m_typed from the match and
 * waits on the dialog. Save runs through onSavePressed() into _saveMatchResult(), which sends the
 * score, reloads the tournament on success and closes the dialog. That wakes _showEditDialog(),
 * and m_reopenAfterFailure, which must be set before the close, tells it whether to show the
 * dialog once more. The dialog's widgets are made again with its panel, so what must outlast them
 * lives in the page.
 */
#include "app/tournament-mgmt/edit_match_result_page.h"

#include <QtCore/QLoggingCategory>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/api/match_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/player_names.h"
#include "app/providers/tournament_detail.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "app/state/save_target.h"
#include "app/tournament-mgmt/editable_matches_model.h"
#include "app/widgets/score_field.h"
#include "app/widgets/score_pair_row.h"
#include "toolkit/services/clock.h"
#include "toolkit/services/json_body.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/row_list.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

Q_LOGGING_CATEGORY(lcEditMatchResult, "zq.app.edit_match_result")

using zq::json::Json;

namespace {

const QString kMissingName = QStringLiteral("...");

// The correction dialog's entry: a click beside it leaves it open, so a
// stray click throws no typed score away, but Esc cancels it as its Cancel
// button does.
class CorrectionRoute : public zq::DialogRoute
{
public:
    using zq::DialogRoute::DialogRoute;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Only a bare Esc is taken here; with a modifier held, it goes on to the base class like
        // the other keys.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            event->accept();
            zq::closeModalRoute(this);
            return;
        }
        zq::DialogRoute::keyPressEvent(event);
    }
};

const Json &valueOrNull(const Json *value)
{
    static const Json absent;
    return value ? *value : absent;
}

} // namespace

EditMatchResultPage::EditMatchResultPage(std::optional<MatchRecord> match, QWidget *parent)
    : zq::Screen(parent)
    , m_match(std::move(match))
{
    setObjectName(QStringLiteral("edit_match_result_page"));
}

EditMatchResultPage::~EditMatchResultPage() = default;

std::pair<QString, QString> EditMatchResultPage::teamsOf(
    const MatchRecord &match, const TournamentDetail &detail)
{
    // Without statistics the name table is built from null, and each player then falls back to
    // kMissingName instead of failing the dialog.
    const PlayerNames names
        = PlayerNames::fromStatistics(valueOrNull(detail.value(tournament_keys::statistics)));
    auto name = [&names](qint64 id) { return names.nameOr(id, kMissingName); };
    if (detail.isSingles())
        return {name(match.player1()), name(match.player2())};
    const QString plus = QStringLiteral(" + ");
    return {name(match.player1()) + plus + name(match.player2()),
        name(match.player3()) + plus + name(match.player4())};
}

void EditMatchResultPage::initState()
{
    // With a match the page starts as loading, and openForMatch() ends that through markLoaded().
    // Only the list mode watches the tournament state, since only it has rows to redraw.
    if (m_match) {
        setLoading(true);
        addPostFrameCallback([this] { openForMatch(); });
    } else if (TournamentProvider *state = AppState::tournamentOf(this)) {
        watch(state);
    }
}

void EditMatchResultPage::build()
{
    if (m_match) {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->addWidget(new zq::ProgressRing, 0, Qt::AlignCenter);
        setBody(body);
        return;
    }
    // A later build keeps the list, its model and its connections and only renders anew, so the
    // current row is not lost.
    if (m_listView) {
        renderList();
        return;
    }
    auto *scaffold = new zq::Scaffold;
    m_appBar = new zq::AppBar;
    scaffold->setAppBar(m_appBar);
    m_listModel = new EditableMatchesModel(this);
    auto *delegate = new EditableMatchDelegate(this);
    auto *list = new zq::RowList;
    list->setObjectName(QStringLiteral("editable_matches"));
    list->setFrameShape(QFrame::NoFrame);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setItemDelegate(delegate);
    list->setModel(m_listModel);
    // Both ways of opening a correction end here. The row is checked against the model as it is
    // now, because a reload may have shortened the list.
    const auto edit = [this, list](int row) {
        if (!m_listModel || row < 0 || row >= m_listModel->rowCount())
            return;
        // The focus comes back to it, however the correction was opened.
        list->setCurrentIndex(m_listModel->index(row, 0));
        _showEditDialog(m_listModel->match(row).record);
    };
    connect(delegate, &EditableMatchDelegate::editRequested, this, edit);
    // Enter on the current match, or a screen reader's action on a match,
    // corrects it, as a press on its pencil does.
    list->setOpen([edit](const QModelIndex &index) { edit(index.row()); });
    m_listView = new zq::LoadStateView(list);
    scaffold->setBody(m_listView);
    setBody(scaffold);
    renderList();
}

QString EditMatchResultPage::listMessage() const
{
    return m_listView ? m_listView->message() : QString();
}

// Chooses between ring, error, empty text and list, in that order of checks. Without a list view,
// as when the page was opened with a match, it does nothing, so retranslate() and refresh() can
// call it in both modes.
void EditMatchResultPage::renderList()
{
    if (!m_listView)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_appBar->setTitle(l10n.edit_match_results_tooltip());
    if (QWidget *list = m_listView->content())
        zq::nameForReaders(list, l10n.edit_match_results_tooltip());
    TournamentProvider *state = AppState::tournamentOf(this);
    const std::shared_ptr<Json> held = state ? state->tournament() : nullptr;
    // The ring shows only while there is nothing to list: a reload over a held tournament leaves
    // the rows in place.
    if (state && state->isLoading() && !held) {
        m_listView->showLoading();
        return;
    }
    // An error wins over a tournament that is still held, so old rows are not shown as if they
    // were current.
    if (const auto error = state ? state->errorMessage() : std::nullopt) {
        m_listView->showError(*error);
        return;
    }
    if (!held) {
        m_listView->showEmpty(l10n.no_tournament_data());
        return;
    }
    // The detail reads from the held JSON through a plain pointer; the shared pointer above keeps
    // that JSON alive until the function ends.
    const TournamentDetail detail(held.get());
    if (!editingAllowed(detail, zq::Clock::instance().nowMs())) {
        // The rows are dropped as well as covered, so listModel() offers no match that may not be
        // edited.
        m_listModel->setMatches({});
        m_listView->showEmpty(l10n.editing_not_allowed());
        return;
    }
    std::vector<EditableMatch> matches = readEditableMatches(detail);
    if (matches.empty()) {
        m_listModel->setMatches({});
        m_listView->showEmpty(l10n.no_played_matches_to_edit());
        return;
    }
    // The match the focus comes back to stays the current one (a
    // correction's reload lays the list anew).
    auto *list = qobject_cast<QListView *>(m_listView->content());
    const QModelIndex before = list ? list->currentIndex() : QModelIndex();
    // The number has to be read before setMatches(), whose reset makes the old index invalid. Rows
    // shift, numbers do not: if match 7 was current in row 0 and the reload puts match 8 above it,
    // the loop finds 7 in row 1 and selects it there. Zero means that no row was current.
    const qint64 current = before.isValid() ? m_listModel->match(before.row()).matchNumber : 0;
    m_listModel->setMatches(std::move(matches));
    for (int row = 0; list && current && row < m_listModel->rowCount(); ++row) {
        if (m_listModel->match(row).matchNumber == current) {
            list->setCurrentIndex(m_listModel->index(row, 0));
            break;
        }
    }
    m_listView->showContent();
}

zq::ScreenTask EditMatchResultPage::openForMatch()
{
    TournamentProvider *state = AppState::tournamentOf(this);
    // When no tournament is held, the selected one is read first, because the dialog needs its
    // names and its singles or doubles layout.
    if (state && !state->tournament()) {
        const qint64 stored = zq::Preferences::instance()
                                  .getInt(preference_keys::selected_tournament_id)
                                  .value_or(0);
        if (stored > 0)
            co_await state->reloadTournament(stored);
    }
    // Loading ends before the outcome is examined, so the failure path leaves it as well.
    markLoaded();
    if (!state || !state->tournament()) {
        // Without a detail there are no names and no layout to correct by.
        showError(this, AppLocalizations::of(this).no_tournament_data());
        if (zq::Navigator *navigator = zq::Navigator::of(this))
            navigator->popEntry(this);
        co_return;
    }
    _showEditDialog(*m_match);
}

// Builds one panel and points the page's widget members at it. A null `page` is allowed: the panel
// is then built without typed scores or problem text, and its Save does nothing. That is also why
// the texts come from the current localizations and not from the page.
QWidget *EditMatchResultPage::correctionDialog(QPointer<EditMatchResultPage> page,
    const QString &team1, const QString &team2, const QString &number, qint64 matchNumber)
{
    const AppLocalizations &l10n = *AppLocalizations::current();
    auto *dialog = new zq::AlertDialog;
    dialog->setTitle(l10n.edit_match_id_title(number));

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *teams = new QLabel(
        team1 + QLatin1Char(' ') + l10n.versus_abbreviation() + QLatin1Char(' ') + team2);
    teams->setObjectName(QStringLiteral("edit_match_teams"));
    teams->setTextFormat(Qt::PlainText);
    teams->setAlignment(Qt::AlignCenter);
    teams->setWordWrap(true);
    column->addWidget(teams);

    auto *row = new QHBoxLayout;
    // The fields are handed the page's m_typed, which lives on when this panel is replaced.
    const ScorePair scores = addScorePair(
        row, QStringLiteral("edit_match_score"), l10n, page ? page->m_typed : nullptr);
    ScoreField *score1 = scores.first;
    ScoreField *score2 = scores.second;
    column->addLayout(row);

    auto *problem = new QLabel;
    problem->setObjectName(QStringLiteral("edit_match_problem"));
    problem->setWordWrap(true);
    problem->setAlignment(Qt::AlignCenter);
    zq::Theme::setLook(problem, zq::Theme::Look::FailureText);
    column->addWidget(problem);
    dialog->setContent(content);

    dialog->addClosingAction(l10n.cancel_button())
        ->setObjectName(QStringLiteral("edit_match_cancel"));
    // The guarded pointer is tested on each press, as the page may be gone while the panel still
    // exists.
    QPushButton *save = dialog->addAction(l10n.save_button(), [page, matchNumber] {
        if (page)
            page->onSavePressed(matchNumber);
    });
    save->setObjectName(QStringLiteral("edit_match_save"));
    save->setDefault(true);
    auto *ring = zq::ProgressRing::small(zq::Theme::light().primary, save);
    ring->hide();

    // The members must move to the new widgets before setSaving() runs, because it works on m_save
    // and m_ring. Applying m_saving again lets a panel made during a save start with its button
    // disabled and the ring showing.
    if (page) {
        problem->setText(page->m_problemText);
        page->m_dialog = dialog;
        page->m_score1 = score1;
        page->m_score2 = score2;
        page->m_save = save;
        page->m_ring = ring;
        page->m_problem = problem;
        page->setSaving(page->m_saving);
    }
    problem->setVisible(!problem->text().isEmpty());
    return dialog;
}

zq::ModalRoute::Builder EditMatchResultPage::correctionDialogBuilder(
    QPointer<EditMatchResultPage> page, QString team1, QString team2, QString number,
    qint64 matchNumber)
{
    // The closure owns its strings, so it can be called again for another panel after the caller's
    // own strings are gone.
    return [page, team1 = std::move(team1), team2 = std::move(team2), number = std::move(number),
               matchNumber]() -> QWidget * {
        return correctionDialog(page, team1, team2, number, matchNumber);
    };
}

// Runs one correction from opening to final close, including the repeats after a failed save. An
// open dialog makes a second call return at once, since the typed scores and widget members serve
// only one dialog.
zq::ScreenTask EditMatchResultPage::_showEditDialog(MatchRecord match)
{
    TournamentProvider *state = AppState::tournamentOf(this);
    const std::shared_ptr<Json> held = state ? state->tournament() : nullptr;
    if (!held || m_dialog)
        co_return;
    const TournamentDetail detail(held.get());
    // Fixed once for all repeats of the dialog: onSavePressed() compares it with the selected
    // tournament to notice that the selection has moved on.
    m_shownTournamentId = detail.id();
    const auto [team1, team2] = teamsOf(match, detail);
    // The saved scores are copied in here, outside the loop below. Inside it, they would overwrite
    // the user's entries each time the dialog opens again.
    m_typed->first
        = zq::json::textForm(valueOrNull(zq::json::find(match.object(), match_keys::result_1)));
    m_typed->second
        = zq::json::textForm(valueOrNull(zq::json::find(match.object(), match_keys::result_2)));
    m_problemText.clear();
    const QString number
        = zq::json::textForm(valueOrNull(zq::json::find(match.object(), match_keys::match_number)));
    const qint64 matchNumber = match.matchNumber();
    QPointer<EditMatchResultPage> page = this;

    // Made by an ordinary function and named before the await (rules 1 and 2
    // in toolkit/ui/screen_task.h).
    const zq::ModalRoute::Builder builder
        = correctionDialogBuilder(page, team1, team2, number, matchNumber);
    // A save that fails closes the dialog, and it opens again with what the
    // user typed, so a correction is not lost to a failed request.
    bool reopen = false;
    do {
        // Cleared for each round, so that cancelling the reopened dialog ends the loop instead of
        // repeating an old failure.
        m_reopenAfterFailure = false;
        co_await zq::pushModalRoute(this, new CorrectionRoute(builder, false));
        // Cleared at once and not left to the panel's destruction, because a set m_dialog blocks
        // the next correction.
        m_dialog = nullptr;
        // The state is looked up afresh, as it may have changed during the wait. With no
        // tournament held any more, the dialog stays closed even after a failure.
        TournamentProvider *current = AppState::tournamentOf(this);
        reopen = m_reopenAfterFailure && current && current->tournament();
    } while (reopen);

    // A page opened for one match has nothing to show without its dialog and leaves; the list mode
    // stays.
    if (m_match) {
        if (zq::Navigator *navigator = zq::Navigator::of(this))
            navigator->popEntry(this);
    }
}

void EditMatchResultPage::setSaving(bool saving)
{
    // The flag is kept even when there is no button, because it also guards against a second save
    // and is applied to the next panel.
    m_saving = saving;
    if (!m_save)
        return;
    m_save->setEnabled(!saving);
    m_save->setText(saving ? QString() : AppLocalizations::of(this).save_button());
    if (m_ring) {
        // The ring is a child of the button without a layout, so it is centred by hand each time:
        // a button 80 wide with a ring 20 wide puts it at x = 30.
        m_ring->move(
            (m_save->width() - m_ring->width()) / 2, (m_save->height() - m_ring->height()) / 2);
        m_ring->setVisible(saving);
    }
}

void EditMatchResultPage::closeDialog()
{
    if (m_dialog)
        zq::closeModalRoute(m_dialog);
}

void EditMatchResultPage::onSavePressed(qint64 matchNumber)
{
    if (m_saving || !m_score1 || !m_score2)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // Both fields are validated before either result is tested. Joined with &&, a bad first score
    // would leave the second one unchecked.
    const bool first = m_score1->validate();
    const bool second = m_score2->validate();
    if (!first || !second) {
        showError(this, l10n.please_enter_valid_scores());
        if (m_dialog)
            m_dialog->updateGeometry();
        return;
    }
    // The save goes to the tournament the dialog was opened over, and only
    // while it is still the selected one.
    const std::optional<qint64> stored
        = zq::Preferences::instance().getInt(preference_keys::selected_tournament_id);
    // Two cases stop the save and leave the dialog open with a reason in it. If it was opened over
    // tournament 12 and 15 is selected now, nothing is sent, 15 is reloaded, and the problem line
    // says that the selection changed.
    QString problem;
    if (!stored || *stored < 1) {
        problem = l10n.no_tournament_selected_error();
    } else if (*stored != m_shownTournamentId) {
        qCDebug(lcEditMatchResult) << "the dialog shows tournament" << m_shownTournamentId << "but"
                                   << *stored << "is selected: nothing is saved";
        problem = l10n.selected_tournament_changed();
        startReload(this, *stored);
    }
    if (!problem.isEmpty()) {
        // Stored in the page as well as in the label, so a panel built later shows the same
        // reason.
        m_problemText = problem;
        if (m_problem) {
            m_problem->setText(problem);
            m_problem->show();
        }
        if (m_dialog)
            m_dialog->updateGeometry();
        return;
    }
    // Both dereferences rely on the validation above having passed.
    _saveMatchResult(matchNumber, *m_score1->score(), *m_score2->score());
}

zq::ScreenTask EditMatchResultPage::_saveMatchResult(
    qint64 matchNumber, qint64 result1, qint64 result2)
{
    // This method is public and can be called without onSavePressed(), so it checks for a running
    // save and a usable tournament id itself.
    if (m_saving)
        co_return;
    // A local copy keeps the request and the reload on the same tournament, even if the member
    // changes during a wait.
    const qint64 target = m_shownTournamentId;
    if (target < 1)
        co_return;
    // The end of the scope frees the button and closes the dialog. It comes after the reload and
    // after m_reopenAfterFailure is set, which is the order _showEditDialog() depends on when it
    // resumes.
    zq::BusyScope saving(this, [this](bool on) {
        setSaving(on);
        // Whatever the outcome: the message bar tells it.
        if (!on)
            closeDialog();
    });

    // The list shows what the site holds before the same change can go again.
    QCoro::Task<api::Response> sending
        = api::postChangeMatchResult(target, matchNumber, result1, result2);
    ActionFailure failure{[this](const std::exception &error) {
                              return AppLocalizations::of(this).an_error_occurred(
                                  describeError(error));
                          },
        [this](const QString &text) {
            // The flag only asks for the reopening; the dialog itself closes when the scope above
            // ends.
            m_reopenAfterFailure = true;
            showError(this, text);
        }};
    const ActionOutcome outcome
        = co_await sendAction(this, target, std::move(sending), std::move(failure));
    // An accepted change is followed by a reload. A reply that refuses it without counting as
    // failed asks for the dialog again, unless the session has expired. In the remaining cases the
    // flag stays as the failure handler left it.
    if (outcome.taken) {
        if (TournamentProvider *state = AppState::tournamentOf(this))
            co_await state->reloadTournament(target);
    } else if (outcome.reply && !outcome.failed && !isSessionExpired(*outcome.reply)) {
        // An expired session has signed out: there is nothing to retry.
        m_reopenAfterFailure = true;
    }
}

} // namespace zq::app
