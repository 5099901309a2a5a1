#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

namespace kelvo {

/// Operations on plain arrays.
class Array_helper
{
public:
    /// Copies the first `count` elements of `source` (0: all) over `destination` from `offset` on. A destination that
    /// is too short grows, with zeros where nothing is written.
    template <typename T>
    static void mergeInto(std::type_identity_t<std::span<const T>> source, std::vector<T>& destination,
                          std::size_t offset = 0, std::size_t count = 0)
    {
        if (count == 0 || count > source.size())
            count = source.size();
        destination.resize(std::max(destination.size(), offset + count));
        std::ranges::copy(source.first(count), destination.begin() + static_cast<std::ptrdiff_t>(offset));
    }

    /// A new array with the collection's values in its order.
    template <typename Collection>
    static auto toArray(const Collection& collection)
    {
        return std::vector(std::begin(collection), std::end(collection));
    }
};

}  // namespace kelvo
