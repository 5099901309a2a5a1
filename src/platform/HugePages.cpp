#include "platform/HugePages.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <memory>

namespace kelvo {

void preferHugePages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t size)
{
#ifdef Q_OS_LINUX
    constexpr std::size_t HUGE_PAGE_SIZE = 2 * 1024 * 1024;
    if (std::align(HUGE_PAGE_SIZE, HUGE_PAGE_SIZE, memory, size) != nullptr)
        madvise(memory, size - size % HUGE_PAGE_SIZE, MADV_HUGEPAGE);
#endif
}

}  // namespace kelvo
