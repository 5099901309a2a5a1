/*
 * Builds the addresses for a playlist's entries, a video's statistics and its watch page. Only the
 * first two need the API key, which one helper checks and appends.
 */
#include "frontend/screens/videos/VideoRequests.h"

#include "core/ServiceSettings.h"
#include "platform/Text.h"

namespace kelvo::videoRequests {
namespace {

QString encoded(const QString& value)
{
    // A raw "&" in a value would start another parameter: "a&b" becomes "a%26b". The result is
    // plain ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

std::optional<QUrl> dataRequest(const QString& pathAndQuery, const QString& apiKey)
{
    if (apiKey.isEmpty())
        return std::nullopt;
    // The key is joined with "&", so the path passed in must already hold a "?".
    return ServiceSettings::endpoint(ServiceSetting::YouTubeApiBase, pathAndQuery + u"&key="_s + encoded(apiKey));
}

}  // namespace

std::optional<QUrl> playlist(const QString& playlistId, const QString& apiKey)
{
    return dataRequest(u"youtube/v3/playlistItems?part=snippet&playlistId="_s + encoded(playlistId), apiKey);
}

std::optional<QUrl> statistics(const QString& videoId, const QString& apiKey)
{
    return dataRequest(u"youtube/v3/videos?part=statistics&id="_s + encoded(videoId), apiKey);
}

std::optional<QUrl> watchPage(const QString& videoId)
{
    return ServiceSettings::endpoint(ServiceSetting::YouTubeWebBase, u"watch?v="_s + encoded(videoId));
}

}  // namespace kelvo::videoRequests
