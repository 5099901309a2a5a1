/*
 * Defines the constants of workouts, goals, schedules and courses as separate types on `BaseType`.
 * A constant has the base type and is converted by its struct's constructor, while `VALUES` covers
 * the numbers of the set in one run, without `INVALID`. Some sets name fewer constants than their
 * run has numbers, so the run, not the list of names, tells what belongs to a set.
 */
#pragma once

#include "fit/custom/BaseType.h"

namespace kelvo::fit {

/// The quantity that a goal is set in.
struct Goal : BaseType<Goal>
{
    constexpr Goal(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType TIME{0}, STEPS{4}, INVALID{255};
    // Takes in 1 to 3 as well, which have no constant above.
    static constexpr auto VALUES = numbered<NumberRun{0, 4}>();
};

/// How often a goal recurs.
struct GoalRecurrence : BaseType<GoalRecurrence>
{
    constexpr GoalRecurrence(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType OFF{0}, CUSTOM{5}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 5}>();
};

/// What ends a workout step.
struct WktStepDuration : BaseType<WktStepDuration>
{
    constexpr WktStepDuration(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType TIME{0}, DISTANCE{1}, HR_LESS_THAN{2}, HR_GREATER_THAN{3}, CALORIES{4}, OPEN{5},
        REPEAT_UNTIL_STEPS_CMPLT{6}, REPEAT_UNTIL_TIME{7}, REPEAT_UNTIL_DISTANCE{8}, REPEAT_UNTIL_CALORIES{9},
        REPEAT_UNTIL_HR_LESS_THAN{10}, REPEAT_UNTIL_HR_GREATER_THAN{11}, REPEAT_UNTIL_POWER_LESS_THAN{12},
        REPEAT_UNTIL_POWER_GREATER_THAN{13}, POWER_LESS_THAN{14}, POWER_GREATER_THAN{15}, INVALID{255};
    // Here each number has a name, so a new constant would get 16, and the run would have to end
    // there too.
    static constexpr auto VALUES = numbered<NumberRun{0, 15}>();
};

/// The quantity that a workout step aims at.
struct WktStepTarget : BaseType<WktStepTarget>
{
    constexpr WktStepTarget(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType SPEED{0}, HEART_RATE{1}, OPEN{2}, CADENCE{3}, POWER{4}, GRADE{5}, RESISTANCE{6},
        INVALID{255};
    // `OPEN` is 2 in this set but 5 in `WktStepDuration`, so a bare number says nothing without
    // its type.
    static constexpr auto VALUES = numbered<NumberRun{0, 6}>();
};

/// What is scheduled.
struct Schedule : BaseType<Schedule>
{
    constexpr Schedule(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType WORKOUT{0}, COURSE{1}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 1}>();
};

/// What lies at a point of a course.
struct CoursePoint : BaseType<CoursePoint>
{
    constexpr CoursePoint(BaseType constant) : BaseType(constant) {}
    static constexpr BaseType GENERIC{0}, MIDDLE_FORK{18}, INVALID{255};
    static constexpr auto VALUES = numbered<NumberRun{0, 18}>();
};

}  // namespace kelvo::fit
