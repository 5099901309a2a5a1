#pragma once

#include "communication/DeviceEvents.h"
#include "communication/R9GPS/AgpsDownload.h"
#include "communication/R9GPS/R9GPSMemoryImage.h"
#include "communication/R9GPS/R9GPSWriteSequence.h"
#include "communication/UnitHandler.h"
#include "platform/Bytes.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kelvo {

class Activity;
class UnitR9GPS;

/// The unit handler of the GPS computer. It reads the unit's memory image once; settings and totals are decoded from
/// that image and written back with it. Log headers and logs are read by address.
class R9GPSHandler : public UnitHandler
{
    Q_OBJECT

public:
    /// A firmware version for display: "1.2" for "10200".
    static QString getFWOutputString(const QString& version);
    /// The other way; "0" for a text that isn't a major and a minor number.
    static QString getInternalFWString(const QString& version);

    R9GPSHandler();

    [[nodiscard]] std::shared_ptr<Unit> unit() const override;
    void setUnit(const std::shared_ptr<Unit>& unit) override;
    void destructor() override;

signals:
    /// The result of the load "loadUnitInformation".
    void unitInitialisedEvent(const kelvo::UnitEvent& event);

protected:
    void startLoad() override;
    void startWrite() override;

private:
    void disposeHandler();
    void read(const QString& command, std::size_t replyLength, ReplyAction onReply);

    void loadFromKXDS();
    void onImage(ByteSpan reply);
    bool checkUnit(const std::shared_ptr<Unit>& found);
    void loadSettings();
    void loadTotals();
    void loadUnitInformation();

    void loadHeaders();
    void onHeaderCount(ByteSpan reply);
    void onHeaders(ByteSpan reply);

    void loadLogs();
    void loadNextLog();
    void onLog(const std::shared_ptr<Activity>& log, ByteSpan records);
    /// False when a listener has ended the download.
    bool announceLogProgress();

    void writeSettings();
    void writeTotals();
    void deleteLogs();
    /// `announced` runs once the result has been announced.
    void writeImage(ResultSignal result, std::function<void(R9GPSMemoryImage&)> change, Step announced = {});
    void onAgpsFileLoaded(const Bytes& data);

    std::shared_ptr<UnitR9GPS> _unit;
    /// Only ever an image that passed its checksum and belongs to `_unit`.
    std::optional<R9GPSMemoryImage> _eeprom;
    std::optional<std::uint32_t> _headerCount;
    int _logsInDownload = 0;
    R9GPSWriteSequence _write{*this};
    AgpsDownload _agps;
};

}  // namespace kelvo
