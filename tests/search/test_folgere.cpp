#include "core/kandidaten.h"
#include "search/folgere.h"
#include "stepsolver/schritt.h"
#include "tests/stepsolver/raster.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> LiesSatz(const std::string& name, std::size_t jeder = 1)
{
    std::ifstream datei(std::string(SUDOKU_PUZZLES) + "/" + name);
    if (!datei) {
        ADD_FAILURE() << "puzzle set missing: " << SUDOKU_PUZZLES << "/" << name;
    }
    std::vector<std::string> texte;
    std::string zeile;
    for (std::size_t i = 0; std::getline(datei, zeile); ++i) {
        if (zeile.size() >= 81 && i % jeder == 0) {
            texte.push_back(zeile.substr(0, 81));
        }
    }
    return texte;
}

TFeld MitKandidaten(std::string_view text)
{
    TFeld feld = FeldAusText(text);
    BerechneKandidaten(feld);
    return feld;
}

// Loesung with the cells (c, r) emptied.
std::string Ohne(std::vector<TOrt> orte)
{
    std::string text(Loesung);
    for (const TOrt o : orte) {
        text[static_cast<std::size_t>(o.Zeile * 9 + o.Spalte)] = '.';
    }
    return text;
}

// Rows 0 and 3 hold 6 7 / 7 6 in columns 3 and 4: emptying the four cells leaves two solutions.
const std::string ZweiLoesungen = Ohne({{3, 0}, {4, 0}, {3, 3}, {4, 3}});

// Plain backtracking over digits, independent of the code under test: all solutions in the
// order of the grid read row by row, at most `grenze`.
void AlleLoesungen(std::string& g, std::vector<std::string>& aus, std::size_t grenze)
{
    const auto i = g.find('.');
    if (i == std::string::npos) {
        aus.push_back(g);
        return;
    }
    const std::size_t r = i / 9;
    const std::size_t c = i % 9;
    for (char d = '1'; d <= '9' && aus.size() < grenze; ++d) {
        bool frei = true;
        for (std::size_t k = 0; k < 9 && frei; ++k) {
            const std::size_t br = r / 3 * 3 + k / 3;
            const std::size_t bc = c / 3 * 3 + k % 3;
            frei = g[r * 9 + k] != d && g[k * 9 + c] != d && g[br * 9 + bc] != d;
        }
        if (frei) {
            g[i] = d;
            AlleLoesungen(g, aus, grenze);
            g[i] = '.';
        }
    }
}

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

