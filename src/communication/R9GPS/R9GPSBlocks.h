#pragma once

#include "model/device/activity/Activity.h"
#include "model/device/settings/SettingsR9GPS.h"
#include "model/device/totalvalues/TotalsR9GPS.h"
#include "platform/Bytes.h"

/// The layouts behind `R9GPSDecoder`, which checks a block before it has it read. A block is written without its
/// checksum.
namespace kelvo::r9gps {

void readSettings(ByteSpan block, SettingsR9GPS& settings);
Bytes writeSettings(const SettingsR9GPS& settings);

void readTotals(ByteSpan block, TotalsR9GPS& totals);
Bytes writeTotals(const Totals& totals);

void readLogHeader(ByteSpan block, Activity& log);

}  // namespace kelvo::r9gps
