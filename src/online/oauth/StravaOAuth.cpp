/*
 * Configures the Strava account and steers its web login by the addresses it reaches. The
 * dashboard leads to a second grant that outlives the viewer, the exit pages go to the system
 * browser, and a refusal leads to a logout. What remains goes to the shared page handling.
 */
#include "online/oauth/StravaOAuth.h"

#include "core/ServiceSettings.h"
#include "core/language/LanguageManager.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

namespace kelvo {

StravaOAuth& StravaOAuth::getInstance()
{
    auto& account = RunScope::instance<StravaOAuth>();
    account.translate(u"OAUTH_TITLE"_s, u"STRAVA"_s);
    return account;
}

StravaOAuth::StravaOAuth() : CustomOAuth(u"StravaOAuth"_s)
{
    const QString base = ServiceSettings::base(ServiceSetting::StravaBase);
    CLIENT_ID = ServiceSettings::text(ServiceSetting::StravaClientId);
    CLIENT_SECRET = ServiceSettings::text(ServiceSetting::StravaClientSecret);
    REDIRECT_URI = ServiceSettings::text(ServiceSetting::WebRoot);
    SCOPE = u"write"_s;
    AUTHORIZE_URL = base + u"oauth/authorize"_s;
    TOKEN_URL = base + u"oauth/token"_s;
    LOGOUT_URL = base + u"logout"_s;
    // The base serves both as the end of a logout and as an exit from a login; the two are watched
    // by different slots on different views.
    LOGOUT_COMPLETE_URL = base;
    HOME_URL = base;
    REGISTER_URL = base + u"register"_s;
    ACCOUNT_RECOVER = base + u"account/recover"_s;
    DASHBOARD_URL = base + u"dashboard"_s;
    UPLOAD_URL = base + u"api/v3/uploads"_s;
}

QString StravaOAuth::getErrorMessage(int httpStatus) const
{
    // Only this status has a text of its own; the others fall back to the inherited message.
    return httpStatus == DUPLICATE_STATUS ? LanguageManager::getString(u"SHARING_STATUS_DUPLICATE_ERROR"_s)
                                          : CustomOAuth::getErrorMessage(httpStatus);
}

void StravaOAuth::onWebViewLocationChange()
{
    CustomOAuth::onWebViewLocationChange();
    if (lastLocation == DASHBOARD_URL) {
        // The rider has logged in, but Strava has forgotten who asked. Asking again now needs no page.
        checkUserLogin();
        // The order matters: `checkUserLogin()` starts the grant, `detachGrant()` keeps it
        // running, and only then may the viewer go. The return skips the exit tests.
        detachGrant();
        hideWebViewer();
        return;
    }
    using enum Exit::Match;
    // `HOME_URL` is the prefix of the authorize address, so only an exact match can tell the home
    // page apart.
    leaveAt({{REGISTER_URL, Contains}, {HOME_URL, Equals}, {ACCOUNT_RECOVER, Equals}});
}

void StravaOAuth::onWebViewComplete()
{
    // Backing out of one of Strava's own sign-in partners leads back to its login page and refuses nothing.
    if (lastLocation.contains(u"access_denied") && !lastLocation.contains(u"facebook") &&
        !lastLocation.contains(u"google"))
        restartAfterRefusal();
    else
        handleOrdinaryPage();
}

}  // namespace kelvo
