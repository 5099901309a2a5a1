#pragma once

namespace kelvo::fit {

class Mesg;
class MesgDefinition;

/// Takes messages one by one.
class MesgListener
{
public:
    virtual ~MesgListener() = default;
    virtual void onMesg(const Mesg& mesg) = 0;
};

/// Takes message definitions one by one.
class MesgDefinitionListener
{
public:
    virtual ~MesgDefinitionListener() = default;
    virtual void onMesgDefinition(const MesgDefinition& definition) = 0;
};

}  // namespace kelvo::fit
