#include "frontend/theme/assets/AtlasImageProvider.h"

#include "frontend/theme/assets/AssetsManagerCustom.h"
#include "platform/Text.h"

namespace kelvo {
namespace {

const QString PROVIDER_ID = u"atlas"_s;

}  // namespace

void AtlasImageProvider::install(QQmlEngine& engine)
{
    if (!engine.imageProvider(PROVIDER_ID))
        engine.addImageProvider(PROVIDER_ID, new AtlasImageProvider);  // The engine owns it.
}

QUrl AtlasImageProvider::addressOf(const QString& textureName)
{
    return {u"image://%1/%2"_s.arg(PROVIDER_ID, textureName)};
}

QImage AtlasImageProvider::requestImage(const QString& textureName, QSize* size, const QSize& requestedSize)
{
    const QImage pixels = AssetsManagerCustom::getInstance().pixelsOf(textureName);
    *size = pixels.size();
    if (pixels.isNull() || requestedSize.isEmpty())
        return pixels;
    // The scene graph would only sample four pixels for each, which frays thin lines.
    return pixels.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace kelvo
