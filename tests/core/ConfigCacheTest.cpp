/*
 * Checks that the settings store keeps its values through restarts, damaged files and folders it
 * cannot write to. The tests drive it from outside: they change the file or its folder, call
 * restart() and look at what getValue returns and what is on disk. A value set while saving is
 * impossible stays in memory and goes out with a later save. The last test covers the service
 * addresses kept in ServiceSettings.
 */
#include "core/cache/ConfigCache.h"

#include "core/ServiceSettings.h"
#include "support/Files.h"
#include "support/RunFixture.h"

#include <QDir>
#include <QFile>

namespace kelvo {
namespace {

class Store : public RunFixture
{
protected:
    // Asked for on each use, so that calls after restart() reach the store of the new run.
    static ConfigCache& store() { return ConfigCache::getInstance(); }

    // Must stay above file, which is built from it: members are initialised in the order of their
    // declaration.
    const QString folder = homePath(u"data"_s);
    const QString file = folder + u"/ConfigAppCache.json"_s;
};

TEST_F(Store, KeepsEachTypeOverARestartInAFileThatOnlyItsOwnerReads)
{
    store().setValue(u"language"_s, u"pl_PL"_s);
    store().setValue(u"initialAppStart"_s, false);
    // Beyond 32 bits but below 2^53, so a double holds it exactly.
    store().setValue(u"expiry"_s, 1'718'452'800'123.0);
    restart();

    EXPECT_EQ(store().getValue(u"language"_s, u"en_US"_s), u"pl_PL"_s);
    EXPECT_FALSE(store().getValue(u"initialAppStart"_s, true));
    EXPECT_EQ(store().getValue(u"expiry"_s, 0), 1'718'452'800'123.0);
    // Qt reports the rights of the current user beside those of the owner. Any flag for group or
    // others would make this fail.
    EXPECT_EQ(QFile::permissions(file), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(Store, AnAbsentNullOrMistypedValueReadsAsTheDefault)
{
    const Recorder notices(store(), &ConfigCache::loggingInfoEvent);
    // A text, although it spells a boolean: asked for as one, it must give the default, not true.
    store().setValue(u"text"_s, u"true"_s);
    store().setValue(u"gone"_s, 5);
    store().setValue(u"gone"_s, QJsonValue());

    EXPECT_EQ(store().getValue(u"never"_s, u"fallback"_s), u"fallback"_s);
    EXPECT_FALSE(store().getValue(u"text"_s, false));
    EXPECT_EQ(store().getValue(u"gone"_s, 7), 7);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.last().message, u"ConfigCache > setValue: gone is null"_s);
}

TEST_F(Store, ATornFileIsSetAsideAndNeverOverwritten)
{
    // The first is cut off in the middle of a word. The second is valid JSON, but an array where
    // the store needs an object.
    for (const QByteArray& torn : {R"({"Object": {"alreadySavedA": tr)"_ba, "[]"_ba}) {
        writeFile(file, torn);
        restart();
        store().setValue(u"language"_s, u"de_DE"_s);
        // Counts on the newest file that was set aside being listed last in the folder.
        EXPECT_EQ(readFile(folder + u'/' + namesIn(folder).last()), torn);
    }
    restart();

    // The store's own file and one for each of the two torn ones, so the second did not replace
    // the first.
    EXPECT_EQ(namesIn(folder).size(), 3);
    EXPECT_EQ(store().getValue(u"language"_s, QString()), u"de_DE"_s);
}

TEST_F(Store, AStoreThatOpensLateMergesWithThisRunsChanges)
{
    store().setValue(u"alreadySavedA"_s, true);
    store().setValue(u"language"_s, u"de_DE"_s);
    ASSERT_TRUE(QDir().rename(folder, folder + u".away"_s));
    // With a plain file under the folder's name, the store can neither read the old values nor
    // save new ones.
    writeFile(folder, "a file blocks the folder");
    restart();
    EXPECT_TRUE(store().cacheLoaded());
    store().setValue(u"language"_s, u"it_IT"_s);

    // The blocking file has to go first, as the rename needs its name.
    ASSERT_TRUE(QFile::remove(folder) && QDir().rename(folder + u".away"_s, folder));
    // This save finds the folder again. It must keep alreadySavedA from the file, while the
    // language set in this run wins over the stored de_DE.
    store().setValue(u"alreadySavedB"_s, true);
    restart();

    EXPECT_TRUE(store().getValue(u"alreadySavedA"_s, false));
    EXPECT_TRUE(store().getValue(u"alreadySavedB"_s, false));
    EXPECT_EQ(store().getValue(u"language"_s, QString()), u"it_IT"_s);
}

TEST_F(Store, AChangeInAReadOnlyFolderWaitsInMemoryForTheNextSave)
{
    store().setValue(u"first"_s, true);
    const QByteArray before = readFile(file);
    {
        // The guard ends with this block, so that the third value can be saved again.
        const ReadOnlyFolder readOnly(folder);
        const Recorder saves(store(), &ConfigCache::configCacheSavedEvent);
        store().setValue(u"second"_s, true);
        // The event comes although the file has not changed, so it does not prove that anything
        // reached the disk.
        EXPECT_EQ(saves.count(), 1);
        EXPECT_EQ(readFile(file), before);
    }
    store().setValue(u"third"_s, true);
    restart();

    EXPECT_TRUE(store().getValue(u"second"_s, false));
}

TEST_F(Store, EachFailedSaveTellsThePlatformsReasonAndKeepsTheChangeInMemory)
{
    store().setValue(u"first"_s, true);
    const Recorder failures(store(), &ConfigCache::saveFailed);
    const Recorder saves(store(), &ConfigCache::configCacheSavedEvent);
    {
        const ReadOnlyFolder readOnly(folder);
        store().setValue(u"second"_s, true);
    }
    {
        const FullDisk disk(10);
        store().setValue(u"third"_s, true);
    }
    ASSERT_TRUE(QDir(folder).removeRecursively());
    writeFile(folder, "a file blocks the folder");
    restart();
    // A new recorder, because the earlier one does not hear the store of the new run: its count
    // stays at two.
    const Recorder laterFailures(store(), &ConfigCache::saveFailed);
    store().setValue(u"fourth"_s, true);

    ASSERT_EQ(failures.count(), 2);
    EXPECT_EQ(saves.count(), 2);
    EXPECT_THAT(failures.at(0).toStdString(), testing::HasSubstr("Permission denied"));
    EXPECT_THAT(failures.at(1).toStdString(), testing::HasSubstr("File too large"));
    ASSERT_EQ(laterFailures.count(), 1);
    EXPECT_THAT(laterFailures.last().toStdString(), testing::HasSubstr("Not a directory"));
    EXPECT_TRUE(store().getValue(u"fourth"_s, false));
}

TEST_F(Store, AServiceAddressMustBeSecure)
{
    // Plain http passes for the loopback address alone, and a host name that merely begins with it
    // is refused. A missing slash is added before the file name. A refused base gives no URL,
    // which compares as empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.org", "https://example.org/check.php"},
        {"https://example.org/app/", "https://example.org/app/check.php"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/check.php"},
        {"http://example.org/", ""},
        {"http://127.0.0.1.example.org/", ""},
        {"file:///etc/", ""},
        {"", ""},
    };
    for (const auto& [base, expected] : cases) {
        ServiceSettings::set(ServiceSetting::SoftwareUpdateBase, QString::fromUtf8(base));
        const auto url = ServiceSettings::endpoint(ServiceSetting::SoftwareUpdateBase, u"check.php"_s);
        EXPECT_EQ(url.value_or(QUrl()).toString(), QString::fromUtf8(expected)) << base;
    }
}

}  // namespace
}  // namespace kelvo
