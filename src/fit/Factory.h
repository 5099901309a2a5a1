#pragma once

#include "fit/Field.h"
#include "fit/Mesg.h"

#include <QString>

#include <memory>
#include <vector>

namespace kelvo::fit {

/// The registry of all message templates. It hands out copies only; what it doesn't know comes back as "unknown".
class Factory
{
public:
    /// The templates, in the order of the profile.
    static std::vector<const Mesg*> mesgs();

    /// A message without fields. Alias numbers are not translated here.
    static Mesg createMesg(int num);
    static Mesg createMesg(const QString& name);
    /// `mesg` as an object of the class that its number or alias number belongs to.
    static std::unique_ptr<Mesg> createMesg(const Mesg& mesg);

    /// A field without values. A field name may be that of a subfield, and a message number an alias.
    static Field createField(int mesgNum, int fieldNum);
    static Field createField(int mesgNum, const QString& fieldName);
    static Field createField(const QString& mesgName, int fieldNum);
    static Field createField(const QString& mesgName, const QString& fieldName);
};

}  // namespace kelvo::fit
