#pragma once

// What the fuzz targets on grids share: the check that aborts with a message (fuzz/pruefe.h), the
// byte reader and the valid solution grid drawn from the input's bytes.

#include "fuzz/pruefe.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

using TGitter = std::array<std::uint8_t, 81>; // digits row by row, 0 = empty

// The input as a stream of bytes; past its end every byte reads as 0.
struct TLeser
{
    const std::uint8_t* Daten;
    std::size_t Groesse;
    std::size_t Pos = 0;
    std::uint8_t Byte() { return Pos < Groesse ? Daten[Pos++] : std::uint8_t{0}; }
    unsigned Wort()
    {
        const unsigned a = Byte();
        return a | (unsigned{Byte()} << 8);
    }
};

// A permutation of 0..N-1, from one byte (N <= 3) or from N - 1 bytes (Fisher-Yates).
template <int N> std::array<int, N> Permutation(TLeser& leser, bool einByte)
{
    std::array<int, N> p{};
    for (int i = 0; i < N; ++i) {
        p[static_cast<std::size_t>(i)] = i;
    }
    unsigned vorrat = einByte ? leser.Byte() : 0;
    for (int i = N - 1; i > 0; --i) {
        unsigned wahl;
        if (einByte) {
            wahl = vorrat % static_cast<unsigned>(i + 1);
            vorrat /= static_cast<unsigned>(i + 1);
        } else {
            wahl = leser.Byte() % static_cast<unsigned>(i + 1);
        }
        std::swap(p[static_cast<std::size_t>(i)], p[wahl]);
    }
    return p;
}

// A valid solution grid from 16 bytes: 8 bytes digit permutation, 1 byte band order and
// transpose (bit 7), 3 bytes row order in each band, 1 byte stack order, 3 bytes column order in
// each stack. The rows of a fixed grid (row q is row 0 shifted by 3 q + q / 3) are permuted
// within bands, the bands permuted, the same for columns, optionally transposed, and the digits
// relabelled.
inline TGitter LiesLoesungsgitter(TLeser& leser)
{
    const auto ziffer = Permutation<9>(leser, false);
    const std::uint8_t baender = leser.Byte();
    TLeser eins{&baender, 1};
    const auto bandFolge = Permutation<3>(eins, true);
    const bool transponiert = (baender & 0x80) != 0;
    std::array<std::array<int, 3>, 3> zeilenFolge{};
    for (auto& f : zeilenFolge) {
        f = Permutation<3>(leser, true);
    }
    const auto stapelFolge = Permutation<3>(leser, true);
    std::array<std::array<int, 3>, 3> spaltenFolge{};
    for (auto& f : spaltenFolge) {
        f = Permutation<3>(leser, true);
    }
    TGitter g{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int rr =
                bandFolge[static_cast<std::size_t>(r / 3)] * 3 +
                zeilenFolge[static_cast<std::size_t>(r / 3)][static_cast<std::size_t>(r % 3)];
            const int cc =
                stapelFolge[static_cast<std::size_t>(c / 3)] * 3 +
                spaltenFolge[static_cast<std::size_t>(c / 3)][static_cast<std::size_t>(c % 3)];
            const int qr = transponiert ? cc : rr;
            const int qc = transponiert ? rr : cc;
            const int basis = (qr * 3 + qr / 3 + qc) % 9;
            g[static_cast<std::size_t>(r * 9 + c)] =
                static_cast<std::uint8_t>(ziffer[static_cast<std::size_t>(basis)] + 1);
        }
    }
    return g;
}
