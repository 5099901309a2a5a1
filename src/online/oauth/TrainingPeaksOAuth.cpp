/*
 * Configures the TrainingPeaks account, supplies its bearer header and sorts the pages of its web
 * login. Registration and account recovery leave for the system browser, a denied access restarts
 * after a logout, and other pages go to the shared handling. The upload code uses the same header
 * as the token endpoint.
 */
#include "online/oauth/TrainingPeaksOAuth.h"

#include "core/ServiceSettings.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

namespace kelvo {

TrainingPeaksOAuth& TrainingPeaksOAuth::getInstance()
{
    auto& account = RunScope::instance<TrainingPeaksOAuth>();
    account.translate(u"OAUTH_TITLE"_s, u"TRAINING_PEAKS"_s);
    return account;
}

TrainingPeaksOAuth::TrainingPeaksOAuth()
    : CustomOAuth(u"TrainingPeaksOAuth"_s),
      OAUTH_URL(ServiceSettings::base(ServiceSetting::TrainingPeaksOAuthBase)),
      API_URL(ServiceSettings::base(ServiceSetting::TrainingPeaksApiBase))
{
    const QString homeBase = ServiceSettings::base(ServiceSetting::TrainingPeaksHomeBase);
    CLIENT_ID = ServiceSettings::text(ServiceSetting::TrainingPeaksClientId);
    CLIENT_SECRET = ServiceSettings::text(ServiceSetting::TrainingPeaksClientSecret);
    REDIRECT_URI = ServiceSettings::text(ServiceSetting::WebRoot);
    SCOPE = u"file:write"_s;
    AUTHORIZE_URL = OAUTH_URL + u"OAuth/Authorize"_s;
    TOKEN_URL = OAUTH_URL + u"oauth/token"_s;
    LOGOUT_URL = OAUTH_URL + u"Account/LogOff"_s;
    LOGOUT_COMPLETE_URL = OAUTH_URL;
    REGISTER_URL = homeBase + u"signup"_s;
    ACCOUNT_RECOVER = homeBase + u"forgotpassword"_s;
    UPLOAD_URL = API_URL + u"v1/file"_s;
    useURLDecode = true;
}

std::optional<RequestHeader> TrainingPeaksOAuth::requestHeader() const
{
    // Read from the account at each call instead of being kept, so a request built after a refresh
    // carries the new token.
    const std::optional<QString> token = accessToken();
    if (!token)
        return std::nullopt;
    return RequestHeader{"Authorization", "Bearer " + token->toUtf8()};
}

void TrainingPeaksOAuth::onWebViewLocationChange()
{
    CustomOAuth::onWebViewLocationChange();
    // Exact matches: an address with a query added, such as `signup?x=1`, does not count as an
    // exit and stays in the login view.
    leaveAt({{REGISTER_URL, Exit::Match::Equals}, {ACCOUNT_RECOVER, Exit::Match::Equals}});
}

void TrainingPeaksOAuth::onWebViewComplete()
{
    // Logging out first clears the service's own session, so that the next attempt can use another
    // user.
    if (lastLocation.contains(u"access_denied"))
        restartAfterRefusal();
    else
        handleOrdinaryPage();
}

}  // namespace kelvo
