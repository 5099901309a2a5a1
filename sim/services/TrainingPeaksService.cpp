/*
 * Answers the TrainingPeaks paths of the loopback server. The constructor gives the login and
 * client details to `OAuthService`, then adds routes for tokens, logout, uploads and a plain page.
 * An upload passes the bearer check first, then base64 and gzip decoding, then a search for the
 * TCX root element. Only after that does it join `uploads`, whose size also yields the workout's
 * ID.
 */
#include "sim/services/TrainingPeaksService.h"

#include <zlib.h>

#include <array>

namespace kelvo::sim {

namespace {

// Too large for 32 bits, so a client that keeps workout IDs in an `int` ends up with a wrong
// number.
constexpr qint64 FIRST_ID = 5'000'000'001;

// The athlete's `Id` of 7 stands before the workout's own, so a reader must take the `Id` directly
// under `Workout`, not the first one it meets.
const QString WORKOUTS = uR"(<?xml version="1.0" encoding="utf-8"?>
<w:Workouts xmlns:w="urn:stand-in:workouts">
<w:Workout><w:Athlete><w:Id>7</w:Id></w:Athlete><w:Id>%1</w:Id></w:Workout>
</w:Workouts>)"_s;

/// The content of a gzip member; empty unless its checksum and length are right.
QByteArray gunzip(QByteArray member)
{
    // Added to the window bits, 16 makes zlib expect a gzip header and trailer and check the
    // trailer's CRC and length.
    constexpr int GZIP_FRAMING = 16;
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + GZIP_FRAMING) != Z_OK) {
        return {};
    }
    stream.next_in = reinterpret_cast<Bytef*>(member.data());
    stream.avail_in = static_cast<uInt>(member.size());

    QByteArray content;
    std::array<char, 16384> chunk{};
    int state = Z_OK;
    // `Z_OK` means that there may be more to unpack. When the input ends too early, `inflate`
    // makes no progress and returns `Z_BUF_ERROR`, which ends the loop.
    while (state == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        state = inflate(&stream, Z_NO_FLUSH);
        // `avail_out` is the unused rest of the chunk: 40000 bytes arrive as 16384, 16384 and
        // 7232.
        content.append(chunk.data(), std::ssize(chunk) - stream.avail_out);
    }
    inflateEnd(&stream);
    return state == Z_STREAM_END ? content : QByteArray();
}

}  // namespace

TrainingPeaksService::TrainingPeaksService(WebServer& server)
    : OAuthService(server,
                   {.name = u"TrainingPeaks"_s,
                    .authorizeEndpoint = Endpoint::TrainingPeaksAuthorize,
                    .authorizePath = OAUTH_PATH + u"OAuth/Authorize"_s,
                    .loginEndpoint = Endpoint::TrainingPeaksLogin,
                    .loginPath = OAUTH_PATH + u"Account/LogOn"_s,
                    .signUpPath = HOME_PATH + u"signup"_s,
                    .recoveryPath = HOME_PATH + u"forgotpassword"_s},
                   {.clientId = u"kelvo"_s,
                    .clientSecret = u"StandInSecret0123456789012345678901234567"_s,
                    .redirectUri = server.address(),
                    .scope = u"file:write"_s})
{
    server.route(Endpoint::TrainingPeaksToken, OAUTH_PATH + u"oauth/token"_s,
                 std::bind_front(&TrainingPeaksService::token, this));
    server.route(Endpoint::TrainingPeaksLogout, OAUTH_PATH + u"Account/LogOff"_s,
                 [this](const WebRequest& request) { return endSession(request, OAUTH_PATH); });
    server.route(Endpoint::TrainingPeaksUpload, API_PATH + u"v1/file"_s,
                 std::bind_front(&TrainingPeaksService::upload, this));
    server.routePlainPage(OAUTH_PATH, u"TrainingPeaks"_s);
}

// Escapes everything but letters, digits and "-._~", so "a+b/c=" becomes "a%2Bb%2Fc%3D".
QString TrainingPeaksService::encodeToken(const QString& token) const
{
    return QString::fromLatin1(QUrl::toPercentEncoding(token));
}

WebAnswer TrainingPeaksService::upload(const WebRequest& request)
{
    const QString scheme = u"Bearer "_s;
    const QString authorization = QString::fromUtf8(request.headers.value("authorization"));
    // The prefix test must come first, as `sliced` requires a text at least as long as the scheme.
    if (!authorization.startsWith(scheme) || !accepts(authorization.sliced(scheme.size()))) {
        return WebAnswer::data("Unauthorized", "text/plain", 401);
    }
    const QJsonObject body = request.json();
    // A missing `Data` field or a damaged gzip member leaves `tcx` empty, so the search for the
    // root element rejects these too.
    const QByteArray tcx = gunzip(
        *QByteArray::fromBase64Encoding(body[u"Data"].toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
    if (body[u"UploadClient"].toString().isEmpty() || !tcx.contains("<TrainingCenterDatabase")) {
        return WebAnswer::data("Not a gzipped TCX file", "text/plain", 422);
    }
    // Taken before the append: the first upload gets 5000000001, the second 5000000002. IDs stay
    // unique only while nothing is removed from `uploads`.
    const qint64 id = FIRST_ID + uploads.size();
    uploads.append({.id = id, .fileName = body[u"Filename"].toString(), .tcx = tcx});
    return WebAnswer::data(WORKOUTS.arg(id).toUtf8(), "application/xml");
}

}  // namespace kelvo::sim
