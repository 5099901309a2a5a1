#include "core/debug/Debug.h"

#include "platform/CallStack.h"
#include "platform/Console.h"
#include "platform/PlatformFacts.h"
#include "platform/RunScope.h"
#include "platform/Scheduler.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace kelvo {
namespace {

const QStringList WRITTEN_LEVELS{u"DEBUG"_s, u"INFO"_s, u"WARNING"_s, u"ERROR"_s, u"BLE"_s};

/// How far out the stack is searched for the caller's caller.
constexpr int SEARCHED_FRAMES = 32;

/// "void kelvo::ConfigCache::loadCache()" becomes "ConfigCache/loadCache()", as does a lambda inside that function.
/// Template arguments are left out.
QString chainEntry(const QString& function)
{
    static const QRegularExpression FUNCTION(uR"((?:(\w+)(?:<[^()]*>)?::)?(~?\w+)(?:<[^()]*>)?\()"_s);
    const auto match = FUNCTION.match(function);
    return u"%1/%2()"_s.arg(match.captured(1), match.captured(2));
}

/// The standard library and the signal machinery call on behalf of others.
bool isPlumbing(const QString& function)
{
    static const QRegularExpression PLUMBING(
        uR"(^(?:\S+ )?(?:std::|__gnu_cxx::|QtPrivate::|QMetaObject::|doActivate<))"_s);
    return function.isEmpty() || PLUMBING.match(function).hasMatch();
}

/// From the stack, the entries that stand in front of the calling function: its caller, and also the one further out
/// when that is the language manager, so that a missing text names the code that asked for it.
QStringList outerEntries(const std::source_location& caller)
{
    QStringList functions = CallStack::getInstance().functions(SEARCHED_FRAMES);
    // The trace's own frames come first.
    const auto isOwn = [](const QString& function) { return function.startsWith(u"kelvo::Debug::"); };
    const auto firstOwn = std::find_if(functions.cbegin(), functions.cend(), isOwn);
    // A program without its symbol table names only library functions, and none of them is the caller's caller.
    if (firstOwn == functions.cend())
        return {};
    functions.erase(functions.cbegin(), std::find_if_not(firstOwn, functions.cend(), isOwn));

    QStringList entries;
    for (const QString& function : std::as_const(functions)) {
        if (!isPlumbing(function))
            entries.append(chainEntry(function));
    }
    // The calling function may trace on behalf of its own caller, and it has no frame of its own when the compiler
    // has put it inline: what stands in front of it is what follows its frame, or else the first frame.
    const qsizetype callerFrame = entries.indexOf(chainEntry(QString::fromUtf8(caller.function_name())));
    QStringList outer;
    for (qsizetype entry = callerFrame + 1; entry < entries.size(); ++entry) {
        outer.prepend(entries[entry]);
        if (!entries[entry].contains(u"LanguageManager"))
            break;
    }
    return outer;
}

QString formatChain(const Debug::Callers& callers, bool onMainThread)
{
    QStringList entries;
    if (callers.chain.size() == 1 && onMainThread)
        entries = outerEntries(callers.chain.front());
    for (const auto& location : callers.chain)
        entries.append(chainEntry(QString::fromUtf8(location.function_name())));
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
    const QString chain = formatChain(callers, onMainThread);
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
