#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>

namespace kelvo::fit {

/// Consecutive numbers that are all values of a profile type.
struct NumberRun
{
    std::uint32_t first = 0;
    std::uint32_t last = first;
};

/// The base of the profile's enum types. Only `Type` itself can make a constant, so every value that exists is one of
/// its `VALUES`, and values of two types never mix. A value without a name is had through `getByValue`.
template <class Type>
class BaseType
{
public:
    constexpr std::uint32_t getValue() const { return _value; }

    /// The constant of that number, or `INVALID`.
    static constexpr Type getByValue(std::uint32_t value)
    {
        const auto found = std::ranges::find(Type::VALUES, value, &BaseType::getValue);
        return found != Type::VALUES.end() ? Type(*found) : getInvalid();
    }

    static constexpr std::span<const BaseType> getAllValues() { return Type::VALUES; }
    static constexpr Type getInvalid() { return Type::INVALID; }

    friend constexpr bool operator==(const BaseType&, const BaseType&) = default;

private:
    friend Type;

    constexpr explicit BaseType(std::uint32_t value) : _value(value) {}

    /// The constants of the given runs in their order, then `INVALID`.
    template <NumberRun... RUNS>
    static constexpr auto numbered()
    {
        constexpr std::size_t COUNT = ((RUNS.last - RUNS.first + 1) + ...);
        std::array<std::uint32_t, COUNT> numbers{};
        auto next = numbers.begin();
        for (const NumberRun run : {RUNS...}) {
            for (std::uint32_t number = run.first; number <= run.last; ++number)
                *next++ = number;
        }
        return std::apply([](auto... number) { return std::array{BaseType(number)..., Type::INVALID}; }, numbers);
    }

    std::uint32_t _value;
};

}  // namespace kelvo::fit
