#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>
#include <vector>

namespace kelvo {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// A view that is valid while `data` lives unchanged.
inline ByteSpan asByteSpan(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

inline Bytes toBytes(const QByteArray& data)
{
    const ByteSpan view = asByteSpan(data);
    return {view.begin(), view.end()};
}

inline QByteArray toQByteArray(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

}  // namespace kelvo
