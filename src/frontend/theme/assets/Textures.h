/*
 * Gives C++ and QML one set of keys for looking up pictures with the asset manager. Every key is a
 * static constant, and a CONSTANT property of the same name reads it for QML, so C++ needs no
 * instance and all engines see equal values. The keys are plain strings, which nothing here checks
 * against the atlas: an unknown one yields an invalid texture at run time, as does any key before
 * its atlas has loaded.
 */
#pragma once

#include "platform/Text.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The names of the icons and badges in the main atlas, for C++ and QML.
class Textures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString APP_SETTINGS_ICON MEMBER APP_SETTINGS_ICON CONSTANT)
    Q_PROPERTY(QString BACK_ICON MEMBER BACK_ICON CONSTANT)
    Q_PROPERTY(QString CLOSE_ICON MEMBER CLOSE_ICON CONSTANT)
    Q_PROPERTY(QString DELETE_ICON MEMBER DELETE_ICON CONSTANT)
    Q_PROPERTY(QString DEVICE_AGPS_ICON MEMBER DEVICE_AGPS_ICON CONSTANT)
    Q_PROPERTY(QString DEVICE_FIRMWARE_UPDATE_ICON MEMBER DEVICE_FIRMWARE_UPDATE_ICON CONSTANT)
    Q_PROPERTY(QString DEVICE_SETTINGS_ICON MEMBER DEVICE_SETTINGS_ICON CONSTANT)
    Q_PROPERTY(QString DOWNLOADED_ICON MEMBER DOWNLOADED_ICON CONSTANT)
    Q_PROPERTY(QString DOWNLOAD_FOLDER MEMBER DOWNLOAD_FOLDER CONSTANT)
    Q_PROPERTY(QString DOWNLOAD_ICON MEMBER DOWNLOAD_ICON CONSTANT)
    Q_PROPERTY(QString GOOGLE_PLAY_DE MEMBER GOOGLE_PLAY_DE CONSTANT)
    Q_PROPERTY(QString GOOGLE_PLAY_EN MEMBER GOOGLE_PLAY_EN CONSTANT)
    Q_PROPERTY(QString GOOGLE_PLAY_ES MEMBER GOOGLE_PLAY_ES CONSTANT)
    Q_PROPERTY(QString GOOGLE_PLAY_FR MEMBER GOOGLE_PLAY_FR CONSTANT)
    Q_PROPERTY(QString GOOGLE_PLAY_ICON_PREFIX MEMBER GOOGLE_PLAY_ICON_PREFIX CONSTANT)
    Q_PROPERTY(QString GOOGLE_PLAY_IT MEMBER GOOGLE_PLAY_IT CONSTANT)
    Q_PROPERTY(QString GOOGLE_PLAY_NL MEMBER GOOGLE_PLAY_NL CONSTANT)
    Q_PROPERTY(QString GOOGLE_PLAY_PL MEMBER GOOGLE_PLAY_PL CONSTANT)
    Q_PROPERTY(QString MENU_ARROR MEMBER MENU_ARROR CONSTANT)
    Q_PROPERTY(QString MENU_ICON MEMBER MENU_ICON CONSTANT)
    Q_PROPERTY(QString MENU_LOGO MEMBER MENU_LOGO CONSTANT)
    Q_PROPERTY(QString OK_ICON MEMBER OK_ICON CONSTANT)
    Q_PROPERTY(QString SHARED_ICON MEMBER SHARED_ICON CONSTANT)
    Q_PROPERTY(QString SHARE_FACEBOOK MEMBER SHARE_FACEBOOK CONSTANT)
    Q_PROPERTY(QString SHARE_FACEBOOK_GREY MEMBER SHARE_FACEBOOK_GREY CONSTANT)
    Q_PROPERTY(QString SHARE_ICON MEMBER SHARE_ICON CONSTANT)
    Q_PROPERTY(QString SHARE_STRAVA MEMBER SHARE_STRAVA CONSTANT)
    Q_PROPERTY(QString SHARE_STRAVA_GREY MEMBER SHARE_STRAVA_GREY CONSTANT)
    Q_PROPERTY(QString SHARE_TRAINING_PEAKS MEMBER SHARE_TRAINING_PEAKS CONSTANT)
    Q_PROPERTY(QString SHARE_TRAINING_PEAKS_GREY MEMBER SHARE_TRAINING_PEAKS_GREY CONSTANT)
    Q_PROPERTY(QString SHARE_TWITTER MEMBER SHARE_TWITTER CONSTANT)
    Q_PROPERTY(QString SHARE_TWITTER_GREY MEMBER SHARE_TWITTER_GREY CONSTANT)
    Q_PROPERTY(QString SHARE_TWO_PEAK MEMBER SHARE_TWO_PEAK CONSTANT)
    Q_PROPERTY(QString SHARE_TWO_PEAK_GREY MEMBER SHARE_TWO_PEAK_GREY CONSTANT)
    Q_PROPERTY(QString TOGGLE_OFF MEMBER TOGGLE_OFF CONSTANT)
    Q_PROPERTY(QString TOGGLE_ON MEMBER TOGGLE_ON CONSTANT)
    Q_PROPERTY(QString TRAININGS_ICON MEMBER TRAININGS_ICON CONSTANT)
    Q_PROPERTY(QString UPLOAD_ICON MEMBER UPLOAD_ICON CONSTANT)
    Q_PROPERTY(QString VIDEO_ICON MEMBER VIDEO_ICON CONSTANT)
    Q_PROPERTY(QString VIDEO_PLAY MEMBER VIDEO_PLAY CONSTANT)
    Q_PROPERTY(QString CONNECT_ICON MEMBER CONNECT_ICON CONSTANT)
    Q_PROPERTY(QString OFFLINE_ICON MEMBER OFFLINE_ICON CONSTANT)
    Q_PROPERTY(QString WAIT_ICON MEMBER WAIT_ICON CONSTANT)
    Q_PROPERTY(QString WARNING_ICON MEMBER WARNING_ICON CONSTANT)

