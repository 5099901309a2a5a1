#pragma once

#include "core/analytics/AnalyticsEvent.h"

#include <QObject>
#include <QStringList>

#include <source_location>
#include <vector>

namespace kelvo {

/// The developer trace: one console line per call, in debugging runs only. Never hand it a token or a secret.
class Debug : public QObject
{
    Q_OBJECT

public:
    /// Who traces, outermost first. By default that is the calling function, and the line names its caller too, as the
    /// call stack tells it. Code that traces on behalf of its own caller passes that one; a chain of several is written
    /// as it is given.
    struct Callers
    {
        explicit(false) Callers(std::source_location caller) : chain{caller} {}
        Callers(std::initializer_list<std::source_location> callers) : chain(callers) {}

        std::vector<std::source_location> chain;
    };

    static Debug& getInstance();

    static void debug(const QString& message, const Callers& callers = std::source_location::current());
    static void info(const QString& message, const Callers& callers = std::source_location::current());
    static void warning(const QString& message, const Callers& callers = std::source_location::current());
    static void error(const QString& message, const Callers& callers = std::source_location::current());
    static void ble(const QString& message, const Callers& callers = std::source_location::current());

    /// These four levels are muted.
    static void usb(const QString& message, const Callers& callers = std::source_location::current());
    static void nfc(const QString& message, const Callers& callers = std::source_location::current());
    static void cloud(const QString& message, const Callers& callers = std::source_location::current());
    static void database(const QString& message, const Callers& callers = std::source_location::current());

signals:
    void ERROR(const kelvo::AnalyticsEvent& event);
    void WARNING(const kelvo::AnalyticsEvent& event);

private:
    static void trace(const QString& level, const QString& message, const Callers& callers);
};

}  // namespace kelvo
