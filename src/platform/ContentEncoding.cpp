#include "platform/ContentEncoding.h"

#include "platform/Text.h"

#include <QList>
#include <QScopeGuard>
#include <QSet>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ranges>

namespace kelvo {
namespace {

enum class Wrapper {
    /// RFC 1952: ends with a CRC-32 and the length of what it holds; members may follow one another.
    Gzip,
    /// RFC 1950, which the "deflate" encoding names: ends with an Adler-32.
    Zlib,
    /// The compressed data alone, which some servers send as "deflate": its last block says where it ends, but
    /// nothing checks what it holds.
    Raw,
};

constexpr QByteArrayView GZIP_MAGIC("\x1F\x8B", 2);

/// The decoded bytes, or why there are none.
struct Inflated
{
    QByteArray bytes;
    QString error;
};

Inflated inflateWhole(QByteArrayView input, Wrapper wrapper, qint64 limit)
{
    z_stream stream{};
    const int windowBits = wrapper == Wrapper::Gzip   ? 16 + MAX_WBITS
                           : wrapper == Wrapper::Zlib ? MAX_WBITS
                                                      : -MAX_WBITS;
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return {.bytes = {}, .error = u"The compressed answer can't be read"_s};
    const auto release = qScopeGuard([&stream] { inflateEnd(&stream); });

    QByteArray output;
    std::array<char, 64 * 1024> chunk{};
    qsizetype consumed = 0;
    for (;;) {
        // zlib counts in 32 bits; a longer input goes in in parts.
        if (stream.avail_in == 0 && consumed < input.size()) {
            const auto part = std::min<qsizetype>(input.size() - consumed, std::numeric_limits<uInt>::max());
            // zlib's interface isn't const-correct; it doesn't write to its input.
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data() + consumed));  // NOLINT
            stream.avail_in = static_cast<uInt>(part);
            consumed += part;
        }
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        output.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
        if (output.size() > limit)
            return {.bytes = {}, .error = u"The answer is too large"_s};

        const bool inputLeft = stream.avail_in > 0 || consumed < input.size();
        if (result == Z_STREAM_END) {
            const QByteArrayView rest = input.sliced(consumed - stream.avail_in);
            if (wrapper == Wrapper::Gzip && rest.startsWith(GZIP_MAGIC)) {
                inflateReset(&stream);
                continue;
            }
            // A stream that ends with its check sum is whole. A server or a script may leave a line end or a closing
            // tag behind it, which gzip and browsers pass over. Without a check sum, bytes after the end are the one
            // sign that the body was never such a stream.
            if (rest.isEmpty() || wrapper != Wrapper::Raw)
                return {.bytes = output, .error = {}};
            return {.bytes = {}, .error = u"The compressed answer goes on after its end"_s};
        }
        if (result == Z_BUF_ERROR || (result == Z_OK && !inputLeft && stream.avail_out > 0)) {
            // All of it was read, and the stream's end never came.
            return {.bytes = {}, .error = u"The compressed answer is incomplete"_s};
        }
        if (result != Z_OK) {
            // A wrong check sum or length included.
            return {.bytes = {}, .error = u"The compressed answer is damaged"_s};
        }
    }
}

/// Whether the body opens with a zlib header: the deflate method, and a check value that makes the two bytes a
/// multiple of 31.
bool opensZlibStream(QByteArrayView body)
{
    constexpr int DEFLATE_METHOD = 8;
    constexpr int HEADER_CHECK = 31;
    if (body.size() < 2)
        return false;
    const auto method = static_cast<std::uint8_t>(body[0]);
    const auto flags = static_cast<std::uint8_t>(body[1]);
    return (method & 0x0FU) == DEFLATE_METHOD && (method * 256 + flags) % HEADER_CHECK == 0;
}

/// How a coding of a `Content-Encoding` header is undone.
enum class Coding {
    Gzip,
    /// Servers send "deflate" in all three forms, so the body tells which it is.
    Deflate,
    /// A compression that the app can't undo: what came is no file, whatever it looks like.
    Unreadable,
    /// A value that names no compression, such as "identity", or "none", which download scripts send to turn a
    /// server's compression off. The body is as it came.
    AsItCame,
};

Coding codingOf(const QByteArray& encoding)
{
    // The registered compressions that the app can't undo, and those that servers use beside them.
    static const QSet<QByteArray> UNREADABLE{
        "br",        "zstd",  "compress", "x-compress", "aes128gcm", "dcb",  "dcz", "exi",    "pack200-gzip",
        "x-deflate", "bzip2", "x-bzip2",  "xz",         "x-xz",      "lzma", "lz4", "snappy", "sdch",
    };
    if (encoding == "gzip" || encoding == "x-gzip")
        return Coding::Gzip;
    if (encoding == "deflate")
        return Coding::Deflate;
    return UNREADABLE.contains(encoding) ? Coding::Unreadable : Coding::AsItCame;
}

Wrapper wrapperOf(Coding coding, QByteArrayView body)
{
    if (coding == Coding::Gzip || body.startsWith(GZIP_MAGIC))
        return Wrapper::Gzip;
    return opensZlibStream(body) ? Wrapper::Zlib : Wrapper::Raw;
}

}  // namespace

DecodedContent decodeContent(const QByteArray& encodings, QByteArray body, qint64 limit)
{
    // A body that was never sent, as the answer to a HEAD request, or one without content, has nothing to undo.
    if (body.isEmpty())
        return {.body = {}, .error = {}, .checked = false};
    // The outermost stream, undone first, is the one whose check sum covers everything that came.
    std::optional<bool> checked;
    const QList<QByteArray> applied = encodings.split(',');
    for (const QByteArray& listed : std::views::reverse(applied)) {
        // A coding takes no parameters and no quotes, but a server that adds them still means the coding.
        const qsizetype parameters = listed.indexOf(';');
        const QByteArray encoding = listed.first(parameters < 0 ? listed.size() : parameters)
                                        .trimmed()
                                        .toLower()
                                        .replace('"', QByteArrayView());
        const Coding coding = codingOf(encoding);
        // Such a coding shows nothing whole by itself: the stated length, or the stream inside it, decides.
        if (coding == Coding::AsItCame)
            continue;
        if (coding == Coding::Unreadable) {
            return {.body = {},
                    .error = u"The answer is in an encoding that the app can't read: %1"_s.arg(
                        QString::fromLatin1(encoding)),
                    .checked = false};
        }
        const Wrapper wrapper = wrapperOf(coding, body);
        Inflated inflated = inflateWhole(body, wrapper, limit);
        if (!inflated.error.isEmpty())
            return {.body = {}, .error = inflated.error, .checked = false};
        body = std::move(inflated.bytes);
        checked = checked.value_or(wrapper != Wrapper::Raw);
    }
    return {.body = std::move(body), .error = {}, .checked = checked.value_or(false)};
}

}  // namespace kelvo
