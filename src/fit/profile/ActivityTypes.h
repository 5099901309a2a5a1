/*
 * Defines sets of numeric constants as separate types, so that the same number in two sets has two
 * types. Each struct passes itself to `BaseType` as the template argument. Its named constants
 * have that base type, because a struct is still incomplete inside its own body and can't hold
 * constexpr members of itself. The converting constructor turns such a constant into the struct
 * where one is needed. `VALUES` is built from runs with a first and a last number, and `INVALID`,
 * 255 throughout, stays out of them. A new constant therefore needs its number covered by a run as
 * well.
 */
#pragma once

#include "fit/custom/BaseType.h"

namespace kelvo::fit {

/// The kind of a file.
struct FITFile : BaseType<FITFile>
{
    // Not explicit, so that `DEVICE` and the other constants, which are of the base type, can be
    // used where a `FITFile` is expected.
    constexpr FITFile(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType DEVICE{1}, SETTINGS{2}, SPORT{3}, ACTIVITY{4}, WORKOUT{5}, COURSE{6}, SCHEDULES{7},
        WEIGHT{9}, TOTALS{10}, GOALS{11}, BLOOD_PRESSURE{14}, MONITORING{15}, ACTIVITY_SUMMARY{20},
        MONITORING_DAILY{28}, INVALID{255};
    // The runs leave out the numbers without a constant: 8, 12, 13, 16 to 19 and 21 to 27. A
    // single run from 1 to 28 would take those in as well.
    static constexpr auto VALUES =
        numbered<NumberRun{1, 7}, NumberRun{9, 11}, NumberRun{14, 15}, NumberRun{20}, NumberRun{28}>();
};

/// What an event is about.
struct FITEvent : BaseType<FITEvent>
{
    constexpr FITEvent(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType TIMER{0}, WORKOUT{3}, WORKOUT_STEP{4}, POWER_DOWN{5}, POWER_UP{6}, OFF_COURSE{7},
        SESSION{8}, LAP{9}, COURSE_POINT{10}, BATTERY{11}, VIRTUAL_PARTNER_PACE{12}, HR_HIGH_ALERT{13},
        HR_LOW_ALERT{14}, SPEED_HIGH_ALERT{15}, SPEED_LOW_ALERT{16}, CAD_HIGH_ALERT{17}, CAD_LOW_ALERT{18},
        POWER_HIGH_ALERT{19}, POWER_LOW_ALERT{20}, RECOVERY_HR{21}, BATTERY_LOW{22}, TIME_DURATION_ALERT{23},
        DISTANCE_DURATION_ALERT{24}, CALORIE_DURATION_ALERT{25}, ACTIVITY{26}, FITNESS_EQUIPMENT{27}, LENGTH{28},
        INVALID{255};
    // `TIMER` stands alone because 1 and 2 have no constant. From 3 to 28 the numbers are
    // continuous.
    static constexpr auto VALUES = numbered<NumberRun{0}, NumberRun{3, 28}>();
};

/// Whether an event starts, stops or marks something.
struct EventType : BaseType<EventType>
{
    constexpr EventType(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType START{0}, STOP{1}, CONSECUTIVE_DEPRECIATED{2}, MARKER{3}, STOP_ALL{4},
        BEGIN_DEPRECIATED{5}, END_DEPRECIATED{6}, END_ALL_DEPRECIATED{7}, STOP_DISABLE{8}, STOP_DISABLE_ALL{9},
        INVALID{255};
    // The run keeps 2 and 5 to 7, whose constants are named `DEPRECIATED`, so these numbers remain
    // in the set.
    static constexpr auto VALUES = numbered<NumberRun{0, 9}>();
};

/// What started or stopped the timer.
struct TimerTrigger : BaseType<TimerTrigger>
{
    constexpr TimerTrigger(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType MANUAL{0}, AUTO{1}, FITNESS_EQUIPMENT{2}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 2}>();
};

/// What ended a session.
struct SessionTrigger : BaseType<SessionTrigger>
{
    constexpr SessionTrigger(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType ACTIVITY_END{0}, MANUAL{1}, AUTO_MULTI_SPORT{2}, FITNESS_EQUIPMENT{3}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 3}>();
};

/// What ended a lap.
struct LapTrigger : BaseType<LapTrigger>
{
    constexpr LapTrigger(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType MANUAL{0}, TIME{1}, DISTANCE{2}, POSITION_START{3}, POSITION_LAP{4}, POSITION_WAYPOINT{5},
        POSITION_MARKED{6}, SESSION_END{7}, FITNESS_EQUIPMENT{8}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 8}>();
};

/// The sport of a session, a lap or a plan.
struct Sport : BaseType<Sport>
{
    constexpr Sport(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType GENERIC{0}, RUNNING{1}, CYCLING{2}, TRANSITION{3}, FITNESS_EQUIPMENT{4}, SWIMMING{5},
        BASKETBALL{6}, SOCCER{7}, TENNIS{8}, AMERICAN_FOOTBALL{9}, TRAINING{10}, ALL{254}, INVALID{255};
    // `ALL` has a run of its own, because one run up to 254 would also take in 11 to 253.
    static constexpr auto VALUES = numbered<NumberRun{0, 10}, NumberRun{254}>();
};

/// The discipline within a sport.
struct SubSport : BaseType<SubSport>
{
    constexpr SubSport(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType GENERIC{0}, TREADMILL{1}, STREET{2}, TRAIL{3}, TRACK{4}, SPIN{5}, INDOOR_CYCLING{6},
        ROAD{7}, MOUNTAIN{8}, DOWNHILL{9}, RECUMBENT{10}, CYCLOCROSS{11}, HAND_CYCLING{12}, TRACK_CYCLING{13},
        INDOOR_ROWING{14}, ELLIPTICAL{15}, STAIR_CLIMBING{16}, LAP_SWIMMING{17}, OPEN_WATER{18},
        FLEXIBILITY_TRAINING{19}, STRENGTH_TRAINING{20}, ALL{254}, INVALID{255};
    // `ALL` has the same number as `Sport::ALL`, but the two are of different types,
    // `BaseType<SubSport>` and `BaseType<Sport>`.
    static constexpr auto VALUES = numbered<NumberRun{0, 20}, NumberRun{254}>();
};

/// How the sessions of an activity came about. The training log is `kelvo::Activity`.
struct Activity : BaseType<Activity>
{
    // Within `kelvo::fit` the plain name `Activity` finds this struct first, so the training log
    // has to be written with its namespace there.
    constexpr Activity(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType MANUAL{0}, AUTO_MULTI_SPORT{1}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 1}>();
};

/// The part that a lap or a step plays in a training.
struct Intensity : BaseType<Intensity>
{
    constexpr Intensity(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType ACTIVE{0}, REST{1}, WARMUP{2}, COOLDOWN{3}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 3}>();
};

/// The state of a connected fitness machine.
struct FitnessEquipmentState : BaseType<FitnessEquipmentState>
{
    constexpr FitnessEquipmentState(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType READY{0}, UNKNOWN{3}, INVALID{255};
    // Just the first and the last number of this run have a name. 1 and 2 belong to the set too,
    // so a number can be in `VALUES` without a constant.
    static constexpr auto VALUES = numbered<NumberRun{0, 3}>();
};

/// The stroke of a swum length.
struct SwimStroke : BaseType<SwimStroke>
{
    constexpr SwimStroke(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType FREESTYLE{0}, IM{6}, INVALID{255};
    // 1 to 5 are covered without a name, as in `FitnessEquipmentState`.
    static constexpr auto VALUES = numbered<NumberRun{0, 6}>();
};

/// Whether a pool length was swum or rested.
struct LengthType : BaseType<LengthType>
{
    constexpr LengthType(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType IDLE{0}, ACTIVE{1}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 1}>();
};

}  // namespace kelvo::fit
