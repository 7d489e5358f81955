// Every version of the counting search, pinned one after the other, gives the same counts on
// samples of the public puzzle sets and keeps the contract of ZaehleLoesungen; a version this
// processor cannot run is skipped with the features it lacks.

#include "search/suche.h"
#include "search/zaehler.h"
#include "tests/hilfen/gitter.h"
#include "tests/hilfen/puzzles.h"
#include "tests/search/zaehlweg_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
struct TSatz
{
    const char* Name;
    std::int32_t Erwartet; // the count of every puzzle of the set
};

void PrintTo(const TSatz& satz, std::ostream* aus)
{
    *aus << satz.Name;
}

using TSatzUndWeg = std::tuple<TSatz, TZaehlWeg>;

class ZaehlWegeGleich : public ZaehlWegTest<TSatzUndWeg>
{
};

// Samples of the public sets (the slow suite takes them whole), each version on its own: every
// puzzle gets the set's known count from it and from the portable version. A version the
// processor cannot run is skipped and names the features the processor lacks.
TEST_P(ZaehlWegeGleich, EveryPuzzleGetsTheSetsCount)
{
    const auto& [satz, weg] = GetParam();
    PruefeZaehlWeg(LiesPuzzles(satz.Name), satz.Erwartet, weg);
}

INSTANTIATE_TEST_SUITE_P(
    Saetze,
    ZaehlWegeGleich,
    testing::Combine(testing::Values(TSatz{"top95.txt", 1},
                                     TSatz{"magictour_top1465_every150.txt", 1},
                                     TSatz{"17clue_sample2000_every400.txt", 1},
                                     TSatz{"forum_hardest_1106_every10.txt", 1},
                                     TSatz{"serg_benchmark_every50.txt", 2},
                                     TSatz{"nosolution_500.txt", 0},
                                     TSatz{"hardest11.txt", 1},
                                     TSatz{"qqwing_expert_nosym_200_every2.txt", 1}),
                     testing::ValuesIn(AlleZaehlWege)),
    SatzUndWeg<TSatzUndWeg>);

// A row of small grids that take each shortcut of the count, on every version.
TEST(ZaehlWege, EdgeCasesCountAlikeOnEveryVersion)
{
    const std::string loesung =
        "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
    std::string einLoch = loesung;
    einLoch[40] = '.';
    std::string konflikt = loesung;
    konflikt[1] = '1';
    konflikt[50] = '.';
    std::string zweiLoesungen = loesung;
    for (int zelle : {0, 1, 27, 28}) {
        zweiLoesungen[static_cast<std::size_t>(zelle)] = '.';
    }
    const std::string leer(81, '.');
    // The first row lacks 1, 2 and 3; the columns of its second and third cell hold 1 and 2
    // further down, so the row's only cell for 1 and for 2 is its first: two hidden singles in
    // one cell, found in one round.
    std::string zweiInEiner(81, '.');
    zweiInEiner.replace(0, 9, "...456789");
    zweiInEiner[3 * 9 + 1] = '1';
    zweiInEiner[4 * 9 + 2] = '2';
    zweiInEiner[6 * 9 + 1] = '2';
    zweiInEiner[7 * 9 + 2] = '1';
    struct TFall
    {
        std::string Text;
        std::int32_t Erwartet;
    };
    const std::vector<TFall> faelle = {
        {loesung, 0}, {einLoch, 1}, {konflikt, 0}, {zweiLoesungen, 2}, {leer, 2}, {zweiInEiner, 0}};
    for (TZaehlWeg weg : VerfuegbareZaehlWege()) {
        ZaehlWegGepinnt pin(weg);
        for (const auto& fall : faelle) {
            TSuche suche;
            ZaehleLoesungen(MitKandidaten(fall.Text), suche);
            EXPECT_EQ(suche.Loesungen, fall.Erwartet) << ZaehlWegName(weg) << ": " << fall.Text;

            std::uint8_t ziffern[81];
            for (std::size_t i = 0; i < 81; ++i) {
                ziffern[i] =
                    fall.Text[i] == '.' ? 0 : static_cast<std::uint8_t>(fall.Text[i] - '0');
            }
            TSuche direkt;
            ZaehleZiffern(ziffern, direkt);
            EXPECT_EQ(direkt.Loesungen, fall.Erwartet) << ZaehlWegName(weg) << ": " << fall.Text;
        }
        // The solution's digit struck from the first empty cell's candidates: nothing is left.
        TFeld feld = MitKandidaten(einLoch);
        feld[4][4].Kandidaten[loesung[40] - '1'] = Gestrichen;
        TSuche suche;
        ZaehleLoesungen(feld, suche);
        EXPECT_EQ(suche.Loesungen, 0) << ZaehlWegName(weg);
    }
}

