#pragma once

// The check of every fuzz target: a broken expectation aborts the run with what was expected,
// which libFuzzer then keeps as a crashing input.

#include <cstdio>
#include <cstdlib>

inline void Pruefe(bool bedingung, const char* was)
{
    if (!bedingung) {
        std::fprintf(stderr, "Abweichung: %s\n", was);
        std::abort();
    }
}
