#pragma once

#include "sim/services/WebServer.h"

#include <QSet>
#include <QStringList>

#include <chrono>

namespace kelvo::sim {

/// The login that the three stand-in sharing services have in common. A browser without a session is sent to a login
/// page whose form posts "decision" ("allow" or "deny", also the ids of its buttons) to the page's own address. A
/// browser with a session is sent straight back to the app.
class OAuthService
{
public:
    /// The app as it is registered with the service.
    struct Registration
    {
        QString clientId;
        QString clientSecret;  ///< empty: the service offers the implicit grant only
        QString redirectUri;
        QString scope;
    };

    Q_DISABLE_COPY_MOVE(OAuthService)
    virtual ~OAuthService() = default;

    /// Makes the service refuse the tokens of that kind that it has issued so far.
    void revokeAccessTokens() { _accessTokens.clear(); }
    void revokeRefreshTokens() { _refreshTokens.clear(); }

    /// Forgets the web login of every browser.
    void endSessions() { _sessions.clear(); }

    bool accepts(const QString& accessToken) const { return _accessTokens.contains(accessToken); }

    /// Every code and token that was ever handed out, for tests that look for leaks.
    const QStringList& issuedSecrets() const { return _issuedSecrets; }

    const Registration registration;
    std::chrono::seconds tokenLifetime = std::chrono::hours(1);
    /// Whether a refresh replaces the refresh token as well.
    bool rotatesRefreshTokens = false;

protected:
    /// Where the service's login lives on the server.
    struct Site
    {
        QString name;
        Endpoint authorizeEndpoint;
        QString authorizePath;
        Endpoint loginEndpoint;
        QString loginPath;
        QString signUpPath;
        QString recoveryPath;
    };

    OAuthService(WebServer& server, Site site, Registration app);

    WebAnswer token(const WebRequest& request);
    WebAnswer endSession(const WebRequest& request, const QString& nextAddress);

    /// A token as the token endpoint writes it.
    virtual QString encodeToken(const QString& token) const { return token; }

private:
    bool isRegistered(const QMap<QString, QString>& query) const;
    WebAnswer authorize(const WebRequest& request);
    WebAnswer login(const WebRequest& request);
    WebAnswer grant(const WebRequest& request);
    QString issue(QSet<QString>& valid);

    Site _site;
    QSet<QString> _sessions;
    QSet<QString> _codes;
    QSet<QString> _accessTokens;
    QSet<QString> _refreshTokens;
    QStringList _issuedSecrets;
};

}  // namespace kelvo::sim
