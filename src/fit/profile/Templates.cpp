/*
 * Builds the template messages of message classes from a table by macro expansion. `MESG` opens a
 * getter whose static `TEMPLATE` is filled by a lambda on the first call, the field macros add to
 * its `mesg`, and `END_MESG` returns it and closes the getter. Subfields and components go to the
 * field that was added last, so the order of the table's lines matters.
 */
#include "fit/Manufacturer.h"
#include "fit/MesgNum.h"
#include "fit/messages/AllMesgs.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>

namespace kelvo::fit {
namespace {

/// A value of a subfield's reference field: a plain number or a constant of a profile type.
struct ReferenceValue
{
    // Neither constructor is explicit, so a braced list can mix plain numbers with constants such
    // as `Sport::RUNNING`, from which `Type` is deduced.
    constexpr ReferenceValue(int value) : number(value) {}
    template <class Type>
    constexpr ReferenceValue(BaseType<Type> constant) : number(constant.getValue())
    {
    }

    double number;
};

void addField(Mesg& mesg, int num, QStringView name, int type, double scale, double offset, QStringView units)
{
    mesg.addField({name.toString(), num, type, scale, offset, units.toString()});
}

void addSubField(Mesg& mesg, SubField subField, int referenceFieldNum, std::initializer_list<ReferenceValue> values)
{
    // One map entry per value, all for the same reference field. They must be added before the
    // subfield is moved away below.
    for (const ReferenceValue value : values)
        subField.addMap(referenceFieldNum, value.number);
    mesg.fields.back().subFields.append(std::move(subField));
}

}  // namespace

// clang-format off
#define MESG(Class, templateGetter, name, NUM, ...) \
    const Mesg& Class::templateGetter()             \
    {                                               \
        static const Mesg TEMPLATE = [] {           \
            Mesg mesg(QStringLiteral(name), MesgNum::NUM);

#define END_MESG             \
            return mesg;     \
        }();                 \
        return TEMPLATE;     \
    }

// `fit::` is needed where the class around the getter has a member `addField`, which would hide
// the free function.
#define BARE_FIELD(num, name, type, scale, offset, units) \
    fit::addField(mesg, num, u"" name, Fit::BASE_TYPE_##type, scale, offset, u"" units);
#define FIELD(num, name, Accessor, type, scale, offset, units, Kind) BARE_FIELD(num, name, type, scale, offset, units)
#define ARRAY(num, name, Accessor, type, scale, offset, units, Kind) BARE_FIELD(num, name, type, scale, offset, units)
#define ODD_FIELD(num, name, getter, setter, type, scale, offset, units, Kind) \
    BARE_FIELD(num, name, type, scale, offset, units)
#define INHERITED(Accessor) mesg.addField(create##Accessor());

// The assertion ties the index constants to the table's order: the first subfield of a field must
// have index 0, the next one 1. It does nothing when Qt's assertions are switched off, as in
// release builds.
#define SUBFIELD(num, INDEX, name, Accessor, type, scale, offset, units, Kind, referenceFieldNum, ...)     \
    Q_ASSERT(mesg.fields.back().getNum() == (num) && mesg.fields.back().subFields.size() == Profile::INDEX); \
    addSubField(mesg, {QStringLiteral(name), Fit::BASE_TYPE_##type, scale, offset, QStringLiteral(units)}, \
                referenceFieldNum, {__VA_ARGS__});

#define COMPONENT(...) mesg.fields.back().components.append({__VA_ARGS__});
// clang-format on

#define KELVO_FIT_TABLE "fit/profile/all.def"
#include "fit/profile/expand.inc"

}  // namespace kelvo::fit
