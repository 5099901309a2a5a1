#include "sim/services/StandInServices.h"

#include "core/ServiceSettings.h"

#include <initializer_list>
#include <utility>

namespace kelvo::sim {

StandInServices::StandInServices()
{
    route(Endpoint::WebRoot, u"/"_s, [](const WebRequest&) { return WebAnswer::page(u"Kelvo"_s, {}); });
}

void StandInServices::writeSettings() const
{
    using enum ServiceSetting;
    const std::initializer_list<std::pair<ServiceSetting, QString>> settings = {
        {WebRoot, address()},
        {BrandPage, facebook.registration.redirectUri},
        {BrandSite, address(u"/"_s)},
        {PrivacyPage, address(u"/"_s)},
        {SoftwareUpdateBase, address(SoftwareUpdateService::BASE_PATH)},
        {FirmwareUpdateBase, address(FirmwareService::BASE_PATH)},
        {FirmwareRequestKey, FirmwareService::REQUEST_KEY},
        {FirmwareResponseKey, FirmwareService::RESPONSE_KEY},
        {AgpsFirstBase, address(AgpsService::FIRST_HOST_PATH)},
        {AgpsSecondBase, address(AgpsService::SECOND_HOST_PATH)},
        {AgpsToken, AgpsService::TOKEN},
        {StravaBase, address(StravaService::BASE_PATH)},
        {StravaClientId, strava.registration.clientId},
        {StravaClientSecret, strava.registration.clientSecret},
        {FacebookWebBase, address(FacebookService::WEB_PATH)},
        {FacebookMobileBase, address(FacebookService::MOBILE_PATH)},
        {FacebookGraphBase, address(FacebookService::GRAPH_PATH)},
        {FacebookClientId, facebook.registration.clientId},
        {TrainingPeaksOAuthBase, address(TrainingPeaksService::OAUTH_PATH)},
        {TrainingPeaksApiBase, address(TrainingPeaksService::API_PATH)},
        {TrainingPeaksHomeBase, address(TrainingPeaksService::HOME_PATH)},
        {TrainingPeaksClientId, trainingPeaks.registration.clientId},
        {TrainingPeaksClientSecret, trainingPeaks.registration.clientSecret},
        {YouTubeApiBase, address(u"/"_s)},
        {YouTubeWebBase, address(u"/"_s)},
        {YouTubeApiKey, VideoService::API_KEY},
    };
    for (const auto& [setting, value] : settings)
        ServiceSettings::set(setting, value);
}

}  // namespace kelvo::sim
