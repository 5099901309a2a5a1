/*
 * Feeds hand-made frames to a simulated GPS computer and a simulated station and checks that
 * faulty, early or misplaced ones land in `refusedFrames`. The refusal tests go straight to
 * `receive` through `expectRefusal`, with virtual time moved on before each frame. `imageWrite`
 * builds the frames of a whole memory write, sound or with one damaged byte, for the refusal and
 * pacing tests. `ImageReader` goes through the app's command service instead, and the last test
 * covers broken device files.
 */
#include "communication/DeviceHandler.h"
#include "sim/devices/DeviceFile.h"
#include "sim/devices/Packing.h"
#include "sim/devices/SampleDevices.h"
#include "support/Files.h"
#include "support/RunFixture.h"
#include "support/devices/DeviceFixture.h"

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

class SimulatedDevices : public RunFixture
{
protected:
    /// The frames come at the unhurried pace that every device takes.
    void expectRefusal(SimulatedDevice& device, const Refusal& refusal)
    {
        SCOPED_TRACE(refusal.what);
        for (const Bytes& frame : refusal.frames) {
            // Checked before each frame, so that a refusal in mid-sequence fails here: if the
            // second of three frames is refused, the third round finds the list filled. The final
            // count of one can then only come from the last frame.
            EXPECT_THAT(device.refusedFrames, testing::IsEmpty());
            clock.advance(GpsComputer::READ_REST);
            device.receive(frame);
        }
        EXPECT_EQ(device.refusedFrames.size(), 1U);
    }
};

// In these five frames the second byte is the length and the last is the sum of the others, here
// 87 + 8 + 1 = 96.
const Bytes STARTED{87, 8, 0, 0, 0, 0, 1, 96};
const Bytes ANNOUNCE{82, 12, 0, 0, 0, 0, 4, 0, 0, 0, 0, 98};
const Bytes BEGIN{83, 8, 0, 0, 0, 1, 2, 94};
const Bytes END{171, 8, 0, 0, 0, 1, 2, 182};
const Bytes SUCCEEDED{87, 8, 0, 0, 0, 2, 1, 98};

std::vector<Bytes> imageWrite(std::optional<std::size_t> damagedAddress = std::nullopt)
{
    DeviceMemory image = GpsComputer().memory;
    image.write(16, Bytes{48, 2, 2, 53});
    // Damage has to follow the write above, which covers addresses 16 to 19 and would undo damage
    // done at 19.
    if (damagedAddress)
        image.damage(*damagedAddress);
    std::vector<Bytes> frames{STARTED, ANNOUNCE, BEGIN};
    for (std::size_t address = 0; address < GpsComputer::IMAGE_SIZE; address += 64)
        frames.push_back(image.read(address, 64));
    frames.push_back(END);
    frames.push_back(SUCCEEDED);
    return frames;
}

TEST_F(SimulatedDevices, TheGpsComputerRefusesWhatIsMalformedOrOutOfTurn)
{
    // Apart from its one fault a frame should be right, or it would be refused for another reason.
    // The frame with the bad length holds 12 bytes but says 11, and its sum fits that: 86 + 11 +
    // 15 = 112. A damaged image is refused only at the closing frame, after its blocks were taken.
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
        // A fresh device serves as the reference: a refused write must leave these 1024 bytes as
        // they were, even if its blocks had all arrived.
        EXPECT_EQ(gps.memory.read(0, 1024), GpsComputer().memory.read(0, 1024)) << refusal.what;
    }
}

TEST_F(SimulatedDevices, TheGpsComputerLosesADataBlockThatComesBeforeItsRest)
{
    for (const auto rest : {GpsComputer::BLOCK_REST - 1ms, GpsComputer::BLOCK_REST}) {
        SCOPED_TRACE(rest.count());
        GpsComputer gps;
        const std::vector<Bytes> frames = imageWrite();
        Bytes lastReply;
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            // Frames 0 to 2 open the write and frame 3 is the first block, so the rest under test
            // comes before frame 4 and the later blocks.
            const bool followsABlock = frame > 3 && frames[frame].size() == 64;
            clock.advance(followsABlock ? rest : GpsComputer::READ_REST);
            lastReply = gps.receive(frames[frame]).reply;
        }
        const bool isPaced = rest == GpsComputer::BLOCK_REST;
        EXPECT_EQ(gps.writtenImages.size(), isPaced ? 1U : 0U);
        EXPECT_EQ(gps.refusedFrames.empty(), isPaced);
    }
}

TEST_F(SimulatedDevices, TheStationRefusesWhatIsMalformedOrOutOfTurn)
{
    const Bytes line(43, ':');
    const Bytes noTrailer =
        BitWriter().putBytes({238, 0, 6, 0, 0, 0, 39}).skipTo(43).put(1).skipTo(48).checksum(1).bytes();
    // The `v` is taken after 1792 lines but refused after a single one in the case below, so this
    // sequence has to be complete to reach the line that differs.
    std::vector<Bytes> wrongVerification{{246}, {'s'}, {'e'}};
    wrongVerification.insert(wrongVerification.end(), 1792, line);
    wrongVerification.push_back({'v'});
    wrongVerification.push_back(BitWriter().put(':').skipTo(43).bytes());

    // Here the sum starts at 1. The package frame gives 1 + 239 + 1 + 4 + 16 + 1 + 16 = 278, less
    // 256 is 22, so its checksum is right and its size is the fault. The first frame would need
    // 246 and carries 245.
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

/// A handler of the test's own that reads the GPS computer's memory image through the app's command service, the
/// given rest after the reply to the read of the unit information.
class ImageReader : public DeviceHandler
{
public:
    explicit ImageReader(const QString& port) { setPort(port); }

    void readAfter(std::chrono::milliseconds rest)
    {
        request(u"86 12 0 0 0 0 0 0 15 0 0 113"_s, 22, [this, rest](ByteSpan) {
            _rest = scheduler().after(rest, [this] {
                // The checksum keeps only the low byte of the sum: 86 + 12 + 255 + 3 = 356, less
                // 256 is 100.
                request(u"86 12 0 0 0 0 0 0 255 3 0 100"_s, 1030, [this](ByteSpan reply) { image = reply.size(); });
            });
        });
    }

    // The size of the second reply, or empty as long as none has come.
    std::optional<std::size_t> image;

private:
    Timer _rest;
};

using HastyHandler = DeviceFixture;

TEST_F(HastyHandler, AReadBeforeItsRestGetsNoReply)
{
    const auto gps = makeGpsComputer({});
    ASSERT_TRUE(plugAndLoad(gps));
    for (const auto rest : {0ms, GpsComputer::READ_REST - 1ms, GpsComputer::READ_REST}) {
        SCOPED_TRACE(rest.count());
        // One device serves all three rounds, so the refusal of an earlier round would spoil this
        // round's count.
        gps->refusedFrames.clear();
        ImageReader reader(handler().port());
        reader.readAfter(rest);
        runFor(10s);

        const bool isPaced = rest == GpsComputer::READ_REST;
        EXPECT_EQ(reader.image, isPaced ? std::optional<std::size_t>(1030) : std::nullopt);
        EXPECT_EQ(gps->refusedFrames.size(), isPaced ? 0U : 1U);
        reader.destructor();
        session.resetLastReceveidData();
    }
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
