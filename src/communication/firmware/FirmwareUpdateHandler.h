#pragma once

#include "communication/DeviceHandler.h"
#include "communication/firmware/FirmwareUpdateUnit.h"
#include "communication/firmware/R9GPSFirmwareTransfer.h"
#include "platform/Bytes.h"
#include "platform/HttpClient.h"
#include "platform/Scheduler.h"
#include "platform/Text.h"

#include <QJsonObject>
#include <QString>

#include <chrono>
#include <optional>

namespace kelvo {

class Unit;

/// Asks the update service which firmware there is for a unit or its docking station, and updates the GPS computer.
///
/// A check always ends with `updatesAvailableChange`; a newer check takes the place of one under way. An update always
/// ends with `updateComplete`, or with `updateError` and an error event, also when the unit goes or falls silent.
class FirmwareUpdateHandler : public DeviceHandler
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds CHECK_TIMEOUT{15};
    /// An update of either kind that makes no progress for this long has failed.
    static constexpr std::chrono::seconds STALL_TIMEOUT{60};
    static inline const QString NO_RESPONSE = u"firmware update, no response"_s;

    static FirmwareUpdateHandler& getInstance();

    /// How the request describes the unit or, where that is what gets updated, its docking station. Reporting the
    /// version as "0" makes the service offer whatever it has.
    static QJsonObject getFirmwareUpdateUnitObject(const Unit& unit, bool zeroVersion);

    FirmwareUpdateHandler();

    /// Offline, or for a unit without firmware of its own to update, the check ends before the call returns.
    void searchForUpdates(const Unit& unit, bool zeroVersion, const QString& language);
    void searchForDSUpdate(const Unit& unit, const QString& dockingStationType, const QString& language);

    /// The last check learned nothing (offline, no address, no answer or an unusable one), so the absence of an update
    /// doesn't mean that the firmware is up to date.
    [[nodiscard]] bool checkFailed() const { return _checkFailed; }

    /// The offer to install. The first call after an answer chooses it, and later calls give the same one.
    std::optional<FirmwareUpdateItem> offeredUpdate();

    /// Downloads and checks the image of the chosen offer, which has to be for the current unit, and keeps it for
    /// `startUpdate`. Ends with `updateFileLoaded`, or as a failed update.
    void loadUpdateFile();
    /// Sends the kept image to the GPS computer, or first downloads it when none is kept.
    void startUpdate();
    /// True from `loadUpdateFile` or `startUpdate` until the unit has confirmed the final package, or the update has
    /// failed.
    [[nodiscard]] bool isRunning() const { return _started; }

    /// Drops the image and sends no more of it.
    void reset();
    /// Ends a running update as failed.
    void onSendTimeout();
    void dispatchErrorEvents();

    /// Outlives every session, so a reset of the session only ends a running update.
    void destructor() override;

    bool updatesAvailable = false;
    /// The device of the last check, if the answer was usable.
    std::optional<FirmwareUpdateUnit> updateUnit;

signals:
    void updatesAvailableChange();
    /// A whole image is at hand, and nothing has been sent to the unit yet.
    void updateFileLoaded();
    void updateComplete();
    void updateError();

private:
    void clearCheck();
    void sendCheck(const QJsonObject& device, const QString& language);
    void onCheckAnswer(const HttpResponse& response, const QJsonObject& device);
    void failCheck(const QString& reason);

    [[nodiscard]] std::optional<FirmwareUpdateItem> offerForCurrentUnit() const;
    void begin(bool flashWhenLoaded);
    void download(const QUrl& url, const QByteArray& firstCopy = {});
    void onDownloaded(const QUrl& url, const QByteArray& firstCopy, const HttpResponse& response);
    void onImageLoaded(Bytes image);
    void startTransfer(const Bytes& image);
    void onTransferProgress(unsigned percent);
    void onTransferComplete();
    void expectProgress();
    void stop();
    void fail(const QString& message);

    bool _checkFailed = false;
    HttpCall _check;

    bool _started = false;
    /// The image goes to the unit as soon as it is loaded, rather than waiting for `startUpdate`.
    bool _flashWhenLoaded = false;
    /// Loaded and not yet sent.
    std::optional<Bytes> _image;
    HttpCall _download;
    R9GPSFirmwareTransfer _transfer;
    Timer _delay;
    Timer _stall;
};

}  // namespace kelvo
