/*
 * Feeds fuzzed text to the code that reads the settings store and the language files. The first
 * byte picks the reader and the rest is the content. For the store, restarts make the app read the
 * file as it would at a real start.
 */
#include "core/ServiceSettings.h"
#include "core/cache/ConfigCache.h"
#include "core/language/LanguageManager.h"
#include "core/language/LocaleManager.h"
#include "fuzz/targets/FuzzTargets.h"
#include "support/Files.h"
#include "support/RunFixture.h"

#include <QHostAddress>
#include <QJsonDocument>

namespace kelvo {
namespace {

void expectSafeSettings()
{
    EXPECT_THAT(LanguageManager::LOCALES, testing::Contains(LanguageManager::storedLanguage()));
    // The loop takes YouTubeApiKey as the last setting; one added after it would not be visited.
    for (int setting = 0; setting <= static_cast<int>(ServiceSetting::YouTubeApiKey); ++setting) {
        const auto address = ServiceSettings::endpoint(static_cast<ServiceSetting>(setting), u"page"_s);
        // No address or an https one is accepted. Anything else must be plain http to this
        // machine.
        if (!address || address->scheme() == u"https")
            continue;
        EXPECT_EQ(address->scheme(), u"http"_s);
        EXPECT_TRUE(address->host() == u"localhost" || QHostAddress(address->host()).isLoopback());
    }
}

/// Whatever the file holds, the app starts, can save again and destroys nothing that it can't read.
void openStore(const QByteArray& content)
{
    const QString mark = u"a mark of this run"_s;
    TestRun run;
    const QString path = run.homePath(u"data/"_s + ConfigPersistenceManager::SHARED_OBJECT_NAME + u".json"_s);
    writeFile(path, content);

    run.restart();
    expectSafeSettings();
    ConfigCache::getInstance().setValue(mark, true);

    // The second restart shows that the value reached the file and wasn't just held in memory.
    run.restart();
    EXPECT_TRUE(ConfigCache::getInstance().getValue(mark, false));
    // Valid JSON that is not an object, such as a list, counts as unreadable too, and its bytes
    // must be kept unchanged.
    if (!QJsonDocument::fromJson(content).isObject()) {
        EXPECT_EQ(readFile(path + u".unreadable-1"_s), content);
    }
}

/// What was read from a language file reads the same when it is written out again.
void parseLanguageFile(const QByteArray& content)
{
    const LocaleManager::Bundle bundle = LocaleManager::parse(QString::fromUtf8(content), true);
    QString rewritten;
    // A bare carriage return inside a text would end its line, so it is written as an escape.
    for (const auto& [key, text] : bundle.asKeyValueRange())
        rewritten += key + u'=' + QString(text).replace(u'\r', u"\\r"_s) + u"\r\n"_s;
    // The parsed bundles are compared, not the texts, since the rewritten file may be laid out
    // differently.
    EXPECT_TRUE(LocaleManager::parse(rewritten, true) == bundle);
}

}  // namespace

void fuzzFile(FuzzInput input)
{
    // An even first byte goes to the store and an odd one to the language parser.
    const auto read = input.takeByte() % 2 == 0 ? openStore : parseLanguageFile;
    read(input.takeText());
}

}  // namespace kelvo
