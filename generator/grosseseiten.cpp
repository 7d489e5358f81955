#include "generator/grosseseiten.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace
{
constexpr std::size_t GrosseSeite = std::size_t{2} << 20;
} // namespace

void* HoleGrosseSeiten(std::size_t bytes)
{
    // Small blocks gain nothing from a large page.
    if (bytes < GrosseSeite) {
        void* p = std::malloc(bytes == 0 ? 1 : bytes);
        if (p == nullptr) {
            throw std::bad_alloc();
        }
        return p;
    }
    const std::size_t gerundet = (bytes + GrosseSeite - 1) / GrosseSeite * GrosseSeite;
    void* p = std::aligned_alloc(GrosseSeite, gerundet);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only a request: without large pages to spare the kernel uses ordinary ones.
    madvise(p, gerundet, MADV_HUGEPAGE);
#endif
    return p;
}

void GibGrosseSeiten(void* p) noexcept
{
    std::free(p);
}