// The hook runs after every trial; Abbruch set in it stops the count after that trial, and a
// count that adds to a running total stops at the second solution of this grid.
TEST(ZaehlWege, HookAndAbbruchOnEveryVersion)
{
    const auto puzzles = LiesPuzzles("forum_hardest_1106_every10.txt", 5);
    ASSERT_FALSE(puzzles.empty());
    for (TZaehlWeg weg : VerfuegbareZaehlWege()) {
        ZaehlWegGepinnt pin(weg);
        for (const auto& text : puzzles) {
            const TFeld feld = MitKandidaten(text);
            TSuche voll;
            int versuche = 0;
            voll.NachVersuch = [&versuche] { ++versuche; };
            ZaehleLoesungen(feld, voll);
            EXPECT_EQ(voll.Loesungen, 1) << ZaehlWegName(weg) << ": " << text;
            ASSERT_GT(versuche, 2) << ZaehlWegName(weg) << ": " << text;

            TSuche gestoppt;
            int bisHalt = 0;
            gestoppt.NachVersuch = [&] {
                if (++bisHalt == 2) {
                    gestoppt.Abbruch = true;
                }
            };
            ZaehleLoesungen(feld, gestoppt);
            EXPECT_EQ(bisHalt, 2) << ZaehlWegName(weg) << ": " << text;

            TSuche vorher;
            vorher.Abbruch = true;
            int einmal = 0;
            vorher.NachVersuch = [&einmal] { ++einmal; };
            ZaehleLoesungen(feld, vorher);
            EXPECT_EQ(einmal, 1) << ZaehlWegName(weg);
        }
        TSuche weiter;
        weiter.Loesungen = 5;
        ZaehleLoesungen(MitKandidaten(std::string(81, '.')), weiter);
        EXPECT_EQ(weiter.Loesungen, 7) << ZaehlWegName(weg);
    }
}

// A version the processor cannot run is refused and leaves the choice as it was.
TEST(ZaehlWege, UnavailableVersionIsRefused)
{
    const TZaehlWeg vorher = AktuellerZaehlWeg();
    const auto wege = VerfuegbareZaehlWege();
    ASSERT_FALSE(wege.empty());
    EXPECT_EQ(wege.front(), TZaehlWeg::Basis);
    for (TZaehlWeg weg : AlleZaehlWege) {
        const bool verfuegbar = std::find(wege.begin(), wege.end(), weg) != wege.end();
        ZaehlWegGepinnt pin(weg);
        EXPECT_EQ(pin.Gepinnt, verfuegbar) << ZaehlWegName(weg);
        EXPECT_EQ(AktuellerZaehlWeg() == weg, verfuegbar) << ZaehlWegName(weg);
    }
    EXPECT_EQ(AktuellerZaehlWeg(), vorher);
}

// Unpinned, the widest version the processor runs counts: on AVX-512 processors the 512-bit one.
TEST(ZaehlWege, WidestVersionIsUsed)
{
    const auto wege = VerfuegbareZaehlWege();
    ASSERT_FALSE(wege.empty());
    EXPECT_EQ(AktuellerZaehlWeg(), wege.back()) << ZaehlWegName(AktuellerZaehlWeg());
    if (Verfuegbar(TZaehlWeg::Avx512)) {
        EXPECT_EQ(AktuellerZaehlWeg(), TZaehlWeg::Avx512);
    }
}

// Names and versions map both ways.
TEST(ZaehlWege, NamesMapBothWays)
{
    for (TZaehlWeg weg : AlleZaehlWege) {
        TZaehlWeg gelesen = TZaehlWeg::Basis;
        ASSERT_TRUE(ZaehlWegVonName(ZaehlWegName(weg), gelesen)) << ZaehlWegName(weg);
        EXPECT_EQ(gelesen, weg);
    }
    TZaehlWeg unveraendert = TZaehlWeg::Avx2;
    EXPECT_FALSE(ZaehlWegVonName("avx", unveraendert));
    EXPECT_FALSE(ZaehlWegVonName("", unveraendert));
    EXPECT_EQ(unveraendert, TZaehlWeg::Avx2);
}

// Exactly the versions whose features the processor lists are available: a version is never
// skipped on a processor that could run it, and never chosen on one that cannot.
TEST(ZaehlWege, AvailabilityFollowsTheProcessorsFeatures)
{
    std::set<std::string> vorhanden;
    if (!ProzessorBefehle(vorhanden)) {
        GTEST_SKIP() << "no x86-64 feature list in /proc/cpuinfo to compare with";
    }
    for (TZaehlWeg weg : AlleZaehlWege) {
        EXPECT_EQ(Verfuegbar(weg), FehlendeBefehle(weg).empty())
            << ZaehlWegName(weg) << ": " << FehlendeBefehle(weg);
    }
}
} // namespace
