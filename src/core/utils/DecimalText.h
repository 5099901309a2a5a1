#pragma once

#include <array>
#include <charconv>

namespace kelvo {

/// The shortest decimal text that reads back as the same number, without exponent, grouping or locale. It needs no
/// allocation, for documents that hold numbers by the hundred thousand.
class DecimalText
{
public:
    explicit DecimalText(double value)
    {
        const double withoutNegativeZero = value == 0 ? 0 : value;
        *std::to_chars(_text.data(), &_text.back(), withoutNegativeZero, std::chars_format::fixed).ptr = '\0';
    }

    const char* c_str() const { return _text.data(); }

private:
    /// Room for the longest of all: a sign, "0." and the 324 places of the smallest number.
    std::array<char, 328> _text;
};

}  // namespace kelvo
