#include "core/cache/ConfigCache.h"
#include "frontend/screens/trainingData/TrainingDataDownload.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/RideListJourney.h"
#include "support/Files.h"

#include <QDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace kelvo {
namespace {

/// Larger than any file of these rides, so that a size limit can single out the store.
constexpr rlim_t STORE_PADDING = 200'000;

struct Death
{
    const char* name;
    bool tcx;
    /// The process is killed when a file of the second ride, or the store after it, reaches this size.
    rlim_t fileSize;
    /// How many finished files there are by then.
    int files;
};

class KilledWhileSaving : public RideListJourney, public testing::WithParamInterface<Death>
{
protected:
    static QDir folder() { return DeviceConnectionScreen::downloadFolder(); }
    static QStringList rideFiles() { return folder().entryList({u"*.fit"_s, u"*.tcx"_s}, QDir::Files, QDir::Name); }

    void startDownload()
    {
        openDownload();
        tap(u"downloadButton"_s);
    }

    /// Lets a copy of this process carry on with the download, and gives its wait status.
    int runCopyToItsDeath()
    {
        const pid_t copy = fork();
        if (copy == 0) {
            std::ignore = runUntil([] { return !rideFiles().isEmpty(); });
            std::ignore = std::signal(SIGXFSZ, [](int) { std::ignore = std::raise(SIGKILL); });
            const rlimit limit{GetParam().fileSize, GetParam().fileSize};
            setrlimit(RLIMIT_FSIZE, &limit);
            clock.advance(1s);
            _exit(0);
        }
        int status = 0;
        EXPECT_EQ(waitpid(copy, &status, 0), copy);
        return status;
    }
};

TEST_P(KilledWhileSaving, TheStoreStaysReadableAndNoRideIsPartial)
{
    const auto computer = sim::makeGpsComputer(rides(2));
    ConfigCache::getInstance().setValue(u"padding"_s, QString(STORE_PADDING, u'x'));
    ConfigCache::getInstance().setValue(TrainingDataDownload::TCX_DEFAULT_SELECTED, GetParam().tcx);
    launch();
    plugAndLoad(computer);
    startDownload();

    const int status = runCopyToItsDeath();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    QMap<QString, QByteArray> left;
    for (const QString& name : rideFiles())
        left[name] = readFile(folder().filePath(name));
    EXPECT_EQ(left.size(), GetParam().files);

    relaunch();
    plugAndLoad(computer);
    ASSERT_EQ(rowStates(), u"-D x");

    folder().removeRecursively();
    flipTick(0);
    startDownload();
    awaitItem(u"saveComplete"_s);
    for (const auto& [name, content] : left.asKeyValueRange())
        EXPECT_TRUE(readFile(folder().filePath(name)) == content) << name.toStdString() << " was partial";
    EXPECT_EQ(errors, QStringList());
}

INSTANTIATE_TEST_SUITE_P(, KilledWhileSaving,
                         testing::Values(Death{"BeforeTheFirstByte", true, 0, 2}, Death{"InTheTcxFile", true, 5000, 2},
                                         Death{"InTheFitFile", false, 500, 1},
                                         Death{"InTheStore", true, STORE_PADDING / 2, 4}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace kelvo
