#include "frontend/theme/kit/Skin.h"

namespace kelvo {
namespace {

bool isBlank(const SkinFace& face)
{
    return std::holds_alternative<std::monostate>(face);
}

}  // namespace

SkinTexture SkinTexture::subTexture(const QRect& rectangle) const
{
    return {.name = name, .region = QRectF(rectangle).translated(region.topLeft()), .atlas = atlas};
}

Skin Skin::image(const SkinTexture& texture, const QRect& scale9Grid, const QSizeF& size)
{
    return {.defaultFace = texture, .scale9Grid = scale9Grid, .size = size};
}

Skin Skin::quad(const QColor& color, const QSizeF& size)
{
    return {.defaultFace = color, .size = size};
}

bool Skin::isSet() const
{
    return !isBlank(defaultFace) || !isBlank(selectedFace) || !states.isEmpty();
}

SkinFace Skin::faceFor(Kit::State state) const
{
    return states.value(state, Kit::isSelected(state) && !isBlank(selectedFace) ? selectedFace : defaultFace);
}

QSizeF Skin::sizeFor(Kit::State state) const
{
    const SkinFace face = faceFor(state);
    const auto* texture = std::get_if<SkinTexture>(&face);
    const QSizeF natural = texture != nullptr ? texture->region.size() : QSizeF(0, 0);
    return {size.width() < 0 ? natural.width() : size.width(), size.height() < 0 ? natural.height() : size.height()};
}

}  // namespace kelvo
