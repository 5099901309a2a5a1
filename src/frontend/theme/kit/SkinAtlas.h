#pragma once

#include "frontend/theme/assets/TextureAtlas.h"
#include "frontend/theme/kit/Skin.h"

#include <QHash>
#include <QImage>
#include <QQuickWindow>
#include <QRectF>
#include <QSGTexture>
#include <QString>

#include <functional>
#include <memory>

namespace kelvo {

/// The one texture from which all skins are drawn. The decoded bitmap is held only until the renderer has it.
class SkinAtlas : public std::enable_shared_from_this<SkinAtlas>
{
public:
    explicit SkinAtlas(const TextureAtlas& source);

    /// The region of that name; its rectangle is empty when there is none.
    [[nodiscard]] SkinTexture getTexture(const QString& name);

    /// Pixels of the root texture per pixel of a region.
    [[nodiscard]] int density() const { return _density; }

    /// The root texture for a window, uploaded on first use. The scene graph's nodes own it, so it goes with them when
    /// the graphics context is lost. To be called while the window synchronises with its items.
    [[nodiscard]] std::shared_ptr<QSGTexture> rootTexture(QQuickWindow& window);

    /// Gives the bitmap again, for every upload after the first.
    std::function<QImage()> onRestore;

private:
    QImage _bitmap;
    int _density;
    QHash<QString, QRectF> _regions;
    QHash<const QQuickWindow*, std::weak_ptr<QSGTexture>> _uploads;
};

}  // namespace kelvo
