#include "core/kandidaten.h"
#include "search/folgere.h"
#include "stepsolver/schritt.h"
#include "tests/hilfen/gitter.h"
#include "tests/hilfen/puzzles.h"
#include "tests/hilfen/referenz.h"
#include "tests/stepsolver/raster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Loesung with the cells of the given indexes (row * 9 + column) emptied.
std::string Ohne(std::initializer_list<int> zellen)
{
    return MitLeeren(std::string(Loesung), zellen);
}

// Rows 0 and 3 hold 6 7 / 7 6 in columns 3 and 4: emptying the four cells leaves two solutions.
const std::string ZweiLoesungen = Ohne({3, 4, 30, 31});

// The eight stages in the order the step solver states, tried one at a time on `feld` until one
// acts; its stage, or Keine.
TStufe ErsteStufeInReihenfolge(TFeld& feld)
{
    using TRoutine = TStufenErgebnis (*)(TFeld&, TMarkierung);
    const TRoutine reihenfolge[] = {
        SichtbaresEinzelfeld,
        VerstecktesEinzelfeld,
        BlockierteMoeglichkeiten,
        SichtbarePaerchenZeilen,
        SichtbarePaerchenSpalten,
        UnsichtbaresPaerchenZeilen,
        UnsichtbaresPaerchenSpalten,
        UnsichtbarePaerchenBloecke,
    };
    for (const TRoutine stufe : reihenfolge) {
        const TStufenErgebnis e = stufe(feld, TMarkierung::Aus);
        if (e.Gewirkt()) {
            return e.Stufe;
        }
    }
    return TStufe::Keine;
}

// The loop as first written: stop when full or after 81 calls in a row without a placement.
void FolgereBisFestWoertlich(TFeld& feld)
{
    int ohnePlatzierung = 0;
    while (true) {
        const int a = ZaehleFelder(feld);
        Folgere(feld);
        const int b = ZaehleFelder(feld);
        if (b == 81) {
            return;
        }
        ohnePlatzierung = b != a ? 0 : ohnePlatzierung + 1;
        if (ohnePlatzierung == 81) {
            return;
        }
    }
}

std::string EinzigeLoesung(const std::string& text)
{
    const std::vector<std::string> loesungen = ReferenzLoesungen(text, 2);
    return loesungen.size() == 1 ? loesungen[0] : std::string();
}
} // namespace

// Folgere makes exactly the change of the first of the eight stages, tried one by one in their
// order, that acts; it neither reads nor writes Markiert or Gesperrt; on a complete grid it
// changes nothing.
TEST(Folgere, ChangesTheGridLikeTheFirstStageInOrderButNeverItsFlags)
{
    TFeld voll = FeldAusText(Loesung);
    const TFeld vollVorher = voll;
    EXPECT_EQ(Folgere(voll), TStufe::Keine);
    EXPECT_EQ(Unterschiede(voll, vollVorher), "");

    int gesehen[9]{};
    for (const std::string& text : LiesPuzzles("qqwing_intermediate_rot180_200_every4.txt")) {
        TFeld schritt = MitKandidaten(text);
        for (int n = 0; n < 200; ++n) {
            TFeld sweep = schritt;
            for (int c = 0; c < 9; ++c) {
                for (int r = 0; r < 9; ++r) {
                    sweep[c][r].Markiert = (c + r) % 2 == 0;
                    sweep[c][r].Gesperrt = (c * r) % 3 == 0;
                }
            }
            const TFeld flaggen = sweep;
            const TStufe stufe = Folgere(sweep);
            ASSERT_EQ(stufe, ErsteStufeInReihenfolge(schritt)) << text;
            gesehen[static_cast<int>(stufe)]++;
            for (int c = 0; c < 9; ++c) {
                for (int r = 0; r < 9; ++r) {
                    ASSERT_EQ(sweep[c][r].Markiert, flaggen[c][r].Markiert);
                    ASSERT_EQ(sweep[c][r].Gesperrt, flaggen[c][r].Gesperrt);
                    ASSERT_EQ(sweep[c][r].Wert, schritt[c][r].Wert);
                    ASSERT_EQ(sweep[c][r].Kandidaten, schritt[c][r].Kandidaten);
                }
            }
            if (stufe == TStufe::Keine) {
                break;
            }
        }
    }
    // The set is meant to exercise eliminations as well as placements.
    EXPECT_GT(gesehen[static_cast<int>(TStufe::BlockierteMoeglichkeiten)], 0);
    EXPECT_GT(gesehen[static_cast<int>(TStufe::VerstecktesEinzelfeld)], 0);
}

