#pragma once

#include "core/logging/ErrorSource.h"
#include "model/device/Unit.h"
#include "model/device/activity/Activity.h"
#include "model/device/settings/Settings.h"
#include "model/device/settings/SettingsR41WLX.h"
#include "model/device/totalvalues/TotalsR41WLX.h"
#include "platform/Bytes.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace kelvo {

/// The codec of the wireless computer: turns the blocks of its memory into the model and back. It knows nothing of
/// frames.
///
/// A block of the wrong length counts as damaged. Damaged settings and totals raise an error. A damaged log or log
/// header only raises a warning, since an error would end the session and keep the rider from the other logs.
class R41WLXDecoder : public ErrorSource
{
    Q_OBJECT

public:
    static constexpr std::size_t SETTINGS_SIZE = 39;
    static constexpr std::size_t TOTALS_SIZE = 69;
    static constexpr std::size_t LOG_HEADER_SIZE = 115;

    R41WLXDecoder();

    static R41WLXDecoder& getInstance();

    /// Checks the unit's reply to a block write.
    static bool isValidCheckSum(ByteSpan reply);
    /// Whether `decodeTotals` would take the block, for a caller that wants to read it again before an error is raised.
    static bool isValidTotalsBlock(ByteSpan block);

    /// The unit that new settings and logs refer to. A unit of another family is ignored; another device than before
    /// drops the current settings, so that it is never sent those of its predecessor.
    void setUnit(const std::shared_ptr<Unit>& unit);
    /// Settings of another family are ignored.
    void setSettings(const std::shared_ptr<Settings>& settings);

    /// The result becomes the current settings. Null when the block is damaged, which leaves them as they were.
    std::shared_ptr<SettingsR41WLX> decodeSettings(ByteSpan block);
    /// The current settings with the present local time, which sets the unit's clock; none while there are none.
    std::optional<Bytes> encodeSettings();

    /// Null when the block is damaged.
    std::shared_ptr<TotalsR41WLX> decodeTotals(ByteSpan block, const std::shared_ptr<Unit>& unit);
    static Bytes encodeTotals(const TotalsR41WLX& totals);

    /// Null when the header is damaged.
    std::shared_ptr<Activity> decodeLogHeader(ByteSpan block);
    /// Replaces the log's entries and markers. False when there is no record; a last one that is cut off is dropped.
    bool decodeLog(Activity& activity, ByteSpan data);

private:
    std::weak_ptr<Unit> _myUnit;
    std::shared_ptr<SettingsR41WLX> _myUnitSettings;
};

}  // namespace kelvo
