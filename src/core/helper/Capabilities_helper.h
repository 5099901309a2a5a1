#pragma once

#include "platform/Text.h"

#include <QString>

namespace kelvo {

/// The platform tests by which sizes and behaviour switch between phones and desktops.
class Capabilities_helper
{
public:
    static inline const QString DEVICE_ANDROID = u"ANDROID"_s;
    static inline const QString DEVICE_IOS = u"IOS"_s;
    static inline const QString DEVICE_WINDOWS = u"WINDOWS"_s;
    static inline const QString DEVICE_OSX = u"MACOSX"_s;
    static inline const QString DEVICE_LINUX = u"LINUX"_s;
    static inline const QString DEVICE_UNDEFINED = u"UNDEFINED"_s;

    /// The name of the run's platform: one of the constants above.
    static QString DEVICE();

    static bool isAndroid() { return DEVICE() == DEVICE_ANDROID; }
    static bool isIOS() { return DEVICE() == DEVICE_IOS; }
    static bool isWindows() { return DEVICE() == DEVICE_WINDOWS; }
    static bool isMac() { return DEVICE() == DEVICE_OSX; }
    static bool isLinux() { return DEVICE() == DEVICE_LINUX; }
    static bool isMobile() { return isAndroid() || isIOS(); }
    static bool isDesktop() { return isWindows() || isMac() || isLinux(); }
};

}  // namespace kelvo
