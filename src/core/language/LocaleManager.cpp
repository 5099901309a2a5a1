/*
 * Works through a queue of language files, one request at a time, and finds texts in the parsed
 * bundles. `addBundle` starts the work only for a request that is alone in the queue; after that
 * `loadHead` and `completeHead` keep it going, with `_nextStep` as the one timer between them. A
 * request stays at the head until it completes.
 */
#include "core/language/LocaleManager.h"

#include "core/debug/Debug.h"
#include "platform/PlatformFacts.h"
#include "platform/Text.h"

#include <QFile>

namespace kelvo {

LocaleManager::Bundle LocaleManager::parse(const QString& content, bool useLinebreak)
{
    Bundle bundle;
    // In a file with CR LF line ends, the line feed lands in front of the next key, where trimming
    // removes it.
    for (const QString& line : content.split(u'\r')) {
        // Only the first equals sign separates: "a=b=c" gives the key "a" and the text "b=c".
        const qsizetype separator = line.indexOf(u'=');
        if (separator < 0)
            continue;
        QString text = line.mid(separator + 1);
        if (useLinebreak)
            text.replace(u"\\r"_s, u"\r"_s);
        bundle.insert(line.left(separator).trimmed(), text.trimmed());
    }
    return bundle;
}

void LocaleManager::addBundle(const QString& locale, const QString& bundleName, bool useLinebreak,
                              Completion onComplete)
{
    Debug::info(u"adding bundle to the queue (duplicate check done before loading)"_s);
    loadingQueue.push_back({locale, bundleName, useLinebreak, std::move(onComplete)});
    // The locale joins the chain before its file is read; until then lookups find no bundle there
    // and pass on.
    if (!localeChain.contains(locale))
        localeChain.append(locale);
    // With others in the queue, the steps already under way will reach this request.
    if (loadingQueue.size() == 1)
        loadHead();
}

void LocaleManager::loadHead()
{
    // `addBundle` can call this while the timer from `completeHead` is pending; cancelling that
    // timer keeps the head from being loaded twice.
    _nextStep.cancel();
    if (loadingQueue.empty())
        return;

    const LoadRequest request = loadingQueue.front();
    const QString name = request.locale + u'/' + request.bundleName;
    if (_bundles.value(request.locale).contains(request.bundleName)) {
        Debug::debug(u"loadBundle: Bundle %1 is already available."_s.arg(name));
        completeHead(true);
        return;
    }

    const QString path = u"%1/locale/%2.txt"_s.arg(platformFacts().applicationFolder, name);
    Debug::info(u"Locale file: "_s + path);
    if (!QFile::exists(path)) {
        Debug::error(u"File locale/%1.txt does not exist."_s.arg(name));
        completeHead(false);
        return;
    }

    Debug::info(u"Loading resource bundle %1."_s.arg(name));
    _nextStep = scheduler().after(0ms, [this, request, path] { completeHead(readBundle(request, path)); });
}

bool LocaleManager::readBundle(const LoadRequest& request, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Debug::error(u"Could not open FileStream. Error: "_s + file.errorString());
        return false;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFile::NoError) {
        Debug::error(u"Could not read/parse FileStream. Error: "_s + file.errorString());
        return false;
    }
    _bundles[request.locale][request.bundleName] = parse(QString::fromUtf8(content), request.useLinebreak);
    return true;
}

void LocaleManager::completeHead(bool success)
{
    if (loadingQueue.empty())
        return;
    // Taken out of the queue first, because the completion may add requests of its own.
    const LoadRequest request = std::move(loadingQueue.front());
    loadingQueue.pop_front();
    // Set first, so that a load which the completion starts replaces this timer and not the reverse.
    _nextStep = scheduler().after(1ms, [this] { loadHead(); });
    if (request.onComplete)
        request.onComplete(request.locale, request.bundleName, success);
}

QString LocaleManager::getString(const QString& bundleName, const QString& key, const Debug::Callers& askers) const
{
    for (const QString& locale : localeChain) {
        const Bundle bundle = _bundles.value(locale).value(bundleName);
        // A key with an empty text counts as found and ends the search.
        if (const auto text = bundle.constFind(key); text != bundle.cend())
            return *text;
    }
    Debug::Callers chain = askers;
    chain.chain.push_back(std::source_location::current());
    Debug::error(u"getString(%1, %2): No matching resource found."_s.arg(bundleName, key), chain);
    return {};
}

}  // namespace kelvo
