// Two riders share a docking station. Whoever sets a computer in gets what is on that computer, and nothing of the one
// lifted out reaches it, however quickly the two were swapped.

#include "LinkTesting.h"
#include "model/device/activity/Activity.h"
#include "model/device/settings/SettingsR41WLX.h"
#include "model/device/totalvalues/TotalsR41WLX.h"
#include "sim/devices/Packing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>

namespace kelvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr std::size_t PACKAGE_SIZE = 4096;
constexpr int SECOND_RIDERS_AGE = 61;
constexpr std::uint32_t SECOND_RIDERS_METRES = 987'654'000;
/// The first rider's rides end on 18 May.
const QDate SECOND_RIDERS_LAST_RIDE(2024, 6, 2);

/// What a computer holds that the app can change.
struct Memory
{
    Bytes settings;
    Bytes totals;
    Bytes headers;
    std::optional<QDateTime> clock;

    explicit Memory(const sim::WirelessComputer& computer)
        : settings(computer.settings), totals(computer.totals), headers(computer.headers), clock(computer.clockSetTo)
    {
    }
    bool operator==(const Memory&) const = default;
};

/// The first rider's computer in the station, and the second rider's at hand.
class SwapRun : public DeviceRun
{
public:
    /// Each computer holds three rides. The second rider's are half as long again, so that where the first computer
    /// holds a ride, the second holds one too.
    explicit SwapRun(int longestSamples = 30)
        : station(sim::makeDockedComputer(sim::sampleRides(3, longestSamples))),
          first(station->computer),
          second(sim::makeWirelessComputer(sim::sampleRides(3, longestSamples * 3 / 2, SECOND_RIDERS_LAST_RIDE),
                                           4'100'000'002))
    {
        second->personalise(SECOND_RIDERS_AGE, SECOND_RIDERS_METRES);
    }

    /// The first rider's changes, which are for the first computer only.
    void editFirstRidersData() const
    {
        unit().currentSettings->as<SettingsR41WLX>()->age = 52;
        unit().currentTotals->as<TotalsR41WLX>()->totalDistance1 = 1234;
    }

    /// The frames that would have changed a computer or read its rides.
    QStringList framesThatReachedAComputer() const
    {
        QStringList frames;
        for (const sim::WireFrame& frame : usb.frames) {
            const QString text = frame.bytes.size() > 12 ? u"[%1]"_s.arg(frame.bytes.size()) : frame.text();
            if (frame.bytes[0] == 238 || frame.bytes[0] == 240 || sameStart(frame.bytes, {239, 1, 4}))
                frames << text;
        }
        return frames;
    }

    void expectSecondComputerLoaded() const
    {
        EXPECT_EQ(unit().serialNumber, "4100000002");
        EXPECT_EQ(unit().currentSettings->as<SettingsR41WLX>()->age, SECOND_RIDERS_AGE);
        EXPECT_NEAR(unit().currentTotals->as<TotalsR41WLX>()->totalDistance1, SECOND_RIDERS_METRES, 1);
        ASSERT_EQ(logs().loadedLogs.size(), 3);
        EXPECT_EQ(logs().loadedLogs[2]->startDate.date(), SECOND_RIDERS_LAST_RIDE);
    }

    static bool sameStart(const Bytes& bytes, const Bytes& prefix)
    {
        return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
    }

    std::shared_ptr<sim::DockingStation> station;
    std::shared_ptr<sim::WirelessComputer> first;
    std::shared_ptr<sim::WirelessComputer> second;
};

TEST(ComputerSwap, BetweenTwoPollsStopsTheNextOperationBeforeItReachesTheOtherComputer)
{
    const std::vector<std::pair<std::string, std::function<bool(SwapRun&)>>> operations{
        {"settings write",
         [](SwapRun& run) {
             return run.write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete);
         }},
        {"totals write",
         [](SwapRun& run) {
             return run.write(UnitHandler::WRITE_TOTAL_VALUES_TO_DEVICE, &UnitHandler::sendTotalValuesComplete);
         }},
        {"deletion",
         [](SwapRun& run) {
             return run.write(UnitHandler::DELETE_UNIT_LOG_DATA_FROM_DEVICE, &UnitHandler::logDeleteCompleteEvent);
         }},
        {"download", [](SwapRun& run) { return run.download(run.logs().loadedLogs); }},
    };
    for (const auto& [name, operate] : operations) {
        SCOPED_TRACE(name);
        SwapRun run;
        ASSERT_TRUE(run.plugAndLoad(run.station));
        run.editFirstRidersData();
        run.runFor(1s);
        const Memory untouched(*run.second);
        run.station->swapComputer(run.second);
        run.usb.frames.clear();

        EXPECT_FALSE(operate(run));
        EXPECT_THAT(run.usb.frameTexts(), Contains("254"));
        ASSERT_TRUE(run.awaitUnitLoaded(10s));
        run.expectSecondComputerLoaded();
        EXPECT_THAT(run.framesThatReachedAComputer(), IsEmpty());
        EXPECT_EQ(Memory(*run.second), untouched);
        EXPECT_EQ(run.controller.timeouts, 0);
        EXPECT_THAT(run.errors + run.warnings, IsEmpty());
        EXPECT_THAT(run.station->refusedFrames, IsEmpty());
    }
}

TEST(ComputerSwap, DuringADownloadTheRidesReadBeforeAreTakenAndNothingAfter)
{
    /// When the first computer goes back into the station: never, or before either of the next frames that would have
    /// let the second go unnoticed if the app confirmed the computer less often.
    enum class Back { Never, BeforeTheNextPackage, AtTheNextPoll };
    struct Case
    {
        const char* name;
        /// Which ride of the first computer is read across the swap, and from which of its packages on the second
        /// computer answers; -1 for its last.
        int swappedRide;
        int package;
        Back back;
    };
    const std::vector<Case> cases{
        {"between two rides", 2, 0, Back::Never},
        {"during a ride of many packages", 1, 1, Back::Never},
        {"for the first package of the download", 0, 0, Back::BeforeTheNextPackage},
        {"for a package in the middle of a ride", 0, 2, Back::AtTheNextPoll},
        {"for the last package of a ride", 1, -1, Back::BeforeTheNextPackage},
        {"for the first package of a later ride", 2, 0, Back::AtTheNextPoll},
    };
    for (const auto& [name, swappedRide, package, back] : cases) {
        SCOPED_TRACE(name);
        SwapRun run(2000);
        ASSERT_TRUE(run.plugAndLoad(run.station));
        const auto firstUnit = run.session.currentOnlineUnit();
        const ActivityList chosen = run.logs().loadedLogs;
        ASSERT_EQ(chosen.size(), 3);
        ASSERT_GT(run.second->rangeOf(2).last, run.first->rangeOf(2).last) << "each address holds a ride on both";
        const sim::LogRange ride = run.first->rangeOf(swappedRide);
        const auto packages = static_cast<int>((ride.last - ride.first) / PACKAGE_SIZE + 1);
        ASSERT_GE(packages, 3) << "a package before and after each swapped one";
        const Memory firstUntouched(*run.first);
        const Memory secondUntouched(*run.second);
        const int swappedPackage = package < 0 ? packages - 1 : package;
        run.station->swapBeforeReading(ride.first + static_cast<std::size_t>(swappedPackage) * PACKAGE_SIZE,
                                       run.second);
        if (back == Back::BeforeTheNextPackage)
            run.station->swapBefore({239, 1, 4}, run.first);
        else if (back == Back::AtTheNextPoll)
            run.station->swapBefore({244}, run.first);

        EXPECT_FALSE(run.download(chosen));
        EXPECT_EQ(run.session.currentOnlineUnit(), nullptr);
        const ILogList& lists = *firstUnit->as<ILogList>();
        EXPECT_EQ(lists.decodedLogs, chosen.first(swappedRide));
        EXPECT_THAT(lists.failedLogs, IsEmpty());
        for (const auto& log : chosen.sliced(swappedRide))
            EXPECT_THAT(log->entries, IsEmpty()) << "nothing of the second computer under the first one's header";

        // The download stops at the swapped package and reads no next one, so only a poll finds the first computer
        // back in time.
        ASSERT_TRUE(run.awaitUnitLoaded(10s));
        if (back == Back::AtTheNextPoll) {
            EXPECT_EQ(run.unit().serialNumber, "4100567890");
            EXPECT_EQ(run.logs().loadedLogs.size(), 3);
        } else {
            run.expectSecondComputerLoaded();
        }
        EXPECT_EQ(Memory(*run.first), firstUntouched);
        EXPECT_EQ(Memory(*run.second), secondUntouched);
        EXPECT_EQ(run.controller.timeouts, 0);
        EXPECT_THAT(run.errors + run.warnings, IsEmpty());
        EXPECT_THAT(run.station->refusedFrames, IsEmpty());
    }
}

TEST(ComputerSwap, AComputerSetInForAnyOnePackageOfAnyRideGivesThatRideNothing)
{
    const auto packagesOf = [](const sim::WirelessComputer& computer, int ride) {
        const sim::LogRange range = computer.rangeOf(ride);
        return static_cast<int>((range.last - range.first) / PACKAGE_SIZE + 1);
    };
    enum class Back { BeforeTheNextPackage, AtTheNextPoll };
    for (const Back back : {Back::BeforeTheNextPackage, Back::AtTheNextPoll}) {
        int packagesBefore = 0;
        for (int swappedRide = 0; swappedRide < 3; ++swappedRide) {
            const int packages = packagesOf(*SwapRun(2000).first, swappedRide);
            for (int package = 0; package < packages; ++package) {
                SCOPED_TRACE(testing::Message() << "ride " << swappedRide << ", package " << package << " of "
                                                << packages << (back == Back::AtTheNextPoll ? ", back at a poll" : ""));
                SwapRun run(2000);
                ASSERT_TRUE(run.plugAndLoad(run.station));
                const auto firstUnit = run.session.currentOnlineUnit();
                const ActivityList chosen = run.logs().loadedLogs;
                const ProgressRecorder progress(run.handler(), &UnitHandler::progessEvent);
                run.station->swapBeforeReading(run.first->rangeOf(swappedRide).first +
                                                   static_cast<std::size_t>(package) * PACKAGE_SIZE,
                                               run.second);
                run.station->swapBefore(back == Back::AtTheNextPoll ? Bytes{244} : Bytes{239, 1, 4}, run.first);

                EXPECT_FALSE(run.download(chosen));
                const ILogList& lists = *firstUnit->as<ILogList>();
                EXPECT_EQ(lists.decodedLogs, chosen.first(swappedRide));
                EXPECT_THAT(lists.failedLogs, IsEmpty());
                for (const auto& log : chosen.sliced(swappedRide))
                    EXPECT_THAT(log->entries, IsEmpty());
                // Only the packages that the rider's computer gave are counted, and no end of the download.
                EXPECT_EQ(progress.count(), packagesBefore + package);
                EXPECT_THAT(noticesOf(progress), Not(Contains("100 1/1")));
                ASSERT_TRUE(run.awaitUnitLoaded(10s));
                EXPECT_EQ(run.controller.timeouts, 0);
                EXPECT_THAT(run.errors + run.warnings, IsEmpty());
            }
            packagesBefore += packages;
        }
    }
}

TEST(ComputerSwap, NoPollGoesBetweenAPackageAndItsCheck)
{
    // On a slow link a poll waits for each package; had it gone first, a computer set in for the package could be
    // back out before the check.
    SwapRun run(2000);
    run.usb.replyDelay = 1000ms;
    ASSERT_TRUE(run.plugAndLoad(run.station));
    const auto firstUnit = run.session.currentOnlineUnit();
    const ActivityList chosen = run.logs().loadedLogs;
    run.station->swapBeforeReading(run.first->rangeOf(0).first + PACKAGE_SIZE, run.second);
    run.station->swapBefore({244}, run.first);
    run.usb.frames.clear();

    EXPECT_FALSE(run.download(chosen));
    EXPECT_THAT(firstUnit->as<ILogList>()->decodedLogs, IsEmpty());
    const QStringList frames = run.usb.frameTexts();
    const auto package = frames.indexOf(u"239 1 4 0 16 1 0 16 0 22"_s);
    ASSERT_GE(package, 0);
    EXPECT_EQ(frames.value(package + 1), u"254"_s);
}

TEST(ComputerSwap, ASpoiltOrLostIdentityAnswerDuringADownloadTakesNoRideThatItShouldHaveConfirmed)
{
    for (const sim::Fault fault : {sim::Fault::Corrupt, sim::Fault::Short, sim::Fault::Surplus, sim::Fault::NoReply,
                                   sim::Fault::Unplug, sim::Fault::UnplugInReply}) {
        for (const int keptPackages : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << " after " << keptPackages);
            SwapRun run(2000);
            ASSERT_TRUE(run.plugAndLoad(run.station));
            const auto firstUnit = run.session.currentOnlineUnit();
            const ActivityList chosen = run.logs().loadedLogs;
            int kept = 0;
            // The check after the next package is the one spoilt.
            QObject::connect(&run.handler(), &UnitHandler::progessEvent, [&](const CustomProgressEvent&) {
                if (++kept == keptPackages)
                    run.usb.failFramesStartingWith({254}, fault);
            });

            EXPECT_FALSE(run.download(chosen));
            const ILogList& lists = *firstUnit->as<ILogList>();
            EXPECT_THAT(lists.decodedLogs, IsEmpty());
            EXPECT_THAT(chosen.first()->entries, IsEmpty());
            EXPECT_EQ(kept, keptPackages);
            run.usb.clearFaults();
        }
    }
}

