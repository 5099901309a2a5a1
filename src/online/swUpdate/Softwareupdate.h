#pragma once

#include "platform/Text.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <cstdint>

namespace kelvo {

/// One release as the software-update service describes it. Version numbers are packed: 1.2.3 is 10203.
struct Softwareupdate
{
    static inline const QString APP_ID_KELVO_COMPANION = u"Kelvo Companion"_s;
    static inline const QString APP_ID_ORVEL_ZENDAL = u"ORVEL ZENDAL"_s;
    static inline const QString APP_ID_ORVEL_RELAY = u"ORVEL RELAY"_s;

    static inline const QString REQUEST_MODE_CHECK = u"CHECK"_s;
    static inline const QString REQUEST_MODE_INSERT = u"INSERT"_s;
    static inline const QString REQUEST_MODE_DELETE = u"DELETE"_s;
    static inline const QString REQUEST_MODE_SELECT = u"SELECT"_s;

    static inline const QString PLATFORM_WIN64 = u"WIN 64"_s;
    static inline const QString PLATFORM_WIN32 = u"WIN 32"_s;
    static inline const QString PLATFORM_OSX = u"OSX"_s;
    static inline const QString PLATFORM_ANDROID = u"Android"_s;
    static inline const QString PLATFORM_IOS = u"iOS"_s;

    static inline const QString NEWLINE_JSON_FLAG = u"#nl#"_s;

    static inline const QString CHANGELOG_CZ = u"cs_CZ"_s;
    static inline const QString CHANGELOG_DE = u"de_DE"_s;
    static inline const QString CHANGELOG_ES = u"es_ES"_s;
    static inline const QString CHANGELOG_FR = u"fr_FR"_s;
    static inline const QString CHANGELOG_IT = u"it_IT"_s;
    static inline const QString CHANGELOG_NL = u"nl_NL"_s;
    static inline const QString CHANGELOG_PL = u"pl_PL"_s;
    static inline const QString CHANGELOG_US = u"en_US"_s;

    static inline const QString col_appId = u"appId"_s;
    static inline const QString col_availableFrom = u"availableFrom"_s;
    static inline const QString col_availableTo = u"availableTo"_s;
    static inline const QString col_changelog = u"changelog"_s;
    static inline const QString col_comment = u"comment"_s;
    static inline const QString col_downloadURL = u"downloadURL"_s;
    static inline const QString col_forceUpdate = u"forceUpdate"_s;
    static inline const QString col_id = u"id"_s;
    static inline const QString col_isBeta = u"isBeta"_s;
    static inline const QString col_operatingSystem = u"operatingSystem"_s;
    static inline const QString col_releaseDate = u"releaseDate"_s;
    static inline const QString col_versionNumber = u"versionNumber"_s;

    /// The service's two pages, under the base address from the settings. Empty while that is not set.
    static QUrl URL_CHECK();
    static QUrl URL_MAINTANANCE();

    static Softwareupdate fromObject(const QJsonObject& object);
    static QJsonObject toObject(const Softwareupdate& update);

    static std::uint32_t getVersionNumber(const QString& version);
    /// Empty for 0.
    static QString getVersionNumberOutput(std::uint32_t packed);

    /// Lines are separated by carriage returns. Empty when there is no text for the locale.
    QString getChangelog(const QString& locale) const;
    void setChangelog(const QString& locale, const QString& text);
    QString getComment() const;
    void setComment(const QString& text);

    std::uint32_t id = 0;
    QString appId;
    QString operatingSystem;
    std::uint32_t versionNumber = 0;
    std::uint32_t availableFrom = 0;
    std::uint32_t availableTo = 0;
    QDateTime releaseDate;
    QString downloadURL = u" "_s;  ///< `fromObject` leaves it empty unless it is an http or https address
    std::int32_t forceUpdate = 0;  ///< not 0: the update is required
    std::int32_t isBeta = 0;
    QString changelog;  ///< JSON text: an object of texts by locale
    QString comment;

    QString versionNumberOutput = u"0"_s;
    QString availableFromOutput = u"0"_s;
    QString availableToOutput = u"0"_s;
    QString releaseDateOutput;
    QString forceUpdateOutput;
    QString isBetaOutput;
};

}  // namespace kelvo
