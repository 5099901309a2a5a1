#pragma once

#include <cstddef>
#include <vector>

namespace kelvo {

/// Asks the system to back untouched memory with huge pages. It is a hint, and does nothing where there are none.
void preferHugePages(void* memory, std::size_t size);

/// Reserves room that is about to be filled from end to end. For tens of megabytes, faulting the memory in page by page
/// takes longer than filling it.
template <class Element>
void reserveForFilling(std::vector<Element>& elements, std::size_t count)
{
    elements.reserve(count);
    preferHugePages(elements.data(), count * sizeof(Element));
}

}  // namespace kelvo
