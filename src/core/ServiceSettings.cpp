#include "core/ServiceSettings.h"

#include "core/cache/ConfigCache.h"
#include "platform/Urls.h"

#include <algorithm>
#include <array>

namespace kelvo {
namespace {

struct Row
{
    ServiceSetting setting;
    const char* key;
    const char* defaultValue = "";
};

using enum ServiceSetting;

constexpr auto ROWS = std::to_array<Row>({
    {WebRoot, "maker.webRoot"},
    {BrandPage, "maker.brandPage"},
    {BrandSite, "maker.brandSite"},
    {PrivacyPage, "maker.privacyPage"},
    {SoftwareUpdateBase, "softwareUpdate.base"},

    {FirmwareUpdateBase, "firmwareUpdate.base"},
    {FirmwareRequestKey, "firmwareUpdate.requestKey"},
    {FirmwareResponseKey, "firmwareUpdate.responseKey"},
    {AgpsFirstBase, "agps.firstBase"},
    {AgpsSecondBase, "agps.secondBase"},
    {AgpsToken, "agps.token"},

    {StravaBase, "strava.base", "https://www.strava.com/"},
    {StravaClientId, "strava.clientId"},
    {StravaClientSecret, "strava.clientSecret"},
    {FacebookWebBase, "facebook.webBase", "https://www.facebook.com/"},
    {FacebookMobileBase, "facebook.mobileBase", "https://m.facebook.com/"},
    {FacebookGraphBase, "facebook.graphBase", "https://graph.facebook.com/"},
    {FacebookClientId, "facebook.clientId"},
    {TrainingPeaksOAuthBase, "trainingPeaks.oauthBase", "https://oauth.trainingpeaks.com/"},
    {TrainingPeaksApiBase, "trainingPeaks.apiBase", "https://api.trainingpeaks.com/"},
    {TrainingPeaksHomeBase, "trainingPeaks.homeBase", "https://home.trainingpeaks.com/"},
    {TrainingPeaksClientId, "trainingPeaks.clientId"},
    {TrainingPeaksClientSecret, "trainingPeaks.clientSecret"},

    {YouTubeApiBase, "youTube.apiBase", "https://www.googleapis.com/"},
    {YouTubeWebBase, "youTube.webBase", "https://www.youtube.com/"},
    {YouTubeApiKey, "youTube.apiKey"},
});

const Row& rowOf(ServiceSetting setting)
{
    const auto* row = std::ranges::find(ROWS, setting, &Row::setting);
    Q_ASSERT(row != ROWS.end());
    return *row;
}

}  // namespace

QString ServiceSettings::key(ServiceSetting setting)
{
    return QString::fromLatin1(rowOf(setting).key);
}

QString ServiceSettings::text(ServiceSetting setting)
{
    return ConfigCache::getInstance().getValue(key(setting), QString::fromLatin1(rowOf(setting).defaultValue));
}

std::optional<QUrl> ServiceSettings::address(ServiceSetting setting)
{
    const QUrl url(text(setting), QUrl::StrictMode);
    return isSecureAddress(url) ? std::optional(url) : std::nullopt;
}

QString ServiceSettings::base(ServiceSetting setting)
{
    const auto url = address(setting);
    if (!url)
        return {};
    const QString text = url->toString(QUrl::FullyEncoded);
    return text.endsWith(u'/') ? text : text + u'/';
}

std::optional<QUrl> ServiceSettings::endpoint(ServiceSetting setting, const QString& path)
{
    const QString prefix = base(setting);
    return prefix.isEmpty() ? std::nullopt : std::optional(QUrl(prefix + path));
}

void ServiceSettings::set(ServiceSetting setting, const QString& value)
{
    ConfigCache::getInstance().setValue(key(setting), value);
}

}  // namespace kelvo
