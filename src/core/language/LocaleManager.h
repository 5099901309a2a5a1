#pragma once

#include "core/debug/Debug.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QStringList>

#include <deque>
#include <functional>
#include <source_location>

namespace kelvo {

/// Loads language files, one at a time, and looks texts up along a chain of locales.
class LocaleManager
{
public:
    /// The texts of one language file, by key.
    using Bundle = QHash<QString, QString>;
    using Completion = std::function<void(const QString& locale, const QString& bundleName, bool success)>;

    struct LoadRequest
    {
        QString locale;
        QString bundleName;
        /// Whether a backslash and an "r" in a text stand for a carriage return.
        bool useLinebreak = false;
        Completion onComplete;
    };

    /// Reads lines of the form "key=text" that are separated by carriage returns.
    static Bundle parse(const QString& content, bool useLinebreak);

    /// Queues the loading of a language file and appends its locale to the chain.
    void addBundle(const QString& locale, const QString& bundleName, bool useLinebreak = false,
                   Completion onComplete = {});

    /// The text of the first locale in the chain that has the key; empty, with a trace naming `askers`, when none has.
    QString getString(const QString& bundleName, const QString& key,
                      const Debug::Callers& askers = std::source_location::current()) const;

    QStringList localeChain;
    std::deque<LoadRequest> loadingQueue;

private:
    void loadHead();
    bool readBundle(const LoadRequest& request, const QString& path);
    void completeHead(bool success);

    QHash<QString, QHash<QString, Bundle>> _bundles;
    Timer _nextStep;
};

}  // namespace kelvo
