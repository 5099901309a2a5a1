#pragma once

#include "core/logging/ErrorSource.h"
#include "model/device/Unit.h"
#include "model/device/activity/Activity.h"
#include "model/device/settings/Settings.h"
#include "model/device/settings/SettingsR9GPS.h"
#include "model/device/totalvalues/Totals.h"
#include "platform/Bytes.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

namespace kelvo {

/// The codec of the GPS computer: turns the blocks of its memory into the model and back. It knows nothing of frames.
///
/// A block of the wrong length counts as damaged. Damaged settings and totals raise an error. A damaged log or log
/// header only raises a warning, since an error would end the session and keep the rider from the other logs.
class R9GPSDecoder : public ErrorSource
{
    Q_OBJECT

public:
    static constexpr std::size_t SETTINGS_SIZE = 18;
    static constexpr std::size_t TOTALS_SIZE = 22;
    static constexpr std::size_t LOG_HEADER_SIZE = 74;

    static constexpr int LOG_BYTE_INDICATOR_LOG = 0;
    static constexpr int LOG_BYTE_INDICATOR_PAUSE = 1;
    static constexpr std::size_t LOG_ENTRY_SIZE_LOG = 27;
    static constexpr std::size_t LOG_ENTRY_SIZE_PAUSE = 34;

    R9GPSDecoder();

    static R9GPSDecoder& getInstance();

    /// Whether the last byte is the checksum of those before it. Memory blocks have the seed 1, frames the seed 0.
    static bool isValidChecksum(ByteSpan block, unsigned seed = 1);
    static Bytes fillArray(std::size_t count) { return Bytes(count); }

    /// Null, with a warning, when the start of the memory is not that of a GPS computer.
    std::shared_ptr<Unit> decodeInitialInformation(ByteSpan block);

    /// Null when the block is damaged.
    std::shared_ptr<Settings> decodeSettings(ByteSpan block, const std::shared_ptr<Unit>& unit = nullptr);
    /// The unit's current settings with the present time in UTC; none when it has no settings of this family.
    static std::optional<Bytes> encodeSettings(const Unit& unit);

    static QString decodeLanguage(int code);
    static int encodeLanguage(const SettingsR9GPS& settings);

    /// Null when the block is damaged.
    std::shared_ptr<Totals> decodeTotals(ByteSpan block, const std::shared_ptr<Unit>& unit);
    /// A counter that doesn't fit its field is written as the field's largest value.
    static Bytes encodeTotals(const Totals& totals);

    /// Null when the header is damaged.
    std::shared_ptr<Activity> decodeLogHeader(ByteSpan block, const std::shared_ptr<Unit>& unit);
    /// Replaces the log's entries and markers. False when a record is damaged, which leaves those before it, or when
    /// there is none. A last record that is cut off is dropped.
    bool decodeLog(Activity& activity, ByteSpan data);
};

}  // namespace kelvo
