// How a route function sends its request: the address it built, the headers
// the route takes, and its body, through the one HTTP client.
//
// A route function (see the *_routes.h beside this file) builds the address
// with buildApiUri (or apiUriOn for a route of another site), the body from
// its typed arguments with zq::json::requestBody (toBytes for a whole JSON
// value), and names in the request which statuses carry what the route
// delivers. Pages call route functions; they never send a request or look
// at a status themselves.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

#include <optional>

#include <qcoro/qcorotask.h>

#include "app/services/common_functions.h"
#include "toolkit/services/http_client.h"

namespace zq::app::api {

enum class Method {
    Get,
    Post
};

// Which replies carry what a route delivers.
enum class Delivered {
    // Any 2xx (isSuccessStatus): an action done.
    OnSuccess,
    // 200 alone: a read of a list, a detail or a profile, a sign-in.
    On200
};

struct Request
{
    Method method = Method::Get;
    QUrl url = {};
    // "Authorization: Bearer <token>", the token only when `url` goes to the
    // site that issued it (bearerHeader).
    bool bearer = true;
    // "Content-Type: application/json".
    bool json = true;
    // The routes of the player pages name "Content-Type" before
    // "Authorization"; the others the other way round.
    bool contentTypeFirst = false;
    // The bearer header's value fixed by the caller (a poll that keeps the
    // token of the press that started it); `bearer` is then ignored.
    std::optional<QByteArray> authorization = std::nullopt;
    Delivered delivered = Delivered::OnSuccess;
    // The body of a POST, sent exactly once (see HttpClient::post).
    QByteArray body = {};
};

// The reply of a route, with the address the request went to (a sign-in
// stores its tokens with that site, the detail cache its address).
struct Response : zq::HttpResponse
{
    QUrl url = {};
    // The reply carries what the route delivers, by the request's rule.
    bool delivered = false;
};

// Sends `request`; a reply of any status is a Response (delivered by the
// request's rule), a missing one throws zq::TransportError.
QCoro::Task<Response> send(Request request);

} // namespace zq::app::api
