#include "generator/aufgabe.h"

#include "core/kandidaten.h"
#include "generator/permutationen.h"
#include "pruefen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using G = TSchwierigkeitsgrad;

// One table for the whole suite; each test has its own construction state.
const TGitterbau& Tafel()
{
    static const TGitterbau tafel = [] {
        TGitterbau t;
        t.BauePermutationen();
        return t;
    }();
    return tafel;
}

struct TLauf
{
    TFeld Vollgitter;
    TFeld Feld;
    TAufgabenbau Bau;
};

TLauf Erzeuge(G grad, bool eindeutig, std::uint64_t saat, TSuche& suche)
{
    TGitterbau gitter = Tafel();
    TZufall zufall(saat);
    TLauf lauf;
    gitter.ErzeugeLoesung(lauf.Feld, zufall);
    lauf.Vollgitter = lauf.Feld;
    lauf.Bau.ErzeugeAufgabe(lauf.Feld, grad, eindeutig, zufall, suche);
    return lauf;
}

TLauf Erzeuge(G grad, bool eindeutig, std::uint64_t saat)
{
    TSuche suche;
    return Erzeuge(grad, eindeutig, saat, suche);
}

int LeereZellen(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '.'));
}
} // namespace

// With uniqueness on, every level yields a puzzle cut from its complete grid with exactly one
// solution, point-symmetric empty cells, fresh candidates, and 81 - 2 * Streichungen givens
// (one more when the centre was taken); Streichungen never exceeds the level's target.
class AufgabeJeGrad : public ::testing::TestWithParam<G>
{
};

TEST_P(AufgabeJeGrad, UniquePuzzleIsSymmetricAndMatchesStreichungen)
{
    const G grad = GetParam();
    const std::int32_t ziel = GradAngaben(grad).Streichungen;
    for (std::uint64_t saat = 1; saat <= 4; ++saat) {
        const TLauf lauf = Erzeuge(grad, true, saat);
        ASSERT_TRUE(lauf.Bau.Erfolg) << "seed " << saat;
        const std::string text = FeldAlsText(lauf.Feld);
        EXPECT_EQ(ReferenzAnzahl(text), 1) << text;
        EXPECT_TRUE(pruefen::IstPunktsymmetrisch(text)) << text;
        EXPECT_TRUE(pruefen::PasstZu(text, FeldAlsText(lauf.Vollgitter))) << text;
        const bool mitte = lauf.Feld[4][4].Wert == 0;
        EXPECT_EQ(ZaehleFelder(lauf.Feld), 81 - 2 * lauf.Bau.Streichungen + (mitte ? 1 : 0))
            << text;
        EXPECT_LE(lauf.Bau.Streichungen, ziel);
        TFeld frisch = lauf.Feld;
        BerechneKandidaten(frisch);
        EXPECT_EQ(frisch, lauf.Feld) << "candidates are recomputed";
        if (grad == G::Wahnsinn) {
            EXPECT_GT(ZaehleFelder(lauf.Feld), 16);
            EXPECT_LT(lauf.Bau.Streichungen, 33);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grade,
    AufgabeJeGrad,
    ::testing::Values(
        G::Leicht, G::Standard, G::Schwierig, G::Experte, G::Extrem, G::Genie, G::Wahnsinn),
    [](const ::testing::TestParamInfo<G>& fall) {
        return std::string(GradAngaben(fall.param).Name);
    });

// Without uniqueness exactly the target number of pairs goes: 2 * 21 empty cells at "Leicht",
// one fewer when the centre was drawn; the rest of the grid is untouched.
TEST(ErzeugeAufgabe, WithoutUniquenessRemovesExactlyTheTargetPairs)
{
    bool mitteGesehen = false;
    bool ohneMitteGesehen = false;
    for (std::uint64_t saat = 1; saat <= 60 && !(mitteGesehen && ohneMitteGesehen); ++saat) {
        const TLauf lauf = Erzeuge(G::Leicht, false, saat);
        ASSERT_TRUE(lauf.Bau.Erfolg);
        EXPECT_EQ(lauf.Bau.Streichungen, 21);
        const std::string text = FeldAlsText(lauf.Feld);
        const bool mitte = lauf.Feld[4][4].Wert == 0;
        (mitte ? mitteGesehen : ohneMitteGesehen) = true;
        EXPECT_EQ(LeereZellen(text), mitte ? 41 : 42) << text;
        EXPECT_TRUE(pruefen::IstPunktsymmetrisch(text));
        EXPECT_TRUE(pruefen::PasstZu(text, FeldAlsText(lauf.Vollgitter)));
    }
    EXPECT_TRUE(mitteGesehen && ohneMitteGesehen) << "both cases should occur in 60 seeds";
}

// The same seed gives the same puzzle, with and without uniqueness.
TEST(ErzeugeAufgabe, SameSeedGivesSamePuzzle)
{
    for (bool eindeutig : {true, false}) {
        const TLauf a = Erzeuge(G::Genie, eindeutig, 77);
        const TLauf b = Erzeuge(G::Genie, eindeutig, 77);
        EXPECT_EQ(a.Feld, b.Feld);
        EXPECT_EQ(a.Bau.Streichungen, b.Bau.Streichungen);
        EXPECT_NE(FeldAlsText(a.Feld), FeldAlsText(Erzeuge(G::Genie, eindeutig, 78).Feld));
    }
}

// Without a level nothing happens: Streichungen 0, the grid and Erfolg as they were.
TEST(ErzeugeAufgabe, WithoutLevelLeavesGridAndErfolg)
{
    for (bool vorher : {false, true}) {
        TGitterbau gitter = Tafel();
        TZufall zufall(5);
        TFeld feld;
        gitter.ErzeugeLoesung(feld, zufall);
        const TFeld voll = feld;
        TAufgabenbau bau;
        bau.Erfolg = vorher;
        bau.Streichungen = 12;
        TSuche suche;
        bau.ErzeugeAufgabe(feld, std::nullopt, true, zufall, suche);
        EXPECT_EQ(bau.Streichungen, 0);
        EXPECT_EQ(bau.Erfolg, vorher);
        EXPECT_EQ(feld, voll);
    }
}

// The abort flag, set during a count, ends the run soon, without success and with the
// complete grid left in place; a flag left over from before the run is cleared first.
TEST(ErzeugeAufgabe, AbortEndsRunWithoutSuccessAndKeepsFullGrid)
{
    for (int nach : {0, 3, 40, 400}) {
        TSuche suche;
        int versuche = 0;
        int danach = 0;
        suche.NachVersuch = [&] {
            if (suche.Abbruch) {
                ++danach;
            } else if (++versuche > nach) {
                suche.Abbruch = true;
            }
        };
        const TLauf lauf = Erzeuge(G::Wahnsinn, true, 11, suche);
        EXPECT_FALSE(lauf.Bau.Erfolg) << "abort after " << nach;
        EXPECT_EQ(lauf.Feld, lauf.Vollgitter) << "abort after " << nach;
        EXPECT_TRUE(suche.Abbruch);
        EXPECT_LT(danach, 100) << "the run winds down within a few counts";
    }

    TSuche alt;
    alt.Abbruch = true;
    const TLauf lauf = Erzeuge(G::Leicht, true, 11, alt);
    EXPECT_TRUE(lauf.Bau.Erfolg) << "Abbruch is cleared when the run starts";
}
