#pragma once

#include "core/utils/Numbers.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <functional>
#include <map>
#include <type_traits>

/// Declares a plain data member of a `PropertyObject` that is also reachable by its name. A const type makes the
/// property read-only.
#define KELVO_PROPERTY(Type, name, initialValue) Type name = expose<Type>(u"" #name, &(name), initialValue)

namespace kelvo {

/// An object whose members can be read and written by their names as text. The settings editor rows bind to the
/// settings and totals this way, without knowing their types.
class PropertyObject
{
public:
    PropertyObject() = default;
    PropertyObject(const PropertyObject&) = delete;
    PropertyObject& operator=(const PropertyObject&) = delete;
    virtual ~PropertyObject() = default;

    QStringList propertyNames() const;

    /// Invalid when there is no such property.
    QVariant property(QStringView name) const;

    /// Stores the value without checking its range. An integer property keeps the whole part of a real number, a text
    /// property the decimal text of a number. False when the property is unknown or read-only.
    bool setProperty(QStringView name, const QVariant& value);

protected:
    /// Registers the member and passes its initial value through, so that the call can stand in its initialiser.
    template <typename T>
    std::remove_const_t<T> expose(QStringView name, T* member, std::remove_const_t<T> initialValue)
    {
        Accessors& accessors = _properties[name.toString()];
        accessors.read = [member] { return QVariant::fromValue(*member); };
        if constexpr (!std::is_const_v<T>)
            accessors.write = [member](const QVariant& value) { *member = coerce<T>(value); };
        return initialValue;
    }

private:
    struct Accessors
    {
        std::function<QVariant()> read;
        std::function<void(const QVariant&)> write;
    };

    template <typename T>
    static T coerce(const QVariant& value)
    {
        // QVariant would round to the nearest integer.
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            return toInteger<T>(value.toDouble());
        else
            return value.value<T>();
    }

    std::map<QString, Accessors, std::less<>> _properties;
};

}  // namespace kelvo
