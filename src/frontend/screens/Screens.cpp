#include "frontend/screens/Screens.h"

#include "frontend/screens/appSettings/AppSettings.h"
#include "frontend/screens/appSettings/Copyright.h"
#include "frontend/screens/appSettings/SoftwareupdateCheck.h"
#include "frontend/screens/deleteTrainings/DeleteTrainings.h"
#include "frontend/screens/deviceAGPS/DeviceAGPS.h"
#include "frontend/screens/deviceFirmware/DeviceFirmware.h"
#include "frontend/screens/deviceSettings/DeviceSettings.h"
#include "frontend/screens/deviceSettings/DeviceSettingsUpload.h"
#include "frontend/screens/initialAppStart/InitialAppSetting.h"
#include "frontend/screens/initialAppStart/InitialSozialSetting.h"
#include "frontend/screens/trainingData/TrainingData.h"
#include "frontend/screens/trainingData/TrainingDataDownload.h"
#include "frontend/screens/trainingData/TrainingDataShare.h"
#include "frontend/screens/videos/Videos.h"
#include "frontend/shell/error/ErrorScreen.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "platform/Text.h"

#include <memory>

namespace kelvo {

namespace {

/// A screen whose view is the file "<class name>View.qml" in the given feature folder.
template <typename Screen>
ScreenDefinition screenIn(const QString& folder)
{
    const QString name = QString::fromLatin1(Screen::staticMetaObject.className()).section(u':', -1);
    return {[] { return std::make_unique<Screen>(); },
            QUrl(u"qrc:/qt/qml/Kelvo/Screens/%1/%2View.qml"_s.arg(folder, name))};
}

}  // namespace

ScreenTable appScreens()
{
    return {
        {ViewHandler::VIEW_INITIAL_START, screenIn<InitialAppSetting>(u"initialAppStart"_s)},
        {ViewHandler::VIEW_INITIAL_SOZIAL_NETWORK_SETTING, screenIn<InitialSozialSetting>(u"initialAppStart"_s)},
        {ViewHandler::VIEW_TRAINING_DATA, screenIn<TrainingData>(u"trainingData"_s)},
        {ViewHandler::VIEW_TRAINING_DATA_DOWNLOAD, screenIn<TrainingDataDownload>(u"trainingData"_s)},
        {ViewHandler::VIEW_TRAINING_DATA_SHARE, screenIn<TrainingDataShare>(u"trainingData"_s)},
        {ViewHandler::VIEW_ERROR, ErrorScreen::definition()},
        {ViewHandler::VIEW_DELETE_TRAININGS, screenIn<DeleteTrainings>(u"deleteTrainings"_s)},
        {ViewHandler::VIEW_DEVICE_SETTINGS, screenIn<DeviceSettings>(u"deviceSettings"_s)},
        {ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD, screenIn<DeviceSettingsUpload>(u"deviceSettings"_s)},
        {ViewHandler::VIEW_DEVICE_AGPS, screenIn<DeviceAGPS>(u"deviceAGPS"_s)},
        {ViewHandler::VIEW_DEVICE_FIRMWARE_UPDATE, screenIn<DeviceFirmware>(u"deviceFirmware"_s)},
        {ViewHandler::VIEW_APP_SETTINGS, screenIn<AppSettings>(u"appSettings"_s)},
        {ViewHandler::VIEW_COPYRIGHT, screenIn<Copyright>(u"appSettings"_s)},
        {ViewHandler::VIEW_SOFTWAREUPDATE_CHECK, screenIn<SoftwareupdateCheck>(u"appSettings"_s)},
        {ViewHandler::VIEW_VIDEOS, screenIn<Videos>(u"videos"_s)},
    };
}

}  // namespace kelvo
