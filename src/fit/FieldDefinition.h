#pragma once

#include "fit/Fit.h"
#include "platform/Bytes.h"

namespace kelvo::fit {

class Field;

/// The room that a definition record declares for one field.
class FieldDefinition
{
public:
    explicit FieldDefinition(int num = Fit::FIELD_NUM_INVALID) : _num(num) {}
    explicit FieldDefinition(const Field& field);

    int getNum() const { return _num; }
    void setNum(int num) { _num = num; }
    int getSize() const { return _size; }
    /// Throws for a size that doesn't fit into the record's one byte.
    void setSize(int size);
    int getType() const { return _type; }
    void setType(int type) { _type = type; }

    void write(Bytes& stream) const;

private:
    int _num;
    int _size = 0;
    int _type = Fit::BASE_TYPE_ENUM;
};

}  // namespace kelvo::fit
