#pragma once

// Plain-German words for what the step solver found: names of cells, units, digits and
// techniques, and the explanation of one step built from the stage's own result.
//
// Everything here only reads. Cells and units are named as a player counts them, from 1:
// "Zeile 3, Spalte 5", "Spalte 5", "Block links oben".

#include "stepsolver/stufen.h"

#include <string>
#include <string_view>
#include <vector>

// "Zeile 3, Spalte 5" for the cell in column 4, row 2.
std::string OrtText(TOrt ort);
// "Zeile 3", "Spalte 5", "Block links oben" ... "Block rechts unten"; empty for Keine.
std::string EinheitText(TEinheitsOrt einheit);
// The unit with its preposition: "in Zeile 3", "in Spalte 5", "im Block Mitte".
std::string InEinheitText(TEinheitsOrt einheit);
// The digits of the set in ascending order: "7", "3 und 8", "1, 4 und 6".
std::string ZiffernText(TZiffernMenge ziffern);
// Cells joined: "Zeile 1, Spalte 2 und 5" when they share a row, "Spalte 4, Zeile 7 und 8" when
// they share a column, else "Zeile 1, Spalte 2; Zeile 3, Spalte 1 und Zeile 2, Spalte 3".
std::string OrteText(const std::vector<TOrt>& orte);
std::string OrteText(const TOrtListe& orte);

// The technique of a stage as the explanation and the hint name it, e.g.
// "Verstecktes Einzelfeld (Hidden Single)"; empty for Keine. Stages 4 and 5 share one
// technique, as do stages 6 to 8.
std::string_view TechnikName(TStufe stufe);
// Short name of a stage for the rating's counts, naming its units where two stages share a
// technique: "sichtbares Einzelfeld", ..., "sichtbares Pärchen in Zeilen",
// "unsichtbares Pärchen in Blöcken"; empty for Keine.
std::string_view StufenKurzname(TStufe stufe);
// The anchor of the technique's page in the help file ("NackterEiner", "VersteckterEiner",
// "Blockiert", "NacktePaare", "VerstecktePaare"); empty for Keine.
std::string_view HilfeThema(TStufe stufe);

// Explains in sentences why the step is sound. `vorher` is the grid as it stood before the
// step (its digits and candidate strings; the marks are not read); `befund` is the stage's
// result for that grid (TSchritt::Befund, or a stage routine's result). The text names the
// unit, the digit(s), the cells, the placed digits that rule the other cells out (givens are
// called "Vorgabe") or the earlier step that did, and every candidate struck. Empty when
// `befund` is empty.
std::string ErklaereSchritt(const TFeld& vorher, const TStufenErgebnis& befund);
