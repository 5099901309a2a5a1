/*
 * Sends a version check to the update service as a JSON POST and passes its outcome on as one of
 * two signals. Each check gets a stream of its own in `_streams`, which outlives the call that
 * started it, so checks can overlap.
 */
#include "online/swUpdate/SoftwareupdateHandler.h"

#include "core/debug/Debug.h"
#include "platform/Forms.h"
#include "platform/PlatformFacts.h"
#include "platform/RunScope.h"

#include <QJsonDocument>

namespace kelvo {
namespace {

// None for Linux and unknown systems; the request then goes out without the field.
std::optional<QString> platformName()
{
    switch (platformFacts().operatingSystem) {
    case OperatingSystem::Windows:
        return platformFacts().supports64BitProcesses ? Softwareupdate::PLATFORM_WIN64 : Softwareupdate::PLATFORM_WIN32;
    case OperatingSystem::MacOS:
        return Softwareupdate::PLATFORM_OSX;
    case OperatingSystem::Android:
        return Softwareupdate::PLATFORM_ANDROID;
    case OperatingSystem::IOS:
        return Softwareupdate::PLATFORM_IOS;
    case OperatingSystem::Linux:
    case OperatingSystem::Unknown:
        break;
    }
    return std::nullopt;
}

}  // namespace

SoftwareupdateHandler& SoftwareupdateHandler::getInstance()
{
    return RunScope::instance<SoftwareupdateHandler>();
}

void SoftwareupdateHandler::checkSoftwareupdate(const QString& appId, const QString& version, bool isBeta)
{
    // The version goes out packed, "1.2.3" as 10203, and widened to `qint64` because QJsonValue
    // has no constructor for an unsigned 32-bit number.
    QJsonObject request{{u"request"_s, Softwareupdate::REQUEST_MODE_CHECK},
                        {Softwareupdate::col_appId, appId},
                        {Softwareupdate::col_versionNumber, qint64{Softwareupdate::getVersionNumber(version)}},
                        {Softwareupdate::col_releaseDate, scheduler().now().toMSecsSinceEpoch()},
                        {Softwareupdate::col_isBeta, isBeta}};
    if (const auto platform = platformName())
        request.insert(Softwareupdate::col_operatingSystem, *platform);
    const QByteArray json = QJsonDocument(request).toJson(QJsonDocument::Compact);
    Debug::debug(u"request JSON: "_s + QString::fromUtf8(json));

    // Ended streams stay in the list until the next check clears them. Being a `std::list`, it
    // leaves the running ones at their addresses.
    _streams.remove_if([](const ServiceURLSteam& stream) { return !stream.isRunning(); });
    ServiceURLSteam& stream = _streams.emplace_back();
    // Both events are set before `load`, so the stream has them however it ends.
    stream.completeEvent = std::bind_front(&SoftwareupdateHandler::checkCompleteEvent, this);
    stream.errorEvent = std::bind_front(&SoftwareupdateHandler::checkErrorEvent, this);
    stream.load(jsonPost(Softwareupdate::URL_CHECK(), json));
}

}  // namespace kelvo