/// Each ride as the number of its samples and the distance that they add up to.
std::vector<std::pair<std::size_t, double>> fingerprintOf(const ActivityList& rides)
{
    std::vector<std::pair<std::size_t, double>> fingerprint;
    for (const auto& ride : rides) {
        double distance = 0;
        for (const ActivityEntry& entry : ride->entries)
            distance += entry.distance;
        fingerprint.emplace_back(ride->entries.size(), distance);
    }
    return fingerprint;
}

/// The rides of the first rider's computer as a download without faults gives them.
std::vector<std::pair<std::size_t, double>> ridesReadWhole()
{
    SwapRun run(2000);
    if (!run.plugAndLoad(run.station) || !run.download(run.logs().loadedLogs))
        return {};
    return fingerprintOf(run.logs().decodedLogs);
}

/// The answers to the identity check that the station marked as failing their checksum. Each must be followed by the
/// question whether a computer sits in the station.
int unreadableAnswersIn(const SwapRun& run)
{
    int count = 0;
    for (std::size_t i = 0; i < run.usb.frames.size(); ++i) {
        const sim::WireFrame& frame = run.usb.frames[i];
        if (frame.bytes == Bytes{254} && SwapRun::sameStart(frame.reply, {1, 161})) {
            ++count;
            EXPECT_EQ(i + 1 < run.usb.frames.size() ? run.usb.frames[i + 1].text() : QString(), u"244"_s);
        }
    }
    return count;
}

