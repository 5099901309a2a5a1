#include "core/debug/Debug.h"

#include "platform/Console.h"
#include "platform/PlatformFacts.h"
#include "platform/RunScope.h"
#include "platform/Scheduler.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

namespace kelvo {
namespace {

const QStringList WRITTEN_LEVELS{u"DEBUG"_s, u"INFO"_s, u"WARNING"_s, u"ERROR"_s, u"BLE"_s};

/// "void kelvo::ConfigCache::loadCache()" becomes "ConfigCache/loadCache()".
QString chainEntry(const std::source_location& location)
{
    static const QRegularExpression FUNCTION(uR"((?:(\w+)::)?(~?\w+)\()"_s);
    const auto match = FUNCTION.match(QString::fromUtf8(location.function_name()));
    return u"%1/%2()"_s.arg(match.captured(1), match.captured(2));
}

QString formatChain(const Debug::Callers& callers)
{
    QStringList entries;
    for (const auto& location : callers.chain)
        entries.append(chainEntry(location));
    return entries.join(u" -> ");
}

}  // namespace

Debug& Debug::getInstance()
{
    return RunScope::instance<Debug>();
}

void Debug::debug(const QString& message, const Callers& callers)
{
    trace(u"DEBUG"_s, message, callers);
}

void Debug::info(const QString& message, const Callers& callers)
{
    trace(u"INFO"_s, message, callers);
}

void Debug::warning(const QString& message, const Callers& callers)
{
    trace(u"WARNING"_s, message, callers);
}

void Debug::error(const QString& message, const Callers& callers)
{
    trace(u"ERROR"_s, message, callers);
}

void Debug::ble(const QString& message, const Callers& callers)
{
    trace(u"BLE"_s, message, callers);
}

void Debug::usb(const QString& message, const Callers& callers)
{
    trace(u"USB"_s, message, callers);
}

void Debug::nfc(const QString& message, const Callers& callers)
{
    trace(u"NFC"_s, message, callers);
}

void Debug::cloud(const QString& message, const Callers& callers)
{
    trace(u"CLOUD"_s, message, callers);
}

void Debug::database(const QString& message, const Callers& callers)
{
    trace(u"DATABASE"_s, message, callers);
}

void Debug::trace(const QString& level, const QString& message, const Callers& callers)
{
    if (!platformFacts().debugging || !WRITTEN_LEVELS.contains(level))
        return;

    const bool onMainThread = !qApp || QThread::currentThread() == qApp->thread();
    const QString threadTag = onMainThread ? u"Main"_s : u"Wrkr"_s;
    const QString chain = formatChain(callers);
    if (onMainThread) {
        writeToConsole(u"[%1] [%2] [%3] \t%4 -> %5"_s.arg(scheduler().now().toString(u"HH:mm:ss"),
                                                          level.leftJustified(5), threadTag, chain, message));
    }

    if (level == AnalyticsErrorProperties::TYPE_ERROR || level == AnalyticsErrorProperties::TYPE_WARNING) {
        AnalyticsErrorProperties record(level, 0, message);
        record.caller = chain;
        record.thread = threadTag;
        raiseAnalyticsEvent(getInstance(), record);
    }
}

}  // namespace kelvo
