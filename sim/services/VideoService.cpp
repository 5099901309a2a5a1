/*
 * Serves a playlist, view counts and thumbnails from the `videos` list, which is read anew for
 * each request, so changes to it show at once. The playlist gives each video a thumbnail address
 * that ends in its position, and that number alone decides how the picture is painted. The two
 * JSON endpoints check the key and the requested part before they look at any video.
 */
#include "sim/services/VideoService.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace kelvo::sim {

namespace {

const QString THUMBNAIL_PATH = u"/thumbnail.png"_s;
constexpr int WIDTH = VideoService::THUMBNAIL_WIDTH;
constexpr int HEIGHT = VideoService::THUMBNAIL_HEIGHT;

// A missing parameter reads as an empty text and so fails the comparison.
bool isValid(const QMap<QString, QString>& query, QStringView part)
{
    return query.value(u"key"_s) == VideoService::API_KEY && query.value(u"part"_s) == part;
}

WebAnswer badRequest()
{
    return WebAnswer::json({{u"error"_s, QJsonObject{{u"message"_s, u"Invalid key or parameters"_s}}}}, 400);
}

// Outlines one range of hills: the two bottom corners first, then the crest from left to right.
// `drawPolygon` closes the shape down the right edge. The step of 8 divides the width of 1280, so
// the crest reaches that edge exactly.
QPolygonF ridge(double height, double phase)
{
    QPolygonF outline{{WIDTH, HEIGHT}, {0, HEIGHT}};
    for (int x = 0; x <= WIDTH; x += 8) {
        // The two waves move the crest at most 45 + 16 = 61 pixels from `height`, so a height of
        // 340 stays between 279 and 401. Y grows downwards.
        outline << QPointF(x, height + 45 * std::sin(x / 210.0 + phase) + 16 * std::sin(x / 70.0 + 2 * phase));
    }
    return outline;
}

/// Paints a range of hills, in another light for each `number`. It holds no text, so it needs no fonts.
WebAnswer thumbnail(const WebRequest& request)
{
    // A missing, unreadable or too large number gives 0, and thus the first picture.
    const int number = request.query().value(u"number"_s).toUShort();
    // The remainder keeps the hue within the colour circle: number 3 gives 205 + 201 = 406, hence
    // 46.
    const int hue = (205 + number * 67) % 360;

    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, HEIGHT * 0.6);
    sky.setStops({{0, QColor::fromHsl(hue, 140, 150)}, {1, QColor::fromHsl(35, 220, 220)}});
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(255, 250, 230));
    // The centre stays between 240 and 1040, so the disc of radius 70 never leaves the picture.
    // Number 3 gives 870 % 800 = 70, hence 310.
    painter.drawEllipse(QPointF(240 + number * 290 % 800, 210), 70, 70);
    // Painted from back to front: each range starts 90 pixels lower and is darker, with lightness
    // 160, 125, 90 and 55, and covers the foot of the one before.
    for (int layer = 0; layer < 4; ++layer) {
        painter.setBrush(QColor::fromHsl(hue, 70, 160 - 35 * layer));
        painter.drawPolygon(ridge(340 + 90 * layer, 1.7 * layer + number));
    }
    // Painting has to end before the image is read for saving.
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return WebAnswer::data(png.data(), "image/png");
}

}  // namespace

VideoService::VideoService(WebServer& server) : _thumbnailAddress(server.address(THUMBNAIL_PATH) + u"?number="_s)
{
    server.route(Endpoint::VideoPlaylist, u"/youtube/v3/playlistItems"_s,
                 std::bind_front(&VideoService::playlist, this));
    server.route(Endpoint::VideoStatistics, u"/youtube/v3/videos"_s, std::bind_front(&VideoService::statistics, this));
    server.route(Endpoint::VideoThumbnail, THUMBNAIL_PATH, thumbnail);
    server.routePlainPage(u"/watch"_s, u"The video would play here"_s);
}

WebAnswer VideoService::playlist(const WebRequest& request) const
{
    const QMap<QString, QString> query = request.query();
    if (!isValid(query, u"snippet") || query.value(u"playlistId"_s).isEmpty()) {
        return badRequest();
    }
    QJsonArray items;
    for (const Video& video : videos) {
        QJsonObject thumbnails;
        // `items` doesn't hold this video yet, so its size is the video's index, starting at 0. A
        // video without a thumbnail keeps an empty `thumbnails` object and still uses up its
        // number.
        if (video.hasThumbnail) {
            thumbnails[u"maxres"] = QJsonObject{{u"url"_s, _thumbnailAddress + QString::number(items.size())},
                                                {u"width"_s, WIDTH},
                                                {u"height"_s, HEIGHT}};
        }
        const QJsonObject snippet{{u"title"_s, video.title},
                                  {u"resourceId"_s, QJsonObject{{u"videoId"_s, video.id}}},
                                  {u"thumbnails"_s, thumbnails}};
        items.append(QJsonObject{{u"snippet"_s, snippet}});
    }
    return WebAnswer::json({{u"items"_s, items}});
}

WebAnswer VideoService::statistics(const WebRequest& request) const
{
    const QMap<QString, QString> query = request.query();
    if (!isValid(query, u"statistics")) {
        return badRequest();
    }
    QJsonArray items;
    // An unknown ID isn't an error here: it gives status 200 with an empty `items` list.
    for (const Video& video : videos) {
        if (video.id == query.value(u"id"_s)) {
            // The service writes its 64-bit counts as text.
            items.append(QJsonObject{{u"statistics"_s, QJsonObject{{u"viewCount"_s, QString::number(video.views)}}}});
        }
    }
    return WebAnswer::json({{u"items"_s, items}});
}

}  // namespace kelvo::sim
