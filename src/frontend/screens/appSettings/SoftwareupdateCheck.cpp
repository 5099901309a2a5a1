#include "frontend/screens/appSettings/SoftwareupdateCheck.h"

#include "core/AppDescriptor.h"
#include "core/helper/Capabilities_helper.h"
#include "core/language/LanguageManager.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/theme/assets/Textures.h"
#include "platform/UrlOpener.h"
#include "platform/Urls.h"

#include <QPointer>

namespace kelvo {
namespace {

/// However fast the answer comes, the user gets to see that a check was made.
constexpr auto SEARCH_SHOWN = 1000ms;

}  // namespace

SoftwareupdateCheck::SoftwareupdateCheck()
{
    allowCaching = false;
    setTitle(LanguageManager::getString(u"SOFTWAREUPDATE_VIEW_TITLE"_s));
}

void SoftwareupdateCheck::addedToStage()
{
    validateView();
}

void SoftwareupdateCheck::validateView()
{
    ApplicationHandler& controller = ApplicationHandler::getInstance();
    header()->setTextright(LanguageManager::getString(u"SOFTWAREUPDATE_INSTALLED_VERSION"_s) + u' ' +
                           AppDescriptor::getInstance().versionNumber);
    _update = controller.softwareUpdateAvailable;
    if (_update)
        _state = State::UpdateOffered;
    else
        _state = controller.softwareUpdateAnswered ? State::NoUpdate : State::CheckFailed;
    setHasBackwardNavigation(!updateRequired());
    emit changed();
    emit controller.softwareUpdateRequiredEvent(updateRequired());
}

void SoftwareupdateCheck::checkSoftwareupdate()
{
    _state = State::Searching;
    emit changed();

    ApplicationHandler& controller = ApplicationHandler::getInstance();
    controller.updateCheckCallback = [page = QPointer(this)] {
        ApplicationHandler::getInstance().updateCheckCallback = nullptr;
        if (page)
            page->onCheckComplete();
    };
    controller.checkSoftwareupdateAvailable();
}

void SoftwareupdateCheck::onCheckComplete()
{
    after(SEARCH_SHOWN, [this] { validateView(); });
}

QString SoftwareupdateCheck::labelBoxText() const
{
    if (_state != State::UpdateOffered)
        return {};
    return updateRequired() ? LanguageManager::getString(u"SOFTWAREUPDATE_FORCE_UPDATE"_s)
                            : LanguageManager::getString(u"SOFTWAREUPDATE_UPDATE_AVAILABLE"_s);
}

QString SoftwareupdateCheck::newVersion() const
{
    if (_state != State::UpdateOffered)
        return {};
    return LanguageManager::getString(u"SOFTWAREUPDATE_NEW_VERSION"_s) + u' ' + _update->versionNumberOutput;
}

QString SoftwareupdateCheck::description() const
{
    switch (_state) {
    case State::Searching:
        return LanguageManager::getString(u"SOFTWAREUPDATE_SEARCHING"_s);
    case State::CheckFailed:
        return LanguageManager::getString(u"SOFTWAREUPDATE_CHECK_FAILED"_s);
    case State::NoUpdate:
        return LanguageManager::getString(u"SOFTWAREUPDATE_NO_UPDATE_AVAILABLE"_s);
    case State::UpdateOffered:
        break;
    }
    return _update->getChangelog(ApplicationHandler::getInstance().initialLanguage);
}

QString SoftwareupdateCheck::downloadURL() const
{
    return _state == State::UpdateOffered && hasDownload() ? _update->downloadURL : QString();
}

bool SoftwareupdateCheck::hasDownload() const
{
    return _update && isWebAddress(QUrl(_update->downloadURL));
}

QString SoftwareupdateCheck::link() const
{
    return Capabilities_helper::isDesktop() ? downloadURL() : QString();
}

QString SoftwareupdateCheck::playStoreTextureName() const
{
    if (!Capabilities_helper::isMobile() || downloadURL().isEmpty())
        return {};
    return Textures::GOOGLE_PLAY_ICON_PREFIX + ApplicationHandler::getInstance().initialLanguage;
}

QString SoftwareupdateCheck::downloadNotice() const
{
    if (_state != State::UpdateOffered || hasDownload())
        return {};
    return LanguageManager::getString(u"SOFTWAREUPDATE_NO_DOWNLOAD"_s);
}

void SoftwareupdateCheck::openDownload()
{
    if (const QString address = downloadURL(); !address.isEmpty())
        UrlOpener::getInstance().open(QUrl(address));
}

}  // namespace kelvo
