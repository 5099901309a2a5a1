#pragma once

#include "frontend/theme/kit/Skin.h"

#include <QRectF>
#include <QSizeF>

#include <vector>

namespace kelvo {

/// A piece of a texture, counted from the texture's corner, and the place where it is drawn.
struct SkinPatch
{
    QRectF source;
    QRectF target;

    bool operator==(const SkinPatch&) const = default;
};

/// The pieces in which a texture of `textureSize` covers `area`, by the skin's fit and scale-9 grid.
[[nodiscard]] std::vector<SkinPatch> skinPatches(const Skin& skin, const QSizeF& textureSize, const QSizeF& area);

}  // namespace kelvo
