#pragma once

// Reader and writer of ".zks" files: a game as it stands, with its whole move history, on
// bytes in memory (the callers do the file I/O).
//
// The format is plain text, one "schluessel: wert" entry per line, line ends LF (CR LF is read
// too; empty lines are skipped):
//
//   Ziffernkunst-Spielstand 1            magic and version, always line 1
//   uhr: 123456                          playing time in milliseconds
//   stufe: Leicht                        name of the level (may be empty; no control characters)
//   filter: an 5                         digit filter on/off and its digit 0..9
//   kandidaten: an                       candidates shown
//   eindeutig: aus                       uniqueness option
//   notizmodus: aus                      digits typed become notes
//   auswahl: 4 4                         selected cell, Spalte Zeile, each 0..8
//   feld: <81 cells>                     the grid as shown
//   histpos: 2                           the history cursor, at most neueste
//   neueste: 3                           the newest history entry, at most HistMax
//   stand 0: <Spalte> <Zeile> <81 cells> one line for each entry 0..neueste, in this order
//
// Every key but "stand N" appears exactly once, in any order. A cell is 14 characters, cells
// separated by one blank, row by row (row 0 first, column 0 first in each row):
//   1     the digit "1".."9", or "." for an empty cell
//   1     flags "0".."3": 1 = locked given (Gesperrt), 2 = touched by the last step (Markiert)
//   9     the candidate string, position i holds the digit i + 1 or "-" where it is struck
//   3     the notes as three lowercase hex digits, bit d - 1 for the noted digit d (000..1ff)
// e.g. "51123456789000" is a locked 5, ".0-2--5----010" an empty cell with candidates 2 and 5
// and the note 5.
//
// History entries above neueste are not written; reading leaves them empty grids with
// selection (0, 0), as they are at start-up. A refused text is refused whole, with one German
// message naming the line ("Zeile 7: Stand 3 hat 80 statt 81 Kästchen.").

#include "core/feld.h"
#include "core/historie.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::string_view SpielstandKennung = "Ziffernkunst-Spielstand";
constexpr int SpielstandVersion = 1;
constexpr std::size_t MaxSpielstandGroesse = 1024 * 1024;
constexpr std::size_t MaxSpielstandZeile = 4096;
constexpr std::size_t MaxStufenName = 100;

struct TSpielstand
{
    TFeld Feld;
    std::int32_t Spalte = 4;
    std::int32_t Zeile = 4;
    THistorie Historie;
    std::int64_t Millisekunden = 0;
    std::string Stufe;
    bool FilterAktiv = false;
    std::int32_t Filterziffer = 0;
    bool KandidatenZeigen = false;
    bool Eindeutig = false;
    bool NotizModus = false;
};

struct TSpielstandErgebnis
{
    bool Gelesen = false;
    TSpielstand Stand;  // the state read; a default state when refused
    std::string Fehler; // "Zeile N: reason." when refused, else empty
};

// The text of `stand` in the format above. Values out of range are written as they are; the
// reader refuses them.
std::string SchreibeSpielstand(const TSpielstand& stand);

// Reads a ".zks" text. Never fails in any other way than by its result; accepts any bytes.
TSpielstandErgebnis LeseSpielstand(std::string_view text);

// Equal in everything the format holds: the notes too, history entries 0..Neueste.
bool GleicherSpielstand(const TSpielstand& a, const TSpielstand& b);
