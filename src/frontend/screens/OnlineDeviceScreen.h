#pragma once

#include "frontend/shell/base/DeviceMainScreen.h"

#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The base of the device screens that fetch what they send to the device from the internet.
class OnlineDeviceScreen : public kelvo::DeviceMainScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")

protected:
    void addedToStage() override;
    void removedFromStage() override;
    void onUnitDataLoaded() override;

    /// The internet can be reached again.
    virtual void onOnline() = 0;

    /// While offline, says so and gives true.
    bool showIfOffline();

private:
    void onNetworkChange();
};

}  // namespace kelvo
