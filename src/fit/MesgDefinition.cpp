/*
 * Turns a message into the layout of its data records and writes that layout as a definition
 * record. The constructor settles the fields and their sizes. supports() checks later messages
 * against them, and write() puts them out.
 */
#include "fit/MesgDefinition.h"

#include "fit/Mesg.h"
#include "fit/ValueEncoding.h"

#include <algorithm>

namespace kelvo::fit {

MesgDefinition::MesgDefinition(const Mesg& mesg) : _num(mesg.num), _localNum(mesg.getLocalNum())
{
    _fieldsDic.reserve(mesg.fields.size());
    for (const Field& field : mesg.fields) {
        // A repeated field number keeps its first definition, and with it the size of the first
        // field.
        if (getField(field.num) == nullptr)
            _fieldsDic.emplace_back(field);
    }
}

const FieldDefinition* MesgDefinition::getField(int fieldNum) const
{
    const auto found = std::ranges::find(_fieldsDic, fieldNum, &FieldDefinition::getNum);
    return found != _fieldsDic.end() ? &*found : nullptr;
}

bool MesgDefinition::supports(const Mesg& mesg) const
{
    if (mesg.num != _num || mesg.getLocalNum() != _localNum)
        return false;

    // A shorter field fits, a longer one doesn't: with 4 bytes declared, sizes 1 to 4 pass and 5
    // fails.
    const auto holds = [](const FieldDefinition& declared, const Field& field) {
        return declared.getNum() == field.num && field.getSize() <= declared.getSize();
    };
    const auto hasRoomFor = [&](const Field& field) {
        const FieldDefinition* declared = getField(field.num);
        return declared != nullptr && holds(*declared, field);
    };
    // Nearly always the message has the very fields that the definition was made from, which needs no search.
    return std::ranges::equal(_fieldsDic, mesg.fields, holds) || std::ranges::all_of(mesg.fields, hasRoomFor);
}

void MesgDefinition::write(Bytes& stream) const
{
    constexpr int RESERVED = 0;
    for (const int byte : {Fit::HDR_TYPE_DEF_BIT | _localNum, RESERVED, getArch()})
        stream.push_back(static_cast<std::uint8_t>(byte));
    // The global number takes two bytes, in the byte order that getArch() has just announced.
    writeBigEndian(stream, static_cast<std::uint16_t>(_num), 2);
    stream.push_back(static_cast<std::uint8_t>(fieldsLength()));
    for (const FieldDefinition& field : _fieldsDic)
        field.write(stream);
}

}  // namespace kelvo::fit
