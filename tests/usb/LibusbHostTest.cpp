/*
 * Drives the libusb host against the emulated port and checks what the app would see of it: status
 * codes, error messages and received bytes. The fixture collects these from the host's signals,
 * and its helpers serve the event loop until an expected one arrives. The host exists only once a
 * test calls start, so a device can be plugged in before or after that, but the other helpers need
 * it.
 */
#include "platform/LibusbHost.h"

#include "sim/devices/SampleDevices.h"
#include "support/Files.h"
#include "usb/UsbFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// 4090 bytes from address 0: the reply fills its last packet exactly.
const QString LONG_READ = u"[86,12,0,0,0,0,0,0,249,15,0,106]"_s;
// Five bytes in front, 4090 of data and one behind make 4096, which is 64 packets of 64.
constexpr std::size_t LONG_REPLY = 4096;

class LibusbHostTest : public UsbFixture
{
protected:
    void start(const QString& supported = u"[11520,8192,11520,8193]"_s)
    {
        host = &RunScope::provide<UsbHost, LibusbHost>();
        host->setSupportedDevices(supported);
        QObject::connect(host, &UsbHost::failed, [this](const QString& message) { failures << message; });
        QObject::connect(host, &UsbHost::status, [this](const QString& code, const QString& level) {
            const QJsonObject content = QJsonDocument::fromJson(level.toUtf8()).object();
            // Data arrives in many pieces, so its code is left out to let tests compare the
            // notices exactly.
            if (code != u"dataReceived")
                notices << code;
            for (const auto value : content[u"data"].toArray())
                received.push_back(static_cast<std::uint8_t>(value.toInt()));
        });
    }

    int attachedId() const
    {
        // Gives 0 if no device is attached, as a missing entry reads as 0.
        return QJsonDocument::fromJson(host->getAttachedDevices().toUtf8())[0][u"deviceID"].toInt();
    }

    // A code that is already in the list counts at once, so old notices must be cleared before
    // waiting for a new one of the same kind.
    bool await(const QString& code)
    {
        return serveUntil([&] { return notices.contains(code); });
    }

    // The call only begins the attempt; the notice tells that it worked. The notices are cleared
    // afterwards, so tests see just what follows the connection.
    int connect()
    {
        const int id = attachedId();
        EXPECT_EQ(host->connectDevice(id), UsbHost::TRYING_TO_CONNECT);
        EXPECT_TRUE(await(u"deviceConnected"_s)) << failures.join(u' ').toStdString();
        notices.clear();
        return id;
    }

    void expectLongReadToWork(int id)
    {
        // The computer misses a read that comes before its rest, as the app knows.
        clock.advance(sim::GpsComputer::READ_REST);
        received.clear();
        ASSERT_TRUE(host->sendData(id, LONG_READ));
        ASSERT_TRUE(serveUntil([&] { return received.size() >= LONG_REPLY; }));
        // Strips the framing and compares the 4090 bytes with the simulated memory.
        EXPECT_EQ(Bytes(received.begin() + 5, received.end() - 1), gps->memory.read(0, LONG_REPLY - 6));
    }

    std::shared_ptr<sim::GpsComputer> gps = sim::makeGpsComputer({});
    UsbHost* host = nullptr;
    QStringList notices;
    QStringList failures;
    Bytes received;
};

