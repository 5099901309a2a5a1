#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace kelvo::fit {

/// The constants of the FIT protocol: versions, record header bits, special field numbers and the base types.
struct Fit
{
    static constexpr int PROTOCOL_VERSION_MAJOR = 1;
    static constexpr int PROTOCOL_VERSION_MINOR = 0;
    static constexpr int PROTOCOL_VERSION_MAJOR_SHIFT = 4;
    static constexpr int PROTOCOL_VERSION_MAJOR_MASK = 0xF0;
    static constexpr int PROTOCOL_VERSION_MINOR_MASK = 0x0F;
    static constexpr int PROTOCOL_VERSION =
        PROTOCOL_VERSION_MAJOR << PROTOCOL_VERSION_MAJOR_SHIFT | PROTOCOL_VERSION_MINOR;

    static constexpr int PROFILE_VERSION_MAJOR = 6;
    static constexpr int PROFILE_VERSION_MINOR = 10;
    static constexpr int PROFILE_VERSION_SCALE = 100;
    static constexpr int PROFILE_VERSION = PROFILE_VERSION_MAJOR * PROFILE_VERSION_SCALE + PROFILE_VERSION_MINOR;

    static constexpr int ANTFS_FILE_DATA_TYPE = 128;
    static constexpr int FILE_HDR_SIZE = 14;

    static constexpr int HDR_SIZE = 1;
    static constexpr int HDR_TIME_REC_BIT = 0x80;
    static constexpr int HDR_TIME_TYPE_MASK = 0x60;
    static constexpr int HDR_TIME_TYPE_SHIFT = 5;
    static constexpr int HDR_TIME_OFFSET_MASK = 0x1F;
    static constexpr int HDR_TYPE_DEF_BIT = 0x40;
    static constexpr int HDR_TYPE_MASK = 0x0F;

    static constexpr int MAX_LOCAL_MESGS = 16;
    static constexpr int MAX_MESG_SIZE = 255;
    static constexpr int MAX_FIELD_SIZE = 255;

    static constexpr int ARCH_ENDIAN_MASK = 1;
    static constexpr int ARCH_ENDIAN_LITTLE = 0;
    static constexpr int ARCH_ENDIAN_BIG = 1;

    static constexpr int FIELD_NUM_INVALID = 255;
    static constexpr int FIELD_NUM_MESSAGE_INDEX = 254;
    static constexpr int FIELD_NUM_TIMESTAMP = 253;

    /// Asks for whichever subfield is active.
    static constexpr int SUBFIELD_INDEX_ACTIVE_SUBFIELD = 65534;
    /// Asks for the field itself.
    static constexpr int SUBFIELD_INDEX_MAIN_FIELD = 65535;
    static inline const QString SUBFIELD_NAME_MAIN_FIELD;

    static constexpr int BASE_TYPE_ENDIAN_FLAG = 0x80;
    static constexpr int BASE_TYPE_RESERVED = 0x60;
    static constexpr int BASE_TYPE_NUM_MASK = 0x1F;
    static constexpr int BASE_TYPES = 14;

    static constexpr int BASE_TYPE_ENUM = 0x00;
    static constexpr int BASE_TYPE_SINT8 = 0x01;
    static constexpr int BASE_TYPE_UINT8 = 0x02;
    static constexpr int BASE_TYPE_SINT16 = 0x83;
    static constexpr int BASE_TYPE_UINT16 = 0x84;
    static constexpr int BASE_TYPE_SINT32 = 0x85;
    static constexpr int BASE_TYPE_UINT32 = 0x86;
    static constexpr int BASE_TYPE_STRING = 0x07;
    static constexpr int BASE_TYPE_FLOAT32 = 0x88;
    static constexpr int BASE_TYPE_FLOAT64 = 0x89;
    static constexpr int BASE_TYPE_UINT8Z = 0x0A;
    static constexpr int BASE_TYPE_UINT16Z = 0x8B;
    static constexpr int BASE_TYPE_UINT32Z = 0x8C;
    static constexpr int BASE_TYPE_BYTE = 0x0D;

    static constexpr std::uint8_t ENUM_INVALID = 0xFF;
    static constexpr std::int8_t SINT8_INVALID = 0x7F;
    static constexpr std::uint8_t UINT8_INVALID = 0xFF;
    static constexpr std::int16_t SINT16_INVALID = 0x7FFF;
    static constexpr std::uint16_t UINT16_INVALID = 0xFFFF;
    static constexpr std::int32_t SINT32_INVALID = 0x7FFF'FFFF;
    static constexpr std::uint32_t UINT32_INVALID = 0xFFFF'FFFF;
    static inline const QString STRING_INVALID;
    /// The invalid values of the two real types are bit patterns, not numbers.
    static constexpr std::uint32_t FLOAT32_INVALID = 0xFFFF'FFFF;
    static constexpr std::uint64_t FLOAT64_INVALID = 0xFFFF'FFFF'FFFF'FFFF;
    static constexpr std::uint8_t UINT8Z_INVALID = 0;
    static constexpr std::uint16_t UINT16Z_INVALID = 0;
    static constexpr std::uint32_t UINT32Z_INVALID = 0;
    static constexpr std::uint8_t BYTE_INVALID = 0xFF;

    /// The bytes of one value, by base type number masked with `BASE_TYPE_NUM_MASK`.
    static constexpr std::array<int, BASE_TYPES> baseTypeSizes{1, 1, 1, 2, 2, 4, 4, 1, 4, 8, 1, 2, 4, 1};
};

}  // namespace kelvo::fit