// FolgereBisFest calls Folgere once on a full grid and once on a grid where nothing applies,
// and returns right after the call that fills the last cell.
TEST(FolgereBisFest, CallsFolgereOnlyAsOftenAsItChangesTheGrid)
{
    struct TFall
    {
        const char* Name;
        std::string Text;
        int Aufrufe;
        bool Voll;
    };
    const TFall faelle[] = {
        {"full grid", std::string(Loesung), 1, true},
        {"empty grid, nothing applies", std::string(81, '.'), 1, false},
        {"five naked singles", Ohne({0, 13, 26, 37, 77}), 5, true},
    };
    for (const TFall& f : faelle) {
        TFeld feld = MitKandidaten(f.Text);
        EXPECT_EQ(FolgereBisFest(feld), f.Aufrufe) << f.Name;
        EXPECT_EQ(IstGeloest(feld), f.Voll) << f.Name;
        if (f.Voll) {
            EXPECT_EQ(FeldAlsText(feld), Loesung) << f.Name;
        }
    }
}

// Stopping at the first call that changes nothing ends with the same grid as the loop that
// waits for 81 calls without a placement.
TEST(FolgereBisFest, EndsWithTheSameGridAsThe81CallLoop)
{
    std::vector<std::string> texte = LiesPuzzles("top95.txt", 3);
    for (const std::string& t : LiesPuzzles("qqwing_expert_nosym_200_every2.txt", 5)) {
        texte.push_back(t);
    }
    for (const std::string& text : texte) {
        TFeld schnell = MitKandidaten(text);
        TFeld woertlich = schnell;
        FolgereBisFest(schnell);
        FolgereBisFestWoertlich(woertlich);
        EXPECT_EQ(Unterschiede(schnell, woertlich), "") << text;
    }
}

// A cell without candidates never receives a digit, however often the sweep runs.
TEST(FolgereBisFest, CellWithoutCandidatesStaysEmpty)
{
    TFeld feld = MitKandidaten(Ohne({20, 60}));
    feld[2][2].Kandidaten.Leer();
    FolgereBisFest(feld);
    EXPECT_EQ(feld[2][2].Wert, 0);
    EXPECT_EQ(feld[6][6].Wert, Loesung[6 * 9 + 6] - '0');
    EXPECT_FALSE(IstGeloest(feld));
}

// IstGeloest only asks whether every cell holds a digit, not whether the digits fit.
TEST(IstGeloest, TrueExactlyWhenEveryCellIsFilled)
{
    std::string doppelt(Loesung);
    doppelt[1] = doppelt[0];
    EXPECT_TRUE(IstGeloest(FeldAusText(Loesung)));
    EXPECT_TRUE(IstGeloest(FeldAusText(doppelt)));
    EXPECT_FALSE(IstGeloest(FeldAusText(Ohne({80}))));
    EXPECT_FALSE(IstGeloest(TFeld{}));
}

