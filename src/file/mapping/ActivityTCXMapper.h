#pragma once

#include <QDateTime>
#include <QString>

#include <pugixml.hpp>

namespace kelvo {

class Activity;

/// Turns a training log into a TCX document with the activity extension. Values that the log doesn't define are left
/// out.
class ActivityTCXMapper
{
public:
    /// Throws `std::invalid_argument` for a log without a start date.
    static pugi::xml_document generateXML(const Activity& log);

    /// Prints that same document, indented and in UTF-8, with only one trackpoint in memory at a time. The whole tree
    /// of a long ride takes over 100 MB, and longer to allocate than to print.
    static void printXML(const Activity& log, pugi::xml_writer& writer);

    static QString formatDate(const QDateTime& date);
};

}  // namespace kelvo