TEST(ComputerSwap, AnIdentityAnswerThatTheStationCantReadIsAskedAgainWhileTheComputerSitsInIt)
{
    enum class Operation { FirstLoad, Download, SettingsWrite, Deletion };
    struct Case
    {
        const char* name;
        Operation operation;
        /// The frame after which the check's answers can't be read; an empty one spoils the next check.
        Bytes after;
    };
    const Bytes secondPackageOfTheSecondRide =
        sim::DockingStation::logDataRead(SwapRun(2000).first->rangeOf(1).first + PACKAGE_SIZE);
    const std::vector<Case> cases{
        {"the settings of the first load", Operation::FirstLoad, {239, 0, 6}},
        {"the totals of the first load", Operation::FirstLoad, {239, 0, 7}},
        {"the count of the rides", Operation::FirstLoad, {239, 0, 15}},
        {"the ride headers", Operation::FirstLoad, {239, 1, 3}},
        {"a package", Operation::Download, secondPackageOfTheSecondRide},
        {"before a settings write", Operation::SettingsWrite, {}},
        {"before a deletion", Operation::Deletion, {}},
    };
    const auto rides = ridesReadWhole();
    ASSERT_EQ(rides.size(), 3U);

    // Three answers in a row that can't be read are asked again; after a fourth the computer is let go.
    for (const auto& [name, operation, after] : cases) {
        for (const int unreadable : {1, 3, 4}) {
            SCOPED_TRACE(testing::Message() << name << ", " << unreadable << " answers that can't be read");
            const bool confirmed = unreadable <= 3;
            SwapRun run(2000);
            const auto reads = [&run, &after] {
                return std::ranges::count_if(
                    run.usb.frames, [&after](const auto& frame) { return SwapRun::sameStart(frame.bytes, after); });
            };
            bool done = false;
            if (operation == Operation::FirstLoad) {
                run.station->spoilUnitInformationAfter(after, unreadable);
                done = run.plugAndLoad(run.station);
            } else {
                ASSERT_TRUE(run.plugAndLoad(run.station));
                run.usb.frames.clear();
                run.station->spoilUnitInformationAfter(after, unreadable);
                if (operation == Operation::Download) {
                    const ActivityList chosen = run.logs().loadedLogs;
                    const auto firstUnit = run.session.currentOnlineUnit();
                    done = run.download(chosen);
                    EXPECT_EQ(fingerprintOf(firstUnit->as<ILogList>()->decodedLogs),
                              confirmed ? rides : decltype(rides){rides.front()});
                } else if (operation == Operation::SettingsWrite) {
                    run.editFirstRidersData();
                    done = run.write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete);
                    EXPECT_EQ(run.first->settings[9] == 52, confirmed);
                } else {
                    done =
                        run.write(UnitHandler::DELETE_UNIT_LOG_DATA_FROM_DEVICE, &UnitHandler::logDeleteCompleteEvent);
                    EXPECT_EQ(run.first->logCount(), confirmed ? 0 : 3);
                }
            }
            // Each time the station is asked first whether a computer sits in it. What the check follows is read
            // again, for which computer gave it is unknown; a first load given up on starts anew.
            EXPECT_EQ(done, confirmed || operation == Operation::FirstLoad);
            EXPECT_EQ(unreadableAnswersIn(run), unreadable);
            if (!after.empty()) {
                EXPECT_EQ(reads(),
                          unreadable + (confirmed ? 1 : 0) + (!confirmed && operation == Operation::FirstLoad));
            }
            ASSERT_TRUE(run.awaitUnitLoaded(10s));
            EXPECT_EQ(run.unit().serialNumber, "4100567890");
            EXPECT_EQ(run.controller.timeouts, 0);
            EXPECT_THAT(run.errors + run.warnings, IsEmpty());
        }
    }
}

