/*
 * Uploads one activity to the service behind the given account. The constructor picks the request
 * builder by account type; `upload()` writes a file if an extension is set, builds the request and
 * sends it. A file upload is settled by its first answer, while a Facebook course needs a second
 * request that refers to the id from the first. Failures to prepare, send or be accepted all meet
 * in `fail()`, which logs them without the token and emits the error event.
 */
#include "online/sharing/ActivitySharing.h"

#include "core/debug/Debug.h"
#include "core/language/LanguageManager.h"
#include "core/language/Placeholders.h"
#include "core/logging/ErrorLogging.h"
#include "core/utils/GUID.h"
#include "file/FileExtension.h"
#include "file/FileHandler.h"
#include "file/gzip/GZIPEncoder.h"
#include "model/DataUtils.h"
#include "model/device/UnitFactory.h"
#include "model/device/activity/Activity.h"
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"
#include "online/sharing/FacebookCourse.h"
#include "online/sharing/SharingFolder.h"
#include "online/sharing/UploadAnswer.h"
#include "platform/Forms.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <stdexcept>

namespace kelvo {
namespace {

bool succeeded(const FileResult& result)
{
    if (!result)
        Debug::error(u"error: "_s + *result.error);
    return static_cast<bool>(result);
}

std::optional<QByteArray> contentOf(const QString& path)
{
    QFile file(path);
    // A failed open and an empty file both give empty content here, so the file's error state
    // decides between them: an empty file is a valid result, a failure gives nullopt.
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() == QFile::NoError)
        return content;
    Debug::error(u"error: "_s + file.errorString());
    return std::nullopt;
}

std::pair<QString, QString> tokenField(const CommonOAuth& account)
{
    return {u"access_token"_s, account.accessToken().value_or(QString())};
}

/// Hexadecimal digits in either case: "2f" gives "2[fF]".
QString anyCase(const QString& hex)
{
    QString pattern;
    for (const QChar digit : hex)
        pattern += digit.isLetter() ? u"[%1%2]"_s.arg(digit.toLower(), digit.toUpper()) : QString(digit);
    return pattern;
}

/// Every way in which a text may spell one character: as it is, percent-encoded or JSON-escaped, and each escape with
/// its hexadecimal digits in either case.
QString spellingsOf(const QString& character)
{
    QStringList spellings{QRegularExpression::escape(character)};
    QString percentEncoded;
    // Works on UTF-8 bytes, so "é" gives `%[cC]3%[aA]9`. The cast keeps bytes above 127 from
    // turning negative where `char` is signed.
    for (const char byte : character.toUtf8())
        percentEncoded += u'%' + anyCase(QString::number(static_cast<std::uint8_t>(byte), 16).rightJustified(2, u'0'));
    spellings << percentEncoded;
    QString jsonEscaped;
    for (const QChar unit : character)
        jsonEscaped += u"\\\\u"_s + anyCase(QString::number(unit.unicode(), 16).rightJustified(4, u'0'));
    spellings << jsonEscaped;
    // JSON also has a short escape for these three, a backslash before the character itself.
    if (character == u"/" || character == u"\"" || character == u"\\")
        spellings << u"\\\\"_s + QRegularExpression::escape(character);
    return u"(?:"_s + spellings.join(u'|') + u')';
}

/// A service may quote the token that it refuses as it was sent, as it stood in the form, or as a JSON text, and its
/// encoder may escape any character of it or none.
QString withoutToken(QString text, const std::optional<QString>& token)
{
    // An empty token would give an empty pattern, which matches at every position and would strew
    // asterisks through the text.
    if (!token || token->isEmpty())
        return text;
    QString pattern;
    // Goes by code points, because half of a surrogate pair has no UTF-8 form to percent-encode.
    // Each character gets its own alternatives, so a text that escapes only some of them still
    // matches.
    for (const char32_t codePoint : token->toUcs4())
        pattern += spellingsOf(QString::fromUcs4(&codePoint, 1));
    return text.replace(QRegularExpression(pattern), u"***"_s);
}

}  // namespace

