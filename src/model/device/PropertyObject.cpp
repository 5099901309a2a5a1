/*
 * Reaches registered members by name through the accessors that `expose` stored in the map.
 */
#include "model/device/PropertyObject.h"

namespace kelvo {

QStringList PropertyObject::propertyNames() const
{
    QStringList names;
    for (const auto& [name, accessors] : _properties)
        names.append(name);
    return names;
}

QVariant PropertyObject::property(QStringView name) const
{
    const auto found = _properties.find(name);
    return found == _properties.end() ? QVariant() : found->second.read();
}

bool PropertyObject::setProperty(QStringView name, const QVariant& value)
{
    const auto found = _properties.find(name);
    // A const member gets no writer, and calling an empty `std::function` would throw, so this
    // test must come before the call.
    if (found == _properties.end() || !found->second.write)
        return false;
    found->second.write(value);
    return true;
}

}  // namespace kelvo