TEST(ComputerSwap, AComputerSetInForABlockWhoseCheckCantBeReadGivesTheRideNothing)
{
    // The other computer answers a package, and the rider's own is back for the check, whose answer can't be read: the
    // package comes from the computer in the station when it is read again.
    const auto rides = ridesReadWhole();
    ASSERT_EQ(rides.size(), 3U);
    SwapRun run(2000);
    ASSERT_TRUE(run.plugAndLoad(run.station));
    const auto firstUnit = run.session.currentOnlineUnit();
    const ActivityList chosen = run.logs().loadedLogs;
    const std::size_t address = run.first->rangeOf(1).first + PACKAGE_SIZE;
    run.station->swapBeforeReading(address, run.second);
    run.station->swapBefore({254}, run.first);
    run.station->spoilUnitInformationAfter(sim::DockingStation::logDataRead(address), 1);

    EXPECT_TRUE(run.download(chosen));
    EXPECT_EQ(fingerprintOf(firstUnit->as<ILogList>()->decodedLogs), rides);
    EXPECT_THAT(run.errors + run.warnings, IsEmpty());
}

TEST(ComputerSwap, ComputersWithoutASerialNumberAreToldApartByTheirVersionOrTypeByte)
{
    constexpr std::size_t SERIAL_NUMBER = 2;
    constexpr std::size_t VERSION = 8;
    constexpr std::size_t TYPE = 9;
    for (const std::size_t differing : {VERSION, TYPE}) {
        SCOPED_TRACE(differing);
        SwapRun run;
        for (sim::WirelessComputer* computer : {run.first.get(), run.second.get()})
            std::fill_n(computer->unitInformation.begin() + SERIAL_NUMBER, 6, 0);
        ++run.second->unitInformation[differing];
        ASSERT_TRUE(run.plugAndLoad(run.station));
        ASSERT_TRUE(run.write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete))
            << "the computer in the station is the one that was loaded";

        run.station->swapComputer(run.second);
        run.usb.frames.clear();
        EXPECT_FALSE(run.write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete));
        EXPECT_THAT(run.framesThatReachedAComputer(), IsEmpty());
        ASSERT_TRUE(run.awaitUnitLoaded(10s));
        EXPECT_EQ(run.unit().serialNumber, "XXX123456");
        EXPECT_EQ(run.unit().softwareRevision, differing == VERSION ? "ver 4 type:1" : "ver 3 type:2");
        EXPECT_EQ(run.logs().loadedLogs.last()->startDate.date(), SECOND_RIDERS_LAST_RIDE);
        EXPECT_THAT(run.errors + run.warnings, IsEmpty());
    }
}

