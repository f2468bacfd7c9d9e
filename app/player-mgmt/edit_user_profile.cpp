/*
 * Fills a form with the signed-in user's profile, posts the edited names with an optional new
 * password, and deletes the account after a confirmation. build() makes the widgets a single time
 * and ends by starting the load. The load, the save and the deletion each hold a Working, which
 * counts running requests in m_requests, and updateWorking() turns that count into either buttons
 * or a progress ring. Delivered replies are decoded as ProfileReply and their outcome goes to the
 * message bar. A successful save pops the page, while a successful deletion ends in the sign-out.
 */
#include "app/player-mgmt/edit_user_profile.h"

#include "app/api/account_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/profile_reply.h"
#include "app/services/common_functions.h"
#include "app/services/session.h"
#include "toolkit/services/json_body.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace zq::app {

// Counts instead of setting a flag, so requests may overlap: a load and a save together make 2,
// and the buttons return only when both have ended. The count must change before updateWorking()
// reads it.
EditProfilePage::Working::Working(EditProfilePage *page)
    : m_page(page)
{
    ++m_page->m_requests;
    m_page->updateWorking();
}

EditProfilePage::Working::~Working()
{
    // A request can outlast its page; the QPointer is null then, and there is neither a count nor
    // a button left to restore.
    if (!m_page)
        return;
    --m_page->m_requests;
    m_page->updateWorking();
}

EditProfilePage::EditProfilePage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("edit_profile_page"));
}

void EditProfilePage::initState()
{
    // The page starts as loading, and markLoaded() at the end of _loadProfile() ends that state,
    // also after a reported failure.
    setLoading(true);
}

