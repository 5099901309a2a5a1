/*
 * Holds the data of one video tile. The title comes from the playlist entry at once; the picture
 * and the view count come from two separate requests that may end in either order, and a failed
 * request leaves the tile as it was.
 */
#include "frontend/screens/videos/YoutubeItem.h"

#include "core/debug/Debug.h"
#include "core/language/LanguageManager.h"
#include "core/language/Placeholders.h"
#include "frontend/screens/videos/VideoRequests.h"
#include "model/formatter/NumberFormatter.h"
#include "platform/UrlOpener.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonDocument>

#include <algorithm>

namespace kelvo {
namespace {

// Height per width, as in _heightPerWidth: a tile 320 wide becomes 180 high.
constexpr double WIDE_SCREEN = 9.0 / 16;
/// No real thumbnail is taller, and a tile must not become endless.
constexpr double TALLEST = 2;

}  // namespace

YoutubeItem::YoutubeItem(const QJsonObject& snippet, const QString& apiKey, QObject* parent)
    : QObject(parent), _title(snippet[u"title"].toString())
{
    // Without a key the tile has only its title: no request is sent, and open() has no address to
    // use.
    if (apiKey.isEmpty()) {
        Debug::debug(u"No apiKey defined!"_s);
        return;
    }
    if (const QJsonValue thumbnail = snippet[u"thumbnails"][u"maxres"]; thumbnail.isObject())
        loadPicture(thumbnail.toObject());

    // A missing key in the JSON reads as an empty string, so an entry without an id ends here,
    // with its picture already requested.
    const QString videoId = snippet[u"resourceId"][u"videoId"].toString();
    if (videoId.isEmpty())
        return;
    _videoURL = videoRequests::watchPage(videoId);
    if (const auto url = videoRequests::statistics(videoId, apiKey))
        _statisticsCall =
            HttpClient::getInstance().send({.url = *url}, std::bind_front(&YoutubeItem::onStatistics, this));
}

void YoutubeItem::loadPicture(const QJsonObject& thumbnail)
{
    const double width = thumbnail[u"width"].toDouble();
    const double height = thumbnail[u"height"].toDouble();
    // 1280 by 720 gives 0.5625, while 100 by 500 gives 5 and is cut to 2. A missing size reads as
    // 0 and takes the wide format, which also avoids a division by zero.
    _heightPerWidth = width > 0 && height > 0 ? std::min(height / width, TALLEST) : WIDE_SCREEN;
    _pictureCall = HttpClient::getInstance().send({.url = QUrl(thumbnail[u"url"].toString()), .allowPlainHttp = true},
                                                  std::bind_front(&YoutubeItem::onPicture, this));
}

void YoutubeItem::onPicture(const HttpResponse& response)
{
    if (!response.ok())
        return;
    QBuffer file;
    file.setData(response.body);
    // The reader opens the buffer itself and, given no format, tells the image type from the
    // content.
    QImageReader reader(&file);
    _pictureBroken = !reader.read(&_picture);
    if (_pictureBroken)
        Debug::error(u"Error loading background image: "_s + reader.errorString());
    // Sent for a broken picture too, so that QML learns of _pictureBroken.
    emit changed();
}

void YoutubeItem::onStatistics(const HttpResponse& response)
{
    if (!response.ok()) {
        Debug::debug(u"onError"_s);
        return;
    }
    const QJsonDocument answer = QJsonDocument::fromJson(response.body);
    bool isNumber = false;
    // The way through QVariant takes the count as a JSON string or a number: "1234" gives 1234. If
    // a step of the path is missing, the value is invalid and isNumber stays false.
    const qint64 views = answer[u"items"][0][u"statistics"][u"viewCount"].toVariant().toLongLong(&isNumber);
    if (!isNumber) {
        Debug::error(u"Error occured while parsing part 'statistic': there is no view count"_s);
        return;
    }
    _views = views;
    emit changed();
}

QString YoutubeItem::viewsText() const
{
    // Until a count has arrived, the text is made with 0.
    return replaceFirst(LanguageManager::getString(u"VIDEOS.VIEWS"_s), u"##count##"_s,
                        NumberFormatter::grouped(0).format(static_cast<double>(_views.value_or(0))));
}

void YoutubeItem::open() const
{
    // There is no address if the key, the video id or the web address setting was missing.
    if (!_videoURL)
        return;
    Debug::debug(u"open video: "_s + _videoURL->toString());
    UrlOpener::getInstance().open(*_videoURL);
}

}  // namespace kelvo
