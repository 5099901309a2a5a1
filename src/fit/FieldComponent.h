#pragma once

namespace kelvo::fit {

/// A run of bits in a field that a reader expands into another field. It doesn't change what is written.
struct FieldComponent
{
    int fieldNum = 0;
    bool accumulate = false;
    int bits = 0;
    double scale = 1;
    double offset = 0;
};

}  // namespace kelvo::fit
