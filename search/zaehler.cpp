/*
 * Counts a puzzle's solutions, stopping at the second, with a counter matched to the processor.
 * ZaehleMitWeg calls through one process-wide choice, which is filled on first use and replaced by
 * WaehleZaehlWeg. The portable counter loads a scalar board, strikes the excluded digits of the
 * first cell, propagates and then searches recursively. Results go straight into the caller's
 * counter through the pointer in the order.
 */
#include "search/zaehler.h"

#include "search/brett.h"

#include <bit>
#include <cstring>

namespace
{
void ZaehleEinsDazu(std::int32_t* loesungen)
{
    if (*loesungen < 0x7FFFFFFF) {
        ++*loesungen;
    }
}

// Gefunden counts this run alone, so the stop at two holds even if the caller's counter did not
// start at 0. Halt takes the stop up through every level without further trials.
struct TBasisLauf
{
    const TZaehlAuftrag& Auftrag;
    int Gefunden = 0;
    bool Halt = false;
};

// Branches on an open cell with the fewest digits; every trial propagates on its own copy.
void ZaehleAbBasis(const TBrett& brett, TBasisLauf& z)
{
    // Needs an open cell: both callers test IstVoll first.
    const int zelle = EngstesOffenesFeld(brett);
    unsigned ziffern = ZiffernVon(brett, zelle);
    while (ziffern != 0) {
        const int d = std::countr_zero(ziffern);
        // Clears the lowest set bit: for digits 2 and 5 the mask 0b10010 gives d = 1 and leaves
        // 0b10000.
        ziffern &= ziffern - 1;
        TBrett versuch = brett;
        bool weiter = SetzeZiffer(versuch, d, zelle) && Propagiere(versuch);
        if (weiter && IstVoll(versuch)) {
            ++z.Gefunden;
            ZaehleEinsDazu(z.Auftrag.Loesungen);
            weiter = false;
        }
        // Runs before Abbruch is read, so a stop set in the hook takes effect after this very
        // trial.
        if (z.Auftrag.NachVersuch != nullptr) {
            z.Auftrag.NachVersuch(z.Auftrag.Kontext);
        }
        if (z.Gefunden > 1 || *z.Auftrag.Abbruch) {
            z.Halt = true;
            return;
        }
        if (weiter) {
            ZaehleAbBasis(versuch, z);
            if (z.Halt) {
                return;
            }
        }
    }
}
using TZaehler = void (*)(const TZaehlAuftrag&);

bool Kann(TZaehlWeg weg)
{
#if defined(__x86_64__) || defined(__i386__)
    // A counter built for instructions the processor lacks would crash, so each set is tested at
    // run time.
    const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                      __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
    switch (weg) {
    case TZaehlWeg::Basis:
        return true;
    case TZaehlWeg::Avx2:
        return avx2;
    case TZaehlWeg::Avx512Vl:
    case TZaehlWeg::Avx512:
        return avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
               __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq");
    }
    return false;
#else
    return weg == TZaehlWeg::Basis;
#endif
}

TZaehler ZaehlerFuer(TZaehlWeg weg)
{
    switch (weg) {
    case TZaehlWeg::Basis:
        break;
    case TZaehlWeg::Avx2:
        return ZaehleAvx2;
    case TZaehlWeg::Avx512Vl:
        return ZaehleAvx512Vl;
    case TZaehlWeg::Avx512:
        return ZaehleAvx512;
    }
    return ZaehleBasis;
}

// Chosen once per process; only a pin (tests, benchmarks, `zaehlen --zaehlweg`) changes it.
struct TWahl
{
    // Weg must stay declared before Zaehler, whose initialiser reads it.
    TZaehlWeg Weg = VerfuegbareZaehlWege().back();
    TZaehler Zaehler = ZaehlerFuer(Weg);
};

TWahl& Wahl()
{
    static TWahl wahl;
    return wahl;
}
} // namespace

// The portable version works on the scalar bit board of brett.h, one digit and band per word.
void ZaehleBasis(const TZaehlAuftrag& auftrag)
{
    std::uint8_t ziffern[81];
    std::memcpy(ziffern, auftrag.Ziffern, sizeof ziffern);
    TBrett brett;
    if (!LadeZiffern(brett, ziffern)) {
        return;
    }
    for (int d = 0; d < 9; ++d) {
        if ((auftrag.Gestrichen & (1u << d)) != 0) {
            StreicheZiffer(brett, d, auftrag.ErstesFeld);
        }
    }
    if (!Propagiere(brett)) {
        return;
    }
    // Propagation alone solved the grid: one solution, with no trial and so no NachVersuch call.
    if (IstVoll(brett)) {
        ZaehleEinsDazu(auftrag.Loesungen);
        return;
    }
    TBasisLauf lauf{auftrag};
    ZaehleAbBasis(brett, lauf);
}

void ZaehleMitWeg(const TZaehlAuftrag& auftrag)
{
    Wahl().Zaehler(auftrag);
}

TZaehlWeg AktuellerZaehlWeg()
{
    return Wahl().Weg;
}

std::vector<TZaehlWeg> VerfuegbareZaehlWege()
{
    std::vector<TZaehlWeg> wege;
    for (TZaehlWeg weg : AlleZaehlWege) {
        if (Kann(weg)) {
            wege.push_back(weg);
        }
    }
    return wege;
}

bool WaehleZaehlWeg(TZaehlWeg weg)
{
    if (!Kann(weg)) {
        return false;
    }
    // Both fields change together, so AktuellerZaehlWeg names the counter that really runs.
    Wahl().Weg = weg;
    Wahl().Zaehler = ZaehlerFuer(weg);
    return true;
}

const char* ZaehlWegName(TZaehlWeg weg)
{
    switch (weg) {
    case TZaehlWeg::Basis:
        break;
    case TZaehlWeg::Avx2:
        return "avx2";
    case TZaehlWeg::Avx512Vl:
        return "avx512vl";
    case TZaehlWeg::Avx512:
        return "avx512";
    }
    return "basis";
}

// Leaves `weg` untouched for an unknown name; whether the processor can run the result is decided
// in WaehleZaehlWeg.
bool ZaehlWegVonName(std::string_view name, TZaehlWeg& weg)
{
    for (TZaehlWeg w : AlleZaehlWege) {
        if (name == ZaehlWegName(w)) {
            weg = w;
            return true;
        }
    }
    return false;
}
