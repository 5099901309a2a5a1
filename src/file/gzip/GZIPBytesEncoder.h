#pragma once

#include "platform/Bytes.h"

#include <QDateTime>

#include <optional>

namespace kelvo {

/// Builds one gzip member (RFC 1952) in memory.
class GZIPBytesEncoder
{
public:
    /// Throws `std::runtime_error` when the compressor fails.
    static Bytes compressToByteArray(ByteSpan src, const std::optional<QDateTime>& time = std::nullopt);
};

}  // namespace kelvo
