/*
 * Builds the finished theme in its constructor, starting with the atlas from which the later steps
 * take their textures.
 */
#include "frontend/theme/KelvoTheme.h"

#include "frontend/theme/assets/TextureAtlas.h"
#include "platform/RunScope.h"

#include <memory>

namespace kelvo {

KelvoTheme::KelvoTheme(bool scaleToDPI) : CustomKelvoTheme(scaleToDPI)
{
    // Safe to call virtually here because the class is final, so no override further down could be
    // missed.
    initialize();
}

KelvoTheme& KelvoTheme::getInstance()
{
    return RunScope::instance<KelvoTheme>();
}

void KelvoTheme::initialize()
{
    // Must come first: initializeTextures dereferences the atlas.
    initializeTextureAtlas();
    CustomKelvoTheme::initialize();
}

void KelvoTheme::initializeTextureAtlas()
{
    // If loading yields nothing, an empty atlas takes its place, so the pointer is never null.
    atlas = std::make_shared<SkinAtlas>(TextureAtlas::load(ATLAS_XML, ATLAS_BITMAP).value_or(TextureAtlas()));
    atlas->onRestore = &KelvoTheme::atlasTexture_onRestore;
}

QImage KelvoTheme::atlasTexture_onRestore()
{
    return QImage(ATLAS_BITMAP);
}

}  // namespace kelvo
