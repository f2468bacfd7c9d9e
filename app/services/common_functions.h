// How every call of the tournament interface is addressed, authorised,
// judged and reported.
//
// A typical action request:
//   const QString token = storedAccessToken();
//   const QUrl url = co_await buildApiUri("/zenqua/v1/match-result");
//   const auto reply = co_await zq::HttpClient::post(
//       url, {bearerHeader(token), jsonContentType()}, body);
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

#include <qcoro/qcorotask.h>

#include "app/services/api_reply.h"
#include "app/services/outcome_codes.h"
#include "toolkit/services/http_client.h"

class QWidget;

// Query parameters in the order they are to travel.
using QueryParams = QList<QPair<QString, QString>>;

// The address of `route` on the chosen site (`selected_website`, else the
// default site): its index.php with the query `rest_route` = route (a "/" put
// in front when missing), `ts` = now in milliseconds, then `queryParams`; a
// parameter named like an earlier one replaces that one's value in place.
// Names and values are percent-encoded in UTF-8 with a space as "+". The
// site's port is kept only when it names one; its query, fragment and user
// information are dropped. Fails (std::invalid_argument) only when the site
// address cannot be parsed.
QCoro::Task<QUrl> buildApiUri(QString route, QueryParams queryParams = {});

// The stored `access_token`, read now; empty when none is stored.
QString storedAccessToken();
// "Authorization" with "Bearer " and `token` ("Bearer " alone for no token).
QPair<QByteArray, QByteArray> bearerHeader(const QString &token);
// "Content-Type" "application/json", for a request with a JSON body.
QPair<QByteArray, QByteArray> jsonContentType();

// Judges `response`: a 2xx reply shows its success text in green and gives
// true; any other reply is reported by handleHttpError and gives false, as
// does a context whose screen is no longer shown (then nothing is shown).
QCoro::Task<bool> handleApiResponse(QWidget *context, zq::HttpResponse response);

// Reports a failure reply in red. A 401 signs the user out (both tokens
// removed, `logged_in` false), leaves a new home screen as the only screen and
// shows the expired-session text in orange.
QCoro::Task<void> handleHttpError(zq::HttpResponse response, QWidget *context);

// `message` in a red message bar of the window that holds `context`.
void showError(QWidget *context, const QString &message);
