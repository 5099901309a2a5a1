#pragma once

#include "frontend/shell/base/DeviceConnectionScreen.h"

#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The base of the device screens that the side menu leads to. Such a screen says that no unit is connected, then that
/// its data is loading, with the header's bar following the load, and then shows the unit.
class DeviceMainScreen : public kelvo::DeviceConnectionScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")

protected:
    /// Shows the unit whose data is loaded: at once when the screen opens, else a moment after the bar has filled.
    /// Here that is the connected view with an empty bar.
    virtual void updateView();

    /// Forgets the saved screen properties and chooses the view.
    void initialize() override;
    void onConnectedUnitChanged() override;
    void onUnitDataLoaded() override;
    void onProgressStarted(const CustomProgressEvent& event) override;
    void onProgressChanged(const CustomProgressEvent& event) override;
    void onProgressComplete() override;
};

}  // namespace kelvo
