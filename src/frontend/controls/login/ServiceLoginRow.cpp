#include "frontend/controls/login/ServiceLoginRow.h"

#include "core/NetworkCommunicationHandler.h"
#include "core/language/LanguageManager.h"
#include "frontend/theme/assets/Textures.h"
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"
#include "platform/Text.h"

#include <utility>

namespace kelvo {

namespace {

struct ServiceLook
{
    QString name;
    QString loggedInIcon;
    QString loggedOutIcon;
};

ServiceLook lookOf(const CommonOAuth* account)
{
    const auto text = [](const QString& key) { return LanguageManager::getString(key); };
    if (account == &TrainingPeaksOAuth::getInstance())
        return {text(u"TRAINING_PEAKS"_s), Textures::SHARE_TRAINING_PEAKS, Textures::SHARE_TRAINING_PEAKS_GREY};
    if (account == &StravaOAuth::getInstance())
        return {text(u"STRAVA"_s), Textures::SHARE_STRAVA, Textures::SHARE_STRAVA_GREY};
    if (account == &FacebookOAuth::getInstance())
        return {text(u"FACEBOOK"_s), Textures::SHARE_FACEBOOK, Textures::SHARE_FACEBOOK_GREY};
    return {};
}

}  // namespace

ServiceLoginRow::~ServiceLoginRow()
{
    leaveStage();
}

void ServiceLoginRow::setCheck(bool check)
{
    check = check && isCheckVisible();
    if (std::exchange(_check, check) != check)
        emit checkChanged();
}

QString ServiceLoginRow::buttonText() const
{
    return LanguageManager::getString(_loggedIn ? u"LOGOUT_BUTTON"_s : u"LOGIN_BUTTON"_s);
}

bool ServiceLoginRow::isReachable() const
{
    return account() && account()->isAvailable() && NetworkCommunicationHandler::online();
}

void ServiceLoginRow::logInOrOut()
{
    // By what the button says: a silent check marks the account logged out for a moment, without telling anyone.
    if (_loggedIn)
        account()->logout();
    else
        startLoginCheck(true);
}

void ServiceLoginRow::componentComplete()
{
    QQuickItem::componentComplete();
    if (window())
        comeOnStage();
    else
        refresh();
}

void ServiceLoginRow::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || !isComponentComplete())
        return;
    leaveStage();
    if (data.window)
        comeOnStage();
}

void ServiceLoginRow::comeOnStage()
{
    if (!account() || _monitor)
        return;
    for (const auto event : {&CommonOAuth::loggedOutEvent, &CommonOAuth::loggedInEvent, &CommonOAuth::destructorEvent})
        connect(account(), event, this, &ServiceLoginRow::refresh);
    _monitor = &NetworkCommunicationHandler::getInstance();
    connect(_monitor, &NetworkCommunicationHandler::networkChange, this, &ServiceLoginRow::onNetworkChange);
    _monitor->startCheckConnection();

    refresh();
    if (!_buttonModeLogin && !_loggedIn && isReachable())
        startLoginCheck(false);
}

void ServiceLoginRow::leaveStage()
{
    if (!_monitor)
        return;
    account()->disconnect(this);
    _monitor->disconnect(this);
    _monitor->stopCheckConnection();
    _monitor.clear();
}

void ServiceLoginRow::refresh()
{
    const bool wasLoggedIn = std::exchange(_loggedIn, account() && !account()->loggedOut());
    const ServiceLook look = lookOf(account());
    _serviceName = look.name;
    _iconName = _loggedIn ? look.loggedInIcon : look.loggedOutIcon;
    _buttonEnabled = isReachable();
    _loading = false;
    emit refreshed();

    // Accounts repeat their state, which must not bring back a tick that the user has taken away.
    if (_loggedIn != wasLoggedIn)
        setCheck(_loggedIn);
}

void ServiceLoginRow::onNetworkChange()
{
    _buttonEnabled = isReachable();
    emit refreshed();
}

void ServiceLoginRow::startLoginCheck(bool showWebView)
{
    _loading = true;
    _buttonEnabled = false;
    emit refreshed();
    account()->checkLogin(showWebView);
}

}  // namespace kelvo
