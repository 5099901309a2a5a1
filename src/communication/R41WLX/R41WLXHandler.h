#pragma once

#include "communication/UnitHandler.h"
#include "model/device/UnitInterfaces.h"
#include "platform/Bytes.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace kelvo {

class Activity;
class UnitR41WLX;

/// The unit handler of the wireless computer. Its frames travel on the docking station's connection, and the station's
/// own polls use the pauses between them.
class R41WLXHandler : public UnitHandler
{
    Q_OBJECT

public:
    /// Between the reply to a settings read or to a write, and its result signal.
    static constexpr std::chrono::milliseconds DISPATCH_EVENT_TIMEOUT{1000};

    [[nodiscard]] std::shared_ptr<Unit> unit() const override;
    void setUnit(const std::shared_ptr<Unit>& unit) override;
    void destructor() override;

protected:
    void startLoad() override;
    void startWrite() override;

private:
    /// What reads again the block that a check follows, or asks the check again, and the rest that the unit needs
    /// before it: after an answer that can't be read, a moment mostly does.
    struct Reread
    {
        Step read;
        std::chrono::milliseconds rest{500};
    };

    /// Runs the step only if the computer in the station is still this handler's unit. When an answer that can't be
    /// read leaves unknown which computer gave the block that the check follows, the block is read again first.
    void confirmUnit(Step step, std::optional<Reread> reread = std::nullopt);
    [[nodiscard]] bool holdsTheLink() const override;
    void onUnitInformation(ByteSpan reply, const Step& step, const std::optional<Reread>& reread);
    void onUnreadableUnitInformation(const Step& step, const std::optional<Reread>& reread);
    void dropUnit();

    void loadSettings();
    void takeSettings(const Bytes& block);
    void loadTotals();
    void onTotals(ByteSpan reply);
    void takeTotals(const Bytes& block);

    void loadHeaderCount();
    void takeHeaderCount(std::uint32_t count);
    void loadHeaders();
    void onHeaders(ByteSpan reply);
    void takeHeaders(const ActivityList& headers, int unreadable);

    void loadLogs();
    void loadNextLog();
    void loadPackage();
    void onPackage(ByteSpan reply);
    void keepPackage(const Bytes& package);
    void takeLog();
    void decodeLog();
    void finishDownload();

    void writeSettings();
    void writeTotals();
    void write(const QString& command, ByteSpan block, std::size_t replyLength, const QString& refusal,
               ResultSignal result);
    void deleteLogs();

    static constexpr unsigned retriesAfterLoadTotalsFailed = 3;

    std::shared_ptr<UnitR41WLX> _myUnit;
    unsigned loadingTotalsFailedCounter = 0;
    std::uint32_t _numberOfPageHeader = 0;

    /// The log being read. Logs and packages count from 1.
    std::shared_ptr<Activity> _log;
    Bytes _logDataBuffer;
    std::uint32_t _loadLogPakageCount = 1;
    std::uint32_t _totalLogPackages = 1;
    int _logToLoadNum = 0;
    int _totalLogsToLoad = 0;
    /// The identity check that goes out next, once the reply before it has been handled.
    Timer _check;
    /// Answers to the check in a row that the station couldn't read.
    int _unreadableUnitInformation = 0;
};

}  // namespace kelvo
