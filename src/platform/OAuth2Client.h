#pragma once

#include "platform/Forms.h"
#include "platform/HttpClient.h"
#include "platform/WebView.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace kelvo {

/// The name and the value of one HTTP header.
using RequestHeader = std::pair<QByteArray, QByteArray>;

/// The app as a service knows it.
struct OAuth2App
{
    QString clientId;
    QString clientSecret;  ///< goes to the token endpoint only
    QString scope;
};

/// One login by a service's web pages.
struct OAuth2Grant
{
    enum class Type { AuthorizationCode, Implicit };

    Type type = Type::AuthorizationCode;
    std::shared_ptr<WebView> webView;
    OAuth2App app;
    QString redirectUri;
    QString state;
    /// Further parameters of the authorisation request.
    QMap<QString, QString> parameters;
};

/// What the redirect has brought.
struct OAuth2Progress
{
    std::optional<QString> authorizationCode;
    std::optional<QString> accessToken;
};

/// How a grant or a refresh ended. A success always has an access token.
struct OAuth2Result
{
    bool succeeded() const { return errorCode.isEmpty() && errorMessage.isEmpty(); }

    /// Neither of these holds a secret, so they may be traced.
    QString errorCode;
    QString errorMessage;
    /// The service has refused by its redirect, which the web view goes on to load.
    bool pageFollows = false;

    QString accessToken;
    std::optional<QString> refreshToken;
    std::chrono::seconds lifetime{0};
};

/// Runs one OAuth 2.0 grant or refresh (RFC 6749) and logs nothing. Destroying it, also from one of its signals,
/// abandons what it does.
class OAuth2Client : public QObject
{
    Q_OBJECT

public:
    OAuth2Client(QUrl authorizationEndpoint, QUrl tokenEndpoint);

    /// Loads the authorisation request into the web view and watches it for the redirect. It goes on watching after a
    /// failure, so that the user can try again.
    void getAccessToken(OAuth2Grant grant);

    void refreshAccessToken(const QString& refreshToken, const OAuth2App& app);

    /// Sent with the requests to the token endpoint.
    std::optional<RequestHeader> requestHeader;
    /// For a service that percent-encodes the tokens in the answers of its token endpoint.
    bool useURLDecode = false;

signals:
    void progress(const kelvo::OAuth2Progress& progress);
    void finished(const kelvo::OAuth2Result& result);

private:
    void onNavigation(const QUrl& url, bool& intercepted);
    void takeRedirect(const QJsonObject& answer);
    void requestToken(FormFields fields, const OAuth2App& app);

    QUrl _authorizationEndpoint;
    QUrl _tokenEndpoint;
    OAuth2Grant _grant;
    HttpCall _tokenRequest;
};

}  // namespace kelvo
