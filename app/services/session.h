// The user's session with the chosen tournament site: which site is chosen,
// the tokens it issued, and the one sign-out.
//
// This is the only writer of `selected_website` and of the tokens. The tokens
// are stored with the site that issued them (`token_site`), and a request
// carries the access token only when it goes to that site, so a token never
// travels to a site that did not issue it.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <qcoro/qcorotask.h>

class QWidget;

namespace zq::app {

class Session : public QObject
{
    Q_OBJECT

public:
    // The one session of the application.
    static Session &instance();

    // The chosen site's address: `selected_website`, else the default site.
    QString site() const;
    // True when both addresses lead to the same request endpoint (scheme,
    // host, port and folder); addresses that are no web address are the same
    // site only when they are the same text.
    static bool sameSite(const QString &a, const QString &b);

    // Makes `address` the chosen site. A change to another site drops what
    // belongs to the old one, whether or not anybody is signed in: every
    // cached tournament detail with its stamp, and `selected_tournament_id`
    // (an id names another tournament, or none, on another site; a caller that
    // chooses a site together with a tournament stores the id after this). It
    // then signs out; the stack returns to the home screen only when somebody
    // was signed in, so that a first start, where nobody is, goes on to what
    // its own page decides. Choosing the site in use again changes nothing
    // else.
    QCoro::Task<void> selectSite(QString address, QWidget *context = nullptr);

    // Stores the tokens of a successful sign-in together with the site that
    // issued them: the one that `issuedBy`, the address the sign-in request
    // went to, belongs to.
    QCoro::Task<void> storeTokens(QUrl issuedBy, QString accessToken, QString refreshToken);
    // After a sign-in has stored its tokens and the user's identity: when
    // they did not reach the places the next start reads them from, tells the
    // user once per run that the next start is signed out, and gives false.
    bool tellIfSignInNotKept(QWidget *context) const;

    // The access token for a request to `request`: the stored one when the
    // request goes to the site that issued it, else empty.
    QString accessTokenFor(const QUrl &request) const;
    // The access token of the chosen site; empty when none is stored, or when
    // it was issued by another site.
    QString accessToken() const;

    // The one sign-out, for the menu, a change of site, a profile deletion and
    // an expired session alike. Removes both tokens with their site, `user_id`
    // and `user_email`, every cached tournament detail with its stamp, stores
    // `logged_in` false, announces signedOut() (the holder of the application's
    // tournament state empties it) and leaves a new home screen as the only screen. `selected_tournament_id`
    // stays: it belongs to the site, not to the user, and the next sign-in
    // finds the tournament again. Runs to its end even when the screen of
    // `context` closes meanwhile.
    QCoro::Task<void> signOut(QWidget *context = nullptr);

    // The sign-out after the site reported the session expired. Replies often
    // come in together (a page asks for several things at once), so a second
    // report that arrives while the first one's sign-out runs changes nothing
    // and returns false: the user is told once.
    QCoro::Task<bool> expire(QWidget *context = nullptr);

signals:
    // The tokens and `logged_in` are gone. `context` is the screen the
    // sign-out started from, or null; the application state of the shell that
    // holds it (or, for a null context, of the shell the navigator key
    // reaches) empties its tournament state.
    void signedOut(QWidget *context);

private:
    Session() = default;
    // Everything signOut() does but the return to the home screen.
    QCoro::Task<void> forget(QPointer<QWidget> context);
    bool holdsTokens() const;

    bool m_expiring = false;
};

} // namespace zq::app
