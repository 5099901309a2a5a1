/*
 * Runs one operation again and again in a launched app and compares what it leaves behind with a
 * round without a fault. `begin()` must come first, since it launches the app and records the
 * clean facts and frames that `runRound()` and its callers rely on. Each round gets a new
 * simulated device, lets the operation forget and prepare, and only then switches the trouble on.
 * After a failure the same operation is tried once more without the trouble and has to succeed.
 */
#include "sweep/Sweep.h"

#include "frontend/shell/base/DeviceConnectionScreen.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/error/ErrorScreen.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "sim/devices/SampleDevices.h"

#include <utility>

namespace kelvo {
namespace {

/// The longest operation and the longest time-out together stay below this.
constexpr auto PATIENCE = 3min;
/// Every time-out that an operation has left behind is over after this.
constexpr auto AFTERMATH = 65s;

bool showsErrorScreen()
{
    return AppRun::screenID() == ViewHandler::VIEW_ERROR;
}

}  // namespace

// May be called at any time in a round: a device that is plugged in stays so, and only the wait
// for its unit is repeated.
void Sweep::connectDevice()
{
    if (!usb().isPlugged(device))
        usb().plug(device);
    // A station without firmware has no unit to show.
    if (!station || !station->inBootloader)
        awaitUnitLoaded();
}

void Sweep::visit(const QString& id)
{
    if (screenID() != id)
        goTo(id);
}

bool Sweep::showsCompletion()
{
    // The cast gives null for a screen of another type, which counts as no completion.
    const auto* screen = qobject_cast<DeviceConnectionScreen*>(ViewHandler::getInstance().activeScreen());
    return screen && screen->view() == DeviceConnectionScreen::View::Complete;
}

void Sweep::begin(Family family, std::unique_ptr<Operation> operation)
{
    _family = family;
    _operation = std::move(operation);
    // The app must run before `beginRound()`, because `forget()` and `prepare()` already work with
    // it.
    launch();
    beginRound();
    const Facts before = _operation->facts();
    _operation->start();
    await(
        "the success without a fault", [this] { return _operation->announcesSuccess(); }, PATIENCE);
    // Copied before the aftermath, so these are only the frames between the end of `prepare()` and
    // the announced success. The facts are read after it, so that late changes count too.
    cleanFrames = usb().frames;
    runFor(AFTERMATH);
    _cleanFacts = _operation->facts();
    // An operation whose facts don't change couldn't reveal a loss in the later rounds.
    EXPECT_NE(_cleanFacts, before);
    EXPECT_EQ(errors, QStringList());
}

void Sweep::beginRound()
{
    // There is no device yet in the first round. The old one is unplugged before its pointer is
    // replaced.
    if (device)
        usb().unplug(device);
    runFor(1s);
    const auto rides = sim::sampleRides(RIDES, 30);
    gps = _family == Family::Gps ? sim::makeGpsComputer(rides) : nullptr;
    station = _family == Family::Wireless ? sim::makeDockedComputer(rides) : nullptr;
    device = gps ? std::shared_ptr<sim::SimulatedDevice>(gps) : station;
    // `forget()` needs the new device to be set already, and `prepare()` needs a world without the
    // last round's leavings.
    _operation->forget();
    _operation->prepare();
    // Emptied last, so that traffic and messages from `prepare()` aren't counted as the
    // operation's.
    usb().frames.clear();
    errors.clear();
    warnings.clear();
}

bool Sweep::runRound(const Trouble& trouble)
{
    beginRound();
    // Read after `prepare()` but before the trouble, as the state that a failed attempt may leave
    // untouched.
    const Facts before = _operation->facts();
    trouble.begin();
    _operation->start();
    const bool succeeded = awaitOutcome();
    trouble.end();

    expectOnlyTrueFacts(before, succeeded, trouble.leeway);
    if (!succeeded && trouble.leeway != Leeway::Removal)
        expectMessage();
    leaveErrorScreens();
    if (succeeded)
        return true;

    // `forget()` isn't called here: the second attempt has to cope with the same device and
    // whatever the first one left.
    SCOPED_TRACE("in the second attempt");
    _operation->prepare();
    _operation->start();
    EXPECT_TRUE(awaitOutcome()) << visibleTexts().join(u" | "_s).toStdString();
    EXPECT_FALSE(showsErrorScreen());
    expectOnlyTrueFacts(before, true, Leeway::None);
    return false;
}

// Success is remembered once seen, as the screen may move on. An error screen ends only the first
// wait: if it comes after 10 seconds, the operation still has 65 more to succeed. After a success
// the clock runs on as long, so that a late time-out can still do its harm before the facts are
// read.
bool Sweep::awaitOutcome()
{
    bool succeeded = false;
    const auto watch = [&] { return succeeded = succeeded || _operation->announcesSuccess(); };
    std::ignore = runUntil([&] { return watch() || showsErrorScreen(); }, PATIENCE);
    if (!watch())
        std::ignore = runUntil(watch, AFTERMATH);
    if (succeeded)
        runFor(AFTERMATH);
    return succeeded;
}

void Sweep::expectOnlyTrueFacts(const Facts& before, bool succeeded, Leeway leeway) const
{
    const Facts facts = _operation->facts();
    const bool mayOmit = leeway == Leeway::Omission && !warnings.isEmpty();
    // Where content is part of the key, as with digests, other content means other names, so only
    // the number of facts can be compared.
    if (succeeded && leeway == Leeway::OtherContent) {
        EXPECT_EQ(facts.size(), _cleanFacts.size()) << "a success was announced";
    } else if (succeeded && !mayOmit) {
        EXPECT_EQ(facts.keys(), _cleanFacts.keys()) << "a success was announced";
    }
    if (leeway == Leeway::OtherContent)
        return;
    for (const auto& [name, value] : facts.asKeyValueRange()) {
        // After a failure, facts may be missing or as they were before, but anything new must
        // equal the clean round. A name unknown to the clean round is compared with "nothing" and
        // fails.
        const bool isUntouched = !succeeded && before.contains(name) && before[name] == value;
        if (!isUntouched) {
            EXPECT_EQ(value, _cleanFacts.value(name, u"nothing"_s)) << name.toStdString() << ", success " << succeeded;
        }
    }
}

void Sweep::expectMessage() const
{
    // An error screen must really display its texts. Elsewhere either the notice about the
    // unplugged device or the operation's own explanation will do.
    if (const auto* screen = qobject_cast<ErrorScreen*>(ViewHandler::getInstance().activeScreen())) {
        EXPECT_TRUE(showsText(screen->errorTitle));
        EXPECT_TRUE(showsText(screen->errorDescription1));
        return;
    }
    const bool saysUnplugged = !usb().isPlugged(device) && shows(u"deviceNotConnected"_s);
    EXPECT_TRUE(saysUnplugged || _operation->explainsFailure())
        << "no message; " << screenID().toStdString() << " shows " << visibleTexts().join(u" | "_s).toStdString();
}

void Sweep::leaveErrorScreens()
{
    const auto menuIsUsable = [this] { return find(u"menuIcon"_s)->isEnabled(); };
    EXPECT_TRUE(menuIsUsable());
    if (!showsErrorScreen())
        return;
    // A single step back must be enough.
    goBack();
    EXPECT_FALSE(showsErrorScreen()) << "back does not lead away";
    EXPECT_TRUE(menuIsUsable());
}

}  // namespace kelvo
