#include "fit/Factory.h"

#include "fit/MesgNum.h"
#include "fit/custom/OrvelMesgNum.h"
#include "fit/messages/AllMesgs.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace kelvo::fit {
namespace {

struct Registration
{
    int num;
    const Mesg& (*getTemplate)();
    std::unique_ptr<Mesg> (*wrap)(const Mesg&);
};

template <class MesgClass>
std::unique_ptr<Mesg> wrapAs(const Mesg& mesg)
{
    return std::make_unique<MesgClass>(mesg);
}

constexpr std::array REGISTRY{
#define MESG(Class, templateGetter, name, NUM, ...) Registration{MesgNum::NUM, &Class::templateGetter, &wrapAs<Class>},
#define KELVO_FIT_TABLE "fit/profile/all.def"
#include "fit/profile/expand.inc"
};

int withoutAlias(int num)
{
    switch (num) {
    case OrvelMesgNum::LOG:
        return MesgNum::ORVELLOG;
    case OrvelMesgNum::LAP:
        return MesgNum::ORVELLAP;
    case OrvelMesgNum::BREAK:
        return MesgNum::ORVELBREAK;
    case OrvelMesgNum::RECORD:
        return MesgNum::ORVELRECORD;
    default:
        return num;
    }
}

const Registration* find(int num)
{
    const auto* found = std::ranges::find(REGISTRY, num, &Registration::num);
    return found != REGISTRY.end() ? found : nullptr;
}

const Registration* find(const QString& name)
{
    const auto* found =
        std::ranges::find_if(REGISTRY, [&name](const Registration& entry) { return entry.getTemplate().name == name; });
    return found != REGISTRY.end() ? found : nullptr;
}

Field copyOrDefault(const Field* field)
{
    return field != nullptr ? *field : Field();
}

Field fieldOf(const Registration* mesg, int fieldNum)
{
    if (mesg != nullptr)
        return copyOrDefault(mesg->getTemplate().getField(fieldNum));
    Field unknown;
    unknown.num = fieldNum;
    return unknown;
}

Field fieldOf(const Registration* mesg, const QString& fieldName)
{
    if (mesg != nullptr)
        return copyOrDefault(mesg->getTemplate().getField(fieldName, false));
    Field unknown;
    unknown.name = fieldName;
    return unknown;
}

}  // namespace

std::vector<const Mesg*> Factory::mesgs()
{
    std::vector<const Mesg*> templates(REGISTRY.size());
    std::ranges::transform(REGISTRY, templates.begin(), [](const Registration& entry) { return &entry.getTemplate(); });
    return templates;
}

Mesg Factory::createMesg(int num)
{
    const Registration* entry = find(num);
    return entry != nullptr ? entry->getTemplate() : Mesg(u"unknown"_s, num);
}

Mesg Factory::createMesg(const QString& name)
{
    const Registration* entry = find(name);
    return entry != nullptr ? entry->getTemplate() : Mesg(name, MesgNum::INVALID);
}

std::unique_ptr<Mesg> Factory::createMesg(const Mesg& mesg)
{
    if (const Registration* entry = find(withoutAlias(mesg.num)))
        return entry->wrap(mesg);
    return std::make_unique<Mesg>(u"unknown (%1)"_s.arg(mesg.num), MesgNum::INVALID);
}

Field Factory::createField(int mesgNum, int fieldNum)
{
    return fieldOf(find(withoutAlias(mesgNum)), fieldNum);
}

Field Factory::createField(int mesgNum, const QString& fieldName)
{
    return fieldOf(find(withoutAlias(mesgNum)), fieldName);
}

Field Factory::createField(const QString& mesgName, int fieldNum)
{
    return fieldOf(find(mesgName), fieldNum);
}

Field Factory::createField(const QString& mesgName, const QString& fieldName)
{
    return fieldOf(find(mesgName), fieldName);
}

}  // namespace kelvo::fit
