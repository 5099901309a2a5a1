#pragma once

#include "platform/Text.h"
#include "sim/services/WebServer.h"

#include <QList>

namespace kelvo::sim {

/// One entry of the playlist.
struct Video
{
    QString id;
    QString title;
    qint64 views = 0;
    bool hasThumbnail = true;
};

/// Stands in for the video service: one playlist under any id, view counts, painted thumbnails and a watch page.
/// Its paths start at the server's root.
class VideoService
{
public:
    static inline const QString API_KEY = u"StandInVideoKey012345678901234567890123"_s;
    static constexpr int THUMBNAIL_WIDTH = 1280;
    static constexpr int THUMBNAIL_HEIGHT = 720;

    explicit VideoService(WebServer& server);
    Q_DISABLE_COPY_MOVE(VideoService)
    ~VideoService() = default;

    QList<Video> videos = {{u"first-ride"_s, u"Your first ride with Kelvo"_s, 48213},
                           {u"mounting"_s, u"Mounting the computer and its sensors"_s, 12907},
                           {u"wheel-size"_s, u"Finding the right wheel size"_s, 7341},
                           {u"sharing"_s, u"Saving and sharing your rides"_s, 865}};

private:
    WebAnswer playlist(const WebRequest& request) const;
    WebAnswer statistics(const WebRequest& request) const;

    QString _thumbnailAddress;
};

}  // namespace kelvo::sim
