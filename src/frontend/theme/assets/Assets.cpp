/*
 * Registers atlases by base name, queues their files, loads them one at a time and then answers
 * lookups by texture name. The order is `addAtlas`, `queueAssets`, `load`: an atlas added after
 * queueing is not loaded. Each step runs from the scheduler, which lets the event loop work
 * between atlases. Until an atlas is loaded its names yield invalid textures.
 */
#include "frontend/theme/assets/Assets.h"

#include "core/debug/Debug.h"
#include "core/utils/Numbers.h"
#include "frontend/theme/assets/AtlasImageProvider.h"
#include "platform/Console.h"
#include "platform/PlatformFacts.h"

namespace kelvo {

void Assets::init(double assetScale)
{
    _assetScale = assetScale;
}

void Assets::addAtlas(const QString& baseName)
{
    if (_atlasTable.contains(baseName))
        writeToConsole(u"ERROR: Atlas already exists"_s);
    else
        _atlasTable.insert(baseName, {baseName, baseName + u".xml"_s, baseName + u".png"_s});
}

void Assets::queueAssets()
{
    const QString folder = platformFacts().applicationFolder + u'/';
    // Every call appends the whole table, so a second call queues each atlas again.
    for (const AtlasFiles& files : std::as_const(_atlasTable))
        _queue.push_back({files.baseName, folder + files.description, folder + files.image});
}

void Assets::load()
{
    loadNext(_queue.size());
}

void Assets::loadNext(std::size_t total)
{
    _nextLoad = scheduler().after(0ms, [this, total] {
        if (!_queue.empty()) {
            loadAtlas(_queue.front());
            _queue.pop_front();
        }
        // Also covers a queue that was empty from the start, so the division below never has a
        // total of 0. With two atlases the reports are 1 - 1/2, or 50 percent, and then 100.
        if (_queue.empty()) {
            onProgress(1);
            return;
        }
        loadNext(total);
        onProgress(1 - static_cast<double>(_queue.size()) / static_cast<double>(total));
    });
}

void Assets::loadAtlas(const AtlasFiles& files)
{
    auto atlas = TextureAtlas::load(files.description, files.image);
    if (!atlas) {
        Debug::error(u"The atlas %1 cannot be read"_s.arg(files.baseName));
        return;
    }
    if (verbose)
        Debug::debug(u"Loaded the atlas "_s + files.baseName);
    _atlases.insert_or_assign(files.baseName, std::move(*atlas));
}

void Assets::onProgress(double ratio)
{
    emit EVENT_ASSETS_PROGRESS(toInteger<uint>(ratio * 100));
    if (ratio == 1) {
        // Set before the signal, so that its receivers already read `loaded` as true.
        _loaded = true;
        emit EVENT_ASSETS_LOADED();
    }
}

Texture Assets::getTexture(const QString& name) const
{
    const TextureAtlas* atlas = atlasHolding(name);
    return atlas ? textureOf(*atlas, name) : Texture();
}

QList<Texture> Assets::getTextures(const QString& atlasName, const QString& prefix) const
{
    QList<Texture> textures;
    if (const auto found = _atlases.find(atlasName); found != _atlases.end()) {
        for (const QString& name : found->second.names(prefix))
            textures.append(textureOf(found->second, name));
    }
    return textures;
}

QImage Assets::pixelsOf(const QString& name) const
{
    const TextureAtlas* atlas = atlasHolding(name);
    return atlas ? atlas->image().copy(*atlas->region(name)) : QImage();
}

const TextureAtlas* Assets::atlasHolding(const QString& name) const
{
    // The map is sorted by base name, so if two atlases hold the same name, the alphabetically
    // first atlas wins.
    for (const auto& [baseName, atlas] : _atlases) {
        if (atlas.region(name))
            return &atlas;
    }
    return nullptr;
}

Texture Assets::textureOf(const TextureAtlas& atlas, const QString& name) const
{
    // A region 96 pixels wide at density 2 and asset scale 1.5 shows 96 / 2 / 1.5 = 32 wide.
    const QSizeF size = QSizeF(atlas.region(name)->size()) / atlas.density() / _assetScale;
    return {name, AtlasImageProvider::addressOf(name), size.width(), size.height()};
}

}  // namespace kelvo
