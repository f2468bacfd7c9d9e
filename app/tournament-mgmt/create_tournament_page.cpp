#include "app/tournament-mgmt/create_tournament_page.h"

#include "app/api/tournament_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/navigation/first_screens.h"
#include "app/providers/tournament_data_service.h"
#include "app/providers/tournament_provider.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/unkept_changes.h"
#include "app/state/app_state.h"
#include "app/state/save_target.h"
#include "toolkit/services/json_body.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/card.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <functional>

namespace zq::app {

namespace {

constexpr int kSpacing = 16;
constexpr int kIconPx = 56;
// A card is this much wider than it is high.
constexpr qreal kCardAspect = 1.1;

// One offered type: its icon above its name; a tap (or Enter, or the space
// bar, or a screen reader's press) chooses it.
class TypeCard : public zq::Card
{
public:
    TypeCard(const QString &iconName, const QString &label, std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setMinimumSize(120, 110);
        // The content has a layout of its own on a child that fills the card:
        // a layout on the card itself would give the card the content's
        // height, while the card's height follows its width.
        m_content = new QWidget(this);
        auto *column = new QVBoxLayout(m_content);
        column->setContentsMargins(12, 12, 12, 12);
        column->addStretch(1);
        auto *icon = new QLabel;
        icon->setObjectName(QStringLiteral("type_icon"));
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(zq::MaterialIcons::instance().pixmap(
            iconName, kIconPx, zq::Theme::light().primary, devicePixelRatioF()));
        column->addWidget(icon);
        m_label = new QLabel(label);
        m_label->setObjectName(QStringLiteral("type_label"));
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setWordWrap(true);
        m_label->setTextFormat(Qt::PlainText);
        QFont bold = m_label->font();
        bold.setBold(true);
        m_label->setFont(bold);
        column->addWidget(m_label);
        column->addStretch(1);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        // To a screen reader, a button named by its type that a press chooses.
        setAccessibleName(label);
        setOnPressed([this] { tap(); });
    }

    QString label() const { return m_label->text(); }
    bool hasHeightForWidth() const override { return true; }
    // Higher where larger text takes more lines than the card's shape leaves.
    int heightForWidth(int width) const override
    {
        return std::max(qRound(width / kCardAspect), m_content->heightForWidth(width));
    }
    QSize sizeHint() const override { return QSize(165, 150); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        zq::Card::resizeEvent(event);
        m_content->setGeometry(rect());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            tap();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space) {
            tap();
            return;
        }
        zq::Card::keyPressEvent(event);
    }

private:
    void tap()
    {
        if (isEnabled() && m_onTap)
            m_onTap();
    }

    QWidget *m_content;
    QLabel *m_label;
    std::function<void()> m_onTap;
};

} // namespace

CreateTournamentPage::CreateTournamentPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("create_tournament_page"));
}

QString CreateTournamentPage::iconName(qint64 typeId)
{
    switch (typeId) {
    case 20:
    case 21:
        return QStringLiteral("sports_tennis");
    case 22:
    case 23:
        return QStringLiteral("sports_esports");
    case 24:
    case 25:
        return QStringLiteral("grid_on");
    case 26:
        return QStringLiteral("sports_volleyball");
    case 27:
        return QStringLiteral("crop_square");
    case 28:
    case 29:
        return QStringLiteral("shuffle");
    default:
        return QStringLiteral("sports");
    }
}

QString CreateTournamentPage::typeLabel(qint64 typeId) const
{
    if (m_catalogue) {
        if (const auto label = m_catalogue->label(typeId))
            return *label;
    }
    return AppLocalizations::of(this).unknown_type_label();
}

QWidget *CreateTournamentPage::cardOf(qint64 typeId) const
{
    return m_grid ? m_grid->findChild<QWidget *>(QStringLiteral("type_%1").arg(typeId)) : nullptr;
}

void CreateTournamentPage::initState()
{
    setLoading(true);
}

