#pragma once

#include <QString>

#include <cstdint>

namespace kelvo {

/// What a component reports when something fails or is worth noting.
struct ErrorLoggingEvent
{
    enum class Type { Debug, Info, Warning, Error, Fatal };

    Type type = Type::Error;
    /// The numeric error id; 0 for most errors.
    int errorType = 0;
    QString message;
    /// The name of the source; empty when the event names none.
    QString errorTarget;
};

/// The thresholds of the error collector: a level admits its own type of event and the graver ones.
struct ErrorLoggingLevel
{
    static constexpr std::uint32_t ALL = 0;
    static constexpr std::uint32_t DEBUG = 2;
    static constexpr std::uint32_t INFO = 4;
    static constexpr std::uint32_t WARN = 6;
    static constexpr std::uint32_t ERROR = 8;
    static constexpr std::uint32_t FATAL = 1000;
};

}  // namespace kelvo
