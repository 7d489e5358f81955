#include "generator/permutationen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>

namespace
{
// The table is costly enough to build once for the whole suite.
const TGitterbau& Tafel()
{
    static const TGitterbau tafel = [] {
        TGitterbau t;
        t.BauePermutationen();
        return t;
    }();
    return tafel;
}

std::string AlsText(const TPermutation& p)
{
    std::string s;
    for (auto d : p) {
        s.push_back(static_cast<char>('0' + d));
    }
    return s;
}

TPermutation AusText(const std::string& s)
{
    TPermutation p{};
    for (std::size_t j = 0; j < p.size(); ++j) {
        p[j] = static_cast<std::uint8_t>(s[j] - '0');
    }
    return p;
}

TPermutation Spalte(const TFeld& feld, int c)
{
    TPermutation p{};
    for (int j = 0; j < Groesse; ++j) {
        p[static_cast<std::size_t>(j)] = feld[c][j].Wert;
    }
    return p;
}

// Every row, column and box holds 1..9 exactly once.
bool IstGueltigesVollgitter(const TFeld& feld)
{
    for (int a = 0; a < Groesse; ++a) {
        unsigned zeile = 0;
        unsigned spalte = 0;
        unsigned box = 0;
        for (int b = 0; b < Groesse; ++b) {
            zeile |= 1U << feld[b][a].Wert;
            spalte |= 1U << feld[a][b].Wert;
            box |= 1U << feld[a / 3 * 3 + b / 3][a % 3 * 3 + b % 3].Wert;
        }
        if (zeile != 0x3FEU || spalte != 0x3FEU || box != 0x3FEU) {
            return false;
        }
    }
    return true;
}

// The search written out plainly: a linear scan from entry 1 at every level with the fit test,
// a copy of the whole grid before each placement. The engine's search must give the same grid.
struct TSchlichteSuche
{
    const TGitterbau& Tafel;
    std::vector<bool> PermBenutzt;
    bool Fertig = false;

    void FuelleSpalten(TFeld& feld, int k)
    {
        const std::int32_t n = Tafel.PermAnzahl;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (PermBenutzt[static_cast<std::size_t>(i)]) {
                continue;
            }
            const TPermutation& p = Tafel.Permutationen[static_cast<std::size_t>(i)];
            if (!SpaltePasst(p, k, feld)) {
                continue;
            }
            const TFeld kopie = feld;
            PermBenutzt[static_cast<std::size_t>(i)] = true;
            for (int j = 0; j < Groesse; ++j) {
                feld[k][j].Wert = p[static_cast<std::size_t>(j)];
            }
            if (k >= 8) {
                Fertig = true;
            } else {
                FuelleSpalten(feld, k + 1);
            }
            if (Fertig) {
                return;
            }
            feld = kopie;
            PermBenutzt[static_cast<std::size_t>(i)] = false;
        }
    }

    TFeld ErzeugeLoesung(std::int32_t eintrag)
    {
        TFeld feld;
        for (auto& spalte : feld.Zellen) {
            for (TZelle& zelle : spalte) {
                zelle.Kandidaten.Leer();
            }
        }
        PermBenutzt.assign(static_cast<std::size_t>(Tafel.PermAnzahl) + 1, false);
        Fertig = false;
        const TPermutation& p = Tafel.Permutationen[static_cast<std::size_t>(eintrag)];
        for (int j = 0; j < Groesse; ++j) {
            feld[0][j].Wert = p[static_cast<std::size_t>(j)];
        }
        PermBenutzt[static_cast<std::size_t>(eintrag)] = true;
        FuelleSpalten(feld, 1);
        return feld;
    }
};

// A complete valid grid, row by row.
constexpr const char* Loesung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
} // namespace

