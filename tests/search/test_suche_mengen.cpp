// The fast searches against the plain searches built on Folgere, on the public puzzle sets.

#include "search/folgere.h"
#include "search/suche.h"
#include "tests/hilfen/gitter.h"
#include "tests/hilfen/puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
int Klasse(std::int32_t loesungen)
{
    return std::min(loesungen, 2);
}

struct TStichprobe
{
    const char* Satz;
    int Schritt;  // every Schritt-th puzzle of the set
    int Erwartet; // 0, 1 or 2 (several) for every puzzle of the set
};

class ZaehlenWieReferenz : public testing::TestWithParam<TStichprobe>
{
};

// Counting agrees with the plain search and with the set's known count: none, one or several.
TEST_P(ZaehlenWieReferenz, SameClassAsThePlainSearch)
{
    const auto& probe = GetParam();
    const auto puzzles = LiesPuzzles(probe.Satz, probe.Schritt);
    ASSERT_FALSE(puzzles.empty()) << "set not found: " << probe.Satz;
    for (const auto& text : puzzles) {
        const TFeld feld = MitKandidaten(text);
        TSuche schnell;
        ZaehleLoesungen(feld, schnell);
        TSuche referenz;
        ZaehleLoesungenMitFolgere(feld, referenz);
        EXPECT_EQ(Klasse(schnell.Loesungen), Klasse(referenz.Loesungen)) << text;
        EXPECT_EQ(schnell.Loesungen, probe.Erwartet) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Stichproben,
                         ZaehlenWieReferenz,
                         testing::Values(TStichprobe{"top95.txt", 10, 1},
                                         TStichprobe{"hardest11.txt", 1, 1},
                                         TStichprobe{"easy50.txt", 5, 1},
                                         TStichprobe{"17clue_sample2000_every400.txt", 1, 1},
                                         TStichprobe{"magictour_top1465_every150.txt", 1, 1},
                                         TStichprobe{"qqwing_expert_nosym_200_every2.txt", 10, 1},
                                         TStichprobe{"qqwing_expert_rot180_200_every5.txt", 1, 1},
                                         TStichprobe{"qqwing_simple_rot180_200.txt", 20, 1},
                                         TStichprobe{"nosolution_500.txt", 50, 0},
                                         TStichprobe{"serg_benchmark_every50.txt", 10, 2}),
                         [](const auto& probe) {
                             std::string name = probe.param.Satz;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

std::vector<std::string>
Loesungen(bool referenz, const TFeld& feld, std::int32_t hoechstens, std::int32_t& anzahl)
{
    std::vector<std::string> liste;
    TSuche suche;
    suche.BeiLoesung = [&](const TFeld& loesung) {
        liste.push_back(FeldAlsText(loesung));
        if (hoechstens > 0 && suche.Loesungen >= hoechstens) {
            suche.Abbruch = true;
        }
    };
    if (referenz) {
        SucheLoesungenMitFolgere(feld, suche);
    } else {
        SucheLoesungen(feld, suche);
    }
    anzahl = suche.Loesungen;
    return liste;
}

// The solve search announces the same solutions in the same order as the plain search, and,
// stopped at the n-th solution, winds down to the same count on these grids.
TEST(SucheLoesungenWieReferenz, SameSolutionsAndSameWindDownOnSeveralSolutionGrids)
{
    const auto puzzles = LiesPuzzles("serg_benchmark_every50.txt", 20);
    ASSERT_FALSE(puzzles.empty());
    int mitNachlauf = 0; // stops where winding down found further solutions
    for (const auto& text : puzzles) {
        const TFeld feld = MitKandidaten(text);
        std::int32_t n = 0;
        std::int32_t m = 0;
        const auto alle = Loesungen(false, feld, 0, n);
        EXPECT_EQ(alle, Loesungen(true, feld, 0, m)) << text;
        EXPECT_EQ(n, m);
        EXPECT_TRUE(std::is_sorted(alle.begin(), alle.end()));
        for (std::int32_t grenze : {1, 2, 5}) {
            if (grenze >= n) {
                break;
            }
            std::int32_t schnell = 0;
            std::int32_t referenz = 0;
            const auto gestoppt = Loesungen(false, feld, grenze, schnell);
            Loesungen(true, feld, grenze, referenz);
            EXPECT_EQ(schnell, referenz) << text << " --max " << grenze;
            mitNachlauf += schnell > grenze ? 1 : 0;
            // The first ones are those of the full run; the wind-down only adds later ones.
            ASSERT_GE(gestoppt.size(), static_cast<std::size_t>(grenze));
            EXPECT_TRUE(std::equal(gestoppt.begin(), gestoppt.begin() + grenze, alle.begin()));
            EXPECT_TRUE(std::includes(alle.begin(), alle.end(), gestoppt.begin(), gestoppt.end()));
        }
    }
    EXPECT_GT(mitNachlauf, 0);
}
} // namespace
