// Shows the signed-in user's profile on the chosen site, lets the user change
// the names and the password, and delete the account.
//
// Opened on top of the main screen, which awaits its result: true after a
// saved change, nothing when the page is left or the account deleted (the
// home page is then the only screen).
#pragma once

#include "toolkit/ui/form.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

#include <QPointer>

class QPushButton;

namespace zq::app {

class EditProfilePage : public zq::Screen
{
    Q_OBJECT

public:
    explicit EditProfilePage(QWidget *parent = nullptr);

    zq::FormField *emailField() const { return m_email; }
    zq::FormField *firstNameField() const { return m_firstName; }
    zq::FormField *lastNameField() const { return m_lastName; }
    zq::FormField *displayNameField() const { return m_displayName; }
    zq::FormField *newPasswordField() const { return m_newPassword; }
    zq::FormField *repeatPasswordField() const { return m_repeatPassword; }
    zq::BusyButton *saveButton() const { return m_save; }
    QPushButton *deleteButton() const { return m_delete; }
    // True while a request of this page runs.
    bool isWorking() const { return m_requests > 0; }

    zq::ScreenTask _loadProfile();
    zq::ScreenTask _submit();
    zq::ScreenTask _deleteProfile();
    void _showDeleteConfirmationDialog();

protected:
    void initState() override;
    void build() override;
    void retranslate() override;

private:
    // Marks a request of the page under way for as long as it lives: the
    // buttons give way to a progress ring and take no press.
    class Working
    {
    public:
        explicit Working(EditProfilePage *page);
        ~Working();
        Working(const Working &) = delete;
        Working &operator=(const Working &) = delete;

    private:
        QPointer<EditProfilePage> m_page;
    };

    void updateWorking();

    QPointer<zq::FormField> m_email;
    QPointer<zq::FormField> m_firstName;
    QPointer<zq::FormField> m_lastName;
    QPointer<zq::FormField> m_displayName;
    QPointer<zq::FormField> m_newPassword;
    QPointer<zq::FormField> m_repeatPassword;
    QPointer<zq::BusyButton> m_save;
    QPointer<QPushButton> m_delete;
    QPointer<QWidget> m_buttons;
    QPointer<zq::ProgressRing> m_ring;
    zq::Form *m_form = nullptr;
    int m_requests = 0;
};

} // namespace zq::app
