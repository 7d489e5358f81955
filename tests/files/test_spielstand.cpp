// Saved games (.zks): a game with history, notes, clock and filter survives writing and
// reading exactly, and every malformed text is refused whole with the line that is wrong.

#include "core/feld.h"
#include "core/historie.h"
#include "core/kandidaten.h"
#include "files/spielstand.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The cells run row by row from the top left, with a dot for an empty one. The characters at index
// 2, 3, 5 and 6 are dots, which leaves room in row 0 for the four moves Partie makes.
constexpr const char* Raetsel =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// A game in the middle: four moves, one of them undone, notes, a struck candidate, a marked
// cell, the filter on 7 and 83.5 seconds on the clock.
TSpielstand Partie()
{
    TSpielstand stand;
    stand.Feld = FeldAusText(Raetsel);
    for (int c = 0; c < Groesse; ++c) {
        for (int r = 0; r < Groesse; ++r) {
            // The givens are locked before StarteHistorie takes the grid, so the lock is already
            // part of state 0.
            stand.Feld[c][r].Gesperrt = stand.Feld[c][r].Wert != 0;
        }
    }
    BerechneKandidaten(stand.Feld);
    // State 0 is the untouched puzzle. The four MerkeStand calls below add states 1 to 4, which is
    // why the written text has five state lines.
    StarteHistorie(stand.Historie, stand.Feld);
    const struct
    {
        int Spalte, Zeile, Ziffer;
    } zuege[] = {{2, 0, 4}, {3, 0, 6}, {5, 0, 8}, {6, 0, 9}};
    for (const auto& zug : zuege) {
        stand.Feld[zug.Spalte][zug.Zeile].Wert = static_cast<std::uint8_t>(zug.Ziffer);
        // Candidates are worked out again after each digit and before MerkeStand, so each
        // remembered state holds candidates that fit its digits.
        BerechneKandidaten(stand.Feld);
        stand.Feld[8][8].SchalteNotiz(1);
        // Cell (7, 0) gets a different note with each move: 4, 6, 8, then 9. The notes present
        // therefore tell which state a grid came from.
        stand.Feld[7][0].SchalteNotiz(zug.Ziffer);
        MerkeStand(stand.Historie, stand.Feld, zug.Spalte, zug.Zeile);
    }
    Zurueck(stand.Historie);
    // Zurueck gets only the history, so the grid has to be fetched from the position it moved to,
    // here state 3. The edits below come after this and are not passed to MerkeStand, so the
    // current grid differs from its own history state and a reader cannot rebuild it from there.
    stand.Feld = stand.Historie[stand.Historie.HistPos].Feld;
    stand.Feld[1][1].Kandidaten[1] = Gestrichen;
    stand.Feld[1][1].Markiert = true;
    // All nine note bits are set, the largest value the format accepts.
    stand.Feld[0][8].Notizen = 0x1FF;
    stand.Spalte = 5;
    stand.Zeile = 0;
    stand.Millisekunden = 83500;
    stand.Stufe = "Schwer";
    stand.FilterAktiv = true;
    stand.Filterziffer = 7;
    stand.KandidatenZeigen = true;
    stand.NotizModus = true;
    return stand;
}

// Splits at the line feeds and drops them. The text must end with a line feed: without one, find
// returns npos, and npos + 1 wraps round to 0, so the loop would start again from the front.
std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t ende = text.find('\n', pos);
        zeilen.push_back(text.substr(pos, ende - pos));
        pos = ende + 1;
    }
    return zeilen;
}

// The reverse of Zeilen: each line gets its line feed back, and an empty list gives an empty text,
// which the "leerer Text" case relies on.
std::string Text(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const auto& z : zeilen) {
        text += z + '\n';
    }
    return text;
}

