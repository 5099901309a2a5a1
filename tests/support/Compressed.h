#pragma once

#include <QByteArray>

#include <zlib.h>

#include <array>

namespace kelvo {

/// `body` as a server compresses it: a gzip member, or the zlib stream that the "deflate" encoding names.
inline QByteArray compressed(const QByteArray& body, bool gzip = true)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 16 + MAX_WBITS : MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // zlib's interface isn't const-correct; it doesn't write to its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));  // NOLINT
    stream.avail_in = static_cast<uInt>(body.size());
    QByteArray result;
    std::array<char, 16 * 1024> chunk{};
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = deflate(&stream, Z_FINISH);
        result.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
    }
    deflateEnd(&stream);
    return result;
}

/// A whole answer with `headers`, whose body is compressed with gzip; with the compressed stream's length unless
/// `stateLength` is false, when the closing connection ends it.
inline QByteArray gzipAnswer(const QByteArray& stream, bool stateLength, const QByteArray& headers = {})
{
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Encoding: gzip\r\n" + headers +
           (stateLength ? "Content-Length: " + QByteArray::number(stream.size()) + "\r\n" : QByteArray()) + "\r\n" +
           stream;
}

}  // namespace kelvo
