#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <limits>

namespace kelvo::fit {

/// A FIT time: real seconds since 1989-12-31 00:00:00 UTC. The fraction is kept until the time is written.
class DateTime
{
public:
    /// The FIT epoch in milliseconds since 1970.
    static constexpr std::int64_t OFFSET = 631'065'600'000;
    /// A timestamp below this counts from the start of a device, not from the epoch.
    static constexpr std::uint32_t MIN = 0x1000'0000;
    static constexpr std::uint32_t INVALID = 0xFFFF'FFFF;

    /// Holds no timestamp (not a number) until one is set.
    DateTime() = default;
    explicit DateTime(double millisecondsSince1970);
    explicit DateTime(const QDateTime& date);

    double getTimestamp() const { return _timestamp; }
    void setTimeStamp(double timestamp) { _timestamp = timestamp; }

    /// An invalid date while there is no timestamp.
    QDateTime getDate() const;
    QString toString() const;
    bool equals(const DateTime& other) const { return _timestamp == other._timestamp; }

    /// Moves a device-relative time by `offset` seconds; a UTC time stays as it is.
    void convertSystemTimeToUTC(double offset);

private:
    double _timestamp = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace kelvo::fit