void CreateTournamentPage::build()
{
    // Built once: a change of language sets the texts again and keeps the grid.
    if (m_loadState)
        return;
    auto *scaffold = new zq::Scaffold;
    m_appBar = new zq::AppBar;
    m_appBar->setObjectName(QStringLiteral("create_tournament_app_bar"));
    scaffold->setAppBar(m_appBar);

    m_grid = new QWidget;
    m_grid->setObjectName(QStringLiteral("type_grid"));
    m_gridLayout = new QGridLayout(m_grid);
    m_gridLayout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    m_gridLayout->setSpacing(kSpacing);
    m_gridLayout->setAlignment(Qt::AlignTop);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_grid);

    // While a creation runs a dark layer covers the grid and takes its taps.
    m_overlay = new QWidget;
    m_overlay->setObjectName(QStringLiteral("busy_overlay"));
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    zq::Theme::setLook(m_overlay, zq::Theme::Look::BusyOverlay);
    auto *overlayLayout = new QVBoxLayout(m_overlay);
    overlayLayout->addWidget(
        new zq::ProgressRing(40, 4, zq::Theme::light().onPrimary), 0, Qt::AlignCenter);
    m_overlay->hide();

    auto *content = new QWidget;
    auto *layers = new QGridLayout(content);
    layers->setContentsMargins(0, 0, 0, 0);
    layers->addWidget(scroll, 0, 0);
    layers->addWidget(m_overlay, 0, 0);

    m_loadState = new zq::LoadStateView(content);
    scaffold->setBody(m_loadState);
    setBody(scaffold);
    retranslate();
    if (!m_loadStarted) {
        m_loadStarted = true;
        loadTypes();
    }
}

void CreateTournamentPage::retranslate()
{
    if (!m_loadState)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_appBar->setTitle(
        m_catalogue ? l10n.create_a_new_tournament_title() : l10n.create_tournament_page_title());
    // The cards' names that come from the catalogue stay; the unknown ones
    // follow the language.
    if (m_catalogue)
        fillGrid();
}

void CreateTournamentPage::fillGrid()
{
    while (QLayoutItem *item = m_gridLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<qint64> offered = m_catalogue->offeredTypes();
    for (int i = 0; i < offered.size(); ++i) {
        const qint64 typeId = offered[i];
        auto *card = new TypeCard(iconName(typeId), typeLabel(typeId), [this, typeId] {
            if (!m_busy)
                confirmCreate(typeId);
        });
        card->setObjectName(QStringLiteral("type_%1").arg(typeId));
        m_gridLayout->addWidget(card, i / 2, i % 2);
    }
    // The room below the cards goes to a spacer: a card's height follows its
    // width alone, whatever the window's height.
    m_gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
        int((offered.size() + 1) / 2), 0, 1, 2);
    m_gridLayout->setColumnStretch(0, 1);
    m_gridLayout->setColumnStretch(1, 1);
}

void CreateTournamentPage::setBusy(bool busy)
{
    m_busy = busy;
    if (!m_overlay)
        return;
    m_overlay->setVisible(busy);
    m_overlay->raise();
    m_grid->setEnabled(!busy);
}

zq::ScreenTask CreateTournamentPage::loadTypes()
{
    m_loadState->showLoading();
    QString reason;
    try {
        // The catalogue is the detail of id 0, from the cache while the
        // server's stamp is not newer.
        const zq::json::Json detail
            = co_await TournamentDataService::instance().getTournamentDetail(0);
        m_catalogue = TypeCatalogue::read(detail);
        const AppLocalizations &l10n = AppLocalizations::of(this);
        m_appBar->setTitle(l10n.create_a_new_tournament_title());
        fillGrid();
        // No offered type is an empty grid under the title, not an error.
        m_loadState->showContent();
        co_return;
    } catch (const TournamentDataError &error) {
        // The service's own failures read as the tournament state shows them.
        reason = QStringLiteral("Exception: ") + error.message();
    } catch (const std::exception &error) {
        reason = describeError(error);
    }
    const AppLocalizations &l10n = AppLocalizations::of(this);
    const QString text = l10n.error_loading_tournament_types(reason);
    showError(this, text);
    m_loadState->showError(
        text, [this] { loadTypes(); }, l10n.reload_button());
}

namespace {

// Has the bar say `success` again once what is queued now has run. Made
// outside the coroutine below: a lambda that holds a counted value is never
// made inside one.
void appearAgainSoon(QPointer<zq::MessageBarHost> bars, const QString &success)
{
    if (!bars)
        return;
    QTimer::singleShot(0, bars, [bars, success] {
        if (bars)
            bars->appearAgain(success);
    });
}

// The success bar of a creation shows before the new main page does, and
// that page, as it shows and as it takes the new tournament, tells a screen
// reader so much at once that it drops the bar unheard. So the bar appears
// again once the tournament has loaded and what that set off has run.
QCoro::Task<void> reloadAndAppearAgain(
    TournamentProvider *state, qint64 id, QPointer<zq::MessageBarHost> bars, QString success)
{
    co_await state->reloadTournament(id);
    appearAgainSoon(bars, success);
}

} // namespace

