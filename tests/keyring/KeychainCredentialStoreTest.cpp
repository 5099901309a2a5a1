/*
 * Tests the credential store against a real keyring: tokens must outlast the store object, a
 * removal must win over a late answer, and without a keyring nothing may reach a file. write() and
 * read() each make a store of their own, so what read() finds has come from the keyring and not
 * from memory.
 */
#include "platform/KeychainCredentialStore.h"

#include "support/Files.h"
#include "support/RunFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>

#include <cstdlib>

namespace kelvo {
namespace {

const QString SECRET = u"s3cr3t+/token"_s;

class Keyring : public RunFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() makes GoogleTest skip the test's body, so nothing touches a
        // keyring that wasn't prepared for it.
        ASSERT_FALSE(keyringHome.isEmpty()) << "run this through ctest or tests/keyring/with-keyring.sh";
    }

    static void settle(const KeychainCredentialStore& store)
    {
        // This is real time, not the test's clock, since the keyring answers from another process
        // and needs the event loop to turn.
        const QDeadlineTimer patience(60s);
        while (!store.isIdle() && !patience.hasExpired())
            QCoreApplication::processEvents();
        EXPECT_TRUE(store.isIdle());
    }

    static void write(const QString& key, const std::optional<QString>& value)
    {
        KeychainCredentialStore store;
        store.setValue(key, value);
        settle(store);
        // The store has to return the value even if the keyring refused it; the test without a
        // keyring relies on this.
        EXPECT_EQ(store.value(key), value);
    }

    /// What the next run finds.
    static std::optional<QString> read(const QString& key)
    {
        KeychainCredentialStore store;
        // The preset text tells a callback that never came from a token that isn't there, which
        // gives nullopt.
        std::optional<QString> found = u"the load never ended"_s;
        store.load({key, u"absent"_s}, &store, [&] { found = store.value(key); });
        settle(store);
        return found;
    }

    void expectSecretInNoFile() const
    {
        // Without QDir::Hidden the search would pass over files whose names start with a dot.
        QDirIterator files(keyringHome, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            EXPECT_FALSE(readFile(files.next()).contains(SECRET.toUtf8())) << qPrintable(files.filePath());
    }

    /// Holds the keyring and every temporary folder, the home folders of this process among them.
    const QString keyringHome = qEnvironmentVariable("KELVO_TEST_KEYRING");
};

TEST_F(Keyring, ATokenOutlastsTheRunUntilItIsRemoved)
{
    write(u"token"_s, u"older"_s);
    write(u"token"_s, SECRET);
    EXPECT_EQ(read(u"token"_s), SECRET);
    expectSecretInNoFile();

    write(u"token"_s, std::nullopt);
    EXPECT_EQ(read(u"token"_s), std::nullopt);
}

TEST_F(Keyring, ALateAnswerNeitherBlocksForeverNorRevivesARemovedToken)
{
    write(u"late"_s, SECRET);
    KeychainCredentialStore store;
    int loads = 0;
    store.load({u"late"_s}, &store, [&] { ++loads; });
    // The load is still under way here, so the keyring may yet answer with the removed token.
    store.setValue(u"late"_s, std::nullopt);

    // The keyring's answer needs the event loop, which doesn't wait for it here.
    clock.advance(15s);
    // The advanced clock makes the load give up waiting and call back. The real answer, let in by
    // settle() below, must neither call a second time nor bring the token back.
    EXPECT_EQ(loads, 1);

    settle(store);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(store.value(u"late"_s), std::nullopt);
    EXPECT_EQ(read(u"late"_s), std::nullopt);
}

TEST_F(Keyring, WithoutOneATokenLastsForTheRunAndReachesNoFile)
{
    // A process keeps the first session bus that it finds, so this needs a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto withoutKeyring = [this] {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        write(u"token"_s, SECRET);
        EXPECT_EQ(read(u"token"_s), std::nullopt);
        expectSecretInNoFile();
        // This runs in the child process, whose failed expectations the parent can't see, so the
        // exit code carries them over.
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    // The text is matched against what the child wrote to its error output.
    EXPECT_EXIT(withoutKeyring(), testing::ExitedWithCode(EXIT_SUCCESS), "No keyring took the login");
}

}  // namespace
}  // namespace kelvo
