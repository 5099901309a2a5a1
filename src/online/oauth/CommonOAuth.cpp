/*
 * Runs the OAuth 2 login of an online service: it uses a stored token, refreshes an expired one
 * and otherwise turns to the service's page in a web view. `checkLogin()` loads the stored tokens
 * and hands over to `checkUserLogin()`, which picks among these ways. `_phase` tells which step is
 * under way and whether a late callback or a second check still counts. Outcomes go out as
 * signals. The tokens lie in the `CredentialStore` and their expiry in the `ConfigCache`, under
 * keys that begin with `className`.
 */
#include "online/oauth/CommonOAuth.h"

#include "core/cache/ConfigCache.h"
#include "core/debug/Debug.h"
#include "core/language/LanguageManager.h"
#include "platform/CredentialStore.h"
#include "platform/Text.h"
#include "platform/Urls.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <utility>

namespace kelvo {

namespace {

// These follow `className` in the storage keys, so changing a suffix or the name loses access to
// logins already stored.
const QString ACCESS_TOKEN_SUFFIX = u"token"_s;
const QString REFRESH_TOKEN_SUFFIX = u"refreshToken"_s;
const QString EXPIRY_SUFFIX = u"tokenExpirationTimestamp"_s;

QString randomState()
{
    // Four words of 32 bits make 16 bytes, so the state has 32 hex digits.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex());
}

double nowInMilliseconds()
{
    return static_cast<double>(scheduler().now().toMSecsSinceEpoch());
}

}  // namespace

CommonOAuth::CommonOAuth(QString name) : className(std::move(name)) {}

bool CommonOAuth::isAvailable() const
{
    const auto isUsable = [](const QString& address) { return isSecureAddress(QUrl(address)); };
    // The implicit grant does without a client secret, but the four addresses must pass for either
    // grant.
    return !CLIENT_ID.isEmpty() && (implicitGrant || !CLIENT_SECRET.isEmpty()) &&
           std::ranges::all_of(std::array{AUTHORIZE_URL, TOKEN_URL, REDIRECT_URI, UPLOAD_URL}, isUsable);
}

void CommonOAuth::setLoggedOut(bool loggedOut)
{
    // Set before the signal, so that a listener sees the new state. The signal is sent even if the
    // state is unchanged, because it also answers a check.
    _loggedOut = loggedOut;
    if (loggedOut) {
        debug(u"user logged out"_s);
        emit loggedOutEvent();
    } else {
        debug(u"user logged in"_s);
        emit loggedInEvent();
    }
}

void CommonOAuth::setLabel(const QString& label)
{
    // `std::exchange` stores the new label and returns the old one, so the signal follows only a
    // real change.
    if (std::exchange(_label, label) != label)
        emit labelChanged();
}

void CommonOAuth::setPopupTitle(const QString& title)
{
    if (std::exchange(_popupTitle, title) != title)
        emit popupTitleChanged();
}

std::optional<QString> CommonOAuth::accessToken() const
{
    return CredentialStore::getInstance().value(className + ACCESS_TOKEN_SUFFIX);
}

void CommonOAuth::setAccessToken(const std::optional<QString>& token)
{
    CredentialStore::getInstance().setValue(className + ACCESS_TOKEN_SUFFIX, token);
}

std::optional<QString> CommonOAuth::refreshToken() const
{
    return CredentialStore::getInstance().value(className + REFRESH_TOKEN_SUFFIX);
}

void CommonOAuth::setRefreshToken(const std::optional<QString>& token)
{
    CredentialStore::getInstance().setValue(className + REFRESH_TOKEN_SUFFIX, token);
}

double CommonOAuth::getAccessTokenExpiresIn_timestamp() const
{
    // An expiry that isn't stored reads as 0 and so counts as long past.
    return ConfigCache::getInstance().getValue(className + EXPIRY_SUFFIX, 0.0);
}

void CommonOAuth::setAccessTokenExpiresIn_timestamp(double milliseconds)
{
    ConfigCache::getInstance().setValue(className + EXPIRY_SUFFIX, milliseconds);
}

QString CommonOAuth::getErrorMessage(int /*httpStatus*/) const
{
    return LanguageManager::getString(u"SHARING_STATUS_GENERAL_ERROR"_s);
}

void CommonOAuth::checkLogin(bool showWebView)
{
    debug(u"check login state"_s);
    if (!isAvailable()) {
        setLoggedOut(true);
        return;
    }
    // A visible check may restart a silent web login, which would otherwise go on without the page
    // being shown.
    const bool replacesSilentLogin = _phase == Phase::WebLogin && showWebView && !showWebViewOnCheckLogin;
    if (_phase != Phase::Idle && !replacesSilentLogin) {
        // What is under way ends with an event that answers this check too.
        showWebViewOnCheckLogin |= showWebView;
        // A silent check is answered by the logout's own event, but a visible one still wants the
        // login page, which `doLogout()` then starts.
        checkAfterLogout |= showWebView && _phase == Phase::LoggingOut;
        return;
    }
    showWebViewOnCheckLogin = showWebView;
    enterPhase(Phase::CheckingToken);
    CredentialStore::getInstance().load({className + ACCESS_TOKEN_SUFFIX, className + REFRESH_TOKEN_SUFFIX}, this,
                                        [this] {
                                            // The phase may have changed during loading, for
                                            // example through a logout, and the check is then
                                            // obsolete.
                                            if (_phase == Phase::CheckingToken)
                                                checkUserLogin();
                                        });
}

void CommonOAuth::checkUserLogin()
{
    enterPhase(Phase::CheckingToken);
    if (checkAccessToken())
        return;
    enterPhase(Phase::WebLogin);
    // Set without a signal, as the outcome is still open; `onGetAccessToken()` reads it to see
    // whether the login succeeded.
    _loggedOut = true;
    // The browser engine is too heavy to be loaded for a login that is bound to fail.
    if (!showWebViewOnCheckLogin && !mayLogInUnseen()) {
        hideWebViewer();
        return;
    }
    initWebView();
    showWebViewer();
    doOAuthCall(getStageWebView());
}

// True means that a token exists, not that the user is logged in: for an expired one the outcome
// arrives later in `onRefreshAccessToken()`.
bool CommonOAuth::checkAccessToken()
{
    if (!accessToken())
        return false;
    if (getAccessTokenExpiresIn_timestamp() < nowInMilliseconds()) {
        refresh_token();
    } else {
        enterPhase(Phase::Idle);
        setLoggedOut(false);
    }
    return true;
}

std::unique_ptr<OAuth2Client> CommonOAuth::createClient() const
{
    auto client = std::make_unique<OAuth2Client>(QUrl(AUTHORIZE_URL), QUrl(TOKEN_URL));
    client->requestHeader = requestHeader();
    client->useURLDecode = useURLDecode;
    return client;
}

void CommonOAuth::doOAuthCall(const std::shared_ptr<WebView>& stageWebView)
{
    // Drawn anew for each attempt, so that an answer can be matched to its own request.
    STATE = randomState();
    _client = createClient();
    connect(_client.get(), &OAuth2Client::progress, this, &CommonOAuth::onAuthorizeProgress);
    connect(_client.get(), &OAuth2Client::finished, this, &CommonOAuth::onGetAccessToken);
    _client->getAccessToken({.type = implicitGrant ? OAuth2Grant::Type::Implicit : OAuth2Grant::Type::AuthorizationCode,
                             .webView = stageWebView,
                             .app = {CLIENT_ID, CLIENT_SECRET, SCOPE},
                             .redirectUri = REDIRECT_URI,
                             .state = STATE,
                             .parameters = PARAMS});
}

void CommonOAuth::onAuthorizeProgress(const OAuth2Progress& progress)
{
    // Progress without a code leaves an earlier code in place.
    if (progress.authorizationCode)
        authorizationCode = progress.authorizationCode;
    debug(u"onAuthorizeProgress"_s);
}

void CommonOAuth::onGetAccessToken(const OAuth2Result& result)
{
    if (result.succeeded()) {
        // Stored even when absent, so that a new login doesn't keep the refresh token of an
        // earlier one.
        setRefreshToken(result.refreshToken);
        logIn(result);
        debug(u"onGetAccessToken"_s);
    } else {
        debug(u"onGetAccessToken error: "_s + result.errorMessage);
    }
    // A silent check ends with the next page that loads, but after some failures there will be none.
    if (!_loggedOut || (!showWebViewOnCheckLogin && !result.pageFollows))
        hideWebViewer();
}

void CommonOAuth::refresh_token()
{
    _client = createClient();
    connect(_client.get(), &OAuth2Client::finished, this, &CommonOAuth::onRefreshAccessToken);
    _client->refreshAccessToken(refreshToken().value_or(QString()), {CLIENT_ID, CLIENT_SECRET, SCOPE});
}

void CommonOAuth::onRefreshAccessToken(const OAuth2Result& result)
{
    if (!result.succeeded()) {
        Debug::error(className + u": REFRESH ACCESS TOKEN ERROR !!!!"_s);
        // With the token gone, `checkUserLogin()` goes on to the web login instead of trying the
        // same refresh again.
        setAccessToken(std::nullopt);
        setLoggedOut(true);
        // A listener of the logout event may have moved on to another phase.
        if (_phase == Phase::CheckingToken)
            checkUserLogin();
        return;
    }
    Debug::info(className + u": ACCESS TOKEN REFRESHED !!!!"_s);
    enterPhase(Phase::Idle);
    // Unlike after a web login, an answer without a refresh token keeps the stored one.
    if (result.refreshToken)
        setRefreshToken(result.refreshToken);
    logIn(result);
}

void CommonOAuth::logIn(const OAuth2Result& result)
{
    // Token and expiry are stored before the login event, so that listeners can use them at once.
    // A lifetime of one hour adds 3,600,000 ms to the current time.
    setAccessToken(result.accessToken);
    setAccessTokenExpiresIn_timestamp(nowInMilliseconds() +
                                      std::chrono::duration<double, std::milli>(result.lifetime).count());
    setLoggedOut(false);
}

void CommonOAuth::hideWebViewer()
{
    debug(u"hideWebViewer"_s);
    destructor();
}

void CommonOAuth::destructor()
{
    // Only a web login ends here; a token check or logout under way keeps its phase and client.
    // The event is sent in either case.
    if (_phase == Phase::WebLogin) {
        _phase = Phase::Idle;
        _client.reset();
    }
    emit destructorEvent();
}

void CommonOAuth::detachGrant()
{
    // Moved out of `_client`, the grant survives `destructor()` and can still finish. It ends at
    // the deadline or with the next `enterPhase()`, whichever comes first.
    _detachedClient = std::move(_client);
    _detachedDeadline = scheduler().after(UNSEEN_PAGE_TIMEOUT, [this] { _detachedClient.reset(); });
}

void CommonOAuth::enterPhase(Phase next)
{
    // Dropping both clients ends the requests of the previous phase, so that a late answer can't
    // undo a logout.
    _phase = next;
    _client.reset();
    _detachedClient.reset();
}

void CommonOAuth::doLogout()
{
    enterPhase(Phase::Idle);
    // Read and cleared before the signals, since a listener may call `checkLogin()` in turn.
    const bool checkAgain = std::exchange(checkAfterLogout, false);
    setAccessToken(std::nullopt);
    setRefreshToken(std::nullopt);
    setAccessTokenExpiresIn_timestamp(0);
    authorizationCode.reset();
    setLoggedOut(true);
    debug(u"logout complete"_s);
    emit loggedOutComplete();
    // Skipped if a listener has already begun a new check. The tokens are gone by now, so this
    // leads on to the web login.
    if (checkAgain && _phase == Phase::Idle)
        checkUserLogin();
}

void CommonOAuth::debug(const QString& message) const
{
    Debug::debug(u"CLASS: %1, %2, loggedOut: %3"_s.arg(className, message, _loggedOut ? u"true"_s : u"false"_s));
}

}  // namespace kelvo