TEST(SavedGame, AGameComesBackExactlyAsItWas)
{
    const TSpielstand partie = Partie();
    ASSERT_EQ(partie.Historie.Neueste, 4);
    ASSERT_EQ(partie.Historie.HistPos, 3);
    const std::string text = SchreibeSpielstand(partie);
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("Ziffernkunst-Spielstand 1\n", 0), 0U);

    const TSpielstandErgebnis gelesen = LeseSpielstand(text);
    ASSERT_TRUE(gelesen.Gelesen) << gelesen.Fehler;
    EXPECT_TRUE(gelesen.Fehler.empty());
    EXPECT_TRUE(GleicherSpielstand(gelesen.Stand, partie));
    // Writing the result again also catches differences that the comparison above does not look
    // at.
    EXPECT_EQ(SchreibeSpielstand(gelesen.Stand), text);

    // The parts equality of grids leaves out, checked one by one.
    const TSpielstand& s = gelesen.Stand;
    EXPECT_EQ(s.Feld[0][8].Notizen, 0x1FF);
    EXPECT_TRUE(s.Feld[7][0].HatNotiz(4) && s.Feld[7][0].HatNotiz(6) && s.Feld[7][0].HatNotiz(8));
    // The 9 was noted with the fourth move, which was undone. It must be missing here yet still
    // present in state 4, or redo would lose it.
    EXPECT_FALSE(s.Feld[7][0].HatNotiz(9));
    EXPECT_TRUE(s.Historie[4].Feld[7][0].HatNotiz(9));
    EXPECT_EQ(s.Historie[4].Feld[6][0].Wert, 9);
    EXPECT_EQ(s.Historie[2].Spalte, 3);
    EXPECT_EQ(s.Feld[1][1].Kandidaten, partie.Feld[1][1].Kandidaten);
    EXPECT_TRUE(s.Feld[1][1].Markiert);
    EXPECT_TRUE(s.Feld[0][0].Gesperrt);
    EXPECT_EQ(s.Millisekunden, 83500);
    EXPECT_EQ(s.Stufe, "Schwer");
    EXPECT_TRUE(s.FilterAktiv);
    EXPECT_EQ(s.Filterziffer, 7);
    EXPECT_TRUE(s.KandidatenZeigen && s.NotizModus && !s.Eindeutig);

    // Undo and redo still work on what was read.
    THistorie historie = s.Historie;
    // Works on a copy because Vor moves HistPos. The first call goes from 3 to 4, the newest
    // state, so the second has nowhere to go.
    EXPECT_TRUE(Vor(historie).Bewegt);
    EXPECT_EQ(historie.HistPos, 4);
    EXPECT_FALSE(Vor(historie).Bewegt);
}

TEST(SavedGame, AFullHistoryAndCrLfLineEndsAreRead)
{
    TSpielstand stand = Partie();
    // 165 further states are more than the history can hold, so Neueste stops at HistMax. The
    // position walks along the rows: i = 9 gives column 0, row 1.
    for (int i = 0; i < HistMax + 5; ++i) {
        stand.Feld[8][8].SchalteNotiz(i % 9 + 1);
        MerkeStand(stand.Historie, stand.Feld, i % 9, i / 9 % 9);
    }
    ASSERT_EQ(stand.Historie.Neueste, HistMax);
    std::string text = SchreibeSpielstand(stand);
    const TSpielstandErgebnis gelesen = LeseSpielstand(text);
    ASSERT_TRUE(gelesen.Gelesen) << gelesen.Fehler;
    EXPECT_TRUE(GleicherSpielstand(gelesen.Stand, stand));

    std::string crlf;
    for (char z : text) {
        crlf += z == '\n' ? std::string("\r\n") : std::string(1, z);
    }
    const TSpielstandErgebnis mitCr = LeseSpielstand(crlf);
    ASSERT_TRUE(mitCr.Gelesen) << mitCr.Fehler;
    // The writer uses plain line feeds, so the game read from CR LF text must give the original
    // text again, with no carriage return left in any value.
    EXPECT_EQ(SchreibeSpielstand(mitCr.Stand), text);
}

