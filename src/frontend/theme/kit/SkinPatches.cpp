#include "frontend/theme/kit/SkinPatches.h"

#include <algorithm>

namespace kelvo {
namespace {

/// A patch along one axis.
struct Span
{
    qreal sourceStart;
    qreal sourceLength;
    qreal targetStart;
    qreal targetLength;
};

using Spans = std::vector<Span>;

/// Both ends keep their length, unless there is too little room for them; the centre takes the rest.
Spans stretched(qreal texture, qreal centreStart, qreal centreLength, qreal area)
{
    const qreal head = std::min(centreStart, texture);
    const qreal tail = std::max(0.0, texture - head - centreLength);
    const qreal squeeze = head + tail > area ? area / (head + tail) : 1;
    return {{0, head, 0, head * squeeze},
            {head, texture - head - tail, head * squeeze, area - (head + tail) * squeeze},
            {texture - tail, tail, area - tail * squeeze, tail * squeeze}};
}

Spans tiled(qreal texture, qreal area)
{
    Spans spans;
    for (int tile = 0; tile * texture < area; ++tile) {
        const qreal length = std::min(texture, area - tile * texture);
        spans.push_back({0, length, tile * texture, length});
    }
    return spans;
}

Spans unscaled(qreal texture, qreal area, bool atEnd)
{
    const qreal length = std::min(texture, area);
    return {{atEnd ? texture - length : 0, length, atEnd ? area - length : 0, length}};
}

std::vector<SkinPatch> combine(const Spans& columns, const Spans& rows)
{
    std::vector<SkinPatch> patches;
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            const SkinPatch patch{{column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength},
                                  {column.targetStart, row.targetStart, column.targetLength, row.targetLength}};
            if (!patch.source.isEmpty() && !patch.target.isEmpty())
                patches.push_back(patch);
        }
    }
    return patches;
}

}  // namespace

std::vector<SkinPatch> skinPatches(const Skin& skin, const QSizeF& textureSize, const QSizeF& area)
{
    if (textureSize.isEmpty() || area.isEmpty())
        return {};

    if (skin.fit == Skin::Fit::Tile)
        return combine(tiled(textureSize.width(), area.width()), tiled(textureSize.height(), area.height()));
    if (skin.fit != Skin::Fit::Stretch) {
        return combine(unscaled(textureSize.width(), area.width(), skin.fit == Skin::Fit::KeepRight),
                       unscaled(textureSize.height(), area.height(), false));
    }
    const QRectF grid = skin.scale9Grid.isNull() ? QRectF({0, 0}, textureSize) : QRectF(skin.scale9Grid);
    return combine(stretched(textureSize.width(), grid.x(), grid.width(), area.width()),
                   stretched(textureSize.height(), grid.y(), grid.height(), area.height()));
}

}  // namespace kelvo
