/*
 * Builds the headers, sends the request through zq::HttpClient and judges the reply's status by
 * the request's own rule. It catches nothing, so a failed transfer reaches the caller as an
 * exception.
 */
#include "app/api/api_request.h"

#include <utility>

namespace zq::app::api {

QCoro::Task<Response> send(Request request)
{
    zq::HttpHeaders headers;
    // A fixed value wins over bearer, so at most one Authorization header is added.
    if (request.authorization)
        headers.append({QByteArrayLiteral("Authorization"), *request.authorization});
    else if (request.bearer)
        headers.append(bearerHeader(request.url));
    if (request.json) {
        if (request.contentTypeFirst)
            headers.prepend(jsonContentType());
        else
            headers.append(jsonContentType());
    }

    zq::HttpResponse reply;
    if (request.method == Method::Post) {
        reply = co_await zq::HttpClient::post(request.url, headers, std::move(request.body));
    } else {
        reply = co_await zq::HttpClient::get(request.url, headers);
    }
    Response response;
    static_cast<zq::HttpResponse &>(response) = std::move(reply);
    // Moved only now, because bearerHeader and the client both needed the address before.
    response.url = std::move(request.url);
    // A 201 gives true under OnSuccess and false under On200.
    response.delivered = request.delivered == Delivered::On200 ? response.status == 200
                                                               : isSuccessStatus(response.status);
    co_return response;
}

} // namespace zq::app::api
