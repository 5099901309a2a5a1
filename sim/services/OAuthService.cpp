#include "sim/services/OAuthService.h"

#include "platform/Text.h"

#include <QUuid>

namespace kelvo::sim {

namespace {

const QString LOGIN_FORM = uR"(<p>Kelvo Companion asks to post your rides.</p>
<form method="post">
<input type="email" aria-label="E-mail" value="rider@example.com" readonly>
<input type="password" aria-label="Password" value="any will do" readonly>
<button id="allow" name="decision" value="allow">Log in and allow</button>
<button id="deny" name="decision" value="deny">Deny</button>
</form>
<nav><a id="signUp" href="%1">Sign up</a><a id="recover" href="%2">Forgot password?</a></nav>)"_s;

QString escaped(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString stateOf(const WebRequest& request)
{
    return u"state="_s + escaped(request.query().value(u"state"_s));
}

WebAnswer unknownApp()
{
    return WebAnswer::page(u"Invalid request"_s, u"<p>The app or one of its parameters is unknown.</p>"_s, 400);
}

WebAnswer tokenError(const QString& code, int status)
{
    return WebAnswer::json({{u"error"_s, code}}, status);
}

}  // namespace

OAuthService::OAuthService(WebServer& server, Site site, Registration app)
    : registration(std::move(app)), _site(std::move(site))
{
    server.route(_site.authorizeEndpoint, _site.authorizePath, std::bind_front(&OAuthService::authorize, this));
    server.route(_site.loginEndpoint, _site.loginPath, std::bind_front(&OAuthService::login, this));
    server.routePlainPage(_site.signUpPath, u"Join "_s + _site.name);
    server.routePlainPage(_site.recoveryPath, u"Reset your password"_s);
}

bool OAuthService::isRegistered(const QMap<QString, QString>& query) const
{
    return query.value(u"client_id"_s) == registration.clientId &&
           query.value(u"redirect_uri"_s) == registration.redirectUri &&
           query.value(u"scope"_s) == registration.scope &&
           query.value(u"response_type"_s) == (registration.clientSecret.isEmpty() ? u"token"_s : u"code"_s) &&
           !query.value(u"state"_s).isEmpty() && !query.contains(u"client_secret"_s);
}

WebAnswer OAuthService::authorize(const WebRequest& request)
{
    if (!isRegistered(request.query())) {
        return unknownApp();
    }
    if (_sessions.contains(request.cookie(_site.name))) {
        return grant(request);
    }
    return WebAnswer::redirect(_site.loginPath + u'?' + request.url.query(QUrl::FullyEncoded));
}

WebAnswer OAuthService::login(const WebRequest& request)
{
    if (!isRegistered(request.query())) {
        return unknownApp();
    }
    if (!request.isPost) {
        return WebAnswer::page(u"Log in to "_s + _site.name, LOGIN_FORM.arg(_site.signUpPath, _site.recoveryPath));
    }
    if (request.form().value(u"decision"_s) != u"allow") {
        return WebAnswer::redirect(registration.redirectUri + u"?error=access_denied&"_s + stateOf(request));
    }
    const QString session = QUuid::createUuid().toString(QUuid::Id128);
    _sessions.insert(session);
    WebAnswer answer = grant(request);
    answer.headers.insert("Set-Cookie", u"%1=%2; Path=/; HttpOnly"_s.arg(_site.name, session).toLatin1());
    return answer;
}

WebAnswer OAuthService::grant(const WebRequest& request)
{
    const QString granted = registration.clientSecret.isEmpty()
                                ? u"#access_token="_s + escaped(issue(_accessTokens)) + u"&expires_in="_s +
                                      QString::number(tokenLifetime.count())
                                : u"?code="_s + escaped(issue(_codes));
    return WebAnswer::redirect(registration.redirectUri + granted + u'&' + stateOf(request));
}

WebAnswer OAuthService::token(const WebRequest& request)
{
    const QMap<QString, QString> form = request.form();
    if (form.value(u"client_id"_s) != registration.clientId ||
        form.value(u"client_secret"_s) != registration.clientSecret) {
        return tokenError(u"invalid_client"_s, 401);
    }
    const QString grantType = form.value(u"grant_type"_s);
    const QString refreshToken = form.value(u"refresh_token"_s);
    const bool exchanged = grantType == u"authorization_code" &&
                           form.value(u"redirect_uri"_s) == registration.redirectUri &&
                           _codes.remove(form.value(u"code"_s));
    const bool refreshed = grantType == u"refresh_token" && _refreshTokens.contains(refreshToken);
    if (!exchanged && !refreshed) {
        return tokenError(u"invalid_grant"_s, 400);
    }
    QJsonObject answer{{u"token_type"_s, u"bearer"_s},
                       {u"access_token"_s, encodeToken(issue(_accessTokens))},
                       {u"expires_in"_s, static_cast<qint64>(tokenLifetime.count())}};
    if (exchanged || rotatesRefreshTokens) {
        _refreshTokens.remove(refreshToken);
        answer[u"refresh_token"] = encodeToken(issue(_refreshTokens));
    }
    return WebAnswer::json(answer);
}

WebAnswer OAuthService::endSession(const WebRequest& request, const QString& nextAddress)
{
    _sessions.remove(request.cookie(_site.name));
    return WebAnswer::redirect(nextAddress);
}

QString OAuthService::issue(QSet<QString>& valid)
{
    // The tail holds the characters that a careless client fails to escape.
    QString secret = QUuid::createUuid().toString(QUuid::Id128) + u"+/&="_s;
    valid.insert(secret);
    _issuedSecrets.append(secret);
    return secret;
}

}  // namespace kelvo::sim
