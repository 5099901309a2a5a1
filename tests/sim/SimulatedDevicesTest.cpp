#include "sim/devices/DeviceFile.h"
#include "sim/devices/Packing.h"
#include "sim/devices/SampleDevices.h"
#include "support/Files.h"
#include "support/RunFixture.h"

#include <stdexcept>

// The app's tests conclude from an empty `refusedFrames` that their frames were right, so the devices must be strict.
namespace kelvo::sim {
namespace {

/// The device takes all frames but the last.
struct Refusal
{
    const char* what;
    std::vector<Bytes> frames;
};

void expectRefusal(SimulatedDevice& device, const Refusal& refusal)
{
    SCOPED_TRACE(refusal.what);
    for (const Bytes& frame : refusal.frames) {
        EXPECT_THAT(device.refusedFrames, testing::IsEmpty());
        device.receive(frame);
    }
    EXPECT_EQ(device.refusedFrames.size(), 1U);
}

const Bytes STARTED{87, 8, 0, 0, 0, 0, 1, 96};
const Bytes ANNOUNCE{82, 12, 0, 0, 0, 0, 4, 0, 0, 0, 0, 98};
const Bytes BEGIN{83, 8, 0, 0, 0, 1, 2, 94};
const Bytes END{171, 8, 0, 0, 0, 1, 2, 182};
const Bytes SUCCEEDED{87, 8, 0, 0, 0, 2, 1, 98};

std::vector<Bytes> imageWrite(std::size_t damagedAddress)
{
    DeviceMemory image = GpsComputer().memory;
    image.write(16, Bytes{48, 2, 2, 53});
    image.damage(damagedAddress);
    std::vector<Bytes> frames{STARTED, ANNOUNCE, BEGIN};
    for (std::size_t address = 0; address < GpsComputer::IMAGE_SIZE; address += 64)
        frames.push_back(image.read(address, 64));
    frames.push_back(END);
    frames.push_back(SUCCEEDED);
    return frames;
}

TEST(SimulatedDevices, TheGpsComputerRefusesWhatIsMalformedOrOutOfTurn)
{
    const std::vector<Refusal> refusals{
        {"bad checksum", {{86, 12, 0, 0, 0, 0, 0, 0, 15, 0, 0, 114}}},
        {"bad length", {{86, 11, 0, 0, 0, 0, 0, 0, 15, 0, 0, 112}}},
        {"clock with the seed of other frames", {STARTED, {89, 12, 0, 0, 0, 16, 3, 7, 12, 34, 56, 229}}},
        {"write without a start", {ANNOUNCE}},
        {"data phase ended early", {STARTED, ANNOUNCE, BEGIN, Bytes(64), END}},
        {"changed serial number", imageWrite(5)},
        {"bad update flags", imageWrite(19)},
        {"bad settings", imageWrite(GpsComputer::SETTINGS_ADDRESS)},
        {"bad totals", imageWrite(GpsComputer::TOTALS_ADDRESS)},
        {"erasure before the download mode", {{88, 8, 0, 0, 0, 0, 1, 97}, {129, 6, 0, 1, 2, 13}}},
    };
    for (const Refusal& refusal : refusals) {
        GpsComputer gps;
        expectRefusal(gps, refusal);
        EXPECT_EQ(gps.memory.read(0, 1024), GpsComputer().memory.read(0, 1024)) << refusal.what;
    }
}

TEST(SimulatedDevices, TheStationRefusesWhatIsMalformedOrOutOfTurn)
{
    const Bytes line(43, ':');
    const Bytes noTrailer =
        BitWriter().putBytes({238, 0, 6, 0, 0, 0, 39}).skipTo(43).put(1).skipTo(48).checksum(1).bytes();
    std::vector<Bytes> wrongVerification{{246}, {'s'}, {'e'}};
    wrongVerification.insert(wrongVerification.end(), 1792, line);
    wrongVerification.push_back({'v'});
    wrongVerification.push_back(BitWriter().put(':').skipTo(43).bytes());

    const std::vector<Refusal> refusals{
        {"bad checksum", {{239, 0, 6, 0, 0, 0, 0, 0, 0, 245}}},
        {"package over 4096 bytes", {{239, 1, 4, 0, 16, 0, 1, 16, 0, 22}}},
        {"settings without their trailer", {noTrailer}},
        {"bootloader step in normal mode", {{'s'}}},
        {"line before the erasure", {{246}, {'s'}, line}},
        {"verification of half a program", {{246}, {'s'}, {'e'}, line, {'v'}}},
        {"line that differs in verification", wrongVerification},
    };
    for (const Refusal& refusal : refusals)
        expectRefusal(*makeDockedComputer({}), refusal);
}

using DeviceFileTest = RunFixture;

TEST_F(DeviceFileTest, ABrokenFileIsRefusedWithTheReason)
{
    const std::vector<std::pair<QByteArray, const char*>> files{
        {R"({"family":"other"})", "family must be"},
        {R"({"family":"gps","logCount":256})", "logCount must be"},
        {R"({"family":"gps","logCount":0,"memory":[{"address":0,"hex":"a0x"}]})", "hexadecimal"},
        {R"({"family":"wireless","unitInformation":"00"})", "unitInformation must hold 11 bytes"},
    };
    const QString path = homePath(u"device.json"_s);
    for (const auto& [content, reason] : files) {
        writeFile(path, content);
        EXPECT_THAT([&] { loadDeviceFile(path); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace kelvo::sim
