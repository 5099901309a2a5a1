#include "frontend/theme/kit/SkinView.h"

#include "frontend/theme/kit/SkinAtlas.h"
#include "frontend/theme/kit/SkinPatches.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <memory>
#include <utility>

namespace kelvo {
namespace {

/// The parent of a skin's patches, which keeps their texture alive.
class PatchesNode : public QSGNode
{
public:
    explicit PatchesNode(std::shared_ptr<QSGTexture> texture) : _texture(std::move(texture)) {}

    void add(QSGImageNode* patch, const QRectF& source, const QRectF& target)
    {
        patch->setTexture(_texture.get());
        patch->setFiltering(QSGTexture::Linear);
        patch->setSourceRect(source);
        patch->setRect(target);
        appendChildNode(patch);
    }

private:
    std::shared_ptr<QSGTexture> _texture;
};

/// The patch in pixels of the root texture. A stretched patch is sampled between the centres of its outermost pixels,
/// or the colour of its neighbours would be smeared along it.
QRectF sourcePixels(const SkinPatch& patch, const SkinTexture& texture, int density)
{
    const QRectF pixels((texture.region.topLeft() + patch.source.topLeft()) * density, patch.source.size() * density);
    const qreal insetX = patch.target.width() > pixels.width() && pixels.width() > 1 ? 0.5 : 0;
    const qreal insetY = patch.target.height() > pixels.height() && pixels.height() > 1 ? 0.5 : 0;
    return pixels.adjusted(insetX, insetY, -insetX, -insetY);
}

}  // namespace

SkinView::SkinView(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &SkinView::lookChanged, this, &SkinView::onLookChanged);
}

void SkinView::onLookChanged()
{
    const QSizeF size = _skin.sizeFor(shownState());
    setImplicitSize(size.width(), size.height());
    update();
}

void SkinView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* SkinView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    // The old node goes last: it may be the only one that still holds the texture.
    const std::unique_ptr<QSGNode> replaced(oldNode);
    const SkinFace face = _skin.faceFor(shownState());
    if (const auto* color = std::get_if<QColor>(&face))
        return makeQuad(*color);
    if (const auto* texture = std::get_if<SkinTexture>(&face))
        return makeImage(*texture);
    return nullptr;
}

QSGNode* SkinView::makeQuad(const QColor& color) const
{
    if (color.alpha() == 0 || size().isEmpty())
        return nullptr;
    QSGRectangleNode* quad = window()->createRectangleNode();
    quad->setColor(color);
    quad->setRect(boundingRect());
    return quad;
}

QSGNode* SkinView::makeImage(const SkinTexture& texture) const
{
    const auto patches = skinPatches(_skin, texture.region.size(), size().toSize());
    const auto atlas = texture.atlas.lock();
    if (!atlas || patches.empty())
        return nullptr;
    auto root = atlas->rootTexture(*window());
    if (!root)
        return nullptr;

    auto node = std::make_unique<PatchesNode>(std::move(root));
    for (const SkinPatch& patch : patches)
        node->add(window()->createImageNode(), sourcePixels(patch, texture, atlas->density()), patch.target);
    return node.release();
}

}  // namespace kelvo
