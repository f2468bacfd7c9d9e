/*
 * Signs a user in and sends requests to reset a forgotten password. The form's submit handler
 * starts loginPlayer, which posts the two fields, reads the reply, has _handleLoginResponse store
 * the tokens and the user, clears the tournament and then replaces this page with the main one. A
 * refusal or an exception ends in the status label and leaves the page open. The reset dialog
 * keeps its address in the page and closes before its request is sent, so that answer appears in a
 * message bar over the page.
 */
#include "app/tournament-view/login_page.h"

#include "app/api/account_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/player-mgmt/account_form.h"
#include "app/providers/tournament_provider.h"
#include "app/providers/user_record.h"
#include "app/services/ad_service.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "toolkit/services/json_body.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/reading_label.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcLogin, "zq.app.login")

} // namespace

LoginPage::LoginPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("login_page"));
}

// Empty until build has made the label.
QString LoginPage::statusText() const
{
    return m_status ? m_status->text() : QString();
}

void LoginPage::build()
{
    // Built once: the fields keep what was typed through a change of language.
    if (m_form)
        return;
    auto *scaffold = new zq::Scaffold;
    auto *appBar = new zq::AppBar;
    appBar->setObjectName(QStringLiteral("login_app_bar"));
    scaffold->setAppBar(appBar);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    const AccountFields fields = addAccountFields(column);
    m_email = fields.email;
    m_password = fields.password;

    m_forgot = new QPushButton;
    m_forgot->setObjectName(QStringLiteral("forgot_password"));
    m_forgot->setFlat(true);
    connect(m_forgot, &QPushButton::clicked, this, &LoginPage::showForgotPasswordDialog);
    column->addWidget(m_forgot, 0, Qt::AlignTrailing);

    column->addSpacing(8);
    m_logIn = new zq::BusyButton(QString());
    m_logIn->setObjectName(QStringLiteral("log_in"));
    column->addWidget(m_logIn);
    column->addSpacing(8);
    // A refusal is spoken as it appears.
    m_status = new zq::SpokenLabel;
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignCenter);
    zq::Theme::setLook(m_status, zq::Theme::Look::FailureText);
    m_status->hide();
    column->addWidget(m_status);
    column->addStretch(1);

    // Enter in a field submits, Esc leaves the page.
    m_form = new zq::Form(content);
    m_form->addField(m_email);
    m_form->addField(m_password);
    m_form->setSubmitButton(m_logIn);
    // The button has no click handler of its own here: it and Enter both reach loginPlayer through
    // the form.
    m_form->setSubmitHandler([this] { loginPlayer(); });

    scaffold->setBody(zq::centredFormBody(content));
    setBody(scaffold);
    // The widgets were made without texts; this gives them their first ones. It has to follow the
    // creation of m_form, without which retranslate returns at once.
    retranslate();
}

void LoginPage::retranslate()
{
    // The form is created after the widgets named below, so once it is set they can be used
    // without further tests.
    if (!m_form)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    if (auto *appBar = findChild<zq::AppBar *>(QStringLiteral("login_app_bar")))
        appBar->setTitle(l10n.player_login_title());
    m_email->setLabel(l10n.email_label());
    m_password->setLabel(l10n.password_label());
    m_forgot->setText(l10n.forgot_password_button());
    m_logIn->setLabel(l10n.log_in_button());
}

