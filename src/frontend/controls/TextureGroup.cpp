/*
 * Turns a texture name into a `Texture` from the loaded assets. A new name and the end of loading
 * both lead to `fetch`, which does nothing until the assets are there, so the two can come in
 * either order.
 */
#include "frontend/controls/TextureGroup.h"

#include "core/debug/Debug.h"
#include "frontend/theme/assets/AssetsManagerCustom.h"
#include "frontend/theme/assets/AtlasImageProvider.h"

#include <QQmlEngine>

#include <utility>

namespace kelvo {

TextureGroup::TextureGroup(QQuickItem* parent) : TouchLayoutGroup(parent)
{
    connect(&AssetsManagerCustom::getInstance(), &Assets::EVENT_ASSETS_LOADED, this, [this] {
        if (!_textureName.isEmpty())
            fetch();
    });
}

void TextureGroup::setTextureName(const QString& name)
{
    if (std::exchange(_textureName, name) == name)
        return;
    emit textureNameChanged();
    fetch();
}

void TextureGroup::classBegin()
{
    TouchLayoutGroup::classBegin();
    // QML calls `classBegin` before it sets the item's properties, so the provider is installed
    // before a name can bring a source.
    AtlasImageProvider::install(*qmlEngine(this));
}

void TextureGroup::fetch()
{
    const Assets& assets = AssetsManagerCustom::getInstance();
    if (!assets.isLoaded())
        return;
    const Texture texture = assets.getTexture(_textureName);
    // The empty name is no error: its texture replaces the last one even if it is invalid.
    if (!texture.isValid() && !_textureName.isEmpty()) {
        Debug::error(u"texture not found: "_s + _textureName);
        return;
    }
    _source = texture;
    emit sourceChanged();
}

}  // namespace kelvo
