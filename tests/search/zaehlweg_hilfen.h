#pragma once

// Pinning one version of the counting search, and comparing all versions on a list of puzzles.

#include "search/suche.h"
#include "search/zaehler.h"
#include "tests/hilfen/gitter.h"
#include "tests/hilfen/puzzles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Pins one version for its own life and restores the one chosen before.
class ZaehlWegGepinnt
{
  public:
    explicit ZaehlWegGepinnt(TZaehlWeg weg) : Vorher(AktuellerZaehlWeg())
    {
        Gepinnt = WaehleZaehlWeg(weg);
    }
    ~ZaehlWegGepinnt() { WaehleZaehlWeg(Vorher); }
    ZaehlWegGepinnt(const ZaehlWegGepinnt&) = delete;
    ZaehlWegGepinnt& operator=(const ZaehlWegGepinnt&) = delete;
    bool Gepinnt = false;

  private:
    TZaehlWeg Vorher;
};

// Counts every puzzle with every version the processor can run: each gets `erwartet`, and all
// versions agree puzzle by puzzle.
inline void PruefeAlleZaehlWege(const std::vector<std::string>& puzzles, std::int32_t erwartet)
{
    ASSERT_FALSE(puzzles.empty());
    const auto wege = VerfuegbareZaehlWege();
    ASSERT_FALSE(wege.empty());
    ASSERT_EQ(wege.front(), TZaehlWeg::Basis);
    std::map<TZaehlWeg, std::vector<std::int32_t>> zahlen;
    for (TZaehlWeg weg : wege) {
        ZaehlWegGepinnt pin(weg);
        ASSERT_TRUE(pin.Gepinnt) << ZaehlWegName(weg);
        ASSERT_EQ(AktuellerZaehlWeg(), weg);
        for (const auto& text : puzzles) {
            TSuche suche;
            ZaehleLoesungen(MitKandidaten(text), suche);
            zahlen[weg].push_back(suche.Loesungen);
        }
    }
    std::string namen;
    for (TZaehlWeg weg : wege) {
        namen += std::string(ZaehlWegName(weg)) + " ";
    }
    testing::Test::RecordProperty("versions", namen);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        EXPECT_EQ(zahlen[TZaehlWeg::Basis][i], erwartet) << puzzles[i];
        for (TZaehlWeg weg : wege) {
            EXPECT_EQ(zahlen[weg][i], zahlen[TZaehlWeg::Basis][i])
                << ZaehlWegName(weg) << ": " << puzzles[i];
        }
    }
}
