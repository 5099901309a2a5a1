/*
 * Keeps one asset manager in the run's scope, made on first use, and lends it to QML engines.
 * Making it only fills the queue; `load` is a separate call.
 */
#include "frontend/theme/assets/AssetsManagerCustom.h"

#include "core/debug/Debug.h"
#include "frontend/theme/assets/AtlasImageProvider.h"
#include "platform/PlatformFacts.h"
#include "platform/RunScope.h"

namespace kelvo {

AssetsManagerCustom::AssetsManagerCustom(double assetScale) : Assets(assetScale)
{
    Debug::debug(u"new AssetsManager()"_s);
}

void AssetsManagerCustom::initialize(double assetScale)
{
    auto& manager = RunScope::provide<AssetsManagerCustom>(assetScale);
    manager.verbose = platformFacts().debugging;
    // Called here and not in the constructor, after `verbose` is set.
    manager.init(assetScale);
}

AssetsManagerCustom& AssetsManagerCustom::getInstance()
{
    if (!RunScope::find<AssetsManagerCustom>())
        initialize();
    return RunScope::require<AssetsManagerCustom>();
}

AssetsManagerCustom* AssetsManagerCustom::create(QQmlEngine* engine, QJSEngine*)
{
    AtlasImageProvider::install(*engine);
    QJSEngine::setObjectOwnership(&getInstance(), QJSEngine::CppOwnership);
    return &getInstance();
}

void AssetsManagerCustom::init(double assetScale)
{
    Assets::init(assetScale);
    addAtlas(u"mainAtlas"_s);
    addAtlas(u"loaderAnimation"_s);
    // Must follow both `addAtlas` calls, because it queues only what the table already holds.
    queueAssets();
    isInitialized = true;
}

Texture AssetsManagerCustom::getTexture(const QString& name) const
{
    Debug::debug(u"log: "_s + name);
    return Assets::getTexture(name);
}

}  // namespace kelvo
