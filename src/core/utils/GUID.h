#pragma once

#include <QString>

namespace kelvo {

/// Makes identifiers that differ from call to call.
class GUID
{
public:
    /// Upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    static QString create();

private:
    qint64 _counter = 0;
};

}  // namespace kelvo
