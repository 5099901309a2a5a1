/*
 * Feeds fuzzed bytes to the device code along two paths. One hands mended blocks straight to a
 * decoder; the other lets a simulated device answer a real session with spoiled replies. Refusing
 * the data is a valid result on both paths, but a log that was decoded must export to sound FIT
 * and TCX files. The first input byte picks path and device, and the rest is consumed in order, so
 * the order of reads is part of the input format.
 */
#include "communication/ChecksumUtil.h"
#include "communication/R41WLX/R41WLXDecoder.h"
#include "communication/R9GPS/R9GPSDecoder.h"
#include "communication/codec/DeviceCoding.h"
#include "file/FileHandler.h"
#include "fit/CRC.h"
#include "fuzz/targets/FuzzTargets.h"
#include "model/device/UnitR41WLX.h"
#include "model/device/UnitR9GPS.h"
#include "model/device/activity/Activity.h"
#include "model/device/settings/SettingsR41WLX.h"
#include "model/device/totalvalues/TotalsR41WLX.h"
#include "sim/devices/SampleDevices.h"
#include "support/Files.h"
#include "support/devices/DeviceFixture.h"

#include <pugixml.hpp>

#include <array>
#include <numeric>

namespace kelvo {
namespace {

/// A ride that was decoded must be saved: it may be the rider's only copy.
void expectSoundExports(const TestRun& run, const Activity& log)
{
    const QString fitPath = run.homePath(u"ride.fit"_s);
    ASSERT_EQ(FileHandler::saveFIT(fitPath, log).error, std::nullopt);
    const Bytes fitFile = toBytes(readFile(fitPath));
    // A FIT file ends with its own CRC, so running the CRC over the whole file, those two bytes
    // included, must leave 0.
    EXPECT_EQ(std::accumulate(fitFile.begin(), fitFile.end(), std::uint16_t{0}, fit::CRC::get16), 0);

    const QString tcxPath = run.homePath(u"ride.tcx"_s);
    ASSERT_EQ(FileHandler::saveTCX(tcxPath, log).error, std::nullopt);
    const QByteArray tcx = readFile(tcxPath);
    EXPECT_TRUE(pugi::xml_document().load_string(tcx.constData()));
    // XML with such a value still parses, so numbers that are not finite have to be looked for as
    // text.
    for (const char* noNumber : {">nan<", ">-nan<", ">inf<", ">-inf<", ">NaN<", "Infinity<"})
        EXPECT_FALSE(tcx.contains(noNumber)) << noNumber;
}

/// Checksums are put right, or hardly any input would get past them.
void mendChecksum(std::span<std::uint8_t> block)
{
    // The checksum is the last byte and covers those before it, so the block must not be empty.
    block.back() = ChecksumUtil::calculateCrcValue(block.first(block.size() - 1), coding::BLOCK_CHECKSUM_SEED);
}

Bytes takeBlock(FuzzInput& input, std::size_t size)
{
    Bytes block = input.take(size);
    mendChecksum(block);
    return block;
}

Bytes takeSealedBlock(FuzzInput& input, std::size_t size)
{
    constexpr std::array<std::uint8_t, 4> TRAILER{0xFF, 0xC9, 0x9A, 0x3B};
    Bytes block = input.take(size);
    // The checksum sits just before the four trailer bytes and leaves them out. This needs a block
    // of exactly the requested size, which must be larger than the trailer.
    mendChecksum(std::span(block).first(size - TRAILER.size()));
    std::ranges::copy_backward(TRAILER, block.end());
    return block;
}

Bytes takeGpsRecords(FuzzInput& input)
{
    Bytes records = input.takeRest();
    // The span points into the records, so they are mended in place. The lowest bit of a record's
    // first byte tells its kind and thereby its length. A remainder too short for its record stays
    // as it is, so the decoder meets cut-off logs too.
    for (std::span rest(records); !rest.empty();) {
        const bool isPause = (rest.front() & 1) == R9GPSDecoder::LOG_BYTE_INDICATOR_PAUSE;
        const std::size_t size = isPause ? R9GPSDecoder::LOG_ENTRY_SIZE_PAUSE : R9GPSDecoder::LOG_ENTRY_SIZE_LOG;
        if (rest.size() < size)
            break;
        mendChecksum(rest.first(size));
        rest = rest.subspan(size);
    }
    return records;
}

/// The input is the settings, the totals, one log header and that log's records.
void decodeGpsBlocks(FuzzInput& input)
{
    const TestRun run;
    auto& codec = R9GPSDecoder::getInstance();
    const auto unit = std::make_shared<UnitR9GPS>();
    unit->serialNumber = u"2104001234"_s;

    unit->currentSettings = codec.decodeSettings(takeBlock(input, R9GPSDecoder::SETTINGS_SIZE), unit);
    ASSERT_TRUE(unit->currentSettings);
    // Settings that were decoded must encode without an error and be readable again.
    EXPECT_TRUE(codec.decodeSettings(R9GPSDecoder::encodeSettings(*unit).value(), unit));

    const auto totals = codec.decodeTotals(takeBlock(input, R9GPSDecoder::TOTALS_SIZE), unit);
    ASSERT_TRUE(totals);
    const Bytes written = R9GPSDecoder::encodeTotals(*totals);
    // The comparison starts from bytes the encoder wrote, not from the input, whose unused or
    // out-of-range bits need not survive decoding.
    EXPECT_EQ(R9GPSDecoder::encodeTotals(*codec.decodeTotals(written, unit)), written);

    const auto log = codec.decodeLogHeader(takeBlock(input, R9GPSDecoder::LOG_HEADER_SIZE), unit);
    // A refused header or log ends the run without a failure; the exports are checked only for
    // what was accepted.
    if (log && codec.decodeLog(*log, takeGpsRecords(input)))
        expectSoundExports(run, *log);
}

// Takes settings, totals, header and records in the same order as for the GPS unit. Settings and
// totals carry the trailer, the header has just a checksum, and the records are passed on
// unmended.
void decodeWirelessBlocks(FuzzInput& input)
{
    const TestRun run;
    auto& codec = R41WLXDecoder::getInstance();
    const auto unit = std::make_shared<UnitR41WLX>();
    unit->serialNumber = u"4100567890"_s;
    // This decoder keeps the unit itself, and the settings calls below take none, so it has to be
    // set first.
    codec.setUnit(unit);

    unit->currentSettings = codec.decodeSettings(takeSealedBlock(input, R41WLXDecoder::SETTINGS_SIZE));
    ASSERT_TRUE(unit->currentSettings);
    EXPECT_TRUE(codec.decodeSettings(codec.encodeSettings().value()));

    const auto totals = codec.decodeTotals(takeSealedBlock(input, R41WLXDecoder::TOTALS_SIZE), unit);
    ASSERT_TRUE(totals);
    const Bytes written = R41WLXDecoder::encodeTotals(*totals);
    EXPECT_EQ(R41WLXDecoder::encodeTotals(*codec.decodeTotals(written, unit)), written);

    const auto log = codec.decodeLogHeader(takeBlock(input, R41WLXDecoder::LOG_HEADER_SIZE));
    if (log && codec.decodeLog(*log, input.takeRest()))
        expectSoundExports(run, *log);
}

/// A simulated device whose replies are spoiled as the input says, with six bytes for each.
class LyingDevice : public sim::SimulatedDevice
{
public:
    // The input is copied, so the device reads on from its own position, whatever the caller does
    // with the original.
    LyingDevice(std::shared_ptr<sim::SimulatedDevice> honest, FuzzInput lies) : _honest(std::move(honest)), _lies(lies)
    {
    }

