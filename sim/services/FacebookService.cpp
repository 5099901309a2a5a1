#include "sim/services/FacebookService.h"

#include <QJsonDocument>

namespace kelvo::sim {

namespace {

WebAnswer graphError(const QString& message)
{
    return WebAnswer::json({{u"error"_s, QJsonObject{{u"message"_s, message}}}}, 400);
}

/// The Graph API quotes the token that it refuses.
WebAnswer tokenError(const QString& token)
{
    return graphError(u"Malformed access token "_s + token);
}

QJsonObject objectOf(const QMap<QString, QString>& form)
{
    return QJsonDocument::fromJson(form[u"object"_s].toUtf8()).object();
}

}  // namespace

FacebookService::FacebookService(WebServer& server)
    : OAuthService(server,
                   {.name = u"Facebook"_s,
                    .authorizeEndpoint = Endpoint::FacebookAuthorize,
                    .authorizePath = WEB_PATH + u"v2.7/dialog/oauth"_s,
                    .loginEndpoint = Endpoint::FacebookLogin,
                    .loginPath = WEB_PATH + u"login.php"_s,
                    .signUpPath = WEB_PATH + u"r.php"_s,
                    .recoveryPath = WEB_PATH + u"login/identify"_s},
                   {.clientId = u"1000000000000001"_s,
                    .clientSecret = {},
                    .redirectUri = server.address(BRAND_PAGE_PATH),
                    .scope = u"publish_actions"_s})
{
    server.route(Endpoint::FacebookLogout, WEB_PATH + u"logout.php"_s, std::bind_front(&FacebookService::logout, this));
    server.route(Endpoint::FacebookCourse, GRAPH_PATH + u"v2.7/me/objects/fitness.course"_s,
                 std::bind_front(&FacebookService::createCourse, this));
    server.route(Endpoint::FacebookAction, GRAPH_PATH + u"v2.7/me/fitness.bikes"_s,
                 std::bind_front(&FacebookService::createAction, this));
    server.route(Endpoint::BrandPage, BRAND_PAGE_PATH,
                 [](const WebRequest&) { return WebAnswer::page(u"Kelvo"_s, u"<p>Enjoy the ride.</p>"_s); });
    server.routePlainPage(WEB_PATH, u"Facebook"_s);
    server.routePlainPage(WEB_PATH + u"help/"_s, u"Help"_s);
}

WebAnswer FacebookService::logout(const WebRequest& request)
{
    const QMap<QString, QString> query = request.query();
    if (!accepts(query[u"access_token"_s]) || query[u"next"_s] != registration.redirectUri) {
        return WebAnswer::redirect(WEB_PATH);
    }
    revokeAccessTokens();
    return endSession(request, registration.redirectUri);
}

WebAnswer FacebookService::createCourse(const WebRequest& request)
{
    const QMap<QString, QString> form = request.form();
    if (!accepts(form[u"access_token"_s])) {
        return tokenError(form[u"access_token"_s]);
    }
    const QJsonObject course = objectOf(form);
    if (course[u"og:type"].toString() != u"fitness.course" ||
        course[u"fb:app_id"].toString() != registration.clientId) {
        return graphError(u"Not a course of this app"_s);
    }
    const QString id = QString::number(++_lastId);
    _courses.insert(id, course);
    return WebAnswer::json({{u"id"_s, id}});
}

WebAnswer FacebookService::createAction(const WebRequest& request)
{
    const QMap<QString, QString> form = request.form();
    if (!accepts(form[u"access_token"_s])) {
        return tokenError(form[u"access_token"_s]);
    }
    const QString courseId = form[u"course"_s];
    if (!_courses.contains(courseId) || objectOf(form).value(u"course").toString() != courseId) {
        return graphError(u"Unknown course"_s);
    }
    const QString id = QString::number(++_lastId);
    posts.append(
        {.id = id, .message = form[u"message"_s], .startTime = form[u"start_time"_s], .course = _courses[courseId]});
    return WebAnswer::json({{u"id"_s, id}});
}

}  // namespace kelvo::sim
