/*
 * Shows a form for a first name, a last name and an email, and makes a new player of it in two
 * requests. build lays the form out once and retranslate labels it. A submission runs
 * _createPlayer, which registers the user, takes the new id from the reply through
 * registeredUserId and adds that id to the selected tournament. The order is fixed, as the second
 * request needs the id from the first. Only when both have gone through does it reload the
 * tournament and close the page.
 */
#include "app/player-mgmt/create_player.h"

#include "app/api/account_routes.h"
#include "app/api/player_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/tournament_provider.h"
#include "app/providers/user_record.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "app/state/save_target.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/scaffold.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcCreatePlayer, "zq.app.create_player")

// The id of the user a registration reply names; none when the reply names
// no user that can be added (a reply that is no object, no `user`, an `ID`
// that is missing, no integer, or not above 0).
std::optional<qint64> registeredUserId(const zq::HttpResponse &response)
{
    // A ReadError from any step in here is logged and becomes nullopt, so the caller has one case
    // to handle for a reply without a usable user. Other exceptions pass through.
    try {
        const zq::json::Json reply = readReply(response).object();
        const zq::json::Json *user = zq::json::find(reply, "user");
        if (!user || !user->is_object())
            return std::nullopt;
        const UserRecord record = UserRecord::read(*user);
        // Id 0 stands for every player in the candidate lists, so an id that is not above 0 counts
        // as none.
        if (record.id && *record.id > 0)
            return record.id;
    } catch (const zq::json::ReadError &error) {
        qCDebug(lcCreatePlayer) << "the registration reply is unreadable:" << error.what();
    }
    return std::nullopt;
}

} // namespace

CreatePlayerPage::CreatePlayerPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("create_player_page"));
}

void CreatePlayerPage::build()
{
    // Built once: what the user typed stays through a change of language.
    if (m_form)
        return;
    auto *scaffold = new zq::Scaffold;
    m_appBar = new zq::AppBar;
    scaffold->setAppBar(m_appBar);

    auto *column = new QWidget;
    column->setMaximumWidth(600);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    m_form = new zq::Form(column);
    m_firstName = new zq::FormField;
    m_firstName->setObjectName(QStringLiteral("first_name"));
    m_lastName = new zq::FormField;
    m_lastName->setObjectName(QStringLiteral("last_name"));
    m_email = new zq::FormField;
    m_email->setObjectName(QStringLiteral("email"));
    // The layout gives a field its place and the form takes it into the submission, so a new field
    // has to be added to both.
    for (zq::FormField *field : {m_firstName.data(), m_lastName.data(), m_email.data()}) {
        layout->addWidget(field);
        m_form->addField(field);
    }
    layout->addSpacing(8);
    // Made without a label; retranslate sets it, as it does for the fields.
    m_create = new zq::BusyButton(QString());
    m_create->setObjectName(QStringLiteral("create_player_button"));
    layout->addWidget(m_create);
    layout->addStretch(1);
    // The button is handed to the form and not connected to _createPlayer directly, so a
    // submission passes through the form first.
    m_form->setSubmitButton(m_create);
    m_form->setSubmitHandler([this] { _createPlayer(); });

    // The form fills the width up to 600 logical pixels, centred beyond.
    auto *holder = new QWidget;
    auto *centre = new QHBoxLayout(holder);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addStretch(1);
    // The column gets 100 of 102 parts of the width, about 490 of 500 pixels. At 1000 it stops at
    // its maximum of 600 and the two stretches share the other 400.
    centre->addWidget(column, 100);
    centre->addStretch(1);
    auto *scroll = new QScrollArea;
    // Lets the holder follow the width of the scroll area, without which the column could not be
    // centred in it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(holder);
    scaffold->setBody(scroll);
    setBody(scaffold);
    retranslate();
}

void CreatePlayerPage::retranslate()
{
    // Before build there is nothing to label, and build calls this itself once there is.
    if (!m_form)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    m_appBar->setTitle(l10n.create_new_player_title());
    m_firstName->setLabel(l10n.first_name_label());
    m_lastName->setLabel(l10n.last_name_label());
    m_email->setLabel(l10n.email_label());
    m_create->setLabel(l10n.create_player_button());
}

zq::ScreenTask CreatePlayerPage::_createPlayer()
{
    // One creation at a time: the button is busy from the registration to the
    // end of the joining.
    zq::BusyScope busy(m_create);

    // The fields are read before the first co_await, so the request carries what they held at the
    // press, without outer spaces: " Ann " is sent as "Ann".
    const QString name = m_firstName->text().trimmed();
    const QString surname = m_lastName->text().trimmed();
    const QString email = m_email->text().trimmed();
    // Declared outside the try block because the reply is still needed after it.
    api::Response registered;
    try {
        registered = co_await api::postRegisterPlayer(name, surname, email);
    } catch (const std::exception &error) {
        // An exception means the request gave no reply to look at; a reply that was not delivered
        // is handled below, outside the catch block, where co_await is allowed.
        qCDebug(lcCreatePlayer) << "the registration failed:" << error.what();
        zq::showMessageBar(this,
            actionFailureText(this,
                AppLocalizations::of(this).network_error_registration(describeError(error)),
                error));
        co_return;
    }
    // Any 2xx that names the new user is a registration (a 201 Created too).
    if (!registered.delivered) {
        co_await handleHttpError(registered, this);
        co_return;
    }
    const std::optional<qint64> userId = registeredUserId(registered);
    // Without an id there is nobody to add to the tournament, so a delivered reply can still end
    // here with a message.
    if (!userId) {
        zq::showMessageBar(
            this, AppLocalizations::of(this).error_google_login_user_creation_failed());
        co_return;
    }

    // Read once, so the request, its handling and the reload all concern the same tournament even
    // if the selection changes meanwhile. With none stored it is 0.
    const qint64 tournamentId
        = zq::Preferences::instance().getInt(preference_keys::selected_tournament_id).value_or(0);
    QCoro::Task<api::Response> sending = api::postAddPlayer(tournamentId, *userId);
    // Only the message is given: this page has no list to fetch again, unlike the pages that use
    // postForRow.
    ActionFailure failure{[this](const std::exception &error) {
        return AppLocalizations::of(this).network_error_joining(describeError(error));
    }};
    const ActionOutcome outcome
        = co_await sendAction(this, tournamentId, std::move(sending), std::move(failure));
    // The registration is already done at this point and is not taken back when the joining fails.
    if (!outcome.taken)
        co_return;
    // Without an app state only the reload is skipped; the page still closes.
    if (AppState *state = AppState::of(this))
        state->tournament().reloadTournament(tournamentId);
    // Comes last because the steps above still use this page.
    zq::Navigator::closeEntryOf(this, true);
}

} // namespace zq::app
