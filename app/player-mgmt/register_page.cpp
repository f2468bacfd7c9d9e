#include "app/player-mgmt/register_page.h"

#include "app/api/account_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/player-mgmt/account_form.h"
#include "app/providers/register_reply.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/session.h"
#include "toolkit/services/json_body.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/scaffold.h"

#include <QVBoxLayout>

#include <exception>

namespace zq::app {

RegisterPage::RegisterPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("register_page"));
}

void RegisterPage::build()
{
    // Built once: the fields keep what was typed through a change of language.
    if (m_form)
        return;
    auto *scaffold = new zq::Scaffold;
    auto *appBar = new zq::AppBar;
    appBar->setObjectName(QStringLiteral("register_app_bar"));
    scaffold->setAppBar(appBar);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    m_name = new zq::FormField;
    m_name->setObjectName(QStringLiteral("name"));
    column->addWidget(m_name);
    m_surname = new zq::FormField;
    m_surname->setObjectName(QStringLiteral("surname"));
    column->addWidget(m_surname);
    const AccountFields fields = addAccountFields(column);
    m_email = fields.email;
    m_password = fields.password;
    column->addSpacing(20);
    m_register = new zq::BusyButton(QString());
    m_register->setObjectName(QStringLiteral("register"));
    column->addWidget(m_register);
    column->addStretch(1);

    // The server decides what it accepts: no field has a rule of its own.
    m_form = new zq::Form(content);
    m_form->addField(m_name);
    m_form->addField(m_surname);
    m_form->addField(m_email);
    m_form->addField(m_password);
    m_form->setSubmitButton(m_register);
    m_form->setSubmitHandler([this] { registerPlayer(); });

    scaffold->setBody(zq::centredFormBody(content));
    setBody(scaffold);
    retranslate();
}

void RegisterPage::retranslate()
{
    if (!m_form)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    if (auto *appBar = findChild<zq::AppBar *>(QStringLiteral("register_app_bar")))
        appBar->setTitle(l10n.player_registration_title());
    m_name->setLabel(l10n.col_name());
    m_surname->setLabel(l10n.surname_label());
    m_email->setLabel(l10n.email_label());
    m_password->setLabel(l10n.password_label());
    m_register->setLabel(l10n.register_button());
}

zq::ScreenTask RegisterPage::registerPlayer()
{
    zq::BusyScope busy(m_register);
    // Names and address without the blanks around them; the password exactly
    // as typed, as the sign-in sends it, so that the account signs in again.
    const QString email = m_email->text().trimmed();
    const QString name = m_name->text().trimmed();
    const QString surname = m_surname->text().trimmed();
    const QString password = m_password->text();
    try {
        // No token: the registration is what makes one.
        const api::Response response = co_await api::postRegister(email, name, surname, password);
        const QUrl url = response.url;

        if (!co_await handleApiResponse(this, response))
            co_return;
        // The account exists from here on; its reply says what to store. A
        // reply that cannot be read is reported below and stores nothing.
        const RegisterReply reply = RegisterReply::decode(response.text);
        const bool showGeneralHelp = co_await storeRegistration(url, reply);
        Session::instance().tellIfSignInNotKept(this);
        replaceWithMainPage(this, showGeneralHelp);
    } catch (const std::exception &error) {
        zq::showMessageBar(this,
            actionFailureText(this,
                AppLocalizations::of(this).network_error_registration(describeError(error)),
                error));
    }
}

QCoro::Task<bool> RegisterPage::storeRegistration(QUrl issuedBy, RegisterReply reply)
{
    zq::Preferences &preferences = zq::Preferences::instance();
    // A registration hands out no refresh token; an empty one replaces
    // whatever an earlier sign-in left.
    co_await Session::instance().storeTokens(issuedBy, reply.token, QString());
    co_await preferences.setInt(preference_keys::user_id, reply.userId);
    co_await preferences.setBool(preference_keys::logged_in, true);
    co_return co_await takeGeneralHelpWish();
}

} // namespace zq::app