TEST(SavedGame, FaultyTextsAreRefusedNamingTheLine)
{
    // Lines of the written game: 1 magic, 2 uhr, 3 stufe, 4 filter, 5..7 options, 8 auswahl,
    // 9 feld, 10 histpos, 11 neueste, 12.. stand 0..4.
    using TAenderung = std::function<void(std::vector<std::string>&)>;
    // A cell takes 14 characters and a separating space, hence the steps of 15: digit or dot at
    // offset 0, flags at 1, candidates 1 to 9 at 2 to 10, three hexadecimal note digits at 11 to
    // 13. "feld: " fills the first 6 characters, so 6 + 15 * 2 + 2 is the first candidate of the
    // third cell. A space inside a cell splits it in two, which makes 82 cells out of 81.
    const struct
    {
        const char* Name;
        TAenderung Aendere;
        // Only the start of the message, so a case may leave out the wording that follows.
        const char* Erwartet;
    } faelle[] = {
        {"falsche Kennung",
         [](auto& z) { z[0] = "Sudoku-Spielstand 1"; },
         "Zeile 1: Das ist kein Ziffernkunst-Spielstand."},
        {"falsche Version",
         [](auto& z) { z[0] = "Ziffernkunst-Spielstand 2"; },
         "Zeile 1: Version 2 kann"},
        {"leerer Text", [](auto& z) { z.clear(); }, "Zeile 1: Die Datei ist leer."},
        {"Stand zu kurz",
         [](auto& z) { z[14].resize(z[14].size() - 15); },
         "Zeile 15: Stand 3 hat 80 statt 81 Kästchen."},
        {"Stand zu lang",
         [](auto& z) { z[14] += " .0123456789000"; },
         "Zeile 15: Stand 3 hat 82 statt 81 Kästchen."},
        {"Feld zu kurz",
         [](auto& z) { z[8].resize(z[8].size() - 15); },
         "Zeile 9: Das Feld hat 80 statt 81 Kästchen."},
        {"falsche Ziffer",
         [](auto& z) { z[8][6] = '0'; },
         "Zeile 9: Das Feld: Kästchen 1 (Spalte 1, Zeile 1) hat keine Ziffer"},
        {"Kandidat an falscher Stelle",
         [](auto& z) { z[8][6 + 15 * 2 + 2] = '2'; },
         "Zeile 9: Das Feld: Kästchen 3 (Spalte 3, Zeile 1) hat an Kandidatenstelle 1"},
        {"Leerzeichen als Kandidat",
         [](auto& z) { z[8][6 + 15 * 2 + 3] = ' '; },
         "Zeile 9: Das Feld hat 82 statt 81 Kästchen."},
        {"Notizen zu groß",
         [](auto& z) { z[8].replace(6 + 11, 3, "200"); },
         "Zeile 9: Das Feld: Kästchen 1 (Spalte 1, Zeile 1) hat Notizen außerhalb"},
        {"Kennzeichnung", [](auto& z) { z[8][7] = '4'; }, "Zeile 9: Das Feld: Kästchen 1"},
        {"Auswahl außerhalb",
         [](auto& z) { z[7] = "auswahl: 9 0"; },
         "Zeile 8: Die Auswahl ist nicht"},
        {"Stand-Auswahl außerhalb",
         [](auto& z) { z[12].replace(9, 1, "9"); },
         "Zeile 13: Stand 1 beginnt nicht mit Spalte und Zeile 0 bis 8."},
        {"histpos über neueste",
         [](auto& z) { z[9] = "histpos: 5"; },
         "Zeile 10: \"histpos\" 5 liegt über \"neueste\" 4."},
        {"neueste über HistMax",
         [](auto& z) { z[10] = "neueste: 161"; },
         "Zeile 11: \"neueste\" liegt nicht zwischen 0 und 160."},
        {"zu viele Stände",
         [](auto& z) {
             for (int i = 5; i <= HistMax + 1; ++i) {
                 // Copies state 4 from its colon onwards, so only the number differs and the count
                 // is the sole fault.
                 z.push_back("stand " + std::to_string(i) + z[15].substr(7));
             }
         },
         "Zeile 173: Mehr als 161 Stände (Stand 161)."},
        {"Stand fehlt",
         [](auto& z) { z.pop_back(); },
         "Zeile 16: Es stehen 4 statt 5 Stände in der Datei."},
        {"Stand übersprungen",
         [](auto& z) { z.erase(z.begin() + 13); },
         "Zeile 14: Stand 3 statt Stand 2."},
        {"überlange Zeile",
         [](auto& z) { z[2] = "stufe: " + std::string(4100, 'x'); },
         "Zeile 3: Die Zeile ist länger als 4096 Zeichen."},
        {"Stufe zu lang",
         [](auto& z) { z[2] = "stufe: " + std::string(101, 'x'); },
         "Zeile 3: Der Name der Stufe ist länger"},
        {"Schlüssel fehlt", [](auto& z) { z.erase(z.begin() + 1); }, "Zeile 16: \"uhr\" fehlt."},
        {"Schlüssel doppelt",
         [](auto& z) { z.insert(z.begin() + 6, "kandidaten: aus"); },
         "Zeile 7: \"kandidaten\" steht schon in Zeile 5."},
        {"unbekannter Schlüssel",
         [](auto& z) { z.insert(z.begin() + 3, "farbe: rot"); },
         "Zeile 4: Unbekannter Schlüssel \"farbe\"."},
        {"Uhr negativ", [](auto& z) { z[1] = "uhr: -5"; }, "Zeile 2: Ungültiger Wert für \"uhr\"."},
        {"Schalter",
         [](auto& z) { z[5] = "eindeutig: ja"; },
         "Zeile 6: Ungültiger Wert für \"eindeutig\"."},
        {"Filter ohne Ziffer",
         [](auto& z) { z[3] = "filter: an 0"; },
         "Zeile 4: Der eingeschaltete Filter hat keine Ziffer"},
        {"ohne Doppelpunkt",
         [](auto& z) { z[4] = "kandidaten an"; },
         "Zeile 5: Der Doppelpunkt nach dem Schlüssel fehlt."},
        {"Steuerzeichen",
         [](auto& z) { z[2] += '\t'; },
         "Zeile 3: Die Zeile enthält ein Steuerzeichen."},
    };
    const std::string gut = SchreibeSpielstand(Partie());
    // The unchanged text must be readable, otherwise the cases could be refused for a reason other
    // than their own change.
    ASSERT_TRUE(LeseSpielstand(gut).Gelesen);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Each case edits a fresh copy, so changes do not add up.
        std::vector<std::string> zeilen = Zeilen(gut);
        fall.Aendere(zeilen);
        const TSpielstandErgebnis ergebnis = LeseSpielstand(Text(zeilen));
        EXPECT_FALSE(ergebnis.Gelesen);
        EXPECT_EQ(ergebnis.Fehler.rfind(fall.Erwartet, 0), 0U) << ergebnis.Fehler;
        // A refusal must hand back a default game, not the parts read before the faulty line.
        EXPECT_TRUE(GleicherSpielstand(ergebnis.Stand, TSpielstand{}));
    }
}

TEST(SavedGame, TooLargeFileIsRefused)
{
    std::string text = SchreibeSpielstand(Partie());
    // Pads with empty lines to one byte over the limit, so size is the only thing wrong.
    text.resize(MaxSpielstandGroesse + 1, '\n');
    const TSpielstandErgebnis ergebnis = LeseSpielstand(text);
    EXPECT_FALSE(ergebnis.Gelesen);
    EXPECT_EQ(ergebnis.Fehler, "Zeile 1: Die Datei ist größer als 1 MiB.");
    // Cutting that one byte lands exactly on the limit, which is still allowed. It also shows that
    // empty lines after the last state are accepted.
    text.resize(MaxSpielstandGroesse);
    EXPECT_TRUE(LeseSpielstand(text).Gelesen);
}
} // namespace
