#include "frontend/theme/kit/SkinAtlas.h"

#include <utility>

namespace kelvo {

SkinAtlas::SkinAtlas(const TextureAtlas& source) : _bitmap(source.image()), _density(source.density())
{
    for (const QString& name : source.names()) {
        const QRectF pixels = source.region(name).value_or(QRect());
        _regions.insert(name, {pixels.topLeft() / _density, pixels.size() / _density});
    }
}

SkinTexture SkinAtlas::getTexture(const QString& name)
{
    return {.name = name, .region = _regions.value(name), .atlas = weak_from_this()};
}

std::shared_ptr<QSGTexture> SkinAtlas::rootTexture(QQuickWindow& window)
{
    if (auto uploaded = _uploads.value(&window).lock())
        return uploaded;

    const QImage bitmap = _bitmap.isNull() && onRestore ? onRestore() : std::exchange(_bitmap, {});
    std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(bitmap));
    _uploads.insert(&window, texture);
    return texture;
}

}  // namespace kelvo
