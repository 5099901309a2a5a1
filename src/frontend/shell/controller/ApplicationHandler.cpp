/*
 * Leads a unit from its appearance to loaded data and passes the session's events on to the
 * screens. A unit change resets the flags and starts the firmware check, whose answer starts the
 * load; the end of the load lets the screens show the unit. One watchdog guards the communication,
 * and the start and progress events renew it. Errors, notices and the update page wait until the
 * navigator, or the user as well, is free, by asking again every `NAVIGATOR_RETRY`. `init()` has
 * to run before session, update and network events are handled here.
 */
#include "frontend/shell/controller/ApplicationHandler.h"

#include "communication/DockingStationHandler.h"
#include "communication/HandlerFactory.h"
#include "communication/KelvoDeviceCommunicationHandler.h"
#include "communication/UnitHandler.h"
#include "communication/firmware/FirmwareUpdateHandler.h"
#include "core/AppDescriptor.h"
#include "core/NetworkCommunicationHandler.h"
#include "core/cache/ConfigCache.h"
#include "core/debug/Debug.h"
#include "core/language/LanguageManager.h"
#include "core/language/Locales.h"
#include "core/language/Placeholders.h"
#include "core/logging/ErrorLogging.h"
#include "frontend/shell/controller/DeviceOperations.h"
#include "frontend/shell/error/ErrorScreen.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "frontend/theme/LayoutSizes.h"
#include "model/DataUtils.h"
#include "model/device/Unit.h"
#include "model/device/firmware/FirmwareInterfaces.h"
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"
#include "online/swUpdate/SoftwareupdateHandler.h"
#include "platform/PlatformFacts.h"
#include "platform/RunScope.h"
#include "platform/Text.h"

#include <QDir>

#include <utility>

