// Every device operation of both families, with every fault at every frame.

#include "sweep/Operations.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kelvo {
namespace {

using sim::Fault;

struct Row
{
    const char* name;
    Family family;
    operations::Factory make;
};

const Row ROWS[] = {
    {"GpsLoad", Family::Gps, operations::load},
    {"GpsDownload", Family::Gps, operations::download},
    {"GpsShare", Family::Gps, operations::shareOnStrava},
    {"GpsSettings", Family::Gps, operations::uploadSettings},
    {"GpsDelete", Family::Gps, operations::deleteRides},
    {"GpsAgps", Family::Gps, operations::transferAgps},
    {"GpsFirmware", Family::Gps, operations::updateFirmware},
    {"WirelessLoad", Family::Wireless, operations::load},
    {"WirelessDownload", Family::Wireless, operations::download},
    {"WirelessShare", Family::Wireless, operations::shareOnStrava},
    {"WirelessSettings", Family::Wireless, operations::uploadSettings},
    {"WirelessDelete", Family::Wireless, operations::deleteRides},
    {"WirelessFirmware", Family::Wireless, operations::updateFirmware},
};

struct NamedFault
{
    const char* name;
    Fault fault;
};

struct FaultGroup
{
    const char* name;
    std::vector<NamedFault> faults;
};

const FaultGroup GROUPS[] = {
    {"Unplugged", {{"before the frame", Fault::Unplug}, {"in the reply", Fault::UnplugInReply}}},
    {"Silent", {{"no reply", Fault::NoReply}, {"short reply", Fault::Short}, {"refused send", Fault::RefusedSend}}},
    {"Garbled", {{"corrupt reply", Fault::Corrupt}, {"surplus reply", Fault::Surplus}}},
};

/// The frames, by their beginning, in whose reply a changed byte is not noticed as a fault of the cable.
const std::pair<Bytes, Leeway> BLIND_SPOTS[] = {
    {{244}, Leeway::Removal},             // every answer but 1 says that the station is empty
    {{254}, Leeway::Removal},             // another identity counts as another computer set in
    {{239, 1, 3}, Leeway::Omission},      // a header's checksum fails as that of a damaged log does
    {{239, 1, 4}, Leeway::OtherContent},  // the wireless computer's records have no checksum
};

/// All frames, but of a long run of equally sized ones only the first, the middle and the last.
std::vector<std::size_t> sampled(const std::vector<sim::WireFrame>& frames)
{
    constexpr std::size_t LONG_RUN = 10;
    std::vector<std::size_t> indices;
    for (std::size_t first = 0, end = 0; first < frames.size(); first = end) {
        while (end < frames.size() && frames[end].bytes.size() == frames[first].bytes.size())
            ++end;
        for (std::size_t index = first; index < end; ++index) {
            if (end - first < LONG_RUN || index == first || index == (first + end) / 2 || index == end - 1)
                indices.push_back(index);
        }
    }
    return indices;
}

Leeway leewayOf(const sim::WireFrame& frame, Fault fault, operations::Factory operation)
{
    // The identity that a unit is first known by is taken as it comes: only the station checks it.
    if (operation == operations::load && fault == Fault::Corrupt && frame.bytes == Bytes{254})
        return Leeway::OtherContent;
    for (const auto& [prefix, leeway] : BLIND_SPOTS) {
        if (fault == Fault::Corrupt && std::ranges::mismatch(prefix, frame.bytes).in1 == prefix.end())
            return leeway;
    }
    return Leeway::None;
}

class DeviceSweep : public Sweep, public testing::WithParamInterface<std::tuple<Row, FaultGroup>>
{
protected:
    void runWith(std::size_t index, Fault fault, operations::Factory operation)
    {
        const sim::WireFrame& frame = cleanFrames[index];
        const auto expectHit = [&] {
            ASSERT_GT(usb().frames.size(), index) << "the fault never came";
            EXPECT_EQ(usb().frames[index].bytes.front(), frame.bytes.front()) << "the fault hit another frame";
        };
        runRound({.begin = [&] { usb().failFrame(static_cast<int>(index) + 1, fault); },
                  .end = expectHit,
                  .leeway = leewayOf(frame, fault, operation)});
    }
};

TEST_P(DeviceSweep, LosesNothing)
{
    const Row& row = std::get<Row>(GetParam());
    begin(row.family, row.make(*this));
    ASSERT_FALSE(cleanFrames.empty());

    for (const std::size_t index : sampled(cleanFrames)) {
        const sim::WireFrame& frame = cleanFrames[index];
        SCOPED_TRACE(testing::Message() << "frame " << index << ": " << frame.text().left(40).toStdString());
        for (const NamedFault& named : std::get<FaultGroup>(GetParam()).faults) {
            const bool needsReply = named.fault != Fault::Unplug && named.fault != Fault::RefusedSend;
            if (needsReply && frame.reply.empty())
                continue;
            SCOPED_TRACE(named.name);
            EXPECT_NO_THROW(runWith(index, named.fault, row.make));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DeviceSweep, testing::Combine(testing::ValuesIn(ROWS), testing::ValuesIn(GROUPS)),
                         [](const auto& test) {
                             return std::string(std::get<Row>(test.param).name) + std::get<FaultGroup>(test.param).name;
                         });

}  // namespace
}  // namespace kelvo