TEST_F(LibusbHostTest, FindsTheEndpointsOfEitherLayoutAndBorrowsTheInterfaceFromTheKernel)
{
    start();
    // Both rounds use the same host, so the second also shows that a replug with other endpoints
    // is read afresh.
    for (const auto layout : {EmulatedBus::Layout::Serial, EmulatedBus::Layout::Interrupt}) {
        bus.plug(gps, layout);
        ASSERT_TRUE(await(u"deviceAttached"_s));
        const int id = connect();
        EXPECT_EQ(host->connectDevice(id), UsbHost::ALREADY_CONNECTED);
        EXPECT_FALSE(bus.isKernelDriverBound());
        expectLongReadToWork(id);

        host->disconnectDevice(id);
        // Checked without serving the event loop: the driver must be back when the call returns.
        EXPECT_TRUE(bus.isKernelDriverBound());
        bus.unplug();
        ASSERT_TRUE(await(u"deviceDetached"_s));
        EXPECT_THAT(notices, ElementsAre(u"deviceDisconnected"_s, u"deviceDetached"_s));
    }
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(LibusbHostTest, ListsADeviceThatWasThereBeforeTheStartOnlyIfItIsSupported)
{
    bus.plug(gps);
    // The device has product number 8193, so this list hides it, and connecting by its id is
    // refused too.
    start(u"[11520,8192]"_s);
    EXPECT_EQ(host->getAttachedDevices(), u"[]"_s);
    EXPECT_EQ(host->connectDevice(1), UsbHost::DEVICE_NOT_FOUND);

    // A new list applies to devices that are already plugged in.
    host->setSupportedDevices(u"[11520,8192,11520,8193]"_s);
    EXPECT_EQ(host->getAttachedDevices(), uR"([{"deviceID":1,"devicePID":8193,"deviceVID":11520}])"_s);
}

TEST_F(LibusbHostTest, UnpluggingInMidReplyLosesTheConnectionAndAReplugWorksUnderANewId)
{
    bus.plug(gps);
    start();
    const int id = connect();
    // Ten full packets, so the reply stops at exactly 640 bytes.
    bus.stallAfter(640);
    ASSERT_TRUE(host->sendData(id, LONG_READ));
    ASSERT_TRUE(serveUntil([&] { return received.size() == 640; }));

    bus.unplug();
    ASSERT_TRUE(await(u"deviceDetached"_s));
    EXPECT_THAT(notices, ElementsAre(u"deviceConnectionLost"_s, u"deviceDetached"_s));
    EXPECT_FALSE(host->sendData(id, LONG_READ));
    EXPECT_EQ(host->getConnectedDevices(), u"[]"_s);

    // Plugging in also lifts the stall, so the full reply can come through again.
    bus.plug(gps);
    ASSERT_TRUE(await(u"deviceAttached"_s));
    const int newId = connect();
    EXPECT_NE(newId, id);
    expectLongReadToWork(newId);
}

TEST_F(LibusbHostTest, NothingOfAnAbandonedReplyReachesTheNextConnection)
{
    bus.plug(gps);
    start();
    const int id = connect();
    ASSERT_TRUE(host->sendData(id, LONG_READ));
    // No events are served after sending, so the reply is still on its way when the connection
    // ends.
    host->disconnectDevice(id);

    connect();
    EXPECT_THAT(received, IsEmpty());
    // The device was never unplugged, so its id still holds.
    expectLongReadToWork(id);
}

TEST_F(LibusbHostTest, ASendThatFailsOnTheWireIsReported)
{
    bus.plug(gps);
    start();
    const int id = connect();
    bus.failNextWrite();
    // Sending succeeds here because the failure shows only when the transfer is reaped.
    ASSERT_TRUE(host->sendData(id, LONG_READ));
    ASSERT_TRUE(serveUntil([&] { return !failures.empty(); }));
    EXPECT_THAT(failures, ElementsAre(u"Sending to the USB device failed (LIBUSB_TRANSFER_ERROR)."_s));
}

TEST_F(LibusbHostTest, ARefusedOpenSaysWhatToDo)
{
    bus.plug(gps);
    start();
    {
        QFile::setPermissions(bus.nodeFile(), QFile::ReadOwner);
        // Root is not bound by file modes, so the permission alone would not refuse the open in a
        // run as root.
        const ReadOnlyFolder modesBindRootToo(QFileInfo(bus.nodeFile()).path());
        host->connectDevice(attachedId());
    }
    // With the node writable again, the second attempt gets as far as the claim, which the
    // occupied port refuses.
    QFile::setPermissions(bus.nodeFile(), QFile::ReadOwner | QFile::WriteOwner);
    bus.occupy();
    host->connectDevice(attachedId());

    clock.advance(0ms);
    EXPECT_THAT(notices, ElementsAre(u"deviceConnectionFailed"_s, u"deviceConnectionFailed"_s));
    ASSERT_EQ(failures.size(), 2);
    EXPECT_THAT(failures[0].toStdString(), testing::HasSubstr("udev rule 70-kelvo-companion.rules"));
    EXPECT_THAT(failures[1].toStdString(), testing::HasSubstr("Another program"));
}

}  // namespace
}  // namespace kelvo
