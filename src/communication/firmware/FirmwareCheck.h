#pragma once

#include "communication/firmware/FirmwareUpdateUnit.h"
#include "platform/HttpClient.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

/// What passes between the app and the firmware-update service.
namespace kelvo::firmwareCheck {

/// The question which firmware there is for the device; nothing while the service's address or key isn't set.
std::optional<HttpRequest> request(const QJsonObject& device, const QString& language);

/// The device with the offers that the answer lists for it, or nothing when the answer is unusable.
std::optional<FirmwareUpdateUnit> readAnswer(const QByteArray& body, const QJsonObject& device);

}  // namespace kelvo::firmwareCheck