TEST(ComputerSwap, AComputerWithoutASerialNumberSetInForOnePackageIsToldApartByItsTypeByte)
{
    SwapRun run(2000);
    for (sim::WirelessComputer* computer : {run.first.get(), run.second.get()})
        std::fill_n(computer->unitInformation.begin() + 2, 6, 0);
    ++run.second->unitInformation[9];
    ASSERT_TRUE(run.plugAndLoad(run.station));
    const auto firstUnit = run.session.currentOnlineUnit();
    const ActivityList chosen = run.logs().loadedLogs;
    run.station->swapBeforeReading(run.first->rangeOf(1).first + PACKAGE_SIZE, run.second);
    run.station->swapBefore({244}, run.first);

    EXPECT_FALSE(run.download(chosen));
    EXPECT_EQ(firstUnit->as<ILogList>()->decodedLogs, chosen.first(1));
    ASSERT_TRUE(run.awaitUnitLoaded(10s));
    EXPECT_EQ(run.unit().softwareRevision, "ver 3 type:1");
}

TEST(ComputerSwap, DuringTheFirstLoadLoadsTheComputerThatIsInTheStationAtItsEnd)
{
    // The scan is stopped while a unit loads, so no poll could notice.
    const std::vector<Bytes> swappedBefore{{239, 0, 6}, {239, 0, 7}, {239, 0, 15}, {239, 1, 3}};
    for (const Bytes& prefix : swappedBefore) {
        SCOPED_TRACE(int{prefix[2]});
        SwapRun run;
        run.station->swapBefore(prefix, run.second);
        const Recorder loads(run.session, &Session::currentOnlineUnitInitialised);
        run.usb.plug(run.station);

        ASSERT_TRUE(run.awaitUnitLoaded(1min));
        EXPECT_EQ(loads.count(), 1);
        run.expectSecondComputerLoaded();
        EXPECT_THAT(run.errors + run.warnings, IsEmpty());
    }
}