public:
    // Reading the names doesn't depend on this call, since the constants are initialized with the
    // program's other static objects.
    static void init();

    // The value has to match the region's name in the atlas exactly, while the constant's own name
    // matters only to the code that uses it.
    static inline const QString APP_SETTINGS_ICON = u"appSettingsIcon"_s;
    static inline const QString BACK_ICON = u"backIcon"_s;
    static inline const QString CLOSE_ICON = u"closeIcon"_s;
    static inline const QString DELETE_ICON = u"deleteIcon"_s;
    // Lookups are case-sensitive, so the capitals of "AGPS" count.
    static inline const QString DEVICE_AGPS_ICON = u"deviceAGPSIcon"_s;
    static inline const QString DEVICE_FIRMWARE_UPDATE_ICON = u"deviceFirmwareUpdateIcon"_s;
    static inline const QString DEVICE_SETTINGS_ICON = u"deviceSettingsIcon"_s;
    // Differs from DOWNLOAD_ICON by two letters only, and both are valid keys, so a mix-up shows
    // the other picture and raises no error.
    static inline const QString DOWNLOADED_ICON = u"downloadedIcon"_s;
    static inline const QString DOWNLOAD_FOLDER = u"downloadFolder"_s;
    static inline const QString DOWNLOAD_ICON = u"downloadIcon"_s;
    // The badge names end in a language and a country, the form in which QLocale names a locale.
    static inline const QString GOOGLE_PLAY_DE = u"google-play-badge_de_DE"_s;
    // The English badge is listed for en_US alone; a name built from en_GB would match none of
    // these constants.
    static inline const QString GOOGLE_PLAY_EN = u"google-play-badge_en_US"_s;
    static inline const QString GOOGLE_PLAY_ES = u"google-play-badge_es_ES"_s;
    static inline const QString GOOGLE_PLAY_FR = u"google-play-badge_fr_FR"_s;
    // Not a picture itself but the common start of the badge names: with "fr_FR" appended it
    // becomes "google-play-badge_fr_FR", the value of GOOGLE_PLAY_FR. A caller that builds names
    // this way needs a fallback for locales other than the seven listed.
    static inline const QString GOOGLE_PLAY_ICON_PREFIX = u"google-play-badge_"_s;
    static inline const QString GOOGLE_PLAY_IT = u"google-play-badge_it_IT"_s;
    static inline const QString GOOGLE_PLAY_NL = u"google-play-badge_nl_NL"_s;
    static inline const QString GOOGLE_PLAY_PL = u"google-play-badge_pl_PL"_s;
    // QML reaches the region "menuArrow" under this constant's name, so renaming it means changing
    // the property and its QML users too.
    static inline const QString MENU_ARROR = u"menuArrow"_s;
    static inline const QString MENU_ICON = u"menuIcon"_s;
    static inline const QString MENU_LOGO = u"KelvoLogo"_s;
    static inline const QString OK_ICON = u"OKIcon"_s;
    static inline const QString SHARED_ICON = u"sharedIcon"_s;
    static inline const QString SHARE_FACEBOOK = u"shareFacebook"_s;
    // Each share target has a second picture whose key is the first one's with "Grey" appended,
    // here "shareFacebook" and "shareFacebookGrey". SHARE_ICON and SHARED_ICON have no such
    // partner.
    static inline const QString SHARE_FACEBOOK_GREY = u"shareFacebookGrey"_s;
    static inline const QString SHARE_ICON = u"shareIcon"_s;
    static inline const QString SHARE_STRAVA = u"shareStrava"_s;
    static inline const QString SHARE_STRAVA_GREY = u"shareStravaGrey"_s;
    static inline const QString SHARE_TRAINING_PEAKS = u"shareTrainingPeaks"_s;
    static inline const QString SHARE_TRAINING_PEAKS_GREY = u"shareTrainingPeaksGrey"_s;
    static inline const QString SHARE_TWITTER = u"shareTwitter"_s;
    static inline const QString SHARE_TWITTER_GREY = u"shareTwitterGrey"_s;
    static inline const QString SHARE_TWO_PEAK = u"shareTwoPeak"_s;
    static inline const QString SHARE_TWO_PEAK_GREY = u"shareTwoPeakGrey"_s;
    // The two toggle keys are all lower case, as are those of VIDEO_ICON and VIDEO_PLAY, so a key
    // can't be derived from its constant's name by a fixed rule.
    static inline const QString TOGGLE_OFF = u"toggleoff"_s;
    static inline const QString TOGGLE_ON = u"toggleon"_s;
    static inline const QString TRAININGS_ICON = u"trainingsIcon"_s;
    static inline const QString UPLOAD_ICON = u"uploadIcon"_s;
    static inline const QString VIDEO_ICON = u"videoiconwhite"_s;
    static inline const QString VIDEO_PLAY = u"playbuttonbig"_s;

    /// The pictures above the status texts.
    static inline const QString CONNECT_ICON = u"connectIcon"_s;
    static inline const QString OFFLINE_ICON = u"offlineIcon"_s;
    static inline const QString WAIT_ICON = u"waitIcon"_s;
    // A further name needs a member here and a property above. Without the property C++ still
    // compiles, but QML reads the name as undefined.
    static inline const QString WARNING_ICON = u"warningIcon"_s;
};

}  // namespace kelvo
