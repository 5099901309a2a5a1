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
/// end has come and its check sum agrees; what follows it is read only when it is another gzip member. "deflate"
/// without a check sum, as some servers send it, is read but shows nothing whole, and nothing may follow it. A coding
/// that names no compression leaves the body as it came, and one that the app can't undo is refused. The decoded body
/// may grow to `limit` bytes.
DecodedContent decodeContent(const QByteArray& encodings, QByteArray body, qint64 limit);

}  // namespace kelvo