// The table holds all 9! arrangements exactly once, in prefix-rotation order.
TEST(BauePermutationen, HoldsEveryArrangementOnceAtTheReferencePositions)
{
    const TGitterbau& t = Tafel();
    ASSERT_EQ(t.PermAnzahl, PermGesamt);
    ASSERT_EQ(t.Permutationen.size(), static_cast<std::size_t>(PermGesamt) + 1);

    const std::pair<std::int32_t, const char*> referenz[] = {
        {1, "123456789"},
        {2, "234567891"},
        {8, "891234567"},
        {9, "912345678"},
        {10, "234567819"},
        {18, "923456781"},
        {19, "345678129"},
        {65, "123456798"},
        {362879, "198765432"},
        {362880, "987654321"},
    };
    for (const auto& [i, text] : referenz) {
        EXPECT_EQ(AlsText(t.Permutationen[static_cast<std::size_t>(i)]), text) << "entry " << i;
    }

    std::vector<std::int32_t> zahlen;
    zahlen.reserve(PermGesamt);
    for (std::int32_t i = 1; i <= t.PermAnzahl; ++i) {
        const TPermutation& p = t.Permutationen[static_cast<std::size_t>(i)];
        unsigned ziffern = 0;
        std::int32_t zahl = 0;
        for (auto d : p) {
            ziffern |= 1U << d;
            zahl = zahl * 10 + d;
        }
        ASSERT_EQ(ziffern, 0x3FEU) << "entry " << i << " is not an arrangement of 1..9";
        zahlen.push_back(zahl);
    }
    std::sort(zahlen.begin(), zahlen.end());
    EXPECT_EQ(std::adjacent_find(zahlen.begin(), zahlen.end()), zahlen.end());
    EXPECT_FALSE(std::is_sorted(t.Permutationen.begin() + 1, t.Permutationen.end()))
        << "the order is not lexicographic";
}

// Every entry equals the plain prefix rotation, done digit by digit on an array.
TEST(BauePermutationen, EveryEntryFollowsThePlainPrefixRotation)
{
    const TGitterbau& t = Tafel();
    TPermutation a{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::int32_t i = 1;
    ASSERT_EQ(t.Permutationen[1], a);
    int k = 9;
    while (k >= 2) {
        const std::uint8_t erste = a[0];
        std::rotate(a.begin(), a.begin() + 1, a.begin() + k);
        if (erste == k) {
            --k;
        } else {
            ++i;
            ASSERT_LE(i, t.PermAnzahl);
            ASSERT_EQ(t.Permutationen[static_cast<std::size_t>(i)], a) << "entry " << i;
            k = 9;
        }
    }
    EXPECT_EQ(i, t.PermAnzahl);
}

// The fit test: k = 3 and 6 test the rows only; k = 1, 4, 7 add the box test against column
// k-1; k = 2, 5, 8 against k-1 and k-2; columns of another stack never count for the box.
struct TPassFall
{
    int K;
    int Gegen; // the one placed column P clashes with inside a box (rows differ)
    bool Passt;
};

class SpaltePasstBox : public ::testing::TestWithParam<TPassFall>
{
};

TEST_P(SpaltePasstBox, BoxClashCountsOnlyAgainstColumnsOfTheSameStack)
{
    const TPassFall fall = GetParam();
    const TFeld feld = FeldAusText(Loesung);
    // The first entry that passes the row test, clashes inside a box (in another row) with
    // column Gegen and with no other column of k's own stack.
    auto boxKonflikt = [&feld](const TPermutation& p, int i) {
        for (int j = 0; j < Groesse; ++j) {
            for (int z = j / 3 * 3; z < j / 3 * 3 + 3; ++z) {
                if (z != j && feld[i][z].Wert == p[static_cast<std::size_t>(j)]) {
                    return true;
                }
            }
        }
        return false;
    };
    const TGitterbau& t = Tafel();
    bool gefunden = false;
    for (std::int32_t n = 1; n <= t.PermAnzahl && !gefunden; ++n) {
        const TPermutation& p = t.Permutationen[static_cast<std::size_t>(n)];
        bool zeilenFrei = true;
        bool nurGegen = true;
        for (int i = 0; i < fall.K; ++i) {
            for (int j = 0; j < Groesse; ++j) {
                zeilenFrei = zeilenFrei && feld[i][j].Wert != p[static_cast<std::size_t>(j)];
            }
            const bool zaehlt = i == fall.Gegen || i >= fall.K / 3 * 3;
            nurGegen = nurGegen && (!zaehlt || boxKonflikt(p, i) == (i == fall.Gegen));
        }
        if (zeilenFrei && nurGegen) {
            gefunden = true;
            EXPECT_EQ(SpaltePasst(p, fall.K, feld), fall.Passt) << AlsText(p);
        }
    }
    ASSERT_TRUE(gefunden) << "no entry with the wanted clash";
}

INSTANTIATE_TEST_SUITE_P(Spalten,
                         SpaltePasstBox,
                         ::testing::Values(TPassFall{1, 0, false},
                                           TPassFall{2, 1, false},
                                           TPassFall{2, 0, false},
                                           TPassFall{3, 2, true},
                                           TPassFall{3, 1, true},
                                           TPassFall{4, 3, false},
                                           TPassFall{4, 2, true},
                                           TPassFall{5, 4, false},
                                           TPassFall{5, 3, false},
                                           TPassFall{5, 2, true},
                                           TPassFall{6, 5, true},
                                           TPassFall{6, 3, true},
                                           TPassFall{7, 5, true}));

// The true column passes at every k, and an entry equal to a placed column is always refused.
TEST(SpaltePasst, AcceptsTheTrueColumnAndRefusesPlacedColumnsAndRowClashes)
{
    const TFeld feld = FeldAusText(Loesung);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_TRUE(SpaltePasst(Spalte(feld, k), k, feld)) << "k=" << k;
        for (int i = 0; i < k; ++i) {
            EXPECT_FALSE(SpaltePasst(Spalte(feld, i), k, feld)) << "k=" << k << " i=" << i;
        }
    }
}