std::string EinzigeLoesung(std::string_view text)
{
    std::vector<std::string> loesungen;
    TSuche suche;
    suche.BeiLoesung = [&loesungen](const TFeld& f) { loesungen.push_back(FeldAlsText(f)); };
    SucheLoesungenMitFolgere(MitKandidaten(text), suche);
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
    for (const std::string& text : LiesSatz("qqwing_intermediate_rot180_200_every4.txt")) {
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
        {"five naked singles", Ohne({{0, 0}, {4, 1}, {8, 2}, {1, 4}, {5, 8}}), 5, true},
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
    std::vector<std::string> texte = LiesSatz("top95.txt", 3);
    for (const std::string& t : LiesSatz("qqwing_expert_nosym_200_every2.txt", 5)) {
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
    TFeld feld = MitKandidaten(Ohne({{2, 2}, {6, 6}}));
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
    EXPECT_FALSE(IstGeloest(FeldAusText(Ohne({{8, 8}}))));
    EXPECT_FALSE(IstGeloest(TFeld{}));
}

// The counting search adds 0, 1 or at least 2 to the counter for none, one or several
// solutions, tries each candidate of the first empty cell once per level, and counts nothing
// when that cell has no candidate.
TEST(ZaehleLoesungenMitFolgere, CountsNoneOneOrSeveral)
{
    struct TFall
    {
        const char* Name;
        TFeld Feld;
        int Zuwachs;  // expected growth of Loesungen; 2 means "2 or more"
        int Versuche; // expected calls of NachVersuch, -1 when not fixed
    };
    TFeld totErstes = MitKandidaten(Ohne({{0, 0}, {5, 5}, {6, 7}, {8, 8}}));
    totErstes[0][0].Kandidaten.Leer();
    const TFall faelle[] = {
        {"full grid", MitKandidaten(Loesung), 0, 0},
        {"first empty cell without candidates", totErstes, 0, 0},
        {"one cell emptied", MitKandidaten(Ohne({{4, 4}})), 1, 1},
        {"two solutions", MitKandidaten(ZweiLoesungen), 2, 2},
        {"empty grid", MitKandidaten(std::string(81, '.')), 2, -1},
    };
    for (const TFall& f : faelle) {
        TSuche suche;
        int versuche = 0;
        suche.NachVersuch = [&versuche] { ++versuche; };
        ZaehleLoesungenMitFolgere(f.Feld, suche);
        if (f.Zuwachs < 2) {
            EXPECT_EQ(suche.Loesungen, f.Zuwachs) << f.Name;
        } else {
            EXPECT_GE(suche.Loesungen, 2) << f.Name;
        }
        if (f.Versuche >= 0) {
            EXPECT_EQ(versuche, f.Versuche) << f.Name;
        }
    }
}

// On the public sets the plain counting search gives the known answer: one solution for every
// proper puzzle, none for the unsolvable ones, several for the multi-solution grids.
TEST(ZaehleLoesungenMitFolgere, AgreesWithTheKnownCountsOfThePublicSets)
{
    struct TSatz
    {
        const char* Name;
        std::size_t Jeder;
        int Erwartet; // 2 means "2 or more"
    };
    const TSatz saetze[] = {
        {"easy50.txt", 1, 1},
        {"qqwing_expert_rot180_200_every5.txt", 1, 1},
        {"top95.txt", 10, 1},
        {"nosolution_500.txt", 50, 0},
        {"serg_benchmark_every50.txt", 10, 2},
    };
    for (const TSatz& s : saetze) {
        const auto texte = LiesSatz(s.Name, s.Jeder);
        ASSERT_FALSE(texte.empty()) << s.Name;
        for (const std::string& text : texte) {
            TSuche suche;
            ZaehleLoesungenMitFolgere(MitKandidaten(text), suche);
            EXPECT_EQ(std::min(suche.Loesungen, 2), s.Erwartet) << s.Name << " " << text;
        }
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

// The solve search reports every solution, in the order of the grid read row by row, and the
// count matches a plain backtracking enumeration.
TEST(SucheLoesungenMitFolgere, FindsEverySolutionInRowOrder)
{
    const std::string texte[] = {
        ZweiLoesungen,
        Ohne({{3, 0}, {4, 0}, {3, 3}, {4, 3}, {3, 6}, {8, 6}, {3, 7}, {8, 7}}),
        std::string(Loesung).replace(0, 27, std::string(27, '.')),
    };
    for (const std::string& text : texte) {
        std::string g = text;
        std::vector<std::string> erwartet;
        AlleLoesungen(g, erwartet, 10000);
        ASSERT_GE(erwartet.size(), 2u) << text;

        std::vector<std::string> gefunden;
        TSuche suche;
        suche.BeiLoesung = [&gefunden](const TFeld& f) { gefunden.push_back(FeldAlsText(f)); };
        SucheLoesungenMitFolgere(MitKandidaten(text), suche);
        EXPECT_EQ(gefunden, erwartet) << text;
        EXPECT_EQ(suche.Loesungen, static_cast<int>(erwartet.size()));
        EXPECT_TRUE(suche.LoesungGefunden);
    }
}

// Abbruch set when the first solution arrives stops the solve search there; without a solution
// LoesungGefunden stays clear.
TEST(SucheLoesungenMitFolgere, StopsOnAbbruchAndReportsNothingWithoutSolution)
{
    TSuche suche;
    suche.BeiLoesung = [&suche](const TFeld&) { suche.Abbruch = true; };
    SucheLoesungenMitFolgere(MitKandidaten(ZweiLoesungen), suche);
    EXPECT_EQ(suche.Loesungen, 1);

    const auto ohne = LiesSatz("nosolution_500.txt", 100);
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
    std::vector<std::string> texte = LiesSatz("qqwing_intermediate_nosym_200_every4.txt");
    for (const std::string& t : LiesSatz("qqwing_expert_nosym_200_every2.txt", 2)) {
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
