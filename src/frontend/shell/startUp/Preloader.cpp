/*
 * Runs the start as a chain in which each step sets off the next. The constructor prepares the
 * window and the shared instances, then follow the root, the labels, the atlases and the app
 * itself, and last the splash is removed. Timers, the language callback and the assets' signal
 * carry control from one step to the next, and `_nextStep` holds whichever timed step is pending.
 */
#include "frontend/shell/startUp/Preloader.h"

#include "core/cache/ConfigCache.h"
#include "core/debug/Debug.h"
#include "core/helper/Capabilities_helper.h"
#include "core/language/LanguageManager.h"
#include "core/language/Locales.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "frontend/shell/startUp/Stage.h"
#include "frontend/theme/BaseKelvoTheme.h"
#include "frontend/theme/LayoutSizes.h"
#include "frontend/theme/assets/AssetsManagerCustom.h"
#include "frontend/theme/assets/Textures.h"
#include "platform/PlatformFacts.h"
#include "platform/Text.h"

#include <QPointer>

#include <utility>

namespace kelvo {

namespace {

constexpr auto ASSET_MANAGER_RETRY = 500ms;
constexpr auto SPLASH_STAY = 1000ms;
constexpr double STATISTICS_SCALE = 2;

}  // namespace

Preloader::Preloader(ScreenTable screens)
{
    ConfigCache::getInstance().loadCache();
    QQuickWindow& window = Stage::getInstance().window();
    // Qt may emit this from the render thread. Queued, the slot runs in this object's thread and
    // not in the midst of rendering.
    connect(&window, &QQuickWindow::sceneGraphInitialized, this, &Preloader::onContextCreated, Qt::QueuedConnection);

    // From here on errors are heard, and held until there is a screen to show them on.
    ApplicationHandler::getInstance();
    ViewHandler::getInstance().views = std::move(screens);

    const double scaleFactor = BaseKelvoTheme::screenScale();
    ApplicationHandler::initScale(scaleFactor);
    LayoutSizes::getInstance().followStage(&window);
    Textures::init();
    // The factor can't be 0, since `screenScale` puts a DPI of at least 1 over its divisor.
    AssetsManagerCustom::initialize(1 / scaleFactor);

    initElements();
    _nextStep = scheduler().after(0ms, [this] { onRootCreated(); });
    window.show();
}

void Preloader::initElements()
{
    QImage image(platformFacts().applicationFolder + u"/Default-414w-736h@3x.png"_s);
    // Without the picture the start goes on uncovered, and the later `_splash.reset()` has nothing
    // to do.
    if (image.isNull())
        Debug::error(u"The splash image can't be read"_s);
    else
        _splash.emplace(std::move(image), Stage::getInstance().window());
}

void Preloader::onContextCreated()
{
    if (platformFacts().debugging)
        _statistics.emplace(Stage::getInstance().window(), STATISTICS_SCALE * LayoutSizes::getInstance().scaleFactor());
}

void Preloader::onRootCreated()
{
    _root.emplace();
    ApplicationHandler::initSize();
    loadLabels();
}

void Preloader::loadLabels()
{
    if (!AssetsManagerCustom::getInstance().isInitialized) {
        Debug::debug(u"The labels wait for the asset manager"_s);
        // The check is repeated every 500 ms: a manager that is ready after 1200 ms is noticed at
        // about 1500 ms.
        _nextStep = scheduler().after(ASSET_MANAGER_RETRY, [this] { loadLabels(); });
        return;
    }
    Locales::installLookup();
    // The language may arrive after this object has gone; the guarded pointer is null then and the
    // chain stops.
    Locales::switchTo(LanguageManager::storedLanguage(), [self = QPointer(this)] {
        if (self)
            self->loadLabelsReady();
    });
}

void Preloader::loadLabelsReady()
{
    loadAssets();
}

void Preloader::loadAssets()
{
    AssetsManagerCustom& assets = AssetsManagerCustom::getInstance();
    if (!assets.isInitialized) {
        Debug::debug(u"The atlases wait for the asset manager"_s);
        _nextStep = scheduler().after(ASSET_MANAGER_RETRY, [this] { loadAssets(); });
        return;
    }
    // Connected before `load`, so that a signal sent during the call isn't missed, and for one
    // shot, so that a later load doesn't start the app again.
    connect(&assets, &Assets::EVENT_ASSETS_LOADED, this, &Preloader::assetsLoaded, Qt::SingleShotConnection);
    assets.load();
}

void Preloader::assetsLoaded()
{
    if (Capabilities_helper::isMobile())
        Stage::getInstance().suspendInBackground();
    _root->startApp();
    // The splash stays for a second of the started app, whose first screen settles behind it meanwhile.
    _nextStep = scheduler().after(SPLASH_STAY, [this] { startApp(); });
}

void Preloader::startApp()
{
    _splash.reset();
    Debug::debug(u"The splash has gone"_s);
    _started = true;
}

}  // namespace kelvo
