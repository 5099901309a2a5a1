/*
 * File helpers for tests, and two guards that make the system refuse writes for as long as they
 * live. `ReadOnlyFolder` works through file modes and a capability of the calling thread,
 * `FullDisk` through a resource limit of the process; both put things back in their destructors.
 */
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace kelvo {
namespace {

// A folder needs the execute bit for its entries to be reached.
constexpr QFile::Permissions READ_ONLY = QFile::ReadOwner | QFile::ExeOwner;

/// Root ignores file modes through one capability, which a thread may lay down and take up again.
void obeyFileModes(bool obey)
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    ASSERT_EQ(syscall(SYS_capget, &header, sets.data()), 0);
    // Without root the permitted set lacks this bit, so the mask is 0 and nothing changes. Only
    // the effective set is altered, because a capability dropped from the permitted set couldn't
    // be taken up again.
    const auto override = sets[0].permitted & CAP_TO_MASK(CAP_DAC_OVERRIDE);
    sets[0].effective = obey ? sets[0].effective & ~override : sets[0].effective | override;
    ASSERT_EQ(syscall(SYS_capset, &header, sets.data()), 0);
}

}  // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << path.toStdString();
    // An empty result can also mean an empty file; the expectation above tells the two apart.
    return file.isOpen() ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size())
        << "cannot write " << path.toStdString();
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

ReadOnlyFolder::ReadOnlyFolder(QString path) : _path(std::move(path))
{
    EXPECT_TRUE(QDir().mkpath(_path) && QFile::setPermissions(_path, READ_ONLY));
    obeyFileModes(true);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    obeyFileModes(false);
    QFile::setPermissions(_path, READ_ONLY | QFile::WriteOwner);
}

FullDisk::FullDisk(std::size_t bytesLeft) : _signalHandler(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &_limit);
    // The hard limit stays, since an unprivileged process couldn't raise it again. With SIGXFSZ
    // ignored beforehand, a write past the limit fails with an error instead of killing the
    // process.
    const rlimit lowered{.rlim_cur = bytesLeft, .rlim_max = _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FullDisk::~FullDisk()
{
    // The limit goes first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _signalHandler);
}

}  // namespace kelvo
