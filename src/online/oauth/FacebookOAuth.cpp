/*
 * Configures the Facebook account and reacts to the pages its web login passes through. The
 * constructor derives the addresses from the configured bases, with the page base depending on
 * desktop or mobile. Each address change may end the login at an exit page, and each completed
 * page either changes the login state or goes to the shared page handling.
 */
#include "online/oauth/FacebookOAuth.h"

#include "core/ServiceSettings.h"
#include "core/helper/Capabilities_helper.h"
#include "platform/Forms.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

namespace kelvo {

FacebookOAuth& FacebookOAuth::getInstance()
{
    auto& account = RunScope::instance<FacebookOAuth>();
    account.translate(u"SHARE_POPUP_TITLE"_s, u"FACEBOOK"_s);
    return account;
}

FacebookOAuth::FacebookOAuth()
    : CustomOAuth(u"FacebookOAuth"_s), SHARING_LINK(ServiceSettings::text(ServiceSetting::BrandSite))
{
    // Paths are appended without a separator, so each base has to bring its own closing slash.
    const QString webBase = ServiceSettings::base(ServiceSetting::FacebookWebBase);
    const QString pageBase =
        Capabilities_helper::isDesktop() ? webBase : ServiceSettings::base(ServiceSetting::FacebookMobileBase);
    CLIENT_ID = ServiceSettings::text(ServiceSetting::FacebookClientId);
    REDIRECT_URI = ServiceSettings::text(ServiceSetting::BrandPage);
    SCOPE = u"publish_actions"_s;
    PARAMS = {{u"display"_s, u"popup"_s}};
    AUTHORIZE_URL = webBase + u"v2.7/dialog/oauth"_s;
    TOKEN_URL = webBase + u"v2.7/dialog/oauth/access_token"_s;
    LOGIN_URL = webBase + u"login.php"_s;
    LOGOUT_COMPLETE_URL = REDIRECT_URI;
    HOME_URL = webBase;
    REGISTER_URL = pageBase + u"r.php"_s;
    ACCOUNT_RECOVER = pageBase + u"login/identify"_s;
    HELP_URL = pageBase + u"help/"_s;
    UPLOAD_URL = ServiceSettings::base(ServiceSetting::FacebookGraphBase) + u"v2.7/"_s;
    implicitGrant = true;
}

void FacebookOAuth::logout()
{
    // Built anew for each logout because it carries the current token. `next` names the redirect
    // address, which is also `LOGOUT_COMPLETE_URL`.
    const QByteArray query =
        encodeForm({{u"next"_s, REDIRECT_URI}, {u"access_token"_s, accessToken().value_or(QString())}});
    LOGOUT_URL = HOME_URL + u"logout.php?"_s + QString::fromLatin1(query);
    CustomOAuth::logout();
}

bool FacebookOAuth::isLogoutComplete(const QString& location) const
{
    // A prefix test, so the address still counts when a query or fragment follows it.
    return location.startsWith(LOGOUT_COMPLETE_URL);
}

void FacebookOAuth::refresh_token()
{
    setAccessToken(std::nullopt);
    checkUserLogin();
}

void FacebookOAuth::onWebViewLocationChange()
{
    CustomOAuth::onWebViewLocationChange();
    using enum Exit::Match;
    // `HOME_URL` must match exactly: it is the start of the login and authorize addresses too, and
    // a contains test would end every login.
    leaveAt({{REGISTER_URL, Contains}, {HOME_URL, Equals}, {ACCOUNT_RECOVER, Contains}, {HELP_URL, Equals}});
}

void FacebookOAuth::onWebViewComplete()
{
    // The login page names the page that follows it in its own address, so it is spared the other tests.
    if (!lastLocation.contains(LOGIN_URL)) {
        // Returns before the shared handling, so this page neither opens nor closes the viewer.
        if (lastLocation.contains(u"reject_application"))
            return;
        // Stopping on the authorize page discards the stored login. Being logged out then makes
        // `handleOrdinaryPage()` show the viewer, if showing is allowed.
        if (lastLocation.contains(AUTHORIZE_URL)) {
            setAccessToken(std::nullopt);
            authorizationCode.reset();
            setLoggedOut(true);
        }
    }
    handleOrdinaryPage();
}

}  // namespace kelvo
