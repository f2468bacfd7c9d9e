// How every call of the tournament interface is addressed, authorised,
// judged and reported.
//
// A typical action request, through its route function (app/api/):
//   const auto reply = co_await api::postMatchResult(id, match, 6, 2, false);
//   if (!guard) co_return;
//   if (co_await handleApiResponse(this, reply)) { ...follow-up... }
// handleApiResponse throws zq::json::ReadError for a success reply it cannot
// read; callers catch it together with zq::TransportError.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <exception>

#include <qcoro/qcorotask.h>

#include "app/services/api_reply.h"
#include "app/services/outcome_codes.h"
#include "toolkit/services/http_terms.h"

class QWidget;

namespace zq::app {

// Query parameters in the order they are to travel.
using QueryParams = QList<QPair<QString, QString>>;

// The request endpoint of the site at `siteAddress`: its scheme and host, its
// port only when the address names one, and its path without the leading
// slashes followed by "/index.php" (a site without a path gives
// "/index.php"). The site's query, fragment and user information are dropped.
// An address that is empty, cannot be parsed or names no host throws
// zq::TransportError: the request cannot be sent, which callers report like a
// connection that failed.
QUrl siteEndpoint(const QString &siteAddress);

// The address of `route` on the site at `siteAddress`: its endpoint with the
// query `rest_route` = route (a "/" put in front when missing), `ts` = now in
// milliseconds, then `queryParams`; a parameter named like an earlier one
// replaces that one's value in place. Names and values are percent-encoded in
// UTF-8 with a space as "+". Throws as siteEndpoint().
QUrl apiUriOn(const QString &siteAddress, QString route, QueryParams queryParams = {});

// apiUriOn() for the chosen site (`selected_website`, else the default site).
QCoro::Task<QUrl> buildApiUri(QString route, QueryParams queryParams = {});

// "Authorization" with "Bearer " and the access token of the site `request`
// goes to, white space removed at both ends; "Bearer " alone when no token is stored or the token was issued by
// another site.
QPair<QByteArray, QByteArray> bearerHeader(const QUrl &request);
// "Content-Type" "application/json", for a request with a JSON body.
QPair<QByteArray, QByteArray> jsonContentType();

// The shared rules of a reply's status. A success is any 2xx; a route whose
// rule differs (a read that takes 200 alone) says so in its route function.
bool isSuccessStatus(int status);
// The site no longer knows the session: the user is signed out.
bool isSessionExpired(const zq::HttpResponse &response);

// The reply of any route, decoded. A body that cannot be read throws
// zq::json::ReadError with one short sentence that names the reply's status,
// e.g. "the reply is not JSON (status 502)".
ApiReply readReply(const zq::HttpResponse &response);

// Judges `response`: a 2xx reply shows its success text in green and gives
// true; any other reply is reported by handleHttpError and gives false, as
// does a context whose screen is no longer shown (then nothing is shown).
QCoro::Task<bool> handleApiResponse(QWidget *context, zq::HttpResponse response);

// Reports a failure reply in red. A 401 signs the user out (Session::signOut:
// tokens and identity removed, `logged_in` false, the home screen the only
// one), also when the screen that met it closes meanwhile, and shows the
// expired-session text in orange; a 401 that meets a sign-out already running
// for another one shows nothing more (Session::expire).
QCoro::Task<void> handleHttpError(zq::HttpResponse response, QWidget *context);

// `message` in a red message bar of the window that holds `context`.
void showError(QWidget *context, const QString &message);

// `network_error` with the failure's description (describeError): what a page
// says of a request that ended without a reply it could read. The page picks
// the bar: its own in the default colour, or showError's red one.
QString networkErrorText(const QWidget *context, const std::exception &error);

// True when `error` ended a request that may have reached the site without a
// reply that counts (a connection that closed after the request went out, a
// reply cut short, the time-out): the site may or may not have carried it
// out, so a screen that shows tournament state reloads it before the same
// press can go again. A request that was never sent (no connection, a refused
// one) and a reply that came but could not be read give false.
bool outcomeUnknown(const std::exception &error);

// What a page says of an action request that failed with `error`: its own
// text of the failure (`failure`) and, where outcomeUnknown(error), on a line
// of its own, that the action may have been carried out and that whether it
// was is not known.
QString actionFailureText(
    const QWidget *context, const QString &failure, const std::exception &error);

// What a failed request says of its cause, for a message: a transport
// failure's own text, otherwise the error's. Never a token or a password.
QString describeError(const std::exception &error);

} // namespace zq::app
