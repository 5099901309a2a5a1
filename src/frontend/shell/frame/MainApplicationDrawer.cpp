/*
 * Starts the app's frame and decides when the side menu can be used. Once the drawer is ready, it
 * connects the sources of the lock and hands itself to ViewHandler. The device's modes and a
 * required app update all lead to applyMenuLock(), which works the lock out afresh. The back key
 * takes its own path through the event filter.
 */
#include "frontend/shell/frame/MainApplicationDrawer.h"

#include "communication/KelvoDeviceCommunicationHandler.h"
#include "core/language/LanguageManager.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"

#include <QKeyEvent>

#include <utility>

namespace kelvo {

namespace {

constexpr auto START_RETRY = 300ms;

}  // namespace

void MainApplicationDrawer::onCreationComplete()
{
    // Calls itself again every 300 ms until the drawer is ready. Nothing below runs before that,
    // so the retries don't double the connections.
    if (!_ready) {
        _startRetry = scheduler().after(START_RETRY, [this] { onCreationComplete(); });
        return;
    }

    using Session = KelvoDeviceCommunicationHandler;
    const Session& session = Session::getInstance();
    connect(&session, &Session::downloadModeChanged, this, &MainApplicationDrawer::applyMenuLock);
    connect(&session, &Session::firmwareUpdateModeChanged, this, &MainApplicationDrawer::applyMenuLock);
    connect(&ApplicationHandler::getInstance(), &ApplicationHandler::softwareUpdateRequiredEvent, this,
            &MainApplicationDrawer::onSoftwareUpdateRequired);

    ViewHandler& views = ViewHandler::getInstance();
    connect(&views, &ViewHandler::viewUpdateEvent, this, &MainApplicationDrawer::iconLabelChanged);
    views.setDrawer(*this);
    // Comes last, so that the drawer is registered and the lock is connected before the first
    // screen shows.
    views.init();
}

void MainApplicationDrawer::setOpen(bool open)
{
    // Only opening is refused by the lock. Closing has to work under it, as applyMenuLock() shuts
    // the menu after it has cleared the flag.
    if (open == _open || (open && !_mainButtonEnabled))
        return;
    _open = open;
    emit openChanged();
}

void MainApplicationDrawer::setIconVisible(bool visible)
{
    _iconVisible = visible;
    emit accessChanged();
}

QString MainApplicationDrawer::iconLabel()
{
    return LanguageManager::getString(u"BUTTON_LABEL_MENU"_s);
}

void MainApplicationDrawer::setOpensOnSwipe(bool allowed)
{
    _opensOnSwipe = allowed;
    emit accessChanged();
}

bool MainApplicationDrawer::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!isKey || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Back)
        return QObject::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        ViewHandler::getInstance().goBack();
        // Read after goBack(), for this press. The release that follows reuses the answer, so both
        // halves of the keystroke are treated alike.
        _backKeyConsumed = !ViewHandler::getInstance().minimiszeApp;
    }
    // Android leaves the app when the key comes back unaccepted.
    event->setAccepted(_backKeyConsumed);
    return true;
}

void MainApplicationDrawer::onSoftwareUpdateRequired(bool required)
{
    // Kept because the signals of the device modes recompute the lock later: a download that ends
    // while an update is required leaves the menu locked.
    _updateRequired = required;
    applyMenuLock();
}

void MainApplicationDrawer::applyMenuLock()
{
    const auto& session = KelvoDeviceCommunicationHandler::getInstance();
    _mainButtonEnabled = !session.FWUpdateMode() && !session.downloadMode() && !_updateRequired;
    if (!_mainButtonEnabled)
        setOpen(false);
    // Also covers the swipe, since opensOnSwipe() depends on the lock too.
    emit accessChanged();
}

}  // namespace kelvo
