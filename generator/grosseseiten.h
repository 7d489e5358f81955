#pragma once

// An allocator for large tables that are filled once and then read all over: the memory is
// aligned to the 2 MiB of a large page and the kernel is asked to back it with large pages,
// so that filling a table of some megabytes takes a couple of page faults instead of hundreds.
// Where the system has no large pages to give, the memory is ordinary memory; the contents are
// the same either way.

#include <cstddef>
#include <cstdlib>
#include <new>

void* HoleGrosseSeiten(std::size_t bytes);
void GibGrosseSeiten(void* p) noexcept;

// Claims and touches the memory for one table of up to `bytes` ahead of time; the next
// HoleGrosseSeiten of a block that fits takes it. The first touch of fresh memory is what costs,
// so a program that builds a large table while it starts can have that done on another thread
// meanwhile. Thread-safe; a second reserve while one waits is given back at once.
void HalteGrosseSeitenBereit(std::size_t bytes);

template <typename T> struct TGrosseSeiten
{
    using value_type = T;

    TGrosseSeiten() = default;
    template <typename U> explicit TGrosseSeiten(const TGrosseSeiten<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(HoleGrosseSeiten(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept { GibGrosseSeiten(p); }

    template <typename U> bool operator==(const TGrosseSeiten<U>&) const noexcept { return true; }
};