// The counting search tries each candidate of the first empty cell once per level, and none
// when that cell has no candidate (the counts themselves: test_suche.cpp, for both searches).
TEST(ZaehleLoesungenMitFolgere, TriesEachCandidateOfTheFirstEmptyCellOncePerLevel)
{
    struct TFall
    {
        const char* Name;
        TFeld Feld;
        int Zuwachs;  // growth of Loesungen
        int Versuche; // calls of NachVersuch
    };
    TFeld totErstes = MitKandidaten(Ohne({0, 50, 69, 80}));
    totErstes[0][0].Kandidaten.Leer();
    const TFall faelle[] = {
        {"full grid", MitKandidaten(Loesung), 0, 0},
        {"first empty cell without candidates", totErstes, 0, 0},
        {"one cell emptied", MitKandidaten(Ohne({40})), 1, 1},
        {"two solutions", MitKandidaten(ZweiLoesungen), 2, 2},
    };
    for (const TFall& f : faelle) {
        TSuche suche;
        int versuche = 0;
        suche.NachVersuch = [&versuche] { ++versuche; };
        ZaehleLoesungenMitFolgere(f.Feld, suche);
        EXPECT_EQ(suche.Loesungen, f.Zuwachs) << f.Name;
        EXPECT_EQ(versuche, f.Versuche) << f.Name;
    }
}

// Abbruch set from the hook ends the search after the trial that is under way.
TEST(ZaehleLoesungenMitFolgere, AbbruchFromTheHookStopsAfterTheCurrentTrial)
{
    TSuche suche;
    int versuche = 0;
    suche.NachVersuch = [&] {
        ++versuche;
        suche.Abbruch = true;
    };
    ZaehleLoesungenMitFolgere(MitKandidaten(std::string(81, '.')), suche);
    EXPECT_EQ(versuche, 1);
}

// Abbruch set when the first solution arrives stops the solve search there; without a solution
// LoesungGefunden stays clear.
TEST(SucheLoesungenMitFolgere, StopsOnAbbruchAndReportsNothingWithoutSolution)
{
    TSuche suche;
    suche.BeiLoesung = [&suche](const TFeld&) { suche.Abbruch = true; };
    SucheLoesungenMitFolgere(MitKandidaten(ZweiLoesungen), suche);
    EXPECT_EQ(suche.Loesungen, 1);

    const auto ohne = LiesPuzzles("nosolution_500.txt", 100);
    ASSERT_FALSE(ohne.empty());
    TSuche leer;
    SucheLoesungenMitFolgere(MitKandidaten(ohne[0]), leer);
    EXPECT_EQ(leer.Loesungen, 0);
    EXPECT_FALSE(leer.LoesungGefunden);
}

// Every stage is sound: stepping puzzles with the next-step command places only the solution's
// digits and never strikes the solution's digit from a cell.
TEST(NaechsterSchritt, NeverPlacesOrStrikesAgainstTheSolution)
{
    std::vector<std::string> texte = LiesPuzzles("qqwing_intermediate_nosym_200_every4.txt");
    for (const std::string& t : LiesPuzzles("qqwing_expert_nosym_200_every2.txt", 2)) {
        texte.push_back(t);
    }
    int ausschluesse = 0;
    for (const std::string& text : texte) {
        const std::string loesung = EinzigeLoesung(text);
        ASSERT_EQ(loesung.size(), 81u) << text;
        TFeld feld = MitKandidaten(text);
        while (true) {
            const TSchritt s = NaechsterSchritt(feld);
            if (s.Art == TSchrittArt::KeinHinweis || s.Art == TSchrittArt::NichtsZuLoesen) {
                break;
            }
            ausschluesse += s.Art == TSchrittArt::Ausschluss ? 1 : 0;
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    const int soll = loesung[static_cast<std::size_t>(r * 9 + c)] - '0';
                    const TZelle& z = feld[c][r];
                    if (z.Wert != 0) {
                        ASSERT_EQ(z.Wert, soll) << text << " at " << c << "," << r;
                    } else {
                        ASSERT_TRUE(z.Kandidaten.Enthaelt(soll)) << text << " at " << c << "," << r;
                    }
                }
            }
        }
    }
    EXPECT_GT(ausschluesse, 0);
}
