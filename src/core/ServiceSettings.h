#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace kelvo {

enum class ServiceSetting {
    WebRoot,
    BrandPage,
    BrandSite,
    PrivacyPage,
    SoftwareUpdateBase,

    FirmwareUpdateBase,
    FirmwareRequestKey,
    FirmwareResponseKey,
    AgpsFirstBase,
    AgpsSecondBase,
    AgpsToken,

    StravaBase,
    StravaClientId,
    StravaClientSecret,
    FacebookWebBase,
    FacebookMobileBase,
    FacebookGraphBase,
    FacebookClientId,
    TrainingPeaksOAuthBase,
    TrainingPeaksApiBase,
    TrainingPeaksHomeBase,
    TrainingPeaksClientId,
    TrainingPeaksClientSecret,

    YouTubeApiBase,
    YouTubeWebBase,
    YouTubeApiKey,
};

/// The addresses, ids and keys of the outside services. Each is a key of the settings store; a feature whose setting is
/// missing sends nothing.
class ServiceSettings
{
public:
    /// The setting's key in the store.
    static QString key(ServiceSetting setting);

    /// The stored text or else the default; empty when the setting is missing.
    static QString text(ServiceSetting setting);

    /// The setting as an address; none when it is missing, or neither https nor http on this machine.
    static std::optional<QUrl> address(ServiceSetting setting);

    /// A base address as text that ends in "/"; empty when `address` gives none.
    static QString base(ServiceSetting setting);

    /// The address of `path` below a base, whether or not the base ends in "/".
    static std::optional<QUrl> endpoint(ServiceSetting setting, const QString& path);

    static void set(ServiceSetting setting, const QString& value);
};

}  // namespace kelvo
