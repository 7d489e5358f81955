/*
 * Pins down the difficulty levels by literal expected values: the table itself, the lookup of a
 * level from a typed word, and the step from one caption to the next. The table is checked by
 * position, so its order, the enumerator values and the expected lists have to change together.
 * Captions run as a parameterised suite, where one row is one test.
 */
#include "generator/schwierigkeit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using G = TSchwierigkeitsgrad;

// The level table: names, menu texts, captions "Sudoku   <Name>000.ss" and targets 21..33.
TEST(Schwierigkeitsgrade, TableHoldsTheSevenLevelsInMenuOrder)
{
    // Both lists are indexed by the table position, so each needs an entry for every row of the
    // table.
    const char* namen[] = {
        "Leicht", "Standard", "Schwierig", "Experte", "Extrem", "Genie", "Wahnsinn"};
    const char* menue[] = {
        "&Leicht", "&Standard", "Sch&wierig", "&Experte", "E&xtrem", "&Genie", "&Wahnsinn"};
    for (std::size_t i = 0; i < Schwierigkeitsgrade.size(); ++i) {
        // Bound by reference because the address is compared below; a copy would never match.
        const TGradAngaben& a = Schwierigkeitsgrade[i];
        // The enumerator's number doubles as its index, so reordering one without the other fails
        // here.
        EXPECT_EQ(static_cast<std::size_t>(a.Grad), i);
        // Compares addresses, not contents: the lookup has to hand out the table's own entry.
        EXPECT_EQ(&GradAngaben(a.Grad), &a);
        EXPECT_EQ(a.Name, namen[i]);
        EXPECT_EQ(a.Menuetext, menue[i]);
        EXPECT_EQ(a.Titel, std::string("Sudoku   ") + namen[i] + "000.ss");
        // The target grows by 2 per level: i = 0 gives 21, i = 3 gives 27, i = 6 gives 33.
        EXPECT_EQ(a.Streichungen, 21 + 2 * static_cast<int>(i));
    }
}

// Level names are recognised whatever their case, and nothing else is.
TEST(GradAusName, IgnoresCaseAndRefusesOtherWords)
{
    EXPECT_EQ(GradAusName("Leicht"), G::Leicht);
    EXPECT_EQ(GradAusName("wahnsinn"), G::Wahnsinn);
    EXPECT_EQ(GradAusName("EXPERTE"), G::Experte);
    EXPECT_EQ(GradAusName("sChWiErIg"), G::Schwierig);
    // Near misses show that the whole word has to match: one letter short, one too many, a leading
    // space, a menu text with its ampersand.
    for (const char* falsch : {"", "Leich", "Leichtx", " Genie", "Expert", "&Leicht"}) {
        EXPECT_EQ(GradAusName(falsch), std::nullopt) << falsch;
    }
}

// The running number before ".ss" advances; without one the checked level's first name is
// taken, and without a checked level the caption stays.
struct TTitelFall
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* Name;
    const char* Vorher;
    // Empty stands for no checked level.
    std::optional<G> Grad;
    const char* Nachher;
};

class NummeriereTitelFaelle : public ::testing::TestWithParam<TTitelFall>
{
};

TEST_P(NummeriereTitelFaelle, GivesTheNextCaption)
{
    const TTitelFall& f = GetParam();
    // Three digits must stand directly before the first ".ss": "Leicht009.ss" gives 010 and
    // "Genie999.ss" wraps to 000, while "Heft12.ss" has only two and restarts as "Experte001.ss".
    // A number found keeps the caption's own name, even if another level is checked.
    EXPECT_EQ(NummeriereTitel(f.Vorher, f.Grad), f.Nachher);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Titel,
    NummeriereTitelFaelle,
    ::testing::Values(
        TTitelFall{"ZeroToOne",        "Sudoku   Leicht000.ss",    G::Leicht,   "Sudoku   Leicht001.ss"},
        TTitelFall{"CarriesTens",      "Sudoku   Leicht009.ss",    G::Leicht,   "Sudoku   Leicht010.ss"},
        TTitelFall{"WrapsAfter999",    "Sudoku   Genie999.ss",     G::Genie,    "Sudoku   Genie000.ss"},
        TTitelFall{"KeepsFileLevel",   "Sudoku   Leicht005.ss",    G::Genie,    "Sudoku   Leicht006.ss"},
        TTitelFall{"NumbersWithoutLevel", "Sudoku   Extrem041.ss", std::nullopt, "Sudoku   Extrem042.ss"},
        TTitelFall{"DropsTextAfterSs", "Sudoku   Leicht005.ss.bak", G::Leicht,  "Sudoku   Leicht006.ss"},
        TTitelFall{"FirstSsCounts",    "Sudoku   a123.ss456.ss",   G::Leicht,   "Sudoku   a124.ss"},
        TTitelFall{"DotInFront",       "Sudoku   a.b001.ss",       G::Leicht,   "Sudoku   a.b002.ss"},
        TTitelFall{"NoNumberTakesLevel", "Sudoku   Noname.ss",     G::Standard, "Sudoku   Standard001.ss"},
        TTitelFall{"TwoDigitsOnly",    "Sudoku   Heft12.ss",       G::Experte,  "Sudoku   Experte001.ss"},
        TTitelFall{"DigitLetterDigit", "Sudoku   1a2.ss",          G::Wahnsinn, "Sudoku   Wahnsinn001.ss"},
        TTitelFall{"NoSsTakesLevel",   "Sudoku",                   G::Leicht,   "Sudoku   Leicht001.ss"},
        TTitelFall{"ShortBeforeSs",    "12.ss",                    G::Extrem,   "Sudoku   Extrem001.ss"},
        TTitelFall{"NoSsNoLevel",      "Sudoku",                   std::nullopt, "Sudoku"},
        TTitelFall{"NonDigitsNoLevel", "Sudoku   Noname.ss",       std::nullopt, "Sudoku   Noname.ss"},
        TTitelFall{"UpperCaseSsIsNoSs", "Sudoku   Leicht005.SS",   G::Genie,    "Sudoku   Genie001.ss"}),
    [](const ::testing::TestParamInfo<TTitelFall>& fall) { return std::string(fall.param.Name); });
// clang-format on
