#include "communication/firmware/FirmwareUpdateUnit.h"

#include "core/utils/Numbers.h"
#include "core/utils/SortUtil.h"
#include "model/formatter/DateFormatterMx.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace kelvo {
namespace {

/// The service sends some of its texts as numbers.
QString textOf(const QJsonObject& object, QStringView member)
{
    const QJsonValue value = object[member];
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 16) : value.toString();
}

std::optional<double> leadingNumber(const QString& text)
{
    static const QRegularExpression NUMBER(uR"(^\s*[-+]?(\d+\.?\d*|\.\d+))"_s);
    const QRegularExpressionMatch match = NUMBER.match(text);
    return match.hasMatch() ? std::optional(match.captured().toDouble()) : std::nullopt;
}

bool isNewer(const QString& offered, const QString& installed)
{
    const auto installedNumber = leadingNumber(installed);
    return installedNumber && leadingNumber(offered) > installedNumber;
}

QString displayDate(const QString& text, const QString& dateFormat)
{
    const QStringList parts = text.split(u'-');
    const QDate date = parts.size() == 3 ? QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QDate();
    if (!date.isValid())
        return text;
    const bool isEuropean = dateFormat == DateFormat::EUROPEAN;
    return DateFormatterMx(isEuropean ? DateFormat::EUROPEAN_FORMAT : DateFormat::AMERICAN_FORMAT)
        .format(date.startOfDay());
}

}  // namespace

FirmwareUpdateUnit::FirmwareUpdateUnit(const QJsonObject& device)
    : name(textOf(device, u"name")),
      externalName(textOf(device, u"externalName")),
      kxID(textOf(device, u"kxID")),
      GUID(textOf(device, u"GUID")),
      firmware(textOf(device, u"firmware")),
      unitType(textOf(device, u"unitType")),
      bleFirmware(textOf(device, u"bleFirmware"))
{
}

bool FirmwareUpdateUnit::isNamedBy(const QJsonObject& entry) const
{
    return textOf(entry, u"kxID") == kxID;
}

void FirmwareUpdateUnit::setUpdateInfos(const QJsonObject& entry, const QString& dateFormat)
{
    const FirmwareUpdateItem item{
        .newFirmware = textOf(entry, u"newFirmware"),
        .newFirmwareDate = displayDate(textOf(entry, u"newFirmwareDate"), dateFormat),
        .changeLog = textOf(entry, u"changeLogText"),
        .changeLogURL = textOf(entry, u"changeLogURL"),
        .changeLogURLText = textOf(entry, u"changeLogURLText"),
        .fileURL = textOf(entry, u"fileURL"),
        .firmwareType = textOf(entry, u"firmwareType"),
        .updatePriority = toInteger<std::uint32_t>(textOf(entry, u"updatePriority").toDouble()),
    };
    updateAvailable = (item.firmwareType == FIRMWARE_TYPE_FW && isNewer(item.newFirmware, firmware)) ||
                      (item.firmwareType == FIRMWARE_TYPE_BLE && isNewer(item.newFirmware, bleFirmware));
    if (!updateAvailable)
        return;
    availableUpdates.append(item);
    std::ranges::stable_sort(availableUpdates, [](const FirmwareUpdateItem& first, const FirmwareUpdateItem& second) {
        return SortUtil::sortOnNumber(first, second, &FirmwareUpdateItem::updatePriority) < 0;
    });
}

void FirmwareUpdateUnit::setNextFirmwareUpdateItem()
{
    nextFirmwareUpdateItem = availableUpdates.isEmpty() ? std::nullopt : std::optional(availableUpdates.takeLast());
}

}  // namespace kelvo
