#include "frontend/screens/OnlineDeviceScreen.h"

#include "core/NetworkCommunicationHandler.h"

namespace kelvo {

void OnlineDeviceScreen::addedToStage()
{
    auto& network = NetworkCommunicationHandler::getInstance();
    listen(network, &NetworkCommunicationHandler::networkChange, &OnlineDeviceScreen::onNetworkChange);
    network.startCheckConnection();
}

void OnlineDeviceScreen::removedFromStage()
{
    NetworkCommunicationHandler::getInstance().stopCheckConnection();
}

void OnlineDeviceScreen::onUnitDataLoaded()
{
    if (showIfOffline())
        header()->setProgress(0);
    else
        DeviceMainScreen::onUnitDataLoaded();
}

bool OnlineDeviceScreen::showIfOffline()
{
    if (NetworkCommunicationHandler::online())
        return false;
    show(View::NoInternetConnection);
    return true;
}

void OnlineDeviceScreen::onNetworkChange()
{
    if (!showIfOffline())
        onOnline();
}

}  // namespace kelvo