namespace kelvo {

namespace {

using Session = KelvoDeviceCommunicationHandler;

constexpr auto NAVIGATOR_RETRY = 500ms;
constexpr CustomProgressEvent COMPLETE{.progress = 100};

/// Any other version than the installed one counts, an older one too: the service decides what a device should run.
bool offersOtherFirmware()
{
    const auto offer = FirmwareUpdateHandler::getInstance().offeredUpdate();
    const auto unit = Session::getInstance().currentOnlineUnit();
    if (!offer || !unit)
        return false;
    // A unit that offers `IDSFirmwareUpdateSupported` is judged by the version strings of its
    // station, and without a station nothing counts as offered. Any other unit is judged by its
    // own `softwareRevision`.
    if (!unit->offers<IDSFirmwareUpdateSupported>())
        return offer->newFirmware != unit->softwareRevision;
    const DockingStationHandler* station = Session::getInstance().currentDSHandler();
    return station && station->getDSVersionString(offer->newFirmware) != station->getDSVersionString();
}

void showErrorScreen(const QVariantMap& texts, bool isBack = false)
{
    ViewHandler::getInstance().showScreen(ViewHandler::VIEW_ERROR, texts, ViewHandler::slideToLeftTransition(), isBack);
}

/// Whether the error screen shows the notice that the settings can't be saved.
bool showsStoreNotice()
{
    // `qobject_cast` gives null for another kind of screen and for a null pointer, so both count
    // as no notice.
    const auto* shown = qobject_cast<const ErrorScreen*>(ViewHandler::getInstance().activeScreen());
    return shown && shown->storeNotice;
}

QVariantMap timeoutTexts()
{
    return ErrorScreen::properties(LanguageManager::getString(u"APP_ERROR.TIMEOUT_TITLE"_s),
                                   LanguageManager::getString(u"APP_ERROR.TIMEOUT_DESCRIPTION_1"_s),
                                   LanguageManager::getString(u"APP_ERROR.TIMEOUT_DESCRIPTION_2"_s));
}

/// Whether the user is in the middle of something that a page opening by itself would break off or hide.
bool isUserBusy()
{
    const Session& session = Session::getInstance();
    const ViewHandler& views = ViewHandler::getInstance();
    return session.downloadMode() || session.FWUpdateMode() || DeviceOperations::getInstance().isRunning() ||
           !views.isIdle() || views.popUpMode() || views.activeScreenID() == ViewHandler::VIEW_ERROR;
}

}  // namespace

ApplicationHandler::ApplicationHandler() : initialLanguage(LanguageManager::EN_US)
{
    // Connected here and not in `init()`, so that an error or a failed save that comes before
    // `init()` is noticed too.
    connect(&ErrorLogging::getInstance(), &ErrorLogging::loggingErrorEvent, this, &ApplicationHandler::onError);
    connect(&ConfigCache::getInstance(), &ConfigCache::saveFailed, this, &ApplicationHandler::onStoreNotSaved);
}

ApplicationHandler& ApplicationHandler::getInstance()
{
    return RunScope::instance<ApplicationHandler>();
}

void ApplicationHandler::init()
{
    // The navigator's start and each answer of the update check both lead to this offer, because
    // either of them may come last.
    updateCheckCallback = [this] { offerSoftwareupdate(); };
    ViewHandler::getInstance().initCompleteCallback = updateCheckCallback;

    const Session& session = Session::getInstance();
    connect(&session, &Session::startEvent, this, &ApplicationHandler::onProgressStarted);
    connect(&session, &Session::currentOnlineUnitChange, this, &ApplicationHandler::onUnitChanged);
    connect(&session, &Session::currentOnlineUnitInitialised, this, &ApplicationHandler::onUnitDataLoaded);

    const SoftwareupdateHandler& updates = SoftwareupdateHandler::getInstance();
    connect(&updates, &SoftwareupdateHandler::checkCompleteEvent, this, &ApplicationHandler::onSoftwareupdateChecked);
    connect(&updates, &SoftwareupdateHandler::checkErrorEvent, this, &ApplicationHandler::onSoftwareupdateFailed);

    NetworkCommunicationHandler& network = NetworkCommunicationHandler::getInstance();
    connect(&network, &NetworkCommunicationHandler::networkChange, this, &ApplicationHandler::onNetworkChange);
    // Started after the connection is made, so that the first `networkChange`, which sets off the
    // login and update checks, isn't missed.
    network.startCheckConnection();
}

void ApplicationHandler::initScale(double scaleFactor)
{
    LayoutSizes::getInstance().initScale(scaleFactor);
}

void ApplicationHandler::initSize()
{
    LayoutSizes::getInstance().initSize();
}

void ApplicationHandler::changeLanguage(const QString& locale)
{
    // The firmware searches are given this field, so it has to change together with the stored
    // setting.
    initialLanguage = locale;
    ConfigCache::getInstance().setValue(LanguageManager::DEFAULT_LANGUAGE_PACK, locale);
    Locales::switchTo(locale, [] { ViewHandler::getInstance().updateScreens(); });
}

void ApplicationHandler::onUnitChanged()
{
    // A load that has lost its unit will never come back. A device operation's own watchdog is its own affair.
    stopCommunicationTimeoutOf(_unitLoadRestart);
    // A late answer for the previous unit would otherwise start the load for the new one.
    disconnect(_firmwareAnswer);
    loadUnitDataComplete = false;
    firmwareCheckComplete = false;
    firmwareUpdateRequired = false;
    // The flags are reset before the event because listeners read them: with
    // `loadUnitDataComplete` still true, `DeviceMainScreen` would show the new unit as loaded at
    // once.
    emit unitChangedEvent({});
    checkFirmware();
}

void ApplicationHandler::checkFirmware()
{
    const auto unit = Session::getInstance().currentOnlineUnit();
    if (!unit)
        return;
    const auto* docked = unit->as<IDSFirmwareUpdateSupported>();
    // A unit that supports neither kind of firmware update has nothing to wait for, so its check
    // counts as done and the load begins directly.
    if (!docked && !unit->offers<IFirmwareUpdateSupported>()) {
        firmwareCheckComplete = true;
        loadUnitData();
        return;
    }

    FirmwareUpdateHandler& firmware = FirmwareUpdateHandler::getInstance();
    // Connected before the search starts, so that an answer given within the call is heard as
    // well. The connection is kept for a single answer and dropped by the slot or by the next unit
    // change.
    _firmwareAnswer = connect(&firmware, &FirmwareUpdateHandler::updatesAvailableChange, this,
                              &ApplicationHandler::onUpdatesAvailableChange);
    if (docked)
        firmware.searchForDSUpdate(*unit, docked->dockingStationType(), initialLanguage);
    else
        firmware.searchForUpdates(*unit, true, initialLanguage);
}

void ApplicationHandler::onUpdatesAvailableChange()
{
    disconnect(_firmwareAnswer);
    firmwareCheckComplete = true;
    // `offersOtherFirmware()` also returns false when the unit has gone, so no update is demanded
    // for a missing unit.
    firmwareUpdateRequired = FirmwareUpdateHandler::getInstance().updatesAvailable && offersOtherFirmware();
    if (firmwareUpdateRequired)
        emit firmwareUpdateRequiredEvent();
    // The load starts whether or not an update is required; the event only makes a listening
    // device screen open the update page.
    loadUnitData();
}

void ApplicationHandler::loadUnitData()
{
    loadUnitDataComplete = false;
    Session& session = Session::getInstance();
    const auto unit = session.currentOnlineUnit();
    // The unit may have disappeared between the firmware search and its answer.
    if (!unit)
        return;
    // The scan pauses while the unit is read; `onUnitDataLoaded()` starts it again.
    if (DockingStationHandler* station = session.currentDSHandler())
        station->stopScanDockingStation();
    // The number identifies the load's latest renewal of the watchdog, by which `onUnitChanged()`
    // later knows whether it may stop it.
    _unitLoadRestart = resetCommunicationTimeout();

    UnitHandler* handler = HandlerFactory::getImplementation(unit);
    session.setCurrentOnlineUnitHandler(handler);
    if (!handler)
        return;
    // The previous connection goes first, or a handler that serves a second load would report each
    // progress event twice.
    disconnect(_loadProgress);
    _loadProgress = connect(handler, &UnitHandler::progessEvent, this, &ApplicationHandler::onProgressChanged);
    session.reinitCurrentOnlineUnit();
}

void ApplicationHandler::onUnitDataLoaded()
{
    disconnect(_loadProgress);
    const Session& session = Session::getInstance();
    if (const auto unit = session.currentOnlineUnit(); unit && unit->currentSettings)
        rebuildDisplaySet(*unit->currentSettings);
    else
        Debug::debug(u"The unit has no settings: the display set stays as it is"_s);

    loadUnitDataComplete = true;
    // The completion fills the header's bar, and only then does `unitDataLoadedEvent` start the
    // pause after which `DeviceMainScreen` shows the unit.
    onProgressComplete();
    emit unitDataLoadedEvent(COMPLETE);
    if (DockingStationHandler* station = session.currentDSHandler())
        station->startScanDockingStation();
}

void ApplicationHandler::rebuildDisplaySet(const Settings& settings)
{
    DataUtils::init(settings, [](const QString& /*type*/) { emit ViewHandler::getInstance().changedEvent(); });
}

void ApplicationHandler::onProgressStarted(const CustomProgressEvent& event)
{
    // Start and progress events take over the watchdog for the load, so the number is stored anew
    // at each of them.
    _unitLoadRestart = resetCommunicationTimeout();
    emit progressStartedEvent(event);
}

void ApplicationHandler::onProgressChanged(const CustomProgressEvent& event)
{
    _unitLoadRestart = resetCommunicationTimeout();
    emit progressChangedEvent(event);
}

void ApplicationHandler::onProgressComplete()
{
    stopCommunicationTimeout();
    emit progressCompleteEvent(COMPLETE);
}

std::uint64_t ApplicationHandler::resetCommunicationTimeout()
{
    _watchdog = scheduler().after(COMMUNICATION_TIMEOUT, [this] { onCommunicationTimeout(); });
    // Each renewal gets a new number, so a caller that keeps its own can tell later whether
    // someone else has renewed the watchdog since.
    return ++_watchdogRestarts;
}

void ApplicationHandler::stopCommunicationTimeout()
{
    _watchdog.cancel();
}

void ApplicationHandler::stopCommunicationTimeoutOf(std::uint64_t restart)
{
    // If the load made renewal 3 and another caller has made renewal 4, 3 differs from 4 and the
    // watchdog goes on for that caller.
    if (restart == _watchdogRestarts)
        stopCommunicationTimeout();
}

void ApplicationHandler::onCommunicationTimeout()
{
    stopCommunicationTimeout();
    // The error screen and the reset form one step, so the communication isn't reset while the
    // navigator is still busy and the error can't be shown.
    whenNavigatorIsIdle([this] {
        showFault(timeoutTexts());
        resetCommunication();
    });
}

void ApplicationHandler::showFault(const QVariantMap& texts)
{
    // The store's notice tells of the app, not of the device: a fault of the device that comes meanwhile takes its
    // place, where another error of the device stays as it is.
    if (showsStoreNotice()) {
        ViewHandler::getInstance().goBack();
        // Going back may keep the navigator busy, so the fault is queued until it is idle again.
        // The texts are copied because the caller's map may be gone by then.
        whenNavigatorIsIdle([texts] { showErrorScreen(texts); });
        return;
    }
    showErrorScreen(texts);
}

void ApplicationHandler::resetCommunication()
{
    // Cleared before the reset, so that whatever the reset sets off finds the unit's data as not
    // loaded.
    loadUnitDataComplete = false;
    Session::getInstance().resetCommunicationService();
}

void ApplicationHandler::onError(const ErrorLoggingEvent& event)
{
    // The message is copied out of the event, since the step may run long after the event has
    // ended.
    whenNavigatorIsIdle([this, message = event.message] {
        // A progress event that still arrives would renew the watchdog and could bring a timeout
        // on top of this error.
        disconnect(_loadProgress);
        showFault(ErrorScreen::properties(LanguageManager::getString(u"APP_ERROR.ERROR_TITLE"_s),
                                          LanguageManager::getString(u"APP_ERROR.ERROR_DESCRIPTION_1"_s),
                                          u"message:\n"_s + message));
        resetCommunication();
    });
}

void ApplicationHandler::onStoreNotSaved(const QString& reason)
{
    // Every later change fails the same way; once is enough to tell.
    if (std::exchange(_storeFailureTold, true))
        return;
    const QString folder = QDir::toNativeSeparators(platformFacts().dataFolder);
    showNoticeWhenUndisturbed(ErrorScreen::storeNoticeProperties(
        LanguageManager::getString(u"APP_ERROR.STORE_TITLE"_s),
        replaceFirst(LanguageManager::getString(u"APP_ERROR.STORE_DESCRIPTION_1"_s), u"##folder##", folder),
        replaceFirst(LanguageManager::getString(u"APP_ERROR.STORE_DESCRIPTION_2"_s), u"##reason##", reason)));
}

void ApplicationHandler::showNoticeWhenUndisturbed(const QVariantMap& texts)
{
    // The error screen lets go of what a failed operation holds, so it waits for the unit's load as well.
    const bool unitLoading = !loadUnitDataComplete && Session::getInstance().currentOnlineUnit();
    // Each try examines all the conditions afresh, since any of them may have changed within the
    // half second. Without a unit there is no load to wait for.
    if (isUserBusy() || unitLoading)
        _waitingErrors.after(NAVIGATOR_RETRY, [this, texts] { showNoticeWhenUndisturbed(texts); });
    else
        showErrorScreen(texts);
}

void ApplicationHandler::showError(const QString& text)
{
    showError(LanguageManager::getString(u"SHARING_ERROR"_s), text, {});
}

void ApplicationHandler::showErrorWhenUndisturbed(const QString& text)
{
    // Unlike the store's notice, this doesn't wait for the unit's load, only for the user and the
    // navigator.
    if (isUserBusy())
        _waitingErrors.after(NAVIGATOR_RETRY, [this, text] { showErrorWhenUndisturbed(text); });
    else
        showError(text);
}

void ApplicationHandler::showError(const QString& title, const QString& description1, const QString& description2)
{
    // Errors shown this way leave the communication running, unlike those of `onError()`, and tell
    // the navigator that the move is a way back.
    whenNavigatorIsIdle(
        [texts = ErrorScreen::properties(title, description1, description2)] { showErrorScreen(texts, true); });
}

void ApplicationHandler::showInterruption()
{
    // Uses the texts of the timeout without its consequences: neither the watchdog nor the
    // communication is touched.
    whenNavigatorIsIdle([] { showErrorScreen(timeoutTexts(), true); });
}

void ApplicationHandler::whenNavigatorIsIdle(const std::function<void()>& step)
{
    // An idle navigator gets the step within this call; otherwise a copy of it waits. A step must
    // therefore hold its data by value, and callers can't count on it having run when this
    // returns.
    if (ViewHandler::getInstance().isIdle())
        step();
    else
        _waitingErrors.after(NAVIGATOR_RETRY, [this, step] { whenNavigatorIsIdle(step); });
}

void ApplicationHandler::onNetworkChange()
{
    // Logins are checked only while online, whereas the update check runs at every network change.
    checkOAuths();
    checkSoftwareupdateAvailable();
}

void ApplicationHandler::checkOAuths()
{
    if (!NetworkCommunicationHandler::online())
        return;
    StravaOAuth::getInstance().checkLogin(false);
    TrainingPeaksOAuth::getInstance().checkLogin(false);
    FacebookOAuth::getInstance().checkLogin(false);
}

void ApplicationHandler::checkSoftwareupdateAvailable()
{
    SoftwareupdateHandler::getInstance().checkSoftwareupdate(
        Softwareupdate::APP_ID_KELVO_COMPANION, AppDescriptor::getInstance().versionNumber, AppDescriptor::isBeta);
}

void ApplicationHandler::onSoftwareupdateChecked(const ServiceEvent& event)
{
    softwareUpdateAnswered = event.result.has_value();
    // An answer without a result keeps the offer of an earlier check, while
    // `onSoftwareupdateFailed()` drops it.
    if (event.result)
        softwareUpdateAvailable = event.offeredUpdate();
    callUpdateCheckCallback();
}

void ApplicationHandler::onSoftwareupdateFailed()
{
    softwareUpdateAnswered = false;
    softwareUpdateAvailable.reset();
    callUpdateCheckCallback();
}

void ApplicationHandler::callUpdateCheckCallback() const
{
    // A copy, because the callback may clear the field.
    if (const auto callback = updateCheckCallback)
        callback();
}

void ApplicationHandler::offerSoftwareupdate()
{
    // Returning here keeps the callback, so a later answer can still make the offer.
    if (!softwareUpdateAvailable || ViewHandler::isFirstRun())
        return;
    // Cleared so that further answers don't open the page again; this also leaves just one chain
    // of retries for `_updatePageRetry` to hold.
    updateCheckCallback = nullptr;
    showUpdatePageWhenUndisturbed();
}

void ApplicationHandler::showUpdatePageWhenUndisturbed()
{
    // The offer is looked at only once the user is free, because a check that fails in the
    // meantime takes it away.
    if (isUserBusy())
        _updatePageRetry = scheduler().after(NAVIGATOR_RETRY, [this] { showUpdatePageWhenUndisturbed(); });
    else if (softwareUpdateAvailable)
        ViewHandler::getInstance().showScreen(ViewHandler::VIEW_SOFTWAREUPDATE_CHECK);
    else  // a later check has failed, so the next answer gets its turn
        updateCheckCallback = [this] { offerSoftwareupdate(); };
}

}  // namespace kelvo
