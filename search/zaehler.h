#pragma once

// The counting search behind ZaehleLoesungen, in one version per x86-64 instruction set level.
//
// The count (0, 1 or 2) is the same on every version. The portable one propagates on the scalar
// board of brett.h; the others on a board whose nine digits travel together, per band in one
// 512-bit register or in a 256-bit register and a word (zaehlkern.h). Trials, and so the calls
// of the hook, may differ in number between the versions. The widest version the processor runs
// is used: on the processors measured the basis, AVX2 and 512-bit AVX-512 versions each beat the
// one before on every public set of puzzles. The 256-bit AVX-512 version does a round in more
// operations than the 512-bit one and is never used on its own; set by set the two stayed within
// about ten per cent of each other either way where both were measured. Tests, benchmarks and
// `zaehlen --zaehlweg` may pin a version.

#include <cstdint>
#include <string_view>
#include <vector>

enum class TZaehlWeg
{
    Basis,    // scalar bit board (brett.h), every processor
    Avx2,     // vector board in AVX2 registers, with BMI1/2 and POPCNT
    Avx512Vl, // the same board in 256-bit registers with AVX-512 F/VL/BW/DQ, AVX2, BMI1/2, POPCNT
    Avx512,   // vector board in 512-bit registers, the same instruction sets
};

// Every version there is, Basis first and then by width.
inline constexpr TZaehlWeg AlleZaehlWege[] = {
    TZaehlWeg::Basis, TZaehlWeg::Avx2, TZaehlWeg::Avx512Vl, TZaehlWeg::Avx512};

// What one count needs. Plain data only: the versions are built for different instruction sets
// and must share no inline library code (see zaehlkern.h).
struct TZaehlAuftrag
{
    // The digits row by row (0 = empty, else 1..9).
    const std::uint8_t* Ziffern = nullptr;
    // Cell number (row * 9 + column) of the first empty cell and the digits (bit d for digit
    // d + 1) its candidate string has struck: they are not tried there.
    int ErstesFeld = -1;
    unsigned Gestrichen = 0;
    // Grows by one per solution (saturating), as TSuche::Loesungen.
    std::int32_t* Loesungen = nullptr;
    // Read after every trial; the count stops after the trial that sees it set.
    const bool* Abbruch = nullptr;
    // Called after every trial when not null, with Kontext.
    void (*NachVersuch)(void* kontext) = nullptr;
    void* Kontext = nullptr;
};

// One count: adds 0, 1 or 2 (several) to *Loesungen, or less when stopped by *Abbruch. A grid
// whose digits break a rule counts 0. The grid must have an empty cell (ErstesFeld >= 0).
void ZaehleMitWeg(const TZaehlAuftrag& auftrag);

// The version ZaehleMitWeg uses now.
TZaehlWeg AktuellerZaehlWeg();

// The versions this processor can run, Basis first.
std::vector<TZaehlWeg> VerfuegbareZaehlWege();

// Pins the version ZaehleMitWeg uses (tests, benchmarks, `zaehlen --zaehlweg`). False, and nothing
// changed, when the processor cannot run it.
bool WaehleZaehlWeg(TZaehlWeg weg);

// "basis", "avx2", "avx512vl", "avx512".
const char* ZaehlWegName(TZaehlWeg weg);

// The version called `name`, false when there is none of that name.
bool ZaehlWegVonName(std::string_view name, TZaehlWeg& weg);

// The versions themselves; each vector one in a unit of its own, built for its instruction set.
void ZaehleBasis(const TZaehlAuftrag& auftrag);
void ZaehleAvx2(const TZaehlAuftrag& auftrag);
void ZaehleAvx512Vl(const TZaehlAuftrag& auftrag);
void ZaehleAvx512(const TZaehlAuftrag& auftrag);
