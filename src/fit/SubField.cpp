/*
 * Decides from the other fields of a message whether an alternative reading of a field applies.
 */
#include "fit/SubField.h"

#include "fit/Mesg.h"

#include <algorithm>
#include <utility>

namespace kelvo::fit {

SubField::SubField(QString name, int type, double scale, double offset, QString units)
    : _name(std::move(name)), _type(type), _scale(scale), _offset(offset), _units(std::move(units))
{
}

void SubField::addMap(int referenceFieldNum, double referenceValue)
{
    _maps.push_back({referenceFieldNum, referenceValue});
}

bool SubField::canMesgSupport(const Mesg& mesg) const
{
    // One match is enough. Without maps the subfield is never active, and an absent reference
    // field matches nothing.
    return std::ranges::any_of(_maps, [&mesg](const Map& map) {
        const Field* reference = mesg.getField(map.referenceFieldNum);
        return reference != nullptr && reference->getLongValue(0) == map.referenceValue;
    });
}

}  // namespace kelvo::fit
