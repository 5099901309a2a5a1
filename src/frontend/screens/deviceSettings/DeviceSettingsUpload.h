#pragma once

#include "frontend/shell/base/DeviceConnectionScreen.h"

#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// Writes the clock, the settings and the totals to the unit as soon as it is shown, says so when that has succeeded,
/// and then returns to the device settings.
class DeviceSettingsUpload : public kelvo::DeviceConnectionScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")

public:
    DeviceSettingsUpload();

private:
    void addedToStage() override;
    void removedFromStage() override;
    void onConnectedUnitChanged() override;
    void onUnitDataLoaded() override;
    void onUploadSettingsAndTotalsComplete() override;

    void startUpload();

    bool _uploading = false;
};

}  // namespace kelvo
