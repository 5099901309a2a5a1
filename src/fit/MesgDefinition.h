#pragma once

#include "fit/FieldDefinition.h"
#include "fit/Fit.h"
#include "fit/MesgNum.h"
#include "platform/Bytes.h"

#include <vector>

namespace kelvo::fit {

class Mesg;

/// The layout of the data records of one local message number, fixed at the sizes that a message had when the
/// definition was made from it.
class MesgDefinition
{
public:
    MesgDefinition() = default;
    explicit MesgDefinition(const Mesg& mesg);

    int getNum() const { return _num; }
    int getLocalNum() const { return _localNum; }
    static int getArch() { return Fit::ARCH_ENDIAN_BIG; }

    /// One definition per field number, in the order in which the message's fields were first set.
    const std::vector<FieldDefinition>& fieldsDic() const { return _fieldsDic; }
    int fieldsLength() const { return static_cast<int>(_fieldsDic.size()); }
    const FieldDefinition* getField(int fieldNum) const;

    /// Whether there is room for every field of `mesg`. Fields that it lacks don't matter.
    bool supports(const Mesg& mesg) const;

    /// Appends the definition record.
    void write(Bytes& stream) const;

private:
    int _num = MesgNum::INVALID;
    int _localNum = 0;
    std::vector<FieldDefinition> _fieldsDic;
};

}  // namespace kelvo::fit
