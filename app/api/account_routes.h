// The routes of the user's account: signing in and registering (outside the
// route namespace, without a token), the profile and its deletion.
#pragma once

#include <QtCore/QString>

#include <optional>

#include <qcoro/qcorotask.h>

#include "app/api/api_request.h"

namespace zq::app::api {

// POST /player/login {"email", "password"}, no token; delivered on 200 alone.
QCoro::Task<Response> postLogin(QString email, QString password);
// POST /player/forgot-password {"email"}, no token; delivered on 200 alone.
QCoro::Task<Response> postForgotPassword(QString email);
// POST /player/register {"email", "name", "surname", "password"}, no token:
// the user's own registration.
QCoro::Task<Response> postRegister(QString email, QString name, QString surname, QString password);
// POST /player/register {"name", "surname", "email"}, no token: an organiser
// registers a new player. Any 2xx is a registration (a 201 Created too).
QCoro::Task<Response> postRegisterPlayer(QString name, QString surname, QString email);

// GET get-profile; delivered on 200 alone.
QCoro::Task<Response> getProfile();
// POST edit-profile {"first_name", "last_name", "display_name"} and each
// password only when given; delivered on 200 alone.
QCoro::Task<Response> postEditProfile(QString firstName, QString lastName, QString displayName,
    std::optional<QString> password, std::optional<QString> passwordRepeat);
// POST delete-profile, no body; delivered on 200 alone.
QCoro::Task<Response> postDeleteProfile();

} // namespace zq::app::api
