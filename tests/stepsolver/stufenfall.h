#pragma once

// One table row of a stage test: a fixture, the stage routine run on it, and everything the
// routine must report and change. PruefeFall runs the row with marks on and off.

#include "tests/stepsolver/raster.h"

#include <gtest/gtest.h>

using TStufenRoutine = TStufenErgebnis (*)(TFeld&, TMarkierung);

struct TStufenFall
{
    const char* Name;
    TStufenRoutine Routine;
    TStufe Stufe; // expected; Keine when the routine must leave the grid alone
    std::vector<TZellAngabe> Vorher;
    std::vector<TZellAngabe> Nachher{}; // every cell whose Wert or candidates change
    TOrt Auswahl{};
    int Ziffer = 0;
    std::vector<TOrt> Markierte{};
    std::vector<TOrt> Entmarkieren{};
};

inline std::ostream& operator<<(std::ostream& s, const TStufenFall& f)
{
    return s << f.Name;
}

// Runs the case on its fixture (or the fixture mirrored at the main diagonal, with `routine`
// and `stufe` standing for the mirrored stage) and checks result and grid.
inline void PruefeFall(const TStufenFall& f,
                       TMarkierung markierung,
                       bool spiegeln = false,
                       TStufenRoutine routine = nullptr,
                       TStufe stufe = TStufe::Keine)
{
    auto ort = [spiegeln](TOrt o) { return spiegeln ? Gespiegelt(o) : o; };
    TFeld feld = Raster(f.Vorher);
    TFeld soll = feld;
    for (const auto& z : f.Nachher) {
        Setze(soll, z);
    }
    if (markierung == TMarkierung::An) {
        for (const TOrt o : f.Markierte) {
            soll[o.Spalte][o.Zeile].Markiert = true;
        }
    }
    if (spiegeln) {
        feld = Gespiegelt(feld);
        soll = Gespiegelt(soll);
    } else {
        routine = f.Routine;
        stufe = f.Stufe;
    }
    if (f.Stufe == TStufe::Keine) {
        stufe = TStufe::Keine;
    }

    const TStufenErgebnis e = routine(feld, markierung);

    EXPECT_EQ(e.Stufe, stufe);
    EXPECT_EQ(Unterschiede(feld, soll), "");
    if (stufe == TStufe::Keine) {
        return;
    }
    EXPECT_EQ(e.Auswahl, ort(f.Auswahl));
    EXPECT_EQ(e.Ziffer, f.Ziffer);
    std::vector<TOrt> markierte;
    std::vector<TOrt> entmarkieren;
    for (const TOrt o : f.Markierte) {
        markierte.push_back(ort(o));
    }
    for (const TOrt o : f.Entmarkieren) {
        entmarkieren.push_back(ort(o));
    }
    EXPECT_EQ(AlsVektor(e.Markierte), markierte);
    EXPECT_EQ(AlsVektor(e.Entmarkieren), entmarkieren);
}

inline std::string FallName(const testing::TestParamInfo<TStufenFall>& fall)
{
    return fall.param.Name;
}
