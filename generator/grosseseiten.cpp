#include "generator/grosseseiten.h"

#include <mutex>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace
{
constexpr std::size_t GrosseSeite = std::size_t{2} << 20;
constexpr std::size_t KleineSeite = 4096;

// The block HalteGrosseSeitenBereit has made ready, if any.
std::mutex VorratSperre;
void* Vorrat = nullptr;
std::size_t VorratBytes = 0;

void* NeueGrosseSeiten(std::size_t bytes)
{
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

} // namespace

void HalteGrosseSeitenBereit(std::size_t bytes)
{
    if (bytes < GrosseSeite) {
        return;
    }
    void* p = NeueGrosseSeiten(bytes);
    // One write per page is enough to have it mapped; the table fills it afterwards anyway.
    auto* seiten = static_cast<volatile unsigned char*>(p);
    for (std::size_t i = 0; i < bytes; i += KleineSeite) {
        seiten[i] = 0;
    }
    {
        const std::lock_guard<std::mutex> sperre(VorratSperre);
        if (Vorrat == nullptr) {
            Vorrat = p;
            VorratBytes = bytes;
            return;
        }
    }
    std::free(p);
}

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
    {
        const std::lock_guard<std::mutex> sperre(VorratSperre);
        if (Vorrat != nullptr && bytes <= VorratBytes) {
            return std::exchange(Vorrat, nullptr);
        }
    }
    return NeueGrosseSeiten(bytes);
}

void GibGrosseSeiten(void* p) noexcept
{
    std::free(p);
}
