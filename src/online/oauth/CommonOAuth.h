#pragma once

#include "platform/OAuth2Client.h"
#include "platform/Scheduler.h"
#include "platform/WebView.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace kelvo {

/// The account at one sharing service: its addresses, its tokens, the login check, the refresh and the logged-in state.
/// Tokens, codes and addresses never reach a trace.
class CommonOAuth : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(QString popupTitle READ popupTitle NOTIFY popupTitleChanged)

public:
    /// Finds out whether the user is logged in, by the stored token or else by the service's web login. That login is
    /// shown only if `showWebView` allows it; a check that may not is called silent. A silent check leaves a login or
    /// logout under way alone. Sooner or later `loggedInEvent`, `loggedOutEvent` or `destructorEvent` follows.
    void checkLogin(bool showWebView);

    /// Ends with `loggedOutEvent` and `loggedOutComplete`.
    virtual void logout() {}

    /// Abandons the web login and closes its viewer.
    virtual void destructor();

    /// False while the service's addresses or the app's id are not set. Such an account loads nothing.
    bool isAvailable() const;

    bool loggedOut() const { return _loggedOut; }
    /// Announces the state even when it doesn't change.
    void setLoggedOut(bool loggedOut);

    const QString& label() const { return _label; }
    void setLabel(const QString& label);
    const QString& popupTitle() const { return _popupTitle; }
    void setPopupTitle(const QString& title);

    std::optional<QString> accessToken() const;
    void setAccessToken(const std::optional<QString>& token);
    std::optional<QString> refreshToken() const;
    void setRefreshToken(const std::optional<QString>& token);

    /// When the access token expires, in milliseconds since 1970; 0 when that is not known.
    double getAccessTokenExpiresIn_timestamp() const;
    void setAccessTokenExpiresIn_timestamp(double milliseconds);

    /// Sent with every request to the token endpoint.
    virtual std::optional<RequestHeader> requestHeader() const { return _requestHeader; }
    void setRequestHeader(const std::optional<RequestHeader>& header) { _requestHeader = header; }

    /// The HTTP status that marks a completed upload.
    virtual int getCompleteHTTPStatus() const { return 200; }
    /// The user's text for an upload that failed with this status.
    virtual QString getErrorMessage(int httpStatus) const;

    const QString className;

    QString AUTHORIZE_URL;
    QString TOKEN_URL;
    QString CLIENT_ID;
    QString CLIENT_SECRET;
    QString REDIRECT_URI;
    QString SCOPE;
    QString STATE;
    QMap<QString, QString> PARAMS;
    QString LOGIN_URL;
    QString LOGOUT_URL;
    QString LOGOUT_COMPLETE_URL;
    QString HOME_URL;
    QString REGISTER_URL;
    QString ACCOUNT_RECOVER;
    QString DASHBOARD_URL;
    QString UPLOAD_URL;

signals:
    void loggedInEvent();
    void loggedOutEvent();
    void destructorEvent();
    void loggedOutComplete();
    void labelChanged();
    void popupTitleChanged();

protected:
    enum class Phase { Idle, CheckingToken, WebLogin, LoggingOut };

    /// How long a page that nobody sees may take.
    static constexpr std::chrono::seconds UNSEEN_PAGE_TIMEOUT{15};

    explicit CommonOAuth(QString name);

    /// Whether the service may still know the user, so that a login could succeed without being shown.
    virtual bool mayLogInUnseen() const { return false; }
    virtual void initWebView() {}
    virtual void showWebViewer() {}
    void hideWebViewer();
    virtual std::shared_ptr<WebView> getStageWebView() const { return nullptr; }

    void checkUserLogin();
    /// Whether the stored token settles the check.
    virtual bool checkAccessToken();
    virtual void refresh_token();
    virtual void doOAuthCall(const std::shared_ptr<WebView>& stageWebView);

    /// Lets the running grant go on in its web view for a while, although the viewer is about to be closed.
    void detachGrant();
    /// Drops every grant and refresh, and begins `next`.
    void enterPhase(Phase next);
    Phase phase() const { return _phase; }

    /// Clears the login on this computer.
    void doLogout();

    void debug(const QString& message) const;

    bool implicitGrant = false;
    bool useURLDecode = false;
    bool showWebViewOnCheckLogin = true;
    bool checkAfterLogout = false;
    QString lastLocation;
    std::optional<QString> authorizationCode;

private:
    std::unique_ptr<OAuth2Client> createClient() const;
    void onAuthorizeProgress(const OAuth2Progress& progress);
    void onGetAccessToken(const OAuth2Result& result);
    void onRefreshAccessToken(const OAuth2Result& result);
    void logIn(const OAuth2Result& result);

    Phase _phase = Phase::Idle;
    bool _loggedOut = true;
    QString _label;
    QString _popupTitle;
    std::optional<RequestHeader> _requestHeader;
    std::unique_ptr<OAuth2Client> _client;
    std::unique_ptr<OAuth2Client> _detachedClient;
    Timer _detachedDeadline;
};

}  // namespace kelvo
