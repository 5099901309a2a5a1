#include "sim/services/StravaService.h"

#include <algorithm>

namespace kelvo::sim {

namespace {

/// Odd and above 2^53, so that an id that passed through a double comes out wrong.
constexpr qint64 FIRST_ID = 9'007'199'254'740'993;

WebAnswer refusal(const QString& reason, int status)
{
    return WebAnswer::json({{u"error"_s, reason}}, status);
}

}  // namespace

StravaService::StravaService(WebServer& server)
    : OAuthService(server,
                   {.name = u"Strava"_s,
                    .authorizeEndpoint = Endpoint::StravaAuthorize,
                    .authorizePath = BASE_PATH + u"oauth/authorize"_s,
                    .loginEndpoint = Endpoint::StravaLogin,
                    .loginPath = BASE_PATH + u"login"_s,
                    .signUpPath = BASE_PATH + u"register"_s,
                    .recoveryPath = BASE_PATH + u"account/recover"_s},
                   {.clientId = u"10001"_s,
                    .clientSecret = u"0123456789abcdef0123456789abcdef01234567"_s,
                    .redirectUri = server.address(),
                    .scope = u"write"_s})
{
    server.route(Endpoint::StravaToken, BASE_PATH + u"oauth/token"_s, std::bind_front(&StravaService::token, this));
    server.route(Endpoint::StravaLogout, BASE_PATH + u"logout"_s,
                 [this](const WebRequest& request) { return endSession(request, BASE_PATH); });
    server.route(Endpoint::StravaUpload, BASE_PATH + u"api/v3/uploads"_s,
                 std::bind_front(&StravaService::upload, this));
    server.routePlainPage(BASE_PATH, u"Strava"_s);
    server.routePlainPage(BASE_PATH + u"dashboard"_s, u"Dashboard"_s);
}

WebAnswer StravaService::upload(const WebRequest& request)
{
    const QMap<QString, FormPart> form = request.multipart();
    if (!accepts(QString::fromUtf8(form[u"access_token"_s].content))) {
        return refusal(u"Authorization Error"_s, 401);
    }
    const FormPart file = form[u"file"_s];
    if (form[u"activity_type"_s].content != "ride" || form[u"data_type"_s].content != "fit" ||
        !form.contains(u"name"_s) || file.content.mid(8, 4) != ".FIT") {
        return refusal(u"Not a ride in a FIT file"_s, 422);
    }
    if (const auto known = std::ranges::find(uploads, file.content, &Upload::fit); known != uploads.end()) {
        return refusal(u"duplicate of activity %1"_s.arg(known->id), 400);
    }
    const qint64 id = FIRST_ID + 2 * uploads.size();
    uploads.append(
        {.id = id, .name = QString::fromUtf8(form[u"name"_s].content), .fileName = file.fileName, .fit = file.content});
    return WebAnswer::json({{u"id"_s, id}, {u"error"_s, QJsonValue::Null}}, 201);
}

}  // namespace kelvo::sim
