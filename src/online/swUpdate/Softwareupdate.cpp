/*
 * Converts update records between the service's JSON and `Softwareupdate`, and version texts to
 * and from single packed numbers. Reading a record also fills the display texts, which are derived
 * from the raw values and aren't written back. The changelog is a JSON text of its own, with one
 * entry per locale. Line breaks in it and in the comment are stored as a marker, set by the
 * setters and undone by the getters.
 */
#include "online/swUpdate/Softwareupdate.h"

#include "core/ServiceSettings.h"
#include "core/debug/Debug.h"
#include "core/utils/Numbers.h"
#include "platform/Urls.h"

#include <QJsonDocument>
#include <QVariant>

namespace kelvo {
namespace {

// Version 2.5.13 becomes 2 * 10000 + 5 * 100 + 13 = 20513. The second and third parts must stay
// below 100, or they spill into the part before them.
constexpr std::uint32_t MAJOR_WEIGHT = 10000;
constexpr std::uint32_t MINOR_WEIGHT = 100;

QUrl servicePage(const QString& name)
{
    return ServiceSettings::endpoint(ServiceSetting::SoftwareUpdateBase, name).value_or(QUrl());
}

/// The service writes its numbers as numbers or as texts.
template <typename Integer>
Integer number(const QJsonValue& value)
{
    // The variant turns a number and a numeric text alike into a double; a missing value or other
    // text becomes 0. A double holds whole numbers exactly up to 2^53, enough for times in
    // milliseconds.
    return toInteger<Integer>(value.toVariant().toDouble());
}

QString yesOrNo(std::int32_t flag)
{
    return flag == 0 ? u"Nein"_s : u"Ja"_s;
}

QString withMarkers(QString text)
{
    return text.replace(u'\r', Softwareupdate::NEWLINE_JSON_FLAG);
}

QString withLineBreaks(QString text)
{
    return text.replace(Softwareupdate::NEWLINE_JSON_FLAG, u"\r"_s);
}

}  // namespace

QUrl Softwareupdate::URL_CHECK()
{
    return servicePage(u"checkUpdate.php"_s);
}

QUrl Softwareupdate::URL_MAINTANANCE()
{
    return servicePage(u"softwareupdate.php"_s);
}

Softwareupdate Softwareupdate::fromObject(const QJsonObject& object)
{
    const auto text = [&object](const QString& key) { return object[key].toVariant().toString(); };
    // An address that isn't a web address is dropped below, so callers see an empty text instead.
    const QString address = text(col_downloadURL).trimmed();

    Softwareupdate update{
        .id = number<std::uint32_t>(object[col_id]),
        .appId = text(col_appId),
        .operatingSystem = text(col_operatingSystem),
        .versionNumber = number<std::uint32_t>(object[col_versionNumber]),
        .availableFrom = number<std::uint32_t>(object[col_availableFrom]),
        .availableTo = number<std::uint32_t>(object[col_availableTo]),
        .releaseDate = QDateTime::fromMSecsSinceEpoch(number<qint64>(object[col_releaseDate])),
        .downloadURL = isWebAddress(QUrl(address)) ? address : QString(),
        .forceUpdate = number<std::int32_t>(object[col_forceUpdate]),
        .isBeta = number<std::int32_t>(object[col_isBeta]),
        .changelog = text(col_changelog),
        .comment = text(col_comment),
    };
    // These texts are computed once, so a later change to the raw fields doesn't reach them.
    update.versionNumberOutput = getVersionNumberOutput(update.versionNumber);
    update.availableFromOutput = getVersionNumberOutput(update.availableFrom);
    // An upper bound of 0 is shown as a dash, where the other versions show an empty text for 0.
    update.availableToOutput = update.availableTo == 0 ? u"-"_s : getVersionNumberOutput(update.availableTo);
    update.releaseDateOutput = update.releaseDate.toString(u"dd.MM.yyyy - HH:mm");
    update.forceUpdateOutput = yesOrNo(update.forceUpdate);
    update.isBetaOutput = yesOrNo(update.isBeta);
    return update;
}

QJsonObject Softwareupdate::toObject(const Softwareupdate& update)
{
    // An empty address is sent as a single space, which `fromObject` trims away again. An invalid
    // date is sent as 0.
    return {{col_id, qint64{update.id}},
            {col_appId, update.appId},
            {col_operatingSystem, update.operatingSystem},
            {col_versionNumber, qint64{update.versionNumber}},
            {col_availableFrom, qint64{update.availableFrom}},
            {col_availableTo, qint64{update.availableTo}},
            {col_releaseDate, update.releaseDate.isValid() ? update.releaseDate.toMSecsSinceEpoch() : 0},
            {col_downloadURL, update.downloadURL.isEmpty() ? u" "_s : update.downloadURL},
            {col_forceUpdate, update.forceUpdate},
            {col_isBeta, update.isBeta},
            {col_changelog, update.changelog},
            {col_comment, update.comment}};
}

std::uint32_t Softwareupdate::getVersionNumber(const QString& version)
{
    const QStringList parts = version.split(u'.');
    // Missing or non-numeric parts count as 0, so "3.1" gives 30100, and parts after the third are
    // ignored.
    return parts.value(0).toUInt() * MAJOR_WEIGHT + parts.value(1).toUInt() * MINOR_WEIGHT + parts.value(2).toUInt();
}

QString Softwareupdate::getVersionNumberOutput(std::uint32_t packed)
{
    if (packed == 0)
        return {};
    // For 20513 this gives 20513 / 10000 = 2, then 513 / 100 = 5, and the remainder 13.
    return u"%1.%2.%3"_s.arg(packed / MAJOR_WEIGHT)
        .arg(packed % MAJOR_WEIGHT / MINOR_WEIGHT)
        .arg(packed % MINOR_WEIGHT);
}

QString Softwareupdate::getChangelog(const QString& locale) const
{
    QJsonParseError error{};
    const QJsonDocument texts = QJsonDocument::fromJson(changelog.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        Debug::debug(u"parse JSON error: "_s + error.errorString());
    // A locale without an entry gives an empty text, as does a changelog that can't be parsed.
    return withLineBreaks(texts[locale].toString());
}

void Softwareupdate::setChangelog(const QString& locale, const QString& text)
{
    // The other locales are kept. A changelog that holds no JSON object is replaced by one with
    // just this entry.
    QJsonObject texts = QJsonDocument::fromJson(changelog.toUtf8()).object();
    texts.insert(locale, withMarkers(text));
    changelog = QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact));
}

QString Softwareupdate::getComment() const
{
    return withLineBreaks(comment);
}

void Softwareupdate::setComment(const QString& text)
{
    comment = withMarkers(text);
}

}  // namespace kelvo