// The unit is taken from `activity`, since `log` has been moved from by then; `activity` must
// therefore be declared before `_unit`. `_unit` is null when the unit no longer exists.
ActivitySharing::ActivitySharing(std::shared_ptr<Activity> log, QString extension, CustomOAuth& account)
    : activity(std::move(log)),
      oauthInstance(&account),
      fileExtension(std::move(extension)),
      sharingGUID(GUID::create()),
      _unit(activity->unit.lock())
{
    // The lambdas read `fileObj` when they are called, because `writeFile()` sets it only after
    // construction. An account type without a builder is rejected here rather than at upload time.
    if (qobject_cast<StravaOAuth*>(oauthInstance))
        createURLRequestFunc = [this] { return createStravaUploadRequest(fileObj); };
    else if (qobject_cast<TrainingPeaksOAuth*>(oauthInstance))
        createURLRequestFunc = [this] { return createTrainingPeaksUploadRequest(fileObj); };
    else if (qobject_cast<FacebookOAuth*>(oauthInstance))
        createURLRequestFunc = [this] { return createFacebookRequest(); };
    else
        throw std::invalid_argument("ActivitySharing > please define a createURLRequestFunc");
}

void ActivitySharing::upload()
{
    const bool sendsFile = !fileExtension.isEmpty();
    // The order of the tests means that no file is written for an account that is not available.
    const bool ready = oauthInstance->isAvailable() && (!sendsFile || writeFile());
    // A builder that returns nullopt, for instance because the file could not be read, ends in
    // `fail()` just like a failed preparation.
    if (auto request = ready ? createURLRequestFunc() : std::nullopt)
        send(std::move(*request), sendsFile ? &ActivitySharing::onFileAnswer : &ActivitySharing::onCourseAnswer);
    else
        fail();
}

bool ActivitySharing::writeFile()
{
    if (!SharingFolder::create())
        return false;
    // With path `/tmp/s`, extension `fit` and GUID `42` this gives `/tmp/s/fituploadFile42.fit`.
    // The GUID keeps uploads apart in the shared folder.
    fileObj = u"%1/%2uploadFile%3.%2"_s.arg(SharingFolder::path(), fileExtension, sharingGUID);
    // The queue tells the failure. As an error event it would be shown a second time, and reset the device.
    const QSignalBlocker toldByTheQueue(ErrorLogging::getInstance());
    // Any extension other than FIT is written as TCX.
    return succeeded(fileExtension == FileExtension::FIT_FILE ? FileHandler::saveFIT(fileObj, *activity)
                                                              : FileHandler::saveTCX(fileObj, *activity));
}

std::optional<HttpRequest> ActivitySharing::createStravaUploadRequest(const QString& file) const
{
    const auto content = contentOf(file);
    if (!content)
        return std::nullopt;
    return multipartPost(QUrl(oauthInstance->UPLOAD_URL),
                         {tokenField(*oauthInstance),
                          {u"activity_type"_s, u"ride"_s},
                          {u"data_type"_s, u"fit"_s},
                          {u"name"_s, activity->name}},
                         {.field = u"file"_s, .fileName = QFileInfo(file).fileName(), .content = *content});
}

std::optional<HttpRequest> ActivitySharing::createTrainingPeaksUploadRequest(const QString& file) const
{
    const QString packedFile = file + u".gz"_s;
    // The packed file is read only after compression succeeded, so a partial one is never sent.
    const auto packed = succeeded(GZIPEncoder::compressToFile(file, packedFile)) ? contentOf(packedFile) : std::nullopt;
    if (!packed)
        return std::nullopt;

    // The file travels inside the JSON text, which cannot hold raw bytes; Base64 turns every 3
    // bytes into 4 ASCII characters, so the Latin-1 conversion loses nothing.
    const QJsonObject body{{u"UploadClient"_s, u"verudedivi"_s},
                           {u"Filename"_s, QFileInfo(packedFile).fileName()},
                           {u"Data"_s, QString::fromLatin1(packed->toBase64())}};
    HttpRequest request = jsonPost(QUrl(oauthInstance->UPLOAD_URL), getJSONString(body).toUtf8());
    // Without a stored token the request goes out with no bearer header, and the service's answer
    // decides.
    if (const auto bearer = oauthInstance->requestHeader())
        request.headers.append(*bearer);
    return request;
}

HttpRequest ActivitySharing::createFacebookRequest() const
{
    // Fetched by its own type because `SHARING_LINK` is not a member of `CustomOAuth`.
    const FacebookOAuth& account = FacebookOAuth::getInstance();
    const QJsonObject course = facebookCourse(*activity, account.CLIENT_ID, account.SHARING_LINK);
    return formPost(QUrl(account.UPLOAD_URL + u"me/objects/fitness.course"_s),
                    {{u"object"_s, getJSONString(course)}, tokenField(account)});
}