TEST(ComputerSwap, AComputerSetInForPartOfTheFirstLoadGivesTheOneLoadedNothing)
{
    // The other computer answers the settings or the totals read, and the rider's own is back for the rest.
    const std::vector<std::pair<Bytes, Bytes>> swaps{
        {{239, 0, 6}, {239, 0, 7}}, {{239, 0, 6}, {239, 0, 15}}, {{239, 0, 7}, {239, 0, 15}}};
    for (const auto& [in, back] : swaps) {
        SCOPED_TRACE(testing::Message() << "in before " << int{in[2]} << ", back before " << int{back[2]});
        SwapRun run;
        run.station->swapBefore(in, run.second);
        run.station->swapBefore(back, run.first);
        run.usb.plug(run.station);
        ASSERT_TRUE(run.awaitUnitLoaded(1min));
        EXPECT_EQ(run.unit().serialNumber, "4100567890");
        EXPECT_NE(run.unit().currentSettings->as<SettingsR41WLX>()->age, SECOND_RIDERS_AGE);
        EXPECT_GT(std::abs(run.unit().currentTotals->as<TotalsR41WLX>()->totalDistance1 - SECOND_RIDERS_METRES), 1);

        // What the app shows as the rider's own goes back to the rider's computer.
        std::ignore = run.write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete);
        std::ignore = run.write(UnitHandler::WRITE_TOTAL_VALUES_TO_DEVICE, &UnitHandler::sendTotalValuesComplete);
        EXPECT_NE(run.first->settings[9], SECOND_RIDERS_AGE);
        EXPECT_NE(sim::littleEndian(ByteSpan(run.first->totals).first(4)), SECOND_RIDERS_METRES);
    }
}

