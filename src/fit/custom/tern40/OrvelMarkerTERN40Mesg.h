#pragma once

#include "fit/Mesg.h"
#include "fit/profile/Accessors.h"

namespace kelvo::fit {

/// The base of the lap and the break marker, with the fields that both have. It has no template of its own.
class OrvelMarkerTERN40Mesg : public Mesg
{
public:
    OrvelMarkerTERN40Mesg() = default;
    explicit OrvelMarkerTERN40Mesg(const Mesg& source) : Mesg(source) {}

#define KELVO_FIT_TABLE "fit/custom/tern40/marker.def"
#include "fit/profile/declare.inc"
};

}  // namespace kelvo::fit
