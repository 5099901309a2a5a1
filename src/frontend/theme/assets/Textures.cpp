/*
 * Only writes a trace line; the names need no set-up.
 */
#include "frontend/theme/assets/Textures.h"

#include "core/debug/Debug.h"

namespace kelvo {

void Textures::init()
{
    Debug::debug(u"Texturnamen werden initialisiert."_s);
}

}  // namespace kelvo
