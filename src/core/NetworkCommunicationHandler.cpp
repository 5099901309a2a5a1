#include "core/NetworkCommunicationHandler.h"

#include "core/ServiceSettings.h"
#include "core/debug/Debug.h"
#include "platform/RunScope.h"

namespace kelvo {

NetworkCommunicationHandler::NetworkCommunicationHandler()
{
    connect(&_monitor, &UrlMonitor::status, this, &NetworkCommunicationHandler::applyAnswer);
}

NetworkCommunicationHandler& NetworkCommunicationHandler::getInstance()
{
    return RunScope::instance<NetworkCommunicationHandler>();
}

bool NetworkCommunicationHandler::online()
{
    return getInstance()._online;
}

void NetworkCommunicationHandler::startCheckConnection()
{
    if (++_users == 1)
        _monitor.start(ServiceSettings::address(ServiceSetting::WebRoot));
    else
        applyAnswer();
}

void NetworkCommunicationHandler::stopCheckConnection()
{
    if (_users > 0 && --_users == 0)
        _monitor.stop();
}

void NetworkCommunicationHandler::applyAnswer()
{
    if (std::exchange(_online, _monitor.available()) != _monitor.available())
        emit networkChange();
    Debug::debug(u"internet status changed --- --- --- online = "_s + (_online ? u"true"_s : u"false"_s));
}

}  // namespace kelvo
