#pragma once

#include <vector>

namespace kelvo {

class Activity;
struct Marker;

/// Places the training times of a log, in hundredths of a second since its start, on the calendar. Pauses don't count.
class LogTimeline
{
public:
    explicit LogTimeline(const Activity& log);

    double millisecondsSince1970(double trainingTime) const { return _start + 10 * trainingTime; }
    double trainingTimeAt(double millisecondsSince1970) const { return (millisecondsSince1970 - _start) / 10; }

    /// Markers of the same time keep the order that they have in the log.
    static std::vector<const Marker*> markersInTimeOrder(const Activity& log);

private:
    double _start;
};

}  // namespace kelvo