TEST(ComputerSwap, AComputerWithoutRidesSetInDuringTheFirstLoadIsNotTakenForTheOneBefore)
{
    SwapRun run;
    run.station->swapBefore({239, 0, 15}, sim::makeWirelessComputer({}, 4'100'000'002));
    run.usb.plug(run.station);

    ASSERT_TRUE(run.awaitUnitLoaded(1min));
    EXPECT_EQ(run.unit().serialNumber, "4100000002");
    EXPECT_THAT(run.logs().loadedLogs, IsEmpty());
    EXPECT_THAT(run.errors + run.warnings, IsEmpty());
}

TEST(ComputerSwap, ALiftedOutComputerIsNotWaitedForAndTheNextOneIsFound)
{
    SwapRun run;
    ASSERT_TRUE(run.plugAndLoad(run.station));
    run.station->swapComputer(nullptr);
    run.usb.frames.clear();

    // The station answers the check as it does for a computer whose answer can't be read, and then tells that there is
    // none.
    EXPECT_FALSE(run.write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete));
    EXPECT_THAT(run.usb.frameTexts(), ElementsAre("254", "244"));
    EXPECT_EQ(run.session.currentOnlineUnit(), nullptr);

    run.station->swapComputer(run.second);
    ASSERT_TRUE(run.awaitUnitLoaded(10s));
    run.expectSecondComputerLoaded();
    EXPECT_EQ(run.controller.timeouts, 0);
    EXPECT_THAT(run.errors + run.warnings, IsEmpty());
}

TEST(ComputerSwap, LeavesEachRiderWithWhatWasMeantForThem)
{
    SwapRun run;
    const Memory firstBefore(*run.first);
    run.station->swapBefore({239, 0, 7}, run.second);
    run.usb.plug(run.station);
    ASSERT_TRUE(run.awaitUnitLoaded(1min));

    // The second rider's changes wait while the first computer is back in the station for a moment.
    run.unit().currentSettings->as<SettingsR41WLX>()->age = SECOND_RIDERS_AGE + 1;
    run.station->swapComputer(run.first);
    EXPECT_FALSE(run.write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete));
    ASSERT_TRUE(run.awaitUnitLoaded(10s));
    EXPECT_EQ(run.unit().serialNumber, "4100567890");
    EXPECT_EQ(run.logs().loadedLogs.last()->startDate.date(), QDate(2024, 5, 18));

    // Then the second computer goes back in, gets its rider's settings and gives up its rides.
    run.station->swapComputer(run.second);
    EXPECT_FALSE(run.download(run.logs().loadedLogs));
    ASSERT_TRUE(run.awaitUnitLoaded(10s));
    run.unit().currentSettings->as<SettingsR41WLX>()->age = SECOND_RIDERS_AGE + 1;
    ASSERT_TRUE(run.write(UnitHandler::WRITE_UNIT_SETTINGS_TO_DEVICE, &UnitHandler::settingsSendComplete));
    ASSERT_TRUE(run.write(UnitHandler::WRITE_TOTAL_VALUES_TO_DEVICE, &UnitHandler::sendTotalValuesComplete));
    ASSERT_TRUE(run.download(run.logs().loadedLogs));

    EXPECT_EQ(run.second->settings[9], SECOND_RIDERS_AGE + 1);
    EXPECT_EQ(sim::littleEndian(ByteSpan(run.second->totals).first(4)), SECOND_RIDERS_METRES);
    EXPECT_EQ(run.second->logCount(), 3);
    ASSERT_EQ(run.logs().decodedLogs.size(), 3);
    EXPECT_EQ(run.logs().decodedLogs[2]->startDate.date(), SECOND_RIDERS_LAST_RIDE);
    EXPECT_EQ(Memory(*run.first), firstBefore);
    EXPECT_THAT(run.errors + run.warnings, IsEmpty());
}

}  // namespace
}  // namespace kelvo
