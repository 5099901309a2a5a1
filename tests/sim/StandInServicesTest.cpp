#include "core/ServiceSettings.h"
#include "platform/Forms.h"
#include "support/services/TestServices.h"

#include <QImage>
#include <QJsonDocument>

namespace kelvo::sim {
namespace {

class StandIns : public RunFixture
{
protected:
    HttpResponse fetch(const HttpRequest& request)
    {
        std::optional<HttpResponse> response;
        // The callback writes to the local `response`, so the wait below has to end before this
        // function returns. If no answer comes within the limit of `runUntil`, the expectation
        // fails and the caller gets a default response instead of an exception.
        const HttpCall call = HttpClient::getInstance().send(request, [&](const HttpResponse& got) { response = got; });
        EXPECT_TRUE(runUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse());
    }

    QJsonDocument fetchJson(const HttpRequest& request) { return QJsonDocument::fromJson(fetch(request).body); }

    static HttpRequest get(ServiceSetting base, const QString& path)
    {
        return {.url = ServiceSettings::endpoint(base, path).value()};
    }

    static HttpRequest agps(ServiceSetting host, const QString& token = AgpsService::TOKEN)
    {
        return get(host, u"GetOfflineData.ashx?token=%1;gnss=gps;period=2;resolution=1"_s.arg(token));
    }

    // As a member it is built after the run it is given and destroyed before it.
    TestServices services{*this};
};

TEST_F(StandIns, AnEndpointFailsAsOrderedAndLeavesTheOthersAlone)
{
    struct Case
    {
        Failure failure;
        int status;
        std::chrono::seconds takes;
    };
    // Status 0 stands for the cases that end without a usable HTTP answer. Virtual time stands
    // still while a server is expected to answer, so only the stalled request takes any: 60
    // seconds, which pass at once in real time.
    for (const auto& [failure, status, takes] :
         {Case{Failure::Refusal, 0, 0s}, Case{Failure::ErrorStatus, 500, 0s}, Case{Failure::Junk, 200, 0s},
          Case{Failure::Empty, 200, 0s}, Case{Failure::Truncated, 0, 0s}, Case{Failure::Stall, 0, 60s}}) {
        SCOPED_TRACE(static_cast<int>(failure));
        services.fail(Endpoint::AgpsFirstHost, failure);
        const auto start = clock.elapsed();

        const HttpResponse failed = fetch(agps(ServiceSetting::AgpsFirstBase));
        EXPECT_EQ(failed.status, status);
        EXPECT_NE(failed.body, services.agps.data);
        // The second host is asked while the first still fails, and within the measured time, so a
        // delay there would show too.
        EXPECT_EQ(fetch(agps(ServiceSetting::AgpsSecondBase)).body, services.agps.data);
        EXPECT_EQ(clock.elapsed() - start, takes);
    }
    // One request for each of the six cases, the failed ones included; those to the second host
    // are counted apart.
    EXPECT_EQ(services.requests(Endpoint::AgpsFirstHost).size(), 6);

    services.recover(Endpoint::AgpsFirstHost);
    EXPECT_EQ(fetch(agps(ServiceSetting::AgpsFirstBase)).body, services.agps.data);
    EXPECT_EQ(fetch(agps(ServiceSetting::AgpsFirstBase, u"wrong"_s)).status, 403);
}

TEST_F(StandIns, FirmwareIsOfferedToItsOwnKindOfDevice)
{
    services.goOnline();
    services.firmware.offers = {{.unitType = u"R41WLX"_s, .version = u"3"_s, .file = "station"},
                                {.unitType = u"R9GPS"_s, .version = u"2.1"_s, .file = "gps"}};
    // The key is put into the JSON as it is, so it must not contain a quote or a backslash.
    const auto check = [](const QString& key) {
        return jsonPost(ServiceSettings::endpoint(ServiceSetting::FirmwareUpdateBase, u"firmwareupdate.php"_s).value(),
                        R"({"deviceList":[{"device":{"kxID":"7","unitType":"R9GPS"}}],"key":")" + key.toUtf8() + "\"}");
    };
    const QJsonDocument answer = fetchJson(check(ServiceSettings::text(ServiceSetting::FirmwareRequestKey)));
    const QJsonValue device = answer[u"deviceList"][0][u"device"];

    EXPECT_EQ(answer[u"key"].toString(), ServiceSettings::text(ServiceSetting::FirmwareResponseKey));
    EXPECT_EQ(device[u"kxID"].toString(), u"7"_s);
    // The two offers differ in their file content, so getting "gps" proves that the link belongs
    // to the unit type that was asked about.
    EXPECT_EQ(fetch({.url = QUrl(device[u"fileURL"].toString())}).body, "gps");
    EXPECT_EQ(fetch(check(u"0"_s)).status, 403);
}

TEST_F(StandIns, AVideoHasACountAndAPictureOfTheStatedSize)
{
    // `call` must already contain a question mark, because the key is appended with an ampersand.
    // Passing both values to one `arg` fills them in a single pass, so percent codes in `call`
    // aren't taken for placeholders.
    const auto api = [](const QString& call) {
        return get(ServiceSetting::YouTubeApiBase,
                   u"youtube/v3/%1&key=%2"_s.arg(call, ServiceSettings::text(ServiceSetting::YouTubeApiKey)));
    };
    const QJsonValue video = fetchJson(api(u"playlistItems?part=snippet&playlistId=any"_s))[u"items"][1][u"snippet"];
    const QJsonValue thumbnail = video[u"thumbnails"][u"maxres"];
    const QJsonDocument counts =
        fetchJson(api(u"videos?part=statistics&id="_s + video[u"resourceId"][u"videoId"].toString()));

    // The count has to be a JSON string: for a number, `toString` gives an empty text and the
    // comparison would see 0.
    EXPECT_EQ(counts[u"items"][0][u"statistics"][u"viewCount"].toString().toLongLong(), services.video.videos[1].views);
    EXPECT_EQ(QImage::fromData(fetch({.url = QUrl(thumbnail[u"url"].toString())}).body).size(),
              QSize(thumbnail[u"width"].toInt(), thumbnail[u"height"].toInt()));
}

}  // namespace
}  // namespace kelvo::sim
