// The welcome screen of a user who is not signed in: sign-in, registration,
// the site's privacy and terms pages, a way in without an account, and the
// choice of language.
#pragma once

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

#include <QString>

namespace zq::app {

class HomePage : public zq::Screen
{
    Q_OBJECT

public:
    explicit HomePage(QWidget *parent = nullptr);

    QString privacyUrl() const { return m_privacyUrl; }
    QString termsUrl() const { return m_termsUrl; }

    void _loadUrls();
    // Opens `address` in the browser; says so when it cannot.
    zq::ScreenTask _launchURL(QString address);

protected:
    void initState() override;
    void build() override;

private:
    void openSignIn();
    void openRegistration();
    void skip();

    QString m_privacyUrl;
    QString m_termsUrl;
};

} // namespace zq::app
