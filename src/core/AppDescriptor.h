#pragma once

#include <QString>

namespace kelvo {

/// The app's name and version, as the build states them.
struct AppDescriptor
{
    AppDescriptor();

    static AppDescriptor& getInstance();

    /// The version number without its dots, as the firmware-update service wants it: 1.2.3 gives "123".
    QString versionNumberForFWRequest() const;

    static constexpr bool isBeta = false;

    QString name;
    /// The version as the user sees it.
    QString versionLabel;
    /// Three numbers joined by ".".
    QString versionNumber;
};

}  // namespace kelvo