// The order at the end matters: retranslate() needs m_form and the labelled widgets,
// updateWorking() needs the buttons and the ring, and _loadProfile() writes into the fields, so it
// comes last.
void EditProfilePage::build()
{
    // Built once: the fields keep what was typed through a change of language.
    if (m_form)
        return;
    auto *scaffold = new zq::Scaffold;
    auto *appBar = new zq::AppBar;
    appBar->setObjectName(QStringLiteral("edit_profile_app_bar"));
    scaffold->setAppBar(appBar);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto addField = [column](const char *name) {
        auto *field = new zq::FormField;
        field->setObjectName(QString::fromLatin1(name));
        column->addWidget(field);
        return field;
    };
    m_email = addField("email");
    // The address is only shown: it is not among the fields added to the form below, and _submit()
    // does not send it.
    m_email->input()->setReadOnly(true);
    m_firstName = addField("first_name");
    m_lastName = addField("last_name");
    m_displayName = addField("display_name");
    m_newPassword = addField("new_password");
    m_newPassword->setPassword(true);
    m_repeatPassword = addField("repeat_password");
    m_repeatPassword->setPassword(true);

    // The names must hold more than blanks, though they are sent as typed.
    auto required = [this](QString (AppLocalizations::*error)() const) {
        // Keeps a pointer to the text's getter instead of the text itself, so each validation
        // words the error in the language current at that moment. retranslate() relies on this.
        return [this, error](const QString &text) {
            return text.trimmed().isEmpty() ? (AppLocalizations::of(this).*error)() : QString();
        };
    };
    m_firstName->setValidator(required(&AppLocalizations::first_name_required_error));
    m_lastName->setValidator(required(&AppLocalizations::last_name_required_error));
    m_displayName->setValidator(required(&AppLocalizations::display_name_required_error));
    // The repetition must match the new password, also when that is empty:
    // a repetition alone would ask the site to change the password to nothing
    // the user typed twice.
    m_repeatPassword->setValidator([this](const QString &text) {
        // With the new password "abc", an empty repetition asks for one, "abd" is a mismatch and
        // "abc" passes. With no new password, an empty repetition passes and "abc" is a mismatch.
        const AppLocalizations &l10n = AppLocalizations::of(this);
        const QString password = m_newPassword->text();
        if (!password.isEmpty() && text.isEmpty())
            return l10n.repeat_password_error();
        if (text != password)
            return l10n.passwords_do_not_match_error();
        return QString();
    });

    column->addSpacing(8);
    m_buttons = new QWidget;
    auto *buttons = new QVBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(20);
    // Created without a label; retranslate() supplies it, as it does for the delete button and the
    // fields.
    m_save = new zq::BusyButton(QString());
    m_save->setObjectName(QStringLiteral("save_changes"));
    buttons->addWidget(m_save);
    m_delete = new QPushButton;
    m_delete->setObjectName(QStringLiteral("delete_profile"));
    m_delete->setFlat(true);
    zq::Theme::setLook(m_delete, zq::Theme::Look::DangerButton);
    connect(m_delete, &QPushButton::clicked, this, &EditProfilePage::_showDeleteConfirmationDialog);
    buttons->addWidget(m_delete);
    column->addWidget(m_buttons);
    m_ring = new zq::ProgressRing;
    m_ring->setObjectName(QStringLiteral("working"));
    column->addWidget(m_ring, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // m_form doubles as the mark that the page is built: build() returns early once it is set, and
    // retranslate() does nothing until then.
    m_form = new zq::Form(content);
    for (zq::FormField *field : {m_firstName.data(), m_lastName.data(), m_displayName.data(),
             m_newPassword.data(), m_repeatPassword.data()}) {
        m_form->addField(field);
    }
    m_form->setSubmitButton(m_save);
    m_form->setSubmitHandler([this] { _submit(); });

    scaffold->setBody(zq::centredFormBody(content));
    setBody(scaffold);
    retranslate();
    updateWorking();
    _loadProfile();
}

void EditProfilePage::retranslate()
{
    if (!m_form)
        return;
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // The app bar has no member of its own and is found by the object name given in build(), so
    // the two names must stay equal.
    if (auto *appBar = findChild<zq::AppBar *>(QStringLiteral("edit_profile_app_bar")))
        appBar->setTitle(l10n.edit_profile_menu());
    m_email->setLabel(l10n.email_label());
    m_firstName->setLabel(l10n.first_name_label());
    m_lastName->setLabel(l10n.last_name_label());
    m_displayName->setLabel(l10n.display_name_label());
    m_newPassword->setLabel(l10n.new_password_label());
    m_repeatPassword->setLabel(l10n.repeat_password_label());
    m_save->setLabel(l10n.save_changes_button());
    m_delete->setText(l10n.delete_profile_button());
    // An error on show says it again in the new language.
    for (zq::FormField *field : m_form->fields()) {
        // Fields without an error are left alone, so a change of language does not raise
        // complaints about input the user has not finished.
        if (!field->error().isEmpty())
            field->validate();
    }
}

void EditProfilePage::updateWorking()
{
    // Without the button area, before build() has made it or after it is destroyed, only the count
    // is kept. build() calls this method itself to show the state reached by then.
    if (!m_buttons)
        return;
    const bool working = m_requests > 0;
    m_buttons->setVisible(!working);
    // Hidden buttons take no press, nor does Enter start a save.
    m_save->setEnabled(!working);
    m_delete->setEnabled(!working);
    m_ring->setVisible(working);
}

zq::ScreenTask EditProfilePage::_loadProfile()
{
    // Lives in the coroutine's frame, so the count drops again on whichever path the load ends.
    Working working(this);
    try {
        // Without a token there is nobody to ask about.
        if (!Session::instance().accessToken().isEmpty()) {
            const api::Response response = co_await api::getProfile();
            if (response.delivered) {
                const ProfileReply reply = ProfileReply::decode(response.text);
                // A success without a profile is treated as a failed load: the fields stay as they
                // are and the bar shows the site's message or the general text.
                if (reply.succeeded() && reply.profile) {
                    m_email->setText(reply.profile->emailOrUserEmail());
                    // A name missing from the profile empties its field, which the required rule
                    // then rejects until the user types one.
                    m_firstName->setText(reply.profile->firstName.value_or(QString()));
                    m_lastName->setText(reply.profile->lastName.value_or(QString()));
                    m_displayName->setText(reply.profile->displayName.value_or(QString()));
                } else {
                    zq::showMessageBar(this,
                        reply.message.value_or(
                            AppLocalizations::of(this).failed_to_load_profile()));
                }
            } else {
                co_await handleHttpError(response, this);
            }
        }
    } catch (const std::exception &error) {
        zq::showMessageBar(this, networkErrorText(this, error));
    }
    markLoaded();
}

zq::ScreenTask EditProfilePage::_submit()
{
    // Both guards last until the coroutine ends, so the early returns and the caught exceptions
    // below release the button and the count without further code.
    zq::BusyScope busy(m_save);
    Working working(this);
    // Names as typed; each password only when typed, and never trimmed.
    std::optional<QString> password;
    // An empty optional stands for a password that was not typed, which keeps it distinct from an
    // empty password. A user changing only names sends neither password.
    if (!m_newPassword->text().isEmpty())
        password = m_newPassword->text();
    std::optional<QString> passwordRepeat;
    if (!m_repeatPassword->text().isEmpty())
        passwordRepeat = m_repeatPassword->text();
    try {
        const api::Response response = co_await api::postEditProfile(m_firstName->text(),
            m_lastName->text(), m_displayName->text(), password, passwordRepeat);
        if (!response.delivered) {
            co_await handleHttpError(response, this);
            co_return;
        }
        const ProfileReply reply = ProfileReply::decode(response.text);
        const AppLocalizations &l10n = AppLocalizations::of(this);
        // A site that says no has not saved, whatever the status.
        if (reply.refused()) {
            zq::showMessageBar(this, reply.message.value_or(l10n.operation_failed_message()));
            co_return;
        }
        // The bar is raised before the pop, while the page is still on the stack. The site's own
        // message wins over the general text.
        zq::showMessageBar(this, reply.message.value_or(l10n.profile_updated_successfully()));
        // The true handed over here is the result that tells the opener of a saved change. Without
        // a navigator the page simply stays open.
        if (zq::Navigator *stack = navigator())
            stack->popEntry(this, true);
    } catch (const std::exception &error) {
        zq::showMessageBar(this, actionFailureText(this, networkErrorText(this, error), error));
    }
}

void EditProfilePage::_showDeleteConfirmationDialog()
{
    // The dialog is built and answered later than this call, when the page may be gone, so the
    // callbacks hold a guarded pointer and test it before use.
    const QPointer<EditProfilePage> page(this);
    zq::showDialog(this, [page]() -> QWidget * {
        if (!page)
            return nullptr;
        const AppLocalizations &l10n = AppLocalizations::of(page);
        auto *dialog = new zq::AlertDialog;
        dialog->setObjectName(QStringLiteral("delete_profile_dialog"));
        dialog->setTitle(l10n.delete_profile_dialog_title());
        auto *text = new QLabel(l10n.delete_profile_dialog_content());
        text->setWordWrap(true);
        // QLabel would otherwise guess the format and could render a translation containing tags
        // as rich text.
        text->setTextFormat(Qt::PlainText);
        dialog->setContent(text);
        QPushButton *cancel = dialog->addClosingAction(l10n.cancel_button());
        cancel->setObjectName(QStringLiteral("cancel"));
        // Enter keeps the account: only a deliberate press deletes it.
        cancel->setDefault(true);
        // The dialog is closed first because the deletion reports in the message bar and may clear
        // the whole stack through the sign-out. The page is tested again, since it may have gone
        // while the dialog was open.
        QPushButton *remove = dialog->addAction(l10n.delete_button_label(), [page, dialog] {
            zq::closeModalRoute(dialog);
            if (page)
                page->_deleteProfile();
        });
        remove->setObjectName(QStringLiteral("delete"));
        zq::Theme::setLook(remove, zq::Theme::Look::DangerButton);
        return dialog;
    });
}

zq::ScreenTask EditProfilePage::_deleteProfile()
{
    Working working(this);
    // Without a token no request is sent and no message appears; leaving here lets Working bring
    // the buttons back.
    if (Session::instance().accessToken().isEmpty())
        co_return;
    try {
        const api::Response response = co_await api::postDeleteProfile();
        if (!response.delivered) {
            co_await handleHttpError(response, this);
            co_return;
        }
        const ProfileReply reply = ProfileReply::decode(response.text);
        const AppLocalizations &l10n = AppLocalizations::of(this);
        // Asks for a reported success, where the save only stops at a refusal, because the step
        // that follows ends the session.
        if (!reply.succeeded()) {
            zq::showMessageBar(this, reply.message.value_or(l10n.failed_to_delete_profile()));
            co_return;
        }
        // The bar belongs to the window and outlives the stack that the
        // sign-out clears; the sign-out ends the session whole (tokens,
        // identity, cached details, tournament state) and leaves the home page
        // as the only screen.
        zq::showMessageBar(this, reply.message.value_or(l10n.profile_deleted_successfully()));
        co_await Session::instance().signOut(this);
    } catch (const std::exception &error) {
        zq::showMessageBar(this, actionFailureText(this, networkErrorText(this, error), error));
    }
}

} // namespace zq::app
