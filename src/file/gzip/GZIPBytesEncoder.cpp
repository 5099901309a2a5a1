/*
 * Builds a gzip member in the order of the format: a ten-byte header, the raw deflate stream and
 * an eight-byte trailer. The trailer's checksum and length describe the uncompressed input, so
 * both are taken from `src`. A failure of zlib leaves as an exception, and no partial member is
 * returned.
 */
#include "file/gzip/GZIPBytesEncoder.h"

#include "file/gzip/CRC32Generator.h"
#include "platform/PlatformFacts.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kelvo {
namespace {

constexpr std::uint8_t ID1 = 0x1F;
constexpr std::uint8_t ID2 = 0x8B;
constexpr std::uint8_t METHOD_DEFLATE = 8;
constexpr std::uint8_t NO_FLAGS = 0;
constexpr std::uint8_t XFL_FASTEST = 4;

std::uint8_t operatingSystemByte()
{
    constexpr std::uint8_t UNIX = 3;
    constexpr std::uint8_t MACINTOSH = 7;
    constexpr std::uint8_t NTFS = 11;
    const OperatingSystem system = platformFacts().operatingSystem;
    if (system == OperatingSystem::Windows)
        return NTFS;
    return system == OperatingSystem::MacOS ? MACINTOSH : UNIX;
}

/// 0, which says "no time", also for one that the field can't hold.
std::uint32_t modificationTime(const std::optional<QDateTime>& time)
{
    const qint64 seconds = time && time->isValid() ? time->toSecsSinceEpoch() : 0;
    // The field has 32 unsigned bits, so a time before 1970 or after early 2106 gives 0.
    return std::in_range<std::uint32_t>(seconds) ? static_cast<std::uint32_t>(seconds) : 0;
}

void appendRawDeflate(Bytes& output, ByteSpan input)
{
    constexpr std::size_t CHUNK_SIZE = 64 * 1024;
    constexpr int MEMORY_LEVEL = 8;

    z_stream stream{};
    // A negative window size leaves out the zlib header and trailer.
    int status = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    // Releases zlib's state on every way out, also when growing `output` throws.
    const auto release = qScopeGuard([&stream] { deflateEnd(&stream); });

    Bytes chunk(CHUNK_SIZE);
    while (status == Z_OK) {
        // An input of 100,000 bytes is offered as 65,536 with `Z_NO_FLUSH` and, once those are
        // consumed, as 34,464 with `Z_FINISH`. If the output chunk fills up first, `deflate`
        // returns `Z_OK` and the next pass goes on with what is left. An empty input starts with
        // `Z_FINISH` at once.
        const std::size_t offered = std::min(input.size(), CHUNK_SIZE);
        stream.next_in = input.data();
        stream.avail_in = static_cast<uInt>(offered);
        stream.next_out = chunk.data();
        stream.avail_out = CHUNK_SIZE;
        status = deflate(&stream, offered == input.size() ? Z_FINISH : Z_NO_FLUSH);
        input = input.subspan(offered - stream.avail_in);
        output.insert(output.end(), chunk.data(), stream.next_out);
    }
    // Covers a failed initialisation too, which skips the loop.
    if (status != Z_STREAM_END)
        throw std::runtime_error(zError(status));
}

}  // namespace

Bytes GZIPBytesEncoder::compressToByteArray(ByteSpan src, const std::optional<QDateTime>& time)
{
    Bytes member{ID1, ID2, METHOD_DEFLATE, NO_FLAGS};
    appendLittleEndian(member, modificationTime(time));
    member.push_back(XFL_FASTEST);
    member.push_back(operatingSystemByte());
    appendRawDeflate(member, src);
    appendLittleEndian(member, CRC32Generator::generateCRC32(src));
    // The format wants the length modulo 2^32, which the cast gives.
    appendLittleEndian(member, static_cast<std::uint32_t>(src.size()));
    return member;
}

}  // namespace kelvo
