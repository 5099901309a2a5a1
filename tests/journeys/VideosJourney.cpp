/*
 * Drives the video list in the running app against simulated web services. It checks what a tile
 * shows and opens, how the list copes with junk or incomplete answers, and that a request ends
 * when the screen is left. The tests launch the app and call visit(), which enters the screen anew
 * and returns the tiles found there.
 */
#include "core/ServiceSettings.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/Journey.h"
#include "platform/HttpClient.h"

namespace kelvo {
namespace {

class VideoList : public Journey
{
protected:
    QList<QQuickItem*> visit()
    {
        // The detour through another screen makes a repeated visit enter the list again, so that
        // it asks for the answer set in the meantime.
        goTo(ViewHandler::VIEW_TRAINING_DATA);
        goTo(ViewHandler::VIEW_VIDEOS);
        advance(1s);
        return findAll(u"videoTile"_s);
    }
};

TEST_F(VideoList, TilesStackInOrderAndOpenTheirWatchPage)
{
    // The id holds & and =, which must reach the browser as %26 and %3D, or they would split the
    // query.
    services.video.videos = {{u"a&b=c"_s, u"<b>First</b>"_s, 48213}, {u"second"_s, u"No picture"_s, 7, false}};
    launch();
    platformFacts().debugging = true;
    const auto tiles = visit();

    ASSERT_EQ(tiles.size(), 2);
    EXPECT_DOUBLE_EQ(tiles[0]->height(), tiles[0]->width() * 9 / 16);
    EXPECT_DOUBLE_EQ(tiles[1]->y(), tiles[0]->height());
    EXPECT_TRUE(showsText(u"<b>First</b>"_s));
    EXPECT_TRUE(showsText(u"Views: 48\u2009213"_s));
    click(tiles[0]);
    EXPECT_THAT(browser.opened, testing::ElementsAre(QUrl(services.address(u"/watch?v=a%26b%3Dc"_s))));
    // Debugging is on since the launch, and even then the key must not show up in the log.
    EXPECT_THAT(console.filter(sim::VideoService::API_KEY), testing::IsEmpty());
    EXPECT_EQ(visit().size(), 2);
}

TEST_F(VideoList, OddAnswersLeaveOutOnlyWhatTheyLack)
{
    launch();
    services.fail(sim::Endpoint::VideoThumbnail, sim::Failure::Junk);
    EXPECT_EQ(visit().size(), 4);
    EXPECT_FALSE(showsText(u"Views: 865"_s));

    // The bare 5 still gets a tile, so tiles[1] is the entry without a video id, and clicking it
    // must open nothing.
    services.answerWith(sim::Endpoint::VideoPlaylist, sim::WebAnswer::data(R"({"items": [5,
        {"snippet": {"title": "No id", "thumbnails": {"maxres": {"url": "file:///etc/passwd", "width": 0}}}},
        {"snippet": {"title": "No count", "resourceId": {"videoId": "unknown"}}}]})",
                                                                           "application/json"));
    const auto tiles = visit();
    ASSERT_EQ(tiles.size(), 3);
    click(tiles[1]);
    EXPECT_THAT(browser.opened, testing::IsEmpty());
    EXPECT_THAT(visibleTexts().filter(u"Views"_s), testing::IsEmpty());

    services.fail(sim::Endpoint::VideoPlaylist, sim::Failure::Junk);
    EXPECT_EQ(visit().size(), 0);
}

TEST_F(VideoList, LeavingAbortsTheRequestAndWithoutAKeyNoneIsSent)
{
    launch();
    services.fail(sim::Endpoint::VideoPlaylist, sim::Failure::Stall);
    visit();
    goTo(ViewHandler::VIEW_TRAINING_DATA);
    EXPECT_EQ(HttpClient::getInstance().pendingCalls(), 0);

    ServiceSettings::set(ServiceSetting::YouTubeApiKey, {});
    visit();
    EXPECT_TRUE(shows(u"notSetUp"_s));
    // The one request is the stalled one from the first visit; the visit without a key added none.
    EXPECT_EQ(services.requests(sim::Endpoint::VideoPlaylist).size(), 1);
}

}  // namespace
}  // namespace kelvo