// Empty text also hides the label, so no blank line is left under the button.
void LoginPage::setStatus(const QString &text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

zq::ScreenTask LoginPage::loginPlayer()
{
    // Lives in the coroutine's frame, so it lasts through the waits below and ends on each way
    // out, an early return or an exception included.
    zq::BusyScope busy(m_logIn);
    setStatus(QString());
    // Both exactly as typed: a password may begin or end with a space.
    const QString email = m_email->text();
    // Both are copied before the first wait, so typing during the request does not change what is
    // sent.
    const QString password = m_password->text();
    try {
        // The sign-in carries no token: it is what fetches one.
        const api::Response response = co_await api::postLogin(email, password);
        // Kept for storeTokens, which files the tokens together with the address that answered.
        const QUrl url = response.url;
        // Read whole, whatever the status, before anything is stored.
        const LoginReply reply = LoginReply::read(readReply(response).object());
        const AppLocalizations &l10n = AppLocalizations::of(this);
        // Success needs both a delivered response and a reply that says so. A refusal without a
        // message of its own gets the general text, and nothing has been stored by then.
        if (!response.delivered || !reply.success) {
            setStatus(l10n.error_prefix() + reply.message.value_or(l10n.failed_to_log_in()));
            co_return;
        }
        // Waited for before the page is replaced, so the main page starts with the sign-in stored.
        // If storing throws, the handler below reports it and the user stays here.
        const bool showGeneralHelp = co_await _handleLoginResponse(url, reply);
        Session::instance().tellIfSignInNotKept(this);
        // No tournament of a previous user stays on screen.
        if (AppState *state = AppState::of(this))
            state->tournament().reset();
        replaceWithMainPage(this, showGeneralHelp);
    } catch (const std::exception &error) {
        setStatus(actionFailureText(
            this, AppLocalizations::of(this).connection_error(describeError(error)), error));
    }
}

// The parameters are taken by value, so the coroutine's frame holds its own copies across the
// waits. The steps run strictly one after another, and an exception in one skips those after it
// and reaches loginPlayer.
QCoro::Task<bool> LoginPage::_handleLoginResponse(QUrl issuedBy, LoginReply reply)
{
    zq::Preferences &preferences = zq::Preferences::instance();
    const bool showGeneralHelp = co_await takeGeneralHelpWish();
    co_await preferences.setBool(preference_keys::logged_in, true);
    co_await Session::instance().storeTokens(issuedBy, reply.accessToken, reply.refreshToken);
    co_await preferences.setInt(preference_keys::user_id, reply.userId());
    co_await preferences.setString(preference_keys::user_email, reply.userEmail());
    // Reads the e-mail address just stored.
    co_await AdMobService::updateDeveloperStatus();
    qCDebug(lcLogin) << "sign-in stored";
    co_return showGeneralHelp;
}

void LoginPage::showForgotPasswordDialog()
{
    // Each opening starts with an empty field.
    m_resetEmail.clear();
    // The dialog's functions may run after the page is gone; this pointer is then null, where a
    // plain one would dangle.
    const QPointer<LoginPage> page(this);
    zq::showDialog(this, [page]() -> QWidget * {
        if (!page)
            return nullptr;
        const AppLocalizations &l10n = AppLocalizations::of(page);
        auto *dialog = new zq::AlertDialog;
        dialog->setObjectName(QStringLiteral("reset_password_dialog"));
        dialog->setTitle(l10n.reset_password_title());
        auto *field = new zq::FormField;
        field->setObjectName(QStringLiteral("reset_email"));
        field->setLabel(l10n.enter_your_email_label());
        field->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
        // The address is kept in the page and not just in the field, so a panel that is built
        // again shows what was already typed.
        field->setText(page->m_resetEmail);
        QObject::connect(field->input(), &QLineEdit::textChanged, page,
            [page](const QString &text) { page->m_resetEmail = text; });
        dialog->setContent(field);
        dialog->addClosingAction(l10n.cancel_button())->setObjectName(QStringLiteral("cancel"));
        QPushButton *send = dialog->addAction(l10n.send_button(), [page, dialog] {
            if (!page)
                return;
            // Trimmed, unlike the address of the sign-in. Input of spaces alone becomes empty and
            // is refused, and the dialog stays open for another try.
            const QString email = page->m_resetEmail.trimmed();
            if (email.isEmpty()) {
                showError(page, AppLocalizations::of(page).please_enter_email_error());
                return;
            }
            zq::closeModalRoute(dialog);
            page->sendForgotPasswordRequest(email);
        });
        send->setObjectName(QStringLiteral("send"));
        send->setDefault(true);
        return dialog;
    });
}

// The address is taken by value because the dialog does not wait for this task: a reference to its
// local string would dangle after the first wait.
zq::ScreenTask LoginPage::sendForgotPasswordRequest(QString email)
{
    try {
        const api::Response response = co_await api::postForgotPassword(email);
        const zq::json::Json reply = readReply(response).object();
        const zq::json::Json *success = zq::json::find(reply, "success");
        const zq::json::Json *message = zq::json::find(reply, "message");
        const AppLocalizations &l10n = AppLocalizations::of(this);
        // The type is tested before the value is read, so a missing `success`, the text "true" or
        // the number 1 all count as failure.
        if (response.delivered && success && success->is_boolean() && success->get<bool>()) {
            // Every outcome of a reset shows in the red bar, its confirmation too.
            showError(this, l10n.forgot_password_success_message());
            co_return;
        }
        // A message that is not a string is still shown, in its text form; one that is missing or
        // null gives the general text.
        const QString reason = message && !message->is_null()
            ? zq::json::textForm(*message)
            : l10n.forgot_password_send_failed_message();
        showError(this, l10n.error_prefix() + reason);
    } catch (const std::exception &error) {
        showError(this,
            actionFailureText(
                this, AppLocalizations::of(this).connection_error(describeError(error)), error));
    }
}

} // namespace zq::app
