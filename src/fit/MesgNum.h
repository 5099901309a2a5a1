/*
 * Names the numbers by which FIT records tell one kind of message from another; they stand in
 * files as two bytes, so a changed value would make existing files read as something else.
 */
#pragma once

namespace kelvo::fit {

/// The global message numbers.
struct MesgNum
{
    static constexpr int FILE_ID = 0;
    static constexpr int CAPABILITIES = 1;
    static constexpr int DEVICE_SETTINGS = 2;
    static constexpr int USER_PROFILE = 3;
    static constexpr int HRM_PROFILE = 4;
    static constexpr int SDM_PROFILE = 5;
    static constexpr int BIKE_PROFILE = 6;
    static constexpr int ZONES_TARGET = 7;
    static constexpr int HR_ZONE = 8;
    static constexpr int POWER_ZONE = 9;
    static constexpr int MET_ZONE = 10;
    static constexpr int SPORT = 12;
    static constexpr int GOAL = 15;
    static constexpr int SESSION = 18;
    static constexpr int LAP = 19;
    static constexpr int RECORD = 20;
    static constexpr int EVENT = 21;
    static constexpr int DEVICE_INFO = 23;
    static constexpr int WORKOUT = 26;
    static constexpr int WORKOUT_STEP = 27;
    static constexpr int SCHEDULE = 28;
    static constexpr int WEIGHT_SCALE = 30;
    static constexpr int COURSE = 31;
    static constexpr int COURSE_POINT = 32;
    static constexpr int TOTALS = 33;
    static constexpr int ACTIVITY = 34;
    static constexpr int SOFTWARE = 35;
    static constexpr int FILE_CAPABILITIES = 37;
    static constexpr int MESG_CAPABILITIES = 38;
    static constexpr int FIELD_CAPABILITIES = 39;
    static constexpr int FILE_CREATOR = 49;
    static constexpr int BLOOD_PRESSURE = 51;
    static constexpr int SPEED_ZONE = 53;
    static constexpr int MONITORING = 55;
    static constexpr int HRV = 78;
    static constexpr int LENGTH = 101;
    static constexpr int MONITORING_INFO = 103;
    static constexpr int PAD = 105;
    static constexpr int SLAVE_DEVICE = 106;
    static constexpr int CADENCE_ZONE = 131;

    // The FIT profile leaves 0xFF00 to 0xFFFE to manufacturers, so these four can't clash with its
    // standard messages. MesgDefinition::write() puts ORVELLAP out as the bytes FF 02.
    static constexpr int ORVELRECORD = 0xFF00;
    static constexpr int ORVELLOG = 0xFF01;
    static constexpr int ORVELLAP = 0xFF02;
    static constexpr int ORVELBREAK = 0xFF03;
    // Marks the end of the manufacturers' range and is no message of its own.
    static constexpr int MFG_RANGE_MAX = 0xFFFE;
    // All sixteen bits are set. A default-constructed MesgDefinition carries it, so its supports()
    // turns down a message that has a real number.
    static constexpr int INVALID = 0xFFFF;
};

}  // namespace kelvo::fit
