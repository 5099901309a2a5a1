/*
 * Decides which screen is shown and what is remembered of those left. `showScreen` checks the
 * request, records the old id for going back and lets `present` fetch or create the screen and
 * activate it; then the old one is disposed of if it may not be cached. Activation can call
 * `showScreen` again before the outer call returns, so `present` checks afterwards which screen is
 * active. During a slide `showScreen` drops requests, while `goBack`, `updateScreens` and
 * `disposeScreen` try again later.
 */
#include "frontend/shell/navigation/ViewHandler.h"

#include "core/cache/ConfigCache.h"
#include "core/debug/Debug.h"
#include "core/helper/Capabilities_helper.h"
#include "frontend/shell/frame/MainApplicationDrawer.h"
#include "frontend/shell/frame/Navi.h"
#include "frontend/shell/navigation/ScreenNavigator.h"
#include "platform/RunScope.h"

#include <exception>
#include <utility>

namespace kelvo {

namespace {

constexpr std::chrono::milliseconds TRANSITION_RETRY{100};

/// The entry of the side menu that a screen belongs to; the setup and the error screen have none.
QString mainMenuTarget(const QString& id)
{
    static const std::map<QString, QString> TARGETS{
        {ViewHandler::VIEW_TRAINING_DATA, Navi::HIGHLIGHT_LOAD_TRAININGS},
        {ViewHandler::VIEW_TRAINING_DATA_DOWNLOAD, Navi::HIGHLIGHT_LOAD_TRAININGS},
        {ViewHandler::VIEW_TRAINING_DATA_SHARE, Navi::HIGHLIGHT_LOAD_TRAININGS},
        {ViewHandler::VIEW_DELETE_TRAININGS, Navi::HIGHLIGHT_DELETE_TRAININGS},
        {ViewHandler::VIEW_DEVICE_SETTINGS, Navi::HIGHLIGHT_CHANGE_DEVICE_SETTINGS},
        {ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD, Navi::HIGHLIGHT_CHANGE_DEVICE_SETTINGS},
        {ViewHandler::VIEW_APP_SETTINGS, Navi::HIGHLIGHT_APP_SETTINGS},
        {ViewHandler::VIEW_COPYRIGHT, Navi::HIGHLIGHT_APP_SETTINGS},
        {ViewHandler::VIEW_SOFTWAREUPDATE_CHECK, Navi::HIGHLIGHT_APP_SETTINGS},
        {ViewHandler::VIEW_DEVICE_AGPS, Navi::HIGHLIGHT_CHANGE_DEVICE_AGPS},
        {ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE, Navi::HIGHLIGHT_CHANGE_DEVICE_FIRMWARE_UPDATE},
        {ViewHandler::VIEW_VIDEOS, Navi::HIGHLIGHT_VIDEOS},
    };
    const auto found = TARGETS.find(id);
    // An empty result stands for no entry; `highlightMainMenuItem` refuses an empty target, so the
    // two can't match.
    return found == TARGETS.end() ? QString() : found->second;
}

}  // namespace

ViewHandler& ViewHandler::getInstance()
{
    return RunScope::instance<ViewHandler>();
}

Transition ViewHandler::slideToLeftTransition(std::chrono::milliseconds duration, QEasingCurve::Type easing)
{
    return {.direction = -1, .duration = duration, .easing = easing};
}

Transition ViewHandler::slideToRightTransition(std::chrono::milliseconds duration, QEasingCurve::Type easing)
{
    return {.direction = 1, .duration = duration, .easing = easing};
}

bool ViewHandler::isFirstRun()
{
    return ConfigCache::getInstance().getValue(VIEW_INITIAL_START, true);
}

void ViewHandler::setDrawer(MainApplicationDrawer& drawer)
{
    _drawer = &drawer;
}

MainApplicationDrawer* ViewHandler::drawer() const
{
    return _drawer;
}

ScreenNavigator* ViewHandler::navigator() const
{
    return _drawer ? &_drawer->navigator() : nullptr;
}

void ViewHandler::init()
{
    // The drawer must be set by now. On later starts `initComplete` runs from here, so its
    // callback is called then as well; on a first run it is not called here.
    const bool firstRun = isFirstRun();
    if (firstRun) {
        _drawer->setIconVisible(false);
        openMainMenuOnSwipe(false);
    } else {
        initComplete();
    }
    showScreen(firstRun ? VIEW_INITIAL_START : VIEW_TRAINING_DATA);
}

void ViewHandler::initComplete()
{
    ConfigCache::getInstance().setValue(VIEW_INITIAL_START, false);
    _drawer->setIconVisible(true);
    openMainMenuOnSwipe(true);
    if (initCompleteCallback)
        initCompleteCallback();
}

void ViewHandler::showScreen(const QString& id, const QVariantMap& properties, const Transition& transition,
                             bool isBack)
{
    if (!_drawer || isTransitionActive()) {
        Debug::debug(u"showScreen: %1 is dropped, the navigator is not ready"_s.arg(id));
        return;
    }
    if (!views.contains(id))
        return;
    const QString oldID = activeScreenID();
    if (id == oldID) {
        Debug::error(u"showScreen: %1 is already shown"_s.arg(id));
        return;
    }

    const CustomScreen* oldScreen = activeScreen();
    // The error screen must lead somewhere, also from the setup, where there is no menu to fall back on.
    const bool isOnlyWayBack = id == VIEW_ERROR && _backStack.isEmpty();
    if (oldScreen && ((!isBack && oldScreen->saveAsOldScreen) || isOnlyWayBack))
        _backStack.append(oldID);
    // Read now, since hooks run by `present` may remove the old screen and leave `oldScreen`
    // dangling.
    const bool disposeOldScreen = oldScreen && !oldScreen->allowCaching;

    const auto saved = _propertyHistory.find(id);
    // Only a back navigation prefers the saved properties to those passed.
    present(id, isBack && saved != _propertyHistory.end() ? saved->second : properties, transition);

    // This has to follow `present`, as `disposeScreen` leaves the active screen alone.
    if (disposeOldScreen)
        disposeScreen(oldID);
    emit viewChangedEvent();
}

void ViewHandler::present(const QString& id, const QVariantMap& properties, const Transition& transition)
{
    CustomScreenNavigatorItem* item = navigator()->getScreen(id);
    if (item && !item->screen().allowCaching) {
        // The screen of the last visit still waits for its disposal.
        disposeScreen(id);
        // The old object is out of the navigator at once, as `showScreen` lets no call through
        // during a transition, and a new one is made below.
        item = nullptr;
    }
    if (!item) {
        const ScreenDefinition& definition = views.at(id);
        item = &navigator()->addScreen(
            id, std::make_unique<CustomScreenNavigatorItem>(definition.create(), definition.view));
        // Set before `setProperties`, whose error text names the screen by it.
        item->screen().screenID = id;
    }

    CustomScreen& screen = item->screen();
    // A wrong property name throws here, while the old screen is still active.
    item->setProperties(properties);
    screen.invalidateData();
    navigator()->showScreen(id, transition);
    // The hook navigated on: the title now belongs to the screen that followed, and the call that
    // showed it has dealt with that.
    if (!isActive(&screen))
        return;
    if (screen.savePropertiesForBackNavigation)
        _propertyHistory[id] = item->properties();
    setCurrentTitle(screen.title());
}

void ViewHandler::disposeScreen(const QString& id)
{
    // Drops a waiting disposal too, so that it can't hit a new screen made later under this id.
    _pendingDisposals.erase(id);
    if (!_drawer || !navigator()->getScreen(id) || id == activeScreenID())
        return;
    if (isTransitionActive()) {
        Debug::debug(u"disposeScreen: %1 waits for the transition"_s.arg(id));
        // With a slide of 350 ms and a request at its start, the tries after about 100, 200 and
        // 300 ms find it running, and the one after about 400 ms removes the screen.
        _pendingDisposals[id] = scheduler().after(TRANSITION_RETRY, [this, id] { disposeScreen(id); });
        return;
    }
    // An exception from the leaving screen is only logged, so it doesn't break off the change of
    // screen that asked for the disposal.
    try {
        navigator()->removeScreen(id);
    } catch (const std::exception& error) {
        Debug::error(u"error disposeScreen: "_s + QString::fromUtf8(error.what()));
    }
}

void ViewHandler::goBack()
{
    minimiszeApp = false;
    // Going back twice during a slide leaves one retry, so it counts as one step.
    _goBackRetry.cancel();
    if (isTransitionActive()) {
        _goBackRetry = scheduler().after(TRANSITION_RETRY, [this] { goBack(); });
        return;
    }
    if (_popUpMode || !_drawer)
        return;
    if (_drawer->open()) {
        _drawer->setOpen(false);
        return;
    }
    if (_backStack.isEmpty()) {
        minimiszeApp = Capabilities_helper::isAndroid();
        return;
    }
    // The id is taken off the stack only if the screen allows going back. The empty properties
    // give way to saved ones, if there are any.
    if (const CustomScreen* screen = activeScreen(); screen && screen->hasBackwardNavigation())
        showScreen(_backStack.takeLast(), {}, slideToRightTransition(), true);
}

void ViewHandler::clearHistory()
{
    _propertyHistory.clear();
}

void ViewHandler::updateScreens()
{
    _updateRetry.cancel();
    if (isTransitionActive()) {
        _updateRetry = scheduler().after(TRANSITION_RETRY, [this] { updateScreens(); });
        return;
    }
    const QString id = activeScreenID();
    if (id.isEmpty())
        return;
    // Kept for a screen, such as the error screen, that came up while the new language was loading.
    const QVariantMap properties = navigator()->getScreen(id)->properties();
    // With no screen left active, `showScreen` neither takes the id for already shown nor adds it
    // to the back stack, which holds ids and so outlives the screens.
    navigator()->removeAllScreens();
    showScreen(id, properties);
    emit viewUpdateEvent();
}

bool ViewHandler::isTransitionActive() const
{
    return _drawer && navigator()->isTransitionActive();
}

bool ViewHandler::isIdle() const
{
    return activeScreen() && !isTransitionActive();
}

bool ViewHandler::isActive(const CustomScreen* screen) const
{
    // Without the null check, null would count as active while no screen is.
    return screen && screen == activeScreen();
}

CustomScreen* ViewHandler::activeScreen() const
{
    return _drawer ? navigator()->activeScreen() : nullptr;
}

QString ViewHandler::activeScreenID() const
{
    return _drawer ? navigator()->activeScreenID() : QString();
}

bool ViewHandler::highlightMainMenuItem(const QString& target) const
{
    return !target.isEmpty() && mainMenuTarget(activeScreenID()) == target;
}

void ViewHandler::openMainMenuOnSwipe(bool allowed)
{
    _drawer->setOpensOnSwipe(allowed);
}

void ViewHandler::setCurrentTitle(const QString& title)
{
    // `exchange` returns the old title, so the signal is sent only on a change.
    if (std::exchange(_currentTitle, title) != title)
        emit currentTitleChanged();
}

void ViewHandler::setPopUpMode(bool on)
{
    if (std::exchange(_popUpMode, on) != on)
        emit popupModeChangedEvent();
}

}  // namespace kelvo
