#include "frontend/screens/deviceAGPS/DeviceAGPS.h"

#include "core/cache/ConfigCache.h"
#include "core/language/LanguageManager.h"
#include "core/language/Placeholders.h"
#include "model/DataUtils.h"
#include "model/device/Unit.h"

namespace kelvo {
namespace {

constexpr int VALID_DAYS = 8;
constexpr auto COMPLETION_SHOWN = 2000ms;

QString validityLine(double lastTransferTimestamp)
{
    if (lastTransferTimestamp <= 0)
        return {};
    return replaceFirst(LanguageManager::getString(u"DEVICE_AGPS.TRANSFER_STATUS"_s), u"##date##"_s,
                        DataUtils::getInstance().dateFormatter.format(lastTransferTimestamp));
}

}  // namespace

DeviceAGPS::DeviceAGPS()
{
    setTitle(LanguageManager::getString(u"DEVICE_AGPS.VIEW_TITLE"_s));
}

QString DeviceAGPS::storeKey()
{
    const auto unit = currentUnit();
    return unit ? LAST_AGPS_TRANSFER + u'_' + unit->GUID() : LAST_AGPS_TRANSFER;
}

void DeviceAGPS::onConnectedUnitChanged()
{
    _transferring = false;
    if (!showIfOffline())
        OnlineDeviceScreen::onConnectedUnitChanged();
}

void DeviceAGPS::onOnline()
{
    if (_transferring)
        show(View::Progress);
    else
        onConnectedUnitChanged();
}

void DeviceAGPS::updateView()
{
    const auto unit = currentUnit();
    _agpsSupported = unit && unit->offers<IAgpsSupported>();
    _lastTransferredInfo =
        _agpsSupported ? validityLine(ConfigCache::getInstance().getValue(storeKey(), 0)) : QString();
    emit unitChanged();
    OnlineDeviceScreen::updateView();
}

void DeviceAGPS::transferAGPS()
{
    _transferring = true;
    show(View::Progress);
    const auto storeValidity = [key = storeKey()] {
        ConfigCache::getInstance().setValue(key, scheduler().now().addDays(VALID_DAYS).toMSecsSinceEpoch());
    };
    if (!transferAGPSDataToDevice(storeValidity))
        onConnectedUnitChanged();
}

void DeviceAGPS::onAGPSTransferProgress(const CustomProgressEvent& event)
{
    OnlineDeviceScreen::onAGPSTransferProgress(event);
    header()->setProgress(event.progress);
}

void DeviceAGPS::onAGPSTransferComplete()
{
    _transferring = false;
    header()->setProgress(100);
    show(View::Complete);
    afterWithUnit(COMPLETION_SHOWN, [this] { updateView(); });
}

}  // namespace kelvo
