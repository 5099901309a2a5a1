#include "platform/OAuth2Client.h"

#include "platform/Text.h"
#include "platform/Urls.h"

#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

namespace kelvo {
namespace {

constexpr std::chrono::seconds TOKEN_TIME_LIMIT = 15s;

bool isSamePage(const QUrl& first, const QUrl& second)
{
    const auto path = [](const QUrl& url) { return url.path().isEmpty() ? u"/"_s : url.path(); };
    return isSameOrigin(first, second) && path(first) == path(second);
}

/// The fields of a redirect's query and fragment, in the form of a token endpoint's answer.
QJsonObject fieldsOf(const QUrl& url)
{
    QString encoded = url.query(QUrl::FullyEncoded) + u'&' + url.fragment(QUrl::FullyEncoded);
    QJsonObject fields;
    for (const auto& [name, value] : QUrlQuery(encoded.replace(u'+', u"%20"_s)).queryItems(QUrl::FullyDecoded))
        fields.insert(name, value);
    return fields;
}

OAuth2Result failure(const QString& code, const QString& message)
{
    return {.errorCode = code, .errorMessage = message};
}

/// A service's own words may quote what it was sent, so nothing but a plain error code is passed on.
OAuth2Result refusal(const QJsonObject& answer)
{
    static const QRegularExpression PLAIN_CODE(u"^[a-z_]{1,32}$"_s);
    const QString stated = answer[u"error"].toString();
    const QString code = PLAIN_CODE.match(stated).hasMatch() ? stated : u"unknown_error"_s;
    return failure(code, u"The service refused: "_s + code);
}

bool statesError(const QJsonObject& answer)
{
    return !answer[u"error"].isUndefined() && !answer[u"error"].isNull();
}

OAuth2Result readTokens(const QJsonObject& answer, bool percentEncoded)
{
    const auto token = [&](QStringView name) {
        const QString text = answer[name].toString();
        return percentEncoded ? QUrl::fromPercentEncoding(text.toUtf8()) : text;
    };
    const QString accessToken = token(u"access_token");
    const QString refreshToken = token(u"refresh_token");

    // The token travels in a header, where a line break would start another one.
    if (accessToken.isEmpty() || std::ranges::any_of(accessToken, [](QChar character) { return character < u' '; }))
        return failure(u"invalid_response"_s, u"The answer holds no access token"_s);
    return {.accessToken = accessToken,
            .refreshToken = refreshToken.isEmpty() ? std::nullopt : std::optional(refreshToken),
            .lifetime = std::chrono::seconds(answer[u"expires_in"].toVariant().toLongLong())};
}

OAuth2Result readTokenResponse(const HttpResponse& response, bool percentEncoded)
{
    const QJsonObject answer = QJsonDocument::fromJson(response.body).object();
    if (statesError(answer))
        return refusal(answer);
    return response.ok() ? readTokens(answer, percentEncoded) : failure(u"request_failed"_s, response.error);
}

}  // namespace

OAuth2Client::OAuth2Client(QUrl authorizationEndpoint, QUrl tokenEndpoint)
    : _authorizationEndpoint(std::move(authorizationEndpoint)), _tokenEndpoint(std::move(tokenEndpoint))
{
}

void OAuth2Client::getAccessToken(OAuth2Grant grant)
{
    _grant = std::move(grant);
    FormFields fields = {{u"response_type"_s, _grant.type == OAuth2Grant::Type::Implicit ? u"token"_s : u"code"_s},
                         {u"client_id"_s, _grant.app.clientId},
                         {u"redirect_uri"_s, _grant.redirectUri},
                         {u"scope"_s, _grant.app.scope},
                         {u"state"_s, _grant.state}};
    for (const auto& [name, value] : _grant.parameters.asKeyValueRange())
        fields.append({name, value});

    QUrl request = _authorizationEndpoint;
    request.setQuery(QString::fromLatin1(encodeForm(fields)), QUrl::StrictMode);
    connect(_grant.webView.get(), &WebView::navigationRequested, this, &OAuth2Client::onNavigation);
    _grant.webView->loadURL(request);
}

void OAuth2Client::onNavigation(const QUrl& url, bool& intercepted)
{
    if (!isSamePage(url, QUrl(_grant.redirectUri)))
        return;
    const QJsonObject answer = fieldsOf(url);
    if (statesError(answer)) {
        OAuth2Result result = refusal(answer);
        result.pageFollows = true;
        emit finished(result);
        return;
    }
    // The page itself has no use for a code or a token.
    intercepted = true;
    if (answer[u"state"].toString() == _grant.state)
        takeRedirect(answer);
    else
        emit finished(failure(u"invalid_state"_s, u"The redirect does not belong to this login"_s));
}

void OAuth2Client::takeRedirect(const QJsonObject& answer)
{
    if (_grant.type == OAuth2Grant::Type::Implicit) {
        const OAuth2Result result = readTokens(answer, false);
        const QPointer self(this);
        if (result.succeeded())
            emit progress({.accessToken = result.accessToken});
        if (self)
            emit finished(result);
        return;
    }

    const QString code = answer[u"code"].toString();
    if (code.isEmpty()) {
        emit finished(failure(u"invalid_response"_s, u"The redirect holds no code"_s));
        return;
    }
    requestToken(
        {{u"grant_type"_s, u"authorization_code"_s}, {u"code"_s, code}, {u"redirect_uri"_s, _grant.redirectUri}},
        _grant.app);
    emit progress({.authorizationCode = code});
}

void OAuth2Client::refreshAccessToken(const QString& refreshToken, const OAuth2App& app)
{
    requestToken({{u"grant_type"_s, u"refresh_token"_s}, {u"refresh_token"_s, refreshToken}, {u"scope"_s, app.scope}},
                 app);
}

void OAuth2Client::requestToken(FormFields fields, const OAuth2App& app)
{
    fields += FormFields{{u"client_id"_s, app.clientId}, {u"client_secret"_s, app.clientSecret}};
    HttpRequest request = formPost(_tokenEndpoint, fields);
    request.timeLimit = TOKEN_TIME_LIMIT;
    if (requestHeader)
        request.headers.append(*requestHeader);
    _tokenRequest = HttpClient::getInstance().send(std::move(request), [this](const HttpResponse& response) {
        emit finished(readTokenResponse(response, useURLDecode));
    });
}

}  // namespace kelvo
