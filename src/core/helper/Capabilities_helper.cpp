/*
 * Translates the operating system in the platform facts into the name that the header's platform
 * tests compare with.
 */
#include "core/helper/Capabilities_helper.h"

#include "platform/PlatformFacts.h"

namespace kelvo {

QString Capabilities_helper::DEVICE()
{
    switch (platformFacts().operatingSystem) {
    case OperatingSystem::Android:
        return DEVICE_ANDROID;
    case OperatingSystem::IOS:
        return DEVICE_IOS;
    case OperatingSystem::Windows:
        return DEVICE_WINDOWS;
    case OperatingSystem::MacOS:
        return DEVICE_OSX;
    case OperatingSystem::Linux:
        return DEVICE_LINUX;
    // An unknown system is neither mobile nor desktop, so both tests are false.
    case OperatingSystem::Unknown:
        break;
    }
    return DEVICE_UNDEFINED;
}

}  // namespace kelvo
