#pragma once

#include "frontend/shell/base/CustomScreen.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "journeys/support/Journey.h"
#include "platform/Text.h"
#include "sim/devices/SampleDevices.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace kelvo {

/// A journey that starts from the log list.
class RideListJourney : public Journey
{
protected:
    /// Short rides, oldest first. The last is on 18 May 2024, and the GPS computer lists it first.
    static std::vector<sim::RidePlan> rides(int count)
    {
        std::vector<sim::RidePlan> plans;
        for (int ride = 0; ride < count; ++ride) {
            const QDateTime start(QDate(2024, 5, 18).addDays(ride + 1 - count), QTime(15, 7));
            plans.push_back({.start = start, .samples = 40 + ride, .route = ride});
        }
        return plans;
    }

    /// A docked computer with three rides of many packages, and a partner's computer whose rides are longer and a week
    /// older, so that every address of the rider's rides holds one of the partner's too.
    struct TwoRiders
    {
        std::shared_ptr<sim::DockingStation> station;
        std::shared_ptr<sim::WirelessComputer> own;
        std::shared_ptr<sim::WirelessComputer> partners;
    };
    static TwoRiders twoRiders()
    {
        std::vector<sim::RidePlan> ownRides = rides(3);
        std::vector<sim::RidePlan> partnersRides = rides(3);
        for (sim::RidePlan& plan : ownRides)
            plan.samples *= 40;
        for (sim::RidePlan& plan : partnersRides) {
            plan.samples *= 60;
            plan.start = plan.start.addDays(-7);
        }
        const auto station = sim::makeDockedComputer(ownRides);
        return {.station = station,
                .own = station->computer,
                .partners = sim::makeWirelessComputer(partnersRides, 4'100'000'002)};
    }

    QQuickItem* row(int index) const { return findAll(u"logRow"_s).at(index); }

    /// For each row that the list has made, "x" when it is ticked and "-" when not, then "D" and "S" for its marks.
    QString rowStates() const
    {
        QStringList states;
        for (QQuickItem* shown : findAll(u"logRow"_s)) {
            QString state = find(u"check"_s, shown)->property("checked").toBool() ? u"x"_s : u"-"_s;
            state += u"D"_s.repeated(findAll(u"savedIcon"_s, shown).size());
            state += u"S"_s.repeated(findAll(u"sharedIcon"_s, shown).size());
            states.append(state);
        }
        return states.join(u' ');
    }

    void flipTick(int index) { tap(u"check"_s, row(index)); }

    /// Leaves the focus in the input.
    void typeName(int index, const QString& name)
    {
        tap(u"nameInput"_s, row(index));
        type(name);
    }

    void openDownload()
    {
        tap(u"downloadBtn"_s);
        awaitScreen(ViewHandler::VIEW_TRAINING_DATA_DOWNLOAD);
    }

    void openSharing()
    {
        tap(u"shareBtn"_s);
        awaitScreen(ViewHandler::VIEW_TRAINING_DATA_SHARE);
    }

    void awaitList() { awaitScreen(ViewHandler::VIEW_TRAINING_DATA); }

    /// Also waits until the error screen has released the menu.
    void awaitError()
    {
        awaitScreen(ViewHandler::VIEW_ERROR);
        advance(500ms);
    }

    static QString errorText(const char* property)
    {
        return ViewHandler::getInstance().activeScreen()->property(property).toString();
    }

    bool isMenuLocked() const { return !find(u"menuIcon"_s)->isEnabled(); }
};

}  // namespace kelvo
