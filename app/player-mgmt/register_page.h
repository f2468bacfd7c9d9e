// Lets a visitor create an account on the chosen site and signs the new user
// in at once.
#pragma once

#include "toolkit/ui/form.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace zq::app {

struct RegisterReply;

class RegisterPage : public zq::Screen
{
    Q_OBJECT

public:
    explicit RegisterPage(QWidget *parent = nullptr);

    zq::FormField *nameField() const { return m_name; }
    zq::FormField *surnameField() const { return m_surname; }
    zq::FormField *emailField() const { return m_email; }
    zq::FormField *passwordField() const { return m_password; }
    zq::BusyButton *registerButton() const { return m_register; }

    // One registration attempt with the fields' texts.
    zq::ScreenTask registerPlayer();

protected:
    void build() override;
    void retranslate() override;

private:
    // Stores the new user's sign-in that `issuedBy` (the address the
    // registration went to) answered, whole, even when the page closes
    // meanwhile; gives whether the general help is to be shown.
    static QCoro::Task<bool> storeRegistration(QUrl issuedBy, RegisterReply reply);

    QPointer<zq::FormField> m_name;
    QPointer<zq::FormField> m_surname;
    QPointer<zq::FormField> m_email;
    QPointer<zq::FormField> m_password;
    QPointer<zq::BusyButton> m_register;
    zq::Form *m_form = nullptr;
};

} // namespace zq::app
