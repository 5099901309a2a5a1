#include "communication/firmware/FirmwareCheck.h"

#include "core/AppDescriptor.h"
#include "core/ServiceSettings.h"
#include "model/DataUtils.h"
#include "platform/Forms.h"
#include "platform/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kelvo::firmwareCheck {

std::optional<HttpRequest> request(const QJsonObject& device, const QString& language)
{
    const auto address = ServiceSettings::endpoint(ServiceSetting::FirmwareUpdateBase, u"firmwareupdate.php"_s);
    const QString key = ServiceSettings::text(ServiceSetting::FirmwareRequestKey);
    if (!address || key.isEmpty())
        return std::nullopt;

    const QJsonObject question{
        {u"zendalVersion"_s, AppDescriptor::getInstance().versionNumberForFWRequest()},
        {u"beta"_s, AppDescriptor::isBeta ? u"true"_s : u"false"_s},
        {u"language"_s, language},
        {u"developmentMode"_s, u"false"_s},
        {u"deviceList"_s, QJsonArray{QJsonObject{{u"device"_s, device}}}},
        {u"key"_s, key},
    };
    return jsonPost(*address, QJsonDocument(question).toJson(QJsonDocument::Compact));
}

std::optional<FirmwareUpdateUnit> readAnswer(const QByteArray& body, const QJsonObject& device)
{
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QString key = answer[u"key"].toString();
    if (key.isEmpty() || key != ServiceSettings::text(ServiceSetting::FirmwareResponseKey))
        return std::nullopt;

    FirmwareUpdateUnit unit(device);
    for (const QJsonArray elements = answer[u"deviceList"].toArray(); const QJsonValue element : elements) {
        const QJsonObject entry = element[u"device"].toObject();
        if (!entry[u"newFirmwareDate"].isString() || !unit.isNamedBy(entry))
            return std::nullopt;
        unit.setUpdateInfos(entry, DataUtils::getInstance().dateFormat);
    }
    return unit;
}

}  // namespace kelvo::firmwareCheck
