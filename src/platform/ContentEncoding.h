#pragma once

#include <QByteArray>
#include <QString>

namespace kelvo {

/// The compressed encodings that the app asks servers for. It reads them itself: Qt's own decoding takes a compressed
/// stream that simply stops for a whole one.
inline constexpr char ACCEPTED_ENCODINGS[] = "gzip, deflate";

/// A body with the encodings of its `Content-Encoding` undone, or why it can't be had whole.
struct DecodedContent
{
    QByteArray body;
    /// Empty when the body is whole.
    QString error;
    /// Whether a compressed stream's end and check sum showed the body whole.
    bool checked = false;
};

/// Undoes `encodings`, the value of a `Content-Encoding` header, last first. A compressed stream counts only when its
/// end has come, its check sum agrees and nothing but another gzip member follows it; "deflate" without a check sum,
/// as some servers send it, is read but shows nothing whole. The decoded body may grow to `limit` bytes.
DecodedContent decodeContent(const QByteArray& encodings, QByteArray body, qint64 limit);

}  // namespace kelvo