void CreateTournamentPage::confirmCreate(qint64 typeId)
{
    const QPointer<CreateTournamentPage> page(this);
    // A tap outside, Esc or the cancel button close it with nothing done; only
    // the create button starts the creation, which the dialog does not await.
    zq::showDialog(this, [page, typeId]() -> QWidget * {
        if (!page)
            return nullptr;
        const AppLocalizations &l10n = AppLocalizations::of(page);
        auto *dialog = new zq::AlertDialog;
        dialog->setObjectName(QStringLiteral("confirm_create_tournament_dialog"));
        dialog->setTitle(l10n.confirm_create_tournament_dialog_title());
        auto *text
            = new QLabel(l10n.confirm_create_tournament_dialog_content(page->typeLabel(typeId)));
        text->setWordWrap(true);
        text->setTextFormat(Qt::PlainText);
        dialog->setContent(text);
        dialog->addClosingAction(l10n.cancel_button())->setObjectName(QStringLiteral("cancel"));
        QPushButton *create = dialog->addAction(l10n.create_button_label(), [page, dialog, typeId] {
            zq::closeModalRoute(dialog);
            if (page)
                page->createTournament(typeId);
        });
        create->setObjectName(QStringLiteral("create"));
        create->setDefault(true);
        return dialog;
    });
}

zq::ScreenTask CreateTournamentPage::createTournament(qint64 typeId)
{
    // One creation at a time: the cards take no tap while one runs.
    if (m_busy)
        co_return;
    zq::BusyScope busy(this, [this](bool on) { setBusy(on); });
    // Nothing is selected, so no tournament is reloaded when the outcome is
    // not known; the organiser's tournaments are, below.
    QCoro::Task<api::Response> sending = api::postAddTournament(typeId);
    ActionFailure failure{{}, [this](const QString &text) { showError(this, text); }};
    // The site says it created the tournament, so its success shows; a reply
    // that does not name it then selects nothing and says so.
    std::optional<qint64> tournamentId;
    ReplyReading read = [&tournamentId](const api::Response &reply) {
        tournamentId = ApiReply::decode(reply.text).tournamentId();
        if (!tournamentId)
            throw zq::json::ReadError("the reply names no new tournament");
    };
    const ActionOutcome outcome = co_await sendAction(
        this, std::nullopt, std::move(sending), std::move(failure), std::move(read));
    if (outcome.taken) {
        // The bar that handleApiResponse has just shown.
        zq::MessageBarHost *bars = zq::MessageBarHost::of(this);
        const QString success = bars ? bars->currentText() : QString();
        co_await zq::Preferences::instance().setInt(
            preference_keys::selected_tournament_id, *tournamentId);
        tellIfNotKept(this, Change::Tournament, {preference_keys::selected_tournament_id});
        if (TournamentProvider *state = AppState::tournamentOf(this)) {
            // The task runs on by itself when its handle goes.
            auto reload = reloadAndAppearAgain(state, *tournamentId, bars, success);
            Q_UNUSED(reload);
        }
        if (zq::Navigator *stack = navigator())
            stack->pushAndRemoveUntilEmpty(createMainScreen(false));
        co_return;
    }
    if (!outcome.unknown)
        co_return;
    // Whether the site created the tournament is not known: the organiser's
    // tournaments show what it holds, with nothing selected, before a type
    // can be pressed again. A tournament chosen there opens as a new one does.
    zq::Navigator *stack = navigator();
    if (!stack)
        co_return;
    const QVariant chosen = co_await stack->push(createOrganisedTournamentsScreen());
    if (!chosen.toBool())
        co_return;
    const qint64 selected
        = zq::Preferences::instance().getInt(preference_keys::selected_tournament_id).value_or(0);
    if (AppState *state = AppState::of(this))
        state->tournament().reloadTournament(selected);
    if (zq::Navigator *again = navigator())
        again->pushAndRemoveUntilEmpty(createMainScreen(false));
}

} // namespace zq::app
