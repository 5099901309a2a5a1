/*
 * Replaces the listed entries of the run's screen table with one small QML page, so that journeys
 * about the frame don't depend on the features. The page is written into the run's home folder,
 * and the entries share it; their screens differ in title and back navigation. The table is read
 * at launch, so this has to be called before.
 */
#include "journeys/support/PlainScreens.h"

#include "frontend/shell/base/DeviceMainScreen.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/Journey.h"
#include "support/Files.h"

namespace kelvo {

namespace {

constexpr char VIEW[] = R"(
import Kelvo.Controls
import Kelvo.Shell
import Kelvo.Theme

DeviceScreenPage {
    required property DeviceMainScreen screen

    devicePage: screen
    progressView.status: "Working"
    completeView.title: "Done"
    footerButtons: [
        IconButton { objectName: "first"; image: Textures.DOWNLOAD_ICON },
        IconButton { objectName: "second"; image: Textures.SHARE_ICON }
    ]

    DeviceStatus {
        title: "Connected"
        ActionButton { label: "Start" }
    }
})";

}  // namespace

void usePlainScreens(AppRun& run)
{
    const QString path = run.homePath(u"PlainView.qml"_s);
    writeFile(path, VIEW);
    for (const QString& id :
         {ViewHandler::VIEW_TRAINING_DATA, ViewHandler::VIEW_DELETE_TRAININGS, ViewHandler::VIEW_DEVICE_SETTINGS,
          ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD, ViewHandler::VIEW_DEVICE_AGPS,
          ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE, ViewHandler::VIEW_VIDEOS, ViewHandler::VIEW_APP_SETTINGS,
          ViewHandler::VIEW_SOFTWAREUPDATE_CHECK}) {
        // The factory is called after the loop has ended, so it keeps its own copy of the id.
        const auto create = [id] {
            auto screen = std::make_unique<DeviceMainScreen>();
            // The id in capitals serves as the title, which lets a journey tell the otherwise
            // equal screens apart.
            screen->setTitle(id.toUpper());
            screen->setHasBackwardNavigation(id == ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD);
            return screen;
        };
        run.screens[id] = {create, QUrl::fromLocalFile(path)};
    }
}

}  // namespace kelvo
