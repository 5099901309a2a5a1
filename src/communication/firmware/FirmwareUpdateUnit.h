#pragma once

#include "platform/Text.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace kelvo {

/// One firmware that the update service offers.
struct FirmwareUpdateItem
{
    QString newFirmware;      ///< in the internal form: "10200" for version 1.2
    QString newFirmwareDate;  ///< for display
    QString changeLog;
    QString changeLogURL;
    QString changeLogURLText;
    QString fileURL;
    QString firmwareType;
    std::uint32_t updatePriority = 0;  ///< the highest is taken first
};

/// A device that the update service was asked about, with the firmware offered for it.
class FirmwareUpdateUnit
{
public:
    static inline const QString FIRMWARE_TYPE_FW = u"FW"_s;
    static inline const QString FIRMWARE_TYPE_BLE = u"BLE"_s;

    /// Takes the device object of the request.
    explicit FirmwareUpdateUnit(const QJsonObject& device);

    /// Whether a device entry of the answer is about this device.
    [[nodiscard]] bool isNamedBy(const QJsonObject& entry) const;
    /// Reads one device entry of the answer, and lists its offer if that counts as an update.
    void setUpdateInfos(const QJsonObject& entry, const QString& dateFormat);

    /// Moves the offer of the highest priority out of the list. Each call takes another one: see
    /// `FirmwareUpdateHandler::offeredUpdate`.
    void setNextFirmwareUpdateItem();

    QString name;
    QString externalName;
    QString kxID;  ///< the unit's serial number
    QString GUID;
    QString firmware;
    QString unitType;  ///< the unit's type, or that of its docking station
    QString bleFirmware;

    /// The offer read last counted as an update.
    bool updateAvailable = false;
    /// Lowest priority first.
    QList<FirmwareUpdateItem> availableUpdates;
    std::optional<FirmwareUpdateItem> nextFirmwareUpdateItem;
};

}  // namespace kelvo
