/*
 * Asks for the playlist when the screen comes on stage and makes one tile object per entry of the
 * answer. When the screen leaves, the request is cancelled and the tiles are withdrawn from QML
 * and deleted.
 */
#include "frontend/screens/videos/Videos.h"

#include "core/ServiceSettings.h"
#include "core/language/LanguageManager.h"
#include "frontend/screens/videos/VideoRequests.h"
#include "frontend/shell/navigation/ViewHandler.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kelvo {

Videos::Videos()
{
    setHasBackwardNavigation(true);
    setTitle(LanguageManager::getString(u"VIDEOS.VIEW_TITLE"_s));
}

QString Videos::API_KEY()
{
    return ServiceSettings::text(ServiceSetting::YouTubeApiKey);
}

void Videos::addedToStage()
{
    ViewHandler::getInstance().clearHistory();
    loadPlaylist();
}

void Videos::removedFromStage()
{
    // A late answer would otherwise add tiles to a screen that has been left.
    _playlistCall.cancel();
    // The list is emptied and announced first, so that QML lets go of the tiles while they still
    // exist.
    const QVariantList tiles = std::exchange(_tiles, {});
    emit changed();
    for (const QVariant& tile : tiles)
        tile.value<QObject*>()->deleteLater();
}

void Videos::loadPlaylist()
{
    const auto url = videoRequests::playlist(LanguageManager::getString(u"YOUTUBE_PLAYLIST_ID"_s), API_KEY());
    _isSetUp = url.has_value();
    if (url)
        _playlistCall = HttpClient::getInstance().send({.url = *url}, std::bind_front(&Videos::onPlaylist, this));
    emit changed();
}

void Videos::onPlaylist(const HttpResponse& response)
{
    if (!response.ok())
        return;
    // A body that isn't valid JSON gives an empty array, and so no tiles.
    const QJsonArray items = QJsonDocument::fromJson(response.body)[u"items"].toArray();
    for (const QJsonValue item : items)
        _tiles.append(QVariant::fromValue(generateYoutubeItem(item[u"snippet"].toObject())));
    emit changed();
}

YoutubeItem* Videos::generateYoutubeItem(const QJsonObject& snippet)
{
    return new YoutubeItem(snippet, API_KEY(), this);
}

}  // namespace kelvo
