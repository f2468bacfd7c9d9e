// Registers a new person on the site and puts that person straight into the
// selected tournament as a player: first name, last name and e-mail address,
// no password, and nobody is signed in. The page closes with true once both
// the registration and the joining have succeeded.
#pragma once

#include "toolkit/ui/form.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

#include <QPointer>

namespace zq {
class AppBar;
} // namespace zq

namespace zq::app {

class CreatePlayerPage : public zq::Screen
{
    Q_OBJECT

public:
    explicit CreatePlayerPage(QWidget *parent = nullptr);

    zq::FormField *firstNameField() const { return m_firstName; }
    zq::FormField *lastNameField() const { return m_lastName; }
    zq::FormField *emailField() const { return m_email; }
    zq::BusyButton *createButton() const { return m_create; }

    zq::ScreenTask _createPlayer();

protected:
    void build() override;
    void retranslate() override;

private:
    QPointer<zq::AppBar> m_appBar;
    QPointer<zq::FormField> m_firstName;
    QPointer<zq::FormField> m_lastName;
    QPointer<zq::FormField> m_email;
    QPointer<zq::BusyButton> m_create;
    QPointer<zq::Form> m_form;
};

} // namespace zq::app
