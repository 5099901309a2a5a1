#include "fit/FieldDefinition.h"

#include "fit/Field.h"
#include "fit/FitRuntimeException.h"
#include "platform/Text.h"

namespace kelvo::fit {

FieldDefinition::FieldDefinition(const Field& field) : _num(field.num), _type(field.type)
{
    setSize(field.getSize());
}

void FieldDefinition::setSize(int size)
{
    if (size < 0 || size > Fit::MAX_FIELD_SIZE)
        throw FitRuntimeException(u"Invalid size %1 of field %2."_s.arg(size).arg(_num));
    _size = size;
}

void FieldDefinition::write(Bytes& stream) const
{
    for (const int byte : {_num, _size, _type})
        stream.push_back(static_cast<std::uint8_t>(byte));
}

}  // namespace kelvo::fit