    int productId() const override { return _honest->productId(); }
    void connectionClosed() override { _honest->connectionClosed(); }
    void powerOff() override { _honest->powerOff(); }

    Answer receive(ByteSpan frame) override
    {
        Answer answer = _honest->receive(frame);
        // An empty reply uses up no input and must be skipped, as the positions are taken modulo
        // the reply's size.
        if (!answer.reply.empty())
            spoil(answer.reply, _lies.take(6));
        return answer;
    }

private:
    // Count is no lie but the divisor that maps a byte to one of the four before it.
    enum Lie { None, Change, ChangeKeepingSum, Resize, Count };

    static void spoil(Bytes& reply, const Bytes& lie)
    {
        // Two bytes make a position, the low one first: 3 and 1 give 3 + 256 = 259.
        const std::size_t first = lie[1] + 256U * lie[2];
        const std::size_t second = lie[3] + 256U * lie[4];
        switch (lie[0] % Count) {
        case ChangeKeepingSum:
            // What is taken from one byte is added to another by the next case, so a plain sum
            // over the reply stays the same and the change gets past a check that only adds up
            // bytes.
            reply[second % reply.size()] -= lie[5];
            [[fallthrough]];
        case Change:
            reply[first % reply.size()] += lie[5];
            break;
        case Resize:
            // The new length runs from 0 to twice the old one. For 8 bytes the divisor is 17, so a
            // value of 20 cuts the reply to 3 bytes; when it grows, the last lie byte fills the
            // gap.
            reply.resize(first % (2 * reply.size() + 1), lie[5]);
            break;
        default:
            break;
        }
    }

    std::shared_ptr<sim::SimulatedDevice> _honest;
    FuzzInput _lies;
};

void downloadFrom(std::shared_ptr<sim::SimulatedDevice> device, const FuzzInput& lies)
{
    DeviceRun run;
    run.usb.plug(std::make_shared<LyingDevice>(std::move(device), lies));
    // Spoiled replies may keep the unit from loading, which is an accepted outcome and no failure.
    if (!run.awaitUnitLoaded(30s))
        return;
    const auto unit = run.session.currentOnlineUnit();
    if (!unit || run.logs().loadedLogs.isEmpty() || !run.download(run.logs().loadedLogs))
        return;
    // The list is held in a variable of its own so that it stays alive during the loop.
    for (const ActivityList decoded = unit->as<ILogList>()->decodedLogs; const auto& log : decoded)
        expectSoundExports(run, *log);
}

}  // namespace

void fuzzDevice(FuzzInput input)
{
    // A byte of 6 gives 6 % 4 = 2, the GPS computer. Reordering the cases would change what stored
    // inputs test.
    switch (input.takeByte() % 4) {
    case 0:
        return decodeGpsBlocks(input);
    case 1:
        return decodeWirelessBlocks(input);
    case 2:
        return downloadFrom(sim::makeGpsComputer(sim::sampleRides(2, 8)), input);
    default:
        return downloadFrom(sim::makeDockedComputer(sim::sampleRides(2, 8)), input);
    }
}

}  // namespace kelvo