// A given first column always yields the same valid grid, with exactly its 9 entries flagged.
TEST(ErzeugeLoesung, FixedFirstColumnGivesTheSameValidGrid)
{
    TGitterbau t;
    t.BauePermutationen();
    TGitterbau zweite;
    zweite.BauePermutationen();
    for (std::int32_t eintrag : {1, 2, 65, 181440, 181441, 362879, 362880}) {
        TFeld feld;
        feld[3][3].Gesperrt = true;
        feld[4][4].Markiert = true;
        t.ErzeugeLoesung(feld, eintrag);
        ASSERT_TRUE(t.Fertig);
        EXPECT_TRUE(IstGueltigesVollgitter(feld)) << FeldAlsText(feld);
        EXPECT_EQ(Spalte(feld, 0), t.Permutationen[static_cast<std::size_t>(eintrag)]);

        std::set<TPermutation> spalten;
        for (int c = 0; c < Groesse; ++c) {
            spalten.insert(Spalte(feld, c));
        }
        std::set<TPermutation> markiert;
        for (std::int32_t i = 1; i <= t.PermAnzahl; ++i) {
            if (t.PermBenutzt[static_cast<std::size_t>(i)]) {
                markiert.insert(t.Permutationen[static_cast<std::size_t>(i)]);
            }
        }
        EXPECT_EQ(markiert, spalten) << "exactly the nine placed entries are flagged";
        for (const auto& spalte : feld.Zellen) {
            for (const TZelle& zelle : spalte) {
                EXPECT_EQ(zelle.Kandidaten.Text(), std::string(9, ' '));
                EXPECT_FALSE(zelle.Gesperrt || zelle.Markiert);
            }
        }

        TFeld nochmal;
        zweite.ErzeugeLoesung(nochmal, 7); // another run in between must not matter
        zweite.ErzeugeLoesung(nochmal, eintrag);
        EXPECT_EQ(nochmal, feld) << "entry " << eintrag;
    }
}

// Entry 1 (123456789) down column 0 is what the command line prints for "vollgitter 1".
TEST(ErzeugeLoesung, EntryOneFillsColumnZeroWithOneToNine)
{
    TGitterbau t;
    t.BauePermutationen();
    TFeld feld;
    t.ErzeugeLoesung(feld, 1);
    EXPECT_EQ(Spalte(feld, 0), AusText("123456789"));
    EXPECT_TRUE(IstGueltigesVollgitter(feld));
}

