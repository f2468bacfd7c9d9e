// Signs a user in to the chosen site with e-mail address and password, and
// offers a password reset.
#pragma once

#include "toolkit/ui/form.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

class QLabel;
class QPushButton;
namespace zq::app {

struct LoginReply;

class LoginPage : public zq::Screen
{
    Q_OBJECT

public:
    explicit LoginPage(QWidget *parent = nullptr);

    zq::FormField *emailField() const { return m_email; }
    zq::FormField *passwordField() const { return m_password; }
    zq::BusyButton *logInButton() const { return m_logIn; }
    QString statusText() const;

    // One sign-in attempt with the fields' texts as typed.
    zq::ScreenTask loginPlayer();
    void showForgotPasswordDialog();
    zq::ScreenTask sendForgotPasswordRequest(QString email);

protected:
    void build() override;
    void retranslate() override;

private:
    // Stores a successful sign-in that `issuedBy` (the address the sign-in
    // went to) answered, whole, even when the page closes meanwhile; gives
    // whether the general help is to be shown.
    static QCoro::Task<bool> _handleLoginResponse(QUrl issuedBy, LoginReply reply);
    void setStatus(const QString &text);

    QPointer<zq::FormField> m_email;
    QPointer<zq::FormField> m_password;
    QPointer<QPushButton> m_forgot;
    QPointer<zq::BusyButton> m_logIn;
    QPointer<QLabel> m_status;
    zq::Form *m_form = nullptr;
    // Kept for the reset dialog, so a change of language keeps what was typed.
    QString m_resetEmail;
};

} // namespace zq::app