HttpRequest ActivitySharing::createFacebookActionRequest(const QString& courseId) const
{
    // Seconds with a fraction: 1500000000500 ms becomes 1500000000.5. The form field below prints
    // it in fixed notation, so no exponent can appear.
    const double start = static_cast<double>(activity->startDate.toMSecsSinceEpoch()) / 1000;
    const QJsonObject action{{u"course"_s, courseId}, {u"fb:explicitly_shared"_s, true}, {u"start_time"_s, start}};
    return formPost(QUrl(oauthInstance->UPLOAD_URL + u"me/fitness.bikes"_s),
                    {{u"object"_s, getJSONString(action)},
                     {u"course"_s, courseId},
                     {u"fb:explicitly_shared"_s, u"true"_s},
                     {u"start_time"_s, QString::number(start, 'f', QLocale::FloatingPointShortest)},
                     tokenField(*oauthInstance),
                     {u"message"_s, generatePostMessage()}});
}

QString ActivitySharing::generatePostMessage() const
{
    // A custom message is used as it stands: no placeholders are filled and no hashtag is added.
    if (!customShareMessage.isEmpty())
        return customShareMessage;

    const QString key = _unit ? u"DEVICE_POST_MESSAGE"_s : u"GENERAL_POST_MESSAGE"_s;
    // Without a unit and without a distance, for example, the key is
    // `GENERAL_POST_MESSAGE_TIME_ONLY`.
    QString message = LanguageManager::getString(activity->distanceDefined ? key : key + u"_TIME_ONLY"_s);
    const DataUtils& display = DataUtils::getInstance();
    if (_unit)
        message = replaceFirst(message, u"##device", UnitFactory::hashtag(_unit->type));
    message = replaceFirst(message, u"##date", display.dateFormatter.format(activity->startDate));
    if (activity->distanceDefined) {
        const QString distance =
            display.distanceFormatter.format(display.distanceConverter.convert(activity->distance));
        message = replaceFirst(message, u"##distance", distance + u' ' + display.distanceUnitString);
    }
    const QString time =
        activity->trainingTimeDefined ? display.timeFormatterHHMMSS.format(activity->trainingTime) : QString();
    message = replaceFirst(message, u"##time", time + u' ' + display.trainingTimeUnitString);
    return message + u" #KELVO"_s;
}

QString ActivitySharing::getJSONString(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void ActivitySharing::send(HttpRequest request, AnswerHandler handler)
{
    // Remembers the token as it is now. The account may refresh or drop it before the answer
    // comes, and `fail()` has to mask the one that was sent.
    _sentToken = oauthInstance->accessToken();
    request.onUploadProgress = [this](qint64 sent, qint64 total) {
        emit sharingProgressEvent({activity, {.bytesSent = sent, .bytesTotal = total}, oauthInstance});
    };
    // Binds the member function to this object; any method taking an `HttpResponse` fits, which is
    // how `finish()` can serve directly as the second request's handler.
    _call = HttpClient::getInstance().send(std::move(request), std::bind_front(handler, this));
}

void ActivitySharing::onFileAnswer(const HttpResponse& response)
{
    // Status 0 is not announced as an HTTP status; such a response goes straight on to `finish()`.
    if (response.status != 0)
        emit sharingHTTPResponseStatusEvent({activity, {response}});
    finish(response);
}

void ActivitySharing::onCourseAnswer(const HttpResponse& response)
{
    const UploadAnswer course = UploadAnswer::fromJson(response.body);
    // A successful status is not enough: the body must also be an accepted answer, because its id
    // goes into the second request.
    if (response.ok() && course.isAccepted())
        send(createFacebookActionRequest(course.id), &ActivitySharing::finish);
    else
        fail(response);
}

void ActivitySharing::finish(const HttpResponse& response)
{
    if (response.ok())
        emit sharingCompleteEvent({activity, {response}});
    else
        fail(response);
}

void ActivitySharing::fail(const HttpResponse& response)
{
    // The response can be ok here, when a course answer was not accepted; then only its body is
    // logged. `upload()` passes no response at all if nothing was sent.
    if (!response.ok())
        Debug::error(u"fileError: %1, %2"_s.arg(QString::number(response.status), response.error));
    if (!response.body.isEmpty()) {
        // The body is the service's own text and may quote the token, so it is masked before it
        // reaches the log.
        Debug::error(u"+++ fileError message: "_s + withoutToken(QString::fromUtf8(response.body), _sentToken));
    }
    emit sharingErrorEvent({activity, {response}});
}

}  // namespace kelvo