// The indexed search visits the fitting entries in table order, so it builds exactly the grid
// (and flags) of the plain scan, whatever the first column.
TEST(FuelleSpalten, MatchesThePlainTableScanForManyFirstColumns)
{
    TGitterbau t;
    t.BauePermutationen();
    TSchlichteSuche schlicht{Tafel(), {}, false};
    TZufall zufall(20240611);
    std::vector<std::int32_t> eintraege = {1, 2, 9, 10, 65, 362879, 362880};
    for (int n = 0; n < 40; ++n) {
        eintraege.push_back(1 + Zufallszahl(zufall, PermGesamt));
    }
    for (std::int32_t eintrag : eintraege) {
        TFeld schnell;
        t.ErzeugeLoesung(schnell, eintrag);
        const TFeld erwartet = schlicht.ErzeugeLoesung(eintrag);
        ASSERT_TRUE(schlicht.Fertig);
        ASSERT_EQ(FeldAlsText(schnell), FeldAlsText(erwartet)) << "entry " << eintrag;
        EXPECT_EQ(t.PermBenutzt, schlicht.PermBenutzt) << "entry " << eintrag;
    }
}

// Drawing the first column from a seeded source is reproducible.
TEST(ErzeugeLoesung, SameSeedGivesSameGrid)
{
    TGitterbau t;
    t.BauePermutationen();
    TZufall a(99);
    TZufall b(99);
    TFeld fa;
    TFeld fb;
    for (int n = 0; n < 3; ++n) {
        t.ErzeugeLoesung(fa, a);
        t.ErzeugeLoesung(fb, b);
        EXPECT_EQ(fa, fb);
        EXPECT_TRUE(IstGueltigesVollgitter(fa));
    }
}

// Tables of several megabytes start on a large-page boundary; small ones are plain blocks.
// Either way they hold what is written into them, through growth and copies.
TEST(GrosseSeiten, LargeTablesAreAlignedAndHoldTheirContents)
{
    for (const std::size_t anzahl : {std::size_t{10}, std::size_t{300000}, std::size_t{1} << 20}) {
        std::vector<std::uint64_t, TGrosseSeiten<std::uint64_t>> tafel(anzahl);
        for (std::size_t i = 0; i < anzahl; ++i) {
            tafel[i] = i * 0x9E3779B97F4A7C15ULL;
        }
        if (anzahl * sizeof(std::uint64_t) >= (std::size_t{2} << 20)) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(tafel.data()) % (std::size_t{2} << 20), 0U)
                << anzahl;
        }
        tafel.resize(anzahl + 5, 7);
        const auto kopie = tafel;
        for (std::size_t i = 0; i < anzahl; ++i) {
            ASSERT_EQ(kopie[i], i * 0x9E3779B97F4A7C15ULL) << anzahl << " entries, entry " << i;
        }
        EXPECT_EQ(kopie[anzahl + 4], 7U);
    }
}

// Memory made ready ahead of time goes to the first table that fits in it, zeroed; a table too
// large for it gets fresh memory, and a second reserve while one waits is given back (the leak
// checker of the sanitizer run sees to that).
TEST(GrosseSeiten, ReservedMemoryGoesToTheFirstTableThatFits)
{
    constexpr std::size_t Bytes = std::size_t{3} << 20;
    std::thread([] { HalteGrosseSeitenBereit(Bytes); }).join();
    HalteGrosseSeitenBereit(Bytes);
    {
        std::vector<std::uint8_t, TGrosseSeiten<std::uint8_t>> gross(Bytes + 1);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(gross.data()) % (std::size_t{2} << 20), 0U);
        std::vector<std::uint8_t, TGrosseSeiten<std::uint8_t>> passend(Bytes);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(passend.data()) % (std::size_t{2} << 20), 0U);
        EXPECT_EQ(std::count(passend.begin(), passend.end(), 0),
                  static_cast<std::ptrdiff_t>(Bytes));
        std::fill(passend.begin(), passend.end(), 0xA5);
        EXPECT_EQ(passend[Bytes - 1], 0xA5);
    }
    // Too small to be worth it: nothing is held back.
    HalteGrosseSeitenBereit(100);
    const TGitterbau& t = Tafel();
    EXPECT_EQ(t.Permutationen.size() * sizeof(TPermutation), PermTafelBytes);
}
