#pragma once

#include "model/device/activity/Activity.h"
#include "model/device/settings/SettingsR41WLX.h"
#include "model/device/totalvalues/TotalsR41WLX.h"
#include "platform/Bytes.h"

/// The layouts behind `R41WLXDecoder`, which checks a block before it has it read. Writing fills a block of zeros and
/// leaves its checksum and trailer to the codec.
namespace kelvo::r41wlx {

void readSettings(ByteSpan block, SettingsR41WLX& settings);
void writeSettings(Bytes& block, const SettingsR41WLX& settings);

void readTotals(ByteSpan block, TotalsR41WLX& totals);
void writeTotals(Bytes& block, const TotalsR41WLX& totals);

void readLogHeader(ByteSpan block, Activity& log);

}  // namespace kelvo::r41wlx
