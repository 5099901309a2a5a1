#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace kelvo {

/// Three-way comparators of records by a field, which is a member pointer or any function of the record. Each gives -1
/// when the first record comes first, 1 when the second does, and 0 when they are equal; NaN equals everything.
class SortUtil
{
public:
    template <typename Record>
    static int sortOnNumber(const Record& first, const Record& second, auto field, bool descending = false)
    {
        return compare<double>(std::invoke(field, first), std::invoke(field, second), descending);
    }

    template <typename Record>
    static int sortOnDate(const Record& first, const Record& second, auto field, bool descending = false)
    {
        return compare<QDateTime>(std::invoke(field, first), std::invoke(field, second), descending);
    }

    /// False comes before true.
    template <typename Record>
    static int sortOnBool(const Record& first, const Record& second, auto field, bool descending = false)
    {
        return compare<bool>(std::invoke(field, first), std::invoke(field, second), descending);
    }

    /// By character code, ignoring case.
    template <typename Record>
    static int sortOnString(const Record& first, const Record& second, auto field, bool descending = false)
    {
        return compare<QString>(std::invoke(field, first).toLower(), std::invoke(field, second).toLower(), descending);
    }

    template <typename Record>
    static int sortOnTwoNumberFields(const Record& first, const Record& second, auto field, auto tieBreaker,
                                     bool descending = false)
    {
        const int order = sortOnNumber(first, second, field, descending);
        return order != 0 ? order : sortOnNumber(first, second, tieBreaker, descending);
    }

private:
    template <typename Value>
    static int compare(const Value& first, const Value& second, bool descending)
    {
        const int order = static_cast<int>(second < first) - static_cast<int>(first < second);
        return descending ? -order : order;
    }
};

}  // namespace kelvo
