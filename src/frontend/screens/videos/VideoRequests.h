#pragma once

#include <QString>
#include <QUrl>

#include <optional>

/// The addresses of the video service. Each is none while a setting that it needs is missing.
namespace kelvo::videoRequests {

std::optional<QUrl> playlist(const QString& playlistId, const QString& apiKey);
std::optional<QUrl> statistics(const QString& videoId, const QString& apiKey);
std::optional<QUrl> watchPage(const QString& videoId);

}  // namespace kelvo::videoRequests
