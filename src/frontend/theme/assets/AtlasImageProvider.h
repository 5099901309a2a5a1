#pragma once

#include <QQuickImageProvider>
#include <QUrl>

namespace kelvo {

/// Serves the asset manager's textures to QML's `Image`.
class AtlasImageProvider : public QQuickImageProvider
{
public:
    AtlasImageProvider() : QQuickImageProvider(Image) {}

    static void install(QQmlEngine& engine);
    static QUrl addressOf(const QString& textureName);

    QImage requestImage(const QString& textureName, QSize* size, const QSize& requestedSize) override;
};

}  // namespace kelvo
