#pragma once

#include "journeys/support/SettingsJourney.h"
#include "sim/devices/DockingStation.h"
#include "sim/devices/GpsComputer.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

namespace kelvo {

class Sweep;

/// What an operation has left in the world, by name: files, a device's memory, uploads, marks.
using Facts = QMap<QString, QString>;

/// One thing that a rider does with the app, described so that a sweep can repeat it with faults.
class Operation
{
public:
    explicit Operation(Sweep& app) : _app(app) {}
    virtual ~Operation() = default;
    Q_DISABLE_COPY_MOVE(Operation)

    /// Removes what the last round has left outside the device.
    virtual void forget() {}
    /// Goes as far as the last tap, from whichever screen is shown.
    virtual void prepare() = 0;
    virtual void start() = 0;

    /// Asked at every step of the clock, so it must be cheap.
    virtual bool announcesSuccess() const = 0;
    /// Whether the screen itself tells of a failure, in place of the error screen.
    virtual bool explainsFailure() const { return false; }
    /// Fails the test where a mark stands for something that isn't there.
    virtual Facts facts() const = 0;

protected:
    Sweep& _app;
};

enum class Family { Gps, Wireless };

/// What a fault may rightly lead to because the protocol can't tell it from the truth.
enum class Leeway {
    None,
    /// What arrives has another content.
    OtherContent,
    /// A ride is left out, with a warning.
    Omission,
    /// The operation ends as if the computer had been taken out of its station for a moment.
    Removal,
};

/// One launched app in which an operation is tried round after round, each time on a new device and with another
/// fault. A round without a fault comes first and gives the facts that the others are measured against.
class Sweep : public SettingsJourney
{
public:
    static constexpr int RIDES = 2;

    using SettingsJourney::enter;

    /// Plugs the round's device in unless it is, and waits for its unit.
    void connectDevice();
    /// Goes to the screen by the menu, unless it is shown.
    void visit(const QString& id);
    /// Whether the active screen is a device screen that shows its completion.
    static bool showsCompletion();

    std::shared_ptr<sim::SimulatedDevice> device;
    /// One of the two is `device`, the other is null.
    std::shared_ptr<sim::GpsComputer> gps;
    std::shared_ptr<sim::DockingStation> station;

protected:
    struct Trouble
    {
        std::function<void()> begin;
        std::function<void()> end;
        Leeway leeway = Leeway::None;
    };

    /// Launches the app and runs the round without a fault. Its traffic is then in `cleanFrames`.
    void begin(Family family, std::unique_ptr<Operation> operation);
    /// True when the operation succeeded in spite of the trouble.
    bool runRound(const Trouble& trouble);

    std::vector<sim::WireFrame> cleanFrames;

private:
    void beginRound();
    bool awaitOutcome();
    void expectOnlyTrueFacts(const Facts& before, bool succeeded, Leeway leeway) const;
    void expectMessage() const;
    void leaveErrorScreens();

    Family _family = Family::Gps;
    std::unique_ptr<Operation> _operation;
    Facts _cleanFacts;
};

}  // namespace kelvo
