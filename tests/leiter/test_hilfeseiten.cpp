// The help file's pages on the ladder: every technique of the table has its page under its
// anchor, in the table's order, naming the technique; the rating bands stand there with their
// ranges; and every worked example is a real step of the ladder on a puzzle with one solution,
// so that no example can go stale when the ladder changes.
//
// A worked example is marked in the HTML as
//   <pre class="beispiel">
//   Rätsel:   81 characters
//   Schritt:  the step's number on the ladder's path (from 1)
//   Technik:  the technique's name as in the table
//   Wert:     the step's value, "3,2"
//   Wirkung:  the step as loesungsweg prints it, "r4c3=8 r4c1&lt;&gt;9"
//   </pre>

#include "leiter/leiter.h"
#include "leiter/texte.h"
#include "tests/hilfen/referenz.h"
#include "tests/leiter/leiterhilfen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string LiesHilfe()
{
    std::ifstream datei(SUDOKU_HILFEDATEI, std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

std::string Ziel(std::string_view anker)
{
    return "<a name=\"" + std::string(anker) + "\"></a>";
}

// The page of an anchor: from its target to the next target.
std::string Seite(const std::string& html, std::string_view anker)
{
    const std::size_t anfang = html.find(Ziel(anker));
    if (anfang == std::string::npos) {
        return {};
    }
    const std::size_t ende = html.find("<a name=\"", anfang + 1);
    return html.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
}

constexpr std::string_view BeispielAnfang = "<pre class=\"beispiel\">";
constexpr std::string_view BeispielEnde = "</pre>";

// The page without its worked examples: what the reader is told in sentences.
std::string OhneBeispiele(std::string seite)
{
    for (std::size_t a = seite.find(BeispielAnfang); a != std::string::npos;
         a = seite.find(BeispielAnfang, a)) {
        const std::size_t e = seite.find(BeispielEnde, a);
        seite.erase(a, e == std::string::npos ? std::string::npos : e + BeispielEnde.size() - a);
    }
    return seite;
}

std::string OhneEntitaeten(std::string text)
{
    for (const auto& [entitaet, zeichen] :
         {std::pair<std::string_view, std::string_view>{"&lt;", "<"},
          {"&gt;", ">"},
          {"&amp;", "&"}}) {
        for (std::size_t p = text.find(entitaet); p != std::string::npos;
             p = text.find(entitaet, p + zeichen.size())) {
            text.replace(p, entitaet.size(), zeichen);
        }
    }
    return text;
}

struct TBeispiel
{
    std::string Anker; // the page it stands on
    std::map<std::string, std::string> Angaben;
};

// Every worked example of the file with its fields, read line by line as "Feld: Wert".
std::vector<TBeispiel> Beispiele(const std::string& html)
{
    std::vector<TBeispiel> beispiele;
    for (std::size_t a = html.find(BeispielAnfang); a != std::string::npos;
         a = html.find(BeispielAnfang, a + 1)) {
        TBeispiel b;
        const std::size_t ziel = html.rfind("<a name=\"", a);
        if (ziel != std::string::npos) {
            const std::size_t anfang = ziel + 9;
            b.Anker = html.substr(anfang, html.find('"', anfang) - anfang);
        }
        const std::size_t ende = html.find(BeispielEnde, a);
        std::istringstream zeilen(OhneEntitaeten(
            html.substr(a + BeispielAnfang.size(), ende - a - BeispielAnfang.size())));
        for (std::string zeile; std::getline(zeilen, zeile);) {
            const std::size_t doppelpunkt = zeile.find(':');
            if (doppelpunkt == std::string::npos) {
                continue;
            }
            const std::size_t wert = zeile.find_first_not_of(' ', doppelpunkt + 1);
            b.Angaben[zeile.substr(0, doppelpunkt)] =
                wert == std::string::npos ? "" : zeile.substr(wert);
        }
        beispiele.push_back(std::move(b));
    }
    return beispiele;
}

class HilfeSeiten : public testing::Test
{
  protected:
    void SetUp() override { ASSERT_FALSE(Html.empty()) << SUDOKU_HILFEDATEI; }
    const std::string Html = LiesHilfe();
};

// Each technique's anchor is a target, the pages follow the table's order, the contents list
// on the first page links them in that order, and each page names its techniques in its sentences.
TEST_F(HilfeSeiten, EveryTechniqueHasItsPageInTableOrder)
{
    const std::string inhalt = Seite(Html, "HelpIndex");
    const std::size_t techniken = inhalt.find("<a href=\"#Techniken\">");
    ASSERT_NE(techniken, std::string::npos);
    std::size_t letzteSeite = 0;
    std::size_t letzterVerweis = techniken;
    std::string_view letzterAnker;
    for (const TTechnikEintrag& e : Techniken()) {
        const std::size_t seite = Html.find(Ziel(e.Anker));
        ASSERT_NE(seite, std::string::npos) << e.Anker;
        const std::size_t verweis = inhalt.find("<a href=\"#" + std::string(e.Anker) + "\">");
        ASSERT_NE(verweis, std::string::npos) << e.Anker;
        if (e.Anker != letzterAnker) {
            EXPECT_GT(seite, letzteSeite) << e.Anker << " after " << letzterAnker;
            EXPECT_GT(verweis, letzterVerweis) << e.Anker << " after " << letzterAnker;
            letzteSeite = seite;
            letzterVerweis = verweis;
            letzterAnker = e.Anker;
        }
        const std::string text = OhneBeispiele(Seite(Html, e.Anker));
        EXPECT_NE(text.find(e.Name), std::string::npos) << e.Anker << " does not name " << e.Name;
        EXPECT_NE(text.find("Wert " + ZehntelText(e.Zehntel)), std::string::npos)
            << e.Anker << " does not give the value of " << e.Name;
    }
}

// The scale's page lists every band with the range of values Baender() gives it, in a table
// row "name | range", and the contents and the rating page link to it.
TEST_F(HilfeSeiten, RatingBandsStandWithTheirRanges)
{
    const std::string seite = Seite(Html, "Schwierigkeit");
    ASSERT_FALSE(seite.empty());
    EXPECT_NE(Seite(Html, "Bewertung").find("<a href=\"#Schwierigkeit\">"), std::string::npos);
    EXPECT_NE(Seite(Html, "HelpIndex").find("<a href=\"#Schwierigkeit\">"), std::string::npos);
    int unten = -1;
    const auto baender = Baender();
    for (std::size_t i = 0; i < baender.size(); ++i) {
        const TBand& b = baender[i];
        const std::string bereich = unten < 0 ? "bis " + ZehntelText(b.BisZehntel)
                                    : i + 1 == baender.size()
                                        ? "ab " + ZehntelText(unten)
                                        : ZehntelText(unten) + " bis " + ZehntelText(b.BisZehntel);
        const std::string zeile =
            "<tr><td>" + std::string(b.Name) + "</td><td>" + bereich + "</td>";
        EXPECT_NE(seite.find(zeile), std::string::npos) << zeile;
        unten = b.BisZehntel + 1;
    }
}

// Every technique has a worked example on its own page, and each example is true: its puzzle
// has exactly one solution, and the ladder's path from it takes at the named step the named
// technique with the stated value and effect.
TEST_F(HilfeSeiten, WorkedExamplesAreRealStepsOfTheLadder)
{
    const std::vector<TBeispiel> beispiele = Beispiele(Html);
    std::map<std::string, int> jeTechnik;
    std::map<std::string, std::string> anker;
    for (const TTechnikEintrag& e : Techniken()) {
        jeTechnik[std::string(e.Name)] = 0;
        anker[std::string(e.Name)] = std::string(e.Anker);
    }
    std::map<std::string, TLoesungsweg> wege;
    for (const TBeispiel& b : beispiele) {
        const auto angabe = [&](const char* feld) {
            const auto it = b.Angaben.find(feld);
            return it == b.Angaben.end() ? std::string() : it->second;
        };
        const std::string raetsel = angabe("Rätsel");
        const std::string technik = angabe("Technik");
        SCOPED_TRACE(b.Anker + ": " + technik + " " + raetsel);
        ASSERT_EQ(raetsel.size(), 81u);
        ASSERT_EQ(jeTechnik.count(technik), 1u) << "no technique of that name";
        ++jeTechnik[technik];
        EXPECT_EQ(b.Anker, anker[technik]) << "the example stands on another page";
        ASSERT_EQ(ReferenzLoesungen(raetsel, 2).size(), 1u);

        auto weg = wege.find(raetsel);
        if (weg == wege.end()) {
            weg = wege.emplace(raetsel,
                               Loesungsweg(LageAusText(raetsel), TLeiterOptionen{true}, false))
                      .first;
        }
        ASSERT_EQ(weg->second.Bewertung.Status, TLeiterStatus::Geloest);
        const int schritt = std::atoi(angabe("Schritt").c_str());
        ASSERT_GE(schritt, 1);
        ASSERT_LE(schritt, static_cast<int>(weg->second.Schritte.size()));
        const TBefund& befund = weg->second.Schritte[static_cast<std::size_t>(schritt - 1)].Befund;
        EXPECT_EQ(TechnikEintrag(befund.Technik).Name, technik);
        EXPECT_EQ(ZehntelText(befund.Zehntel), angabe("Wert"));
        EXPECT_EQ(Aktion(befund), angabe("Wirkung"));
    }
    for (const auto& [technik, anzahl] : jeTechnik) {
        EXPECT_GE(anzahl, 1) << technik << " has no worked example";
    }
}
} // namespace
