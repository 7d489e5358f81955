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
