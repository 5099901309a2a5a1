#pragma once

#include "platform/Bytes.h"
#include "platform/Scheduler.h"
#include "platform/Text.h"

#include <QObject>
#include <QString>

#include <deque>
#include <map>
#include <vector>

namespace kelvo {

/// The native side of the USB extension, obtained with `RunScope::require<UsbHost>()`.
///
/// Its calls and status notices carry JSON texts. This class speaks that form and keeps track of the connections; a
/// subclass only moves bytes. Notices never arrive from inside a call: they come from the event loop, in order.
class UsbHost : public QObject
{
    Q_OBJECT

public:
    static inline const QString EXTENSION_ID = u"de.quarnet.usb"_s;

    /// Results of `connectDevice`.
    static constexpr int ALREADY_CONNECTED = 11;
    static constexpr int TRYING_TO_CONNECT = 12;
    static constexpr int DEVICE_NOT_FOUND = 14;

    /// While on, the host comments on its work with "debugInfo" notices.
    void setDebugMode(bool enabled);

    /// False when the system's USB service can't be used at all.
    virtual bool isSupported() const = 0;

    /// Takes `[vendor, product, vendor, product, …]`. Only these devices are listed and announced.
    void setSupportedDevices(const QString& ids);

    /// Both give `[{"deviceVID": …, "devicePID": …, "deviceID": …}, …]`. A device gets a new id each time it is plugged
    /// in.
    QString getAttachedDevices() const;
    QString getConnectedDevices() const;

    /// After `TRYING_TO_CONNECT` comes "deviceConnected", or `failed` and "deviceConnectionFailed".
    int connectDevice(int deviceID);

    /// Ends a connection, also one that was lost. No more data follows, only one "deviceDisconnected".
    void disconnectDevice(int deviceID);

    /// Takes a JSON array of byte values. False when the device isn't connected or doesn't take the data.
    bool sendData(int deviceID, const QString& data);

signals:
    /// | code                                                           | level                                       |
    /// |----------------------------------------------------------------|---------------------------------------------|
    /// | "deviceAttached", "deviceDetached", "deviceConnected",         | `{"deviceVID", "devicePID", "deviceID"}`    |
    /// | "deviceConnectionFailed", "deviceConnectionLost",              |                                             |
    /// | "deviceDisconnected"                                           |                                             |
    /// | "dataReceived"                                                 | `{"deviceID", "data": [byte values]}`       |
    /// | "debugInfo"                                                    | plain text                                  |
    ///
    /// Unplugging a connected device gives "deviceConnectionLost", then "deviceDetached".
    void status(const QString& code, const QString& level);

    /// A device couldn't be opened, or data that `sendData` had accepted didn't get through. The message is for the
    /// user and says what to do about it.
    void failed(const QString& message, int deviceId);

protected:
    struct Device
    {
        int id = 0;
        int vendorId = 0;
        int productId = 0;
    };

    enum class OpenResult { Opened, AccessDenied, Busy, Failed };

    virtual OpenResult open(int deviceId) = 0;
    /// Called once for each successful `open`, also when the device has gone meanwhile.
    virtual void close(int deviceId) = 0;
    virtual bool write(int deviceId, ByteSpan bytes) = 0;

    /// Subclasses report every device of the system, supported or not.
    void reportAttached(const Device& device);
    void reportDetached(int deviceId);
    void reportData(int deviceId, ByteSpan bytes);
    void reportConnectionLost(int deviceId);
    void reportFailure(int deviceId, const QString& message);

private:
    struct Connection
    {
        Device device;
        bool lost = false;
    };

    struct Notice
    {
        enum class Kind { Status, Data, Failure };

        Kind kind = Kind::Status;
        QString code;
        QString text;
        int deviceId = 0;
    };

    bool isWanted(const Device& device) const;
    bool isLive(int deviceId) const;
    void postStatus(const QString& code, const Device& device);
    void post(Notice notice);
    void deliverNotices();

    bool _debugMode = false;
    std::vector<Device> _supported;
    std::map<int, Device> _attached;
    std::map<int, Connection> _connections;
    std::deque<Notice> _notices;
    Timer _delivery;
};

}  // namespace kelvo
