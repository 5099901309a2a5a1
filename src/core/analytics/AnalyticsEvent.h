#pragma once

#include "platform/Text.h"

#include <QString>

namespace kelvo {

/// An error or warning, as a usage statistic would record it.
struct AnalyticsErrorProperties
{
    static inline const QString TYPE_ERROR = u"ERROR"_s;
    static inline const QString TYPE_WARNING = u"WARNING"_s;

    explicit AnalyticsErrorProperties(const QString& type, double errorId = 0, QString errorMessage = {})
        : type(type), errorId(errorId), errorMessage(std::move(errorMessage))
    {
        if (type != TYPE_ERROR && type != TYPE_WARNING)
            qFatal("Use TYPE_ERROR or TYPE_WARNING");
    }

    QString type;
    double errorId;
    QString errorMessage;
    QString caller;
    QString thread;
};

/// The notice that carries such a record. The app itself has no listener, and nothing leaves the machine.
struct AnalyticsEvent
{
    QString eventName;
    AnalyticsErrorProperties params;
};

/// Raises the record on a notifier that has the two signals `ERROR` and `WARNING`.
template <typename Notifier>
void raiseAnalyticsEvent(Notifier& notifier, const AnalyticsErrorProperties& record)
{
    const AnalyticsEvent event{record.type, record};
    if (record.type == AnalyticsErrorProperties::TYPE_ERROR)
        notifier.ERROR(event);
    else
        notifier.WARNING(event);
}

}  // namespace kelvo
