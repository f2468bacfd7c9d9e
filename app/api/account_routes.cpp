/*
 * Turns each account action into one HTTP request and returns the reply as a Response. Signing in,
 * registering and asking for a forgotten password share a helper that leaves the bearer header
 * out; the profile calls build their own Request and keep it. Each path awaits buildApiUri for the
 * address before it calls send, and nothing here catches, so a TransportError passes on to the
 * caller.
 */
#include "app/api/account_routes.h"

#include <utility>

#include "toolkit/services/json_body.h"

namespace zq::app::api {
namespace {

// The routes that make a token carry none.
QCoro::Task<Response> postWithoutToken(QString route, QByteArray body, Delivered delivered)
{
    const QUrl url = co_await buildApiUri(std::move(route));
    // json keeps its default of true, so Content-Type is the one header send adds here.
    Request request{.method = Method::Post,
        .url = url,
        .bearer = false,
        .delivered = delivered,
        .body = std::move(body)};
    co_return co_await send(std::move(request));
}

} // namespace

QCoro::Task<Response> postLogin(QString email, QString password)
{
    return postWithoutToken(QStringLiteral("/player/login"),
        zq::json::requestBody({{"email", email}, {"password", password}}), Delivered::On200);
}

QCoro::Task<Response> postForgotPassword(QString email)
{
    return postWithoutToken(QStringLiteral("/player/forgot-password"),
        zq::json::requestBody({{"email", email}}), Delivered::On200);
}

QCoro::Task<Response> postRegister(QString email, QString name, QString surname, QString password)
{
    return postWithoutToken(QStringLiteral("/player/register"),
        zq::json::requestBody(
            {{"email", email}, {"name", name}, {"surname", surname}, {"password", password}}),
        Delivered::OnSuccess);
}

// Shares its route with postRegister; the body differs only in having no password member.
QCoro::Task<Response> postRegisterPlayer(QString name, QString surname, QString email)
{
    return postWithoutToken(QStringLiteral("/player/register"),
        zq::json::requestBody({{"name", name}, {"surname", surname}, {"email", email}}),
        Delivered::OnSuccess);
}

QCoro::Task<Response> getProfile()
{
    const QUrl url = co_await buildApiUri(QStringLiteral("/zenqua/v1/get-profile"));
    // A GET carries no body to describe, so json is off and the bearer header goes alone.
    Request request{.url = url, .json = false, .delivered = Delivered::On200};
    co_return co_await send(std::move(request));
}

QCoro::Task<Response> postEditProfile(QString firstName, QString lastName, QString displayName,
    std::optional<QString> password, std::optional<QString> passwordRepeat)
{
    zq::json::Json fields = zq::json::Json::object();
    fields["first_name"] = firstName;
    fields["last_name"] = lastName;
    fields["display_name"] = displayName;
    // An absent optional leaves its member out altogether, while a present but empty string is
    // still sent as an empty value.
    if (password)
        fields["password"] = *password;
    if (passwordRepeat)
        fields["password_repeat"] = *passwordRepeat;
    const QByteArray body = zq::json::toBytes(fields);
    const QUrl url = co_await buildApiUri(QStringLiteral("/zenqua/v1/edit-profile"));
    Request request{
        .method = Method::Post, .url = url, .delivered = Delivered::On200, .body = body};
    co_return co_await send(std::move(request));
}

QCoro::Task<Response> postDeleteProfile()
{
    const QUrl url = co_await buildApiUri(QStringLiteral("/zenqua/v1/delete-profile"));
    // json is left true, so Content-Type goes out although the body is empty.
    Request request{.method = Method::Post, .url = url, .delivered = Delivered::On200};
    co_return co_await send(std::move(request));
}

} // namespace zq::app::api
