// Explanations of steps. Every sentence is built from the stage's result (unit, pattern cells,
// digits, strikes) and, for the reasons behind a finding, from the grid as it stood before the
// step: a digit that a cell cannot take is blamed on the first placed digit that sees the cell
// (its row first, then its column, then its box); when no placed digit does, an earlier step
// of the solver struck it.

#include "stepsolver/erklaerung.h"

#include "stepsolver/einheiten.h"

#include <optional>
#include <vector>

namespace
{
// Puts nothing before the first part, " und " before the last and ", " before those between: three
// parts become "a, b und c", two "a und b", one stays as it is. An empty list gives an empty
// string.
std::string Verbinde(const std::vector<std::string>& teile)
{
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) {
            text += i + 1 == teile.size() ? " und " : ", ";
        }
        text += teile[i];
    }
    return text;
}

// Bit d stands for digit d, so the count starts at bit 1 and bit 0 is ignored. The sentences use
// the result to choose between singular and plural verbs.
int AnzahlZiffern(TZiffernMenge ziffern)
{
    int n = 0;
    for (int d = 1; d <= Groesse; ++d) {
        n += (ziffern >> d) & 1;
    }
    return n;
}

// Returns the smallest digit of the set, or 0, which is no digit, when none of the bits 1 to 9 is
// set.
int ErsteZiffer(TZiffernMenge ziffern)
{
    for (int d = 1; d <= Groesse; ++d) {
        if (((ziffern >> d) & 1) != 0) {
            return d;
        }
    }
    return 0;
}

// Raises the first character only if it is an ASCII lower-case letter; anything else, an umlaut
// included, stays unchanged. That covers the openings passed in here, which begin with "in", "im"
// or "die".
std::string GrossAnfang(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// Box indices count row by row from the top left, so the remainder gives the box column and the
// quotient the box row: index 5 becomes bx 2, by 1. The box names in EinheitText follow the same
// numbering, and the two must change together.
TEinheit ZellenVon(TEinheitsOrt einheit)
{
    switch (einheit.Art) {
    case TEinheitsArt::Zeile:
        return ZellenDerZeile(einheit.Index);
    case TEinheitsArt::Spalte:
        return ZellenDerSpalte(einheit.Index);
    case TEinheitsArt::Block:
    case TEinheitsArt::Keine:
        break;
    }
    return ZellenDesBlocks(einheit.Index % 3, einheit.Index / 3);
}

// A placed digit that rules `ziffer` out of the cell at `ort`, and the unit they share.
struct TUrsache
{
    // The cell in which the digit is placed, never the cell that was asked about.
    TOrt Ort;
    // The first unit in the order row, column, box in which the digit was found.
    TEinheitsOrt Einheit;
};

// Stops at the first match, so a digit that sees the cell through both its row and its box is
// reported for the row only. Only Wert is compared, not the candidate strings. No result means
// that no placed digit explains the exclusion, which the callers word as the work of an earlier
// step.
std::optional<TUrsache> SucheUrsache(const TFeld& feld, TOrt ort, int ziffer)
{
    const TEinheitsOrt einheiten[] = {
        {TEinheitsArt::Zeile, ort.Zeile},
        {TEinheitsArt::Spalte, ort.Spalte},
        BlockVon(ort),
    };
    for (const TEinheitsOrt einheit : einheiten) {
        for (const TOrt nachbar : ZellenVon(einheit)) {
            if (nachbar != ort && ZelleBei(feld, nachbar).Wert == ziffer) {
                return TUrsache{nachbar, einheit};
            }
        }
    }
    return std::nullopt;
}

// Only a locked cell gets the addition, so a reader can tell a given from a digit filled in later.
std::string MitVorgabe(const TFeld& feld, TOrt ort)
{
    return OrtText(ort) + (ZelleBei(feld, ort).Gesperrt ? " (Vorgabe)" : "");
}

// Why `ziffer` cannot go into any of `zellen` (empty cells that do not hold it): one sentence
// per placed digit that sees some of them, one for the cells an earlier step struck it from.
std::string WarumNicht(const TFeld& feld, const std::vector<TOrt>& zellen, int ziffer)
{
    // ursachen and gesehen run in parallel: gesehen[i] holds the cells ruled out by the digit
    // placed at ursachen[i]. Both grow together, in the order in which the causes are first met.
    std::vector<TOrt> ursachen;
    std::vector<std::vector<TOrt>> gesehen;
    std::vector<TOrt> frueher;
    for (const TOrt ort : zellen) {
        const auto ursache = SucheUrsache(feld, ort, ziffer);
        if (!ursache) {
            frueher.push_back(ort);
            continue;
        }
        // Linear search for a cause already listed, so that one placed digit yields one sentence
        // however many cells it rules out. Say three cells lack the 7, two because of a 7 in their
        // row and one because of a 7 in its column: the causes end up with two cells and one cell,
        // giving one plural and one singular sentence.
        std::size_t i = 0;
        while (i < ursachen.size() && ursachen[i] != ursache->Ort) {
            ++i;
        }
        if (i == ursachen.size()) {
            ursachen.push_back(ursache->Ort);
            gesehen.emplace_back();
        }
        gesehen[i].push_back(ort);
    }
    // Each sentence brings its own leading space, so the result can be appended directly to a
    // finished sentence; with no cells to explain it stays empty and adds nothing.
    std::string text;
    const std::string z = std::to_string(ziffer);
    for (std::size_t i = 0; i < ursachen.size(); ++i) {
        text += " Die " + z + " steht schon in " + MitVorgabe(feld, ursachen[i]) + "; darum " +
                (gesehen[i].size() == 1 ? "scheidet das Kästchen " : "scheiden die Kästchen ") +
                OrteText(gesehen[i]) + " aus.";
    }
    if (!frueher.empty()) {
        text += std::string(frueher.size() == 1 ? " Im Kästchen " : " In den Kästchen ") +
                OrteText(frueher) + " wurde die " + z +
                " schon durch einen früheren Schritt gestrichen.";
    }
    return text;
}

// Empty cells of `einheit` that do not hold `ziffer`, and whether the unit has filled cells.
std::vector<TOrt> LeereOhne(const TFeld& feld, TEinheitsOrt einheit, int ziffer, bool& belegte)
{
    std::vector<TOrt> zellen;
    // Reset here because the flag is an output only; whatever the caller stored in it has no
    // influence.
    belegte = false;
    for (const TOrt ort : ZellenVon(einheit)) {
        const TZelle& zelle = ZelleBei(feld, ort);
        if (zelle.Wert != 0) {
            belegte = true;
        } else if (!HaeltZiffer(zelle, ziffer)) {
            // Empty cells that do hold the digit enter neither the list nor the flag: they are the
            // places left for it, and the caller names them from the pattern.
            zellen.push_back(ort);
        }
    }
    return zellen;
}

// Lists the strikes the stage recorded, one part per entry. Parts are separated by semicolons
// because the cell names contain commas. Without strikes the whole sentence is dropped, its
// introduction included.
std::string Streichungen(const TStufenErgebnis& befund)
{
    std::vector<std::string> teile;
    for (const auto& eintrag : befund.Streichungen) {
        teile.push_back("die " + ZiffernText(eintrag.Ziffern) + " in " + OrtText(eintrag.Ort));
    }
    if (teile.empty()) {
        return {};
    }
    std::string text = " Gestrichen wird darum: ";
    for (std::size_t i = 0; i < teile.size(); ++i) {
        text += (i == 0 ? "" : "; ") + teile[i];
    }
    return text + ".";
}

std::string SichtbaresEinzelfeldText(const TFeld& vorher, const TStufenErgebnis& b)
{
    // The placing stages enter the placed cell as the first pattern cell, so Muster must not be
    // empty here.
    const TOrt ort = b.Muster[0];
    const std::string z = std::to_string(b.Ziffer);
    std::string text = "Im Kästchen " + OrtText(ort) + " ist nur noch die " + z + " möglich.";
    // Each other digit goes under the first unit in which it is already placed.
    const TEinheitsOrt einheiten[] = {
        {TEinheitsArt::Zeile, ort.Zeile},
        {TEinheitsArt::Spalte, ort.Spalte},
        BlockVon(ort),
    };
    // je[i] collects the digits blamed on einheiten[i]. The units must be the same ones that
    // SucheUrsache searches: a cause whose unit matched no entry would vanish from the
    // explanation.
    TZiffernMenge je[3] = {0, 0, 0};
    TZiffernMenge frueher = 0;
    for (int d = 1; d <= Groesse; ++d) {
        if (d == b.Ziffer) {
            continue;
        }
        const auto ursache = SucheUrsache(vorher, ort, d);
        if (!ursache) {
            frueher |= static_cast<TZiffernMenge>(1u << d);
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            if (ursache->Einheit == einheiten[i]) {
                je[i] |= static_cast<TZiffernMenge>(1u << d);
            }
        }
    }
    // Each of the eight other digits has landed in one of the three unit sets or in frueher, so at
    // least one part comes out and the joined sentence is never empty.
    std::vector<std::string> teile;
    for (int i = 0; i < 3; ++i) {
        if (je[i] != 0) {
            teile.push_back("die " + ZiffernText(je[i]) +
                            (AnzahlZiffern(je[i]) == 1 ? " steht" : " stehen") + " schon " +
                            InEinheitText(einheiten[i]));
        }
    }
    if (frueher != 0) {
        teile.push_back("die " + ZiffernText(frueher) +
                        (AnzahlZiffern(frueher) == 1 ? " wurde" : " wurden") +
                        " durch frühere Schritte gestrichen");
    }
    // Every part starts with "die", which the capital turns into a sentence opening. With 5 to be
    // placed in row 2, column 4, counted from 0, this might read "Die 1, 2 und 4 stehen schon in
    // Zeile 3, die 6 und 7 stehen schon in Spalte 5, die 8 steht schon im Block Mitte oben und die
    // 3 und 9 wurden durch frühere Schritte gestrichen."
    text += " " + GrossAnfang(Verbinde(teile)) + ".";
    text += " Also gehört die " + z + " in dieses Kästchen.";
    return text;
}

// Argues from the unit rather than the cell: each empty cell without the digit gets its reason
// from WarumNicht, and filled cells share one closing remark. That remark speaks of a box, which
// fits because the stage looks for hidden singles in boxes only.
std::string VerstecktesEinzelfeldText(const TFeld& vorher, const TStufenErgebnis& b)
{
    const TOrt ort = b.Muster[0];
    const std::string z = std::to_string(b.Ziffer);
    std::string text = InEinheitText(b.Einheit) + " kann die " + z + " nur noch in das Kästchen " +
                       OrtText(ort) + ".";
    text = GrossAnfang(text);
    bool belegte = false;
    // LeereOhne sets belegte while the arguments are evaluated, so the flag may be read only after
    // this statement.
    text += WarumNicht(vorher, LeereOhne(vorher, b.Einheit, b.Ziffer, belegte), b.Ziffer);
    if (belegte) {
        text += " Die übrigen Kästchen des Blocks sind schon ausgefüllt.";
    }
    text += " Also gehört die " + z + " in das Kästchen " + OrtText(ort) +
            ", auch wenn dort noch " + "andere Ziffern möglich wären.";
    return text;
}

// Needs two pattern cells that lie in one row or one column, and one pattern digit. The first half
// shows why the box confines the digit to these cells, the second carries that over to the line
// they share.
std::string BlockierteText(const TFeld& vorher, const TStufenErgebnis& b)
{
    const int d = ErsteZiffer(b.MusterZiffern);
    const std::string z = std::to_string(d);
    const TOrt a = b.Muster[0];
    const TOrt c = b.Muster[1];
    // Two different cells of one line agree in either the row or the column, so comparing the rows
    // settles which line it is.
    const TEinheitsOrt linie = a.Zeile == c.Zeile ? TEinheitsOrt{TEinheitsArt::Zeile, a.Zeile}
                                                  : TEinheitsOrt{TEinheitsArt::Spalte, a.Spalte};
    std::string text = GrossAnfang(InEinheitText(b.Einheit)) + " kann die " + z +
                       " nur in den Kästchen " + OrteText(b.Muster) + " stehen; beide liegen " +
                       InEinheitText(linie) + ".";
    bool belegte = false;
    text += WarumNicht(vorher, LeereOhne(vorher, b.Einheit, d, belegte), d);
    text += " Eines der beiden Kästchen bekommt also die " + z + ", und " + InEinheitText(linie) +
            " kann sie außerhalb dieses Blocks nirgends mehr stehen.";
    return text + Streichungen(b);
}

// Does without the grid, since the two cells' equal candidates are the whole argument. Naked pairs
// are sought in rows and columns only, so a unit that is not a row is worded as a column.
std::string SichtbaresPaerchenText(const TStufenErgebnis& b)
{
    const std::string ziffern = ZiffernText(b.MusterZiffern);
    std::string text = GrossAnfang(InEinheitText(b.Einheit)) + " haben die Kästchen " +
                       OrteText(b.Muster) + " beide nur noch die Möglichkeiten " + ziffern + ".";
    text += " Diese zwei Ziffern verteilen sich also auf diese zwei Kästchen und können in keinem "
            "anderen Kästchen " +
            std::string(b.Einheit.Art == TEinheitsArt::Zeile ? "der Zeile" : "der Spalte") +
            " stehen.";
    return text + Streichungen(b);
}
} // namespace

namespace
{
// Here the strikes fall on the pattern cells themselves, not on the rest of the unit as with a
// naked pair. InEinheitText supplies the wording, so one text serves rows, columns and boxes.
std::string UnsichtbaresPaerchenText(const TStufenErgebnis& b)
{
    const std::string ziffern = ZiffernText(b.MusterZiffern);
    std::string text = GrossAnfang(InEinheitText(b.Einheit)) + " können die " + ziffern +
                       " nur in den Kästchen " + OrteText(b.Muster) + " stehen.";
    text += " Diese zwei Kästchen müssen also die " + ziffern +
            " aufnehmen; für andere Ziffern bleibt dort kein Platz.";
    return text + Streichungen(b);
}
} // namespace

std::string OrtText(TOrt ort)
{
    return "Zeile " + std::to_string(ort.Zeile + 1) + ", Spalte " + std::to_string(ort.Spalte + 1);
}

std::string EinheitText(TEinheitsOrt einheit)
{
    // Indexed by the box number, row by row from the top left. The lookup has no range check, so a
    // box index must lie in 0..8.
    static constexpr std::string_view Bloecke[] = {
        "links oben",
        "Mitte oben",
        "rechts oben",
        "links Mitte",
        "Mitte",
        "rechts Mitte",
        "links unten",
        "Mitte unten",
        "rechts unten",
    };
    switch (einheit.Art) {
    case TEinheitsArt::Keine:
        return {};
    case TEinheitsArt::Zeile:
        return "Zeile " + std::to_string(einheit.Index + 1);
    case TEinheitsArt::Spalte:
        return "Spalte " + std::to_string(einheit.Index + 1);
    case TEinheitsArt::Block:
        break;
    }
    return "Block " + std::string(Bloecke[static_cast<std::size_t>(einheit.Index)]);
}

std::string InEinheitText(TEinheitsOrt einheit)
{
    if (einheit.Art == TEinheitsArt::Keine) {
        return {};
    }
    // Only a box takes "im"; rows and columns take "in". The lower-case start lets the phrase
    // stand inside a sentence, and GrossAnfang raises it at the beginning of one.
    return (einheit.Art == TEinheitsArt::Block ? "im " : "in ") + EinheitText(einheit);
}

// Walks the bits upwards, which gives the ascending order: the set 264 has bits 3 and 8 and
// becomes "3 und 8". An empty set gives an empty string.
std::string ZiffernText(TZiffernMenge ziffern)
{
    std::vector<std::string> teile;
    for (int d = 1; d <= Groesse; ++d) {
        if (((ziffern >> d) & 1) != 0) {
            teile.push_back(std::to_string(d));
        }
    }
    return Verbinde(teile);
}

std::string OrteText(const std::vector<TOrt>& orte)
{
    if (orte.empty()) {
        return {};
    }
    // Both flags start true and fall as soon as a cell leaves the first cell's row or column. A
    // single cell keeps both, hence the size test below, which sends it to the plain OrtText form.
    bool eineZeile = true;
    bool eineSpalte = true;
    for (const TOrt ort : orte) {
        eineZeile = eineZeile && ort.Zeile == orte[0].Zeile;
        eineSpalte = eineSpalte && ort.Spalte == orte[0].Spalte;
    }
    std::vector<std::string> teile;
    if (orte.size() > 1 && (eineZeile || eineSpalte)) {
        for (const TOrt ort : orte) {
            teile.push_back(std::to_string((eineZeile ? ort.Spalte : ort.Zeile) + 1));
        }
        return eineZeile
                   ? "Zeile " + std::to_string(orte[0].Zeile + 1) + ", Spalte " + Verbinde(teile)
                   : "Spalte " + std::to_string(orte[0].Spalte + 1) + ", Zeile " + Verbinde(teile);
    }
    for (const TOrt ort : orte) {
        teile.push_back(OrtText(ort));
    }
    // The cell names hold commas themselves.
    std::string text;
    // Verbinde would separate the cells with commas and blur where one name ends, so this loop
    // uses semicolons and keeps " und " for the last.
    for (std::size_t i = 0; i < teile.size(); ++i) {
        text += (i == 0 ? "" : (i + 1 == teile.size() ? " und " : "; ")) + teile[i];
    }
    return text;
}

// Copies the list into a vector so that both overloads follow the same wording rules.
std::string OrteText(const TOrtListe& orte)
{
    return OrteText(std::vector<TOrt>(orte.begin(), orte.end()));
}

// The views returned point to string literals and stay valid for the whole run. The switch has no
// default, so a compiler that warns about unhandled enumerators will point here when a stage is
// added.
std::string_view TechnikName(TStufe stufe)
{
    switch (stufe) {
    case TStufe::Keine:
        return {};
    case TStufe::SichtbaresEinzelfeld:
        return "Sichtbares Einzelfeld (Naked Single)";
    case TStufe::VerstecktesEinzelfeld:
        return "Verstecktes Einzelfeld (Hidden Single)";
    case TStufe::BlockierteMoeglichkeiten:
        return "Blockierte Möglichkeiten (Locked Candidates)";
    case TStufe::SichtbarePaerchenZeilen:
    case TStufe::SichtbarePaerchenSpalten:
        return "Sichtbares Pärchen (Naked Pair)";
    case TStufe::UnsichtbaresPaerchenZeilen:
    case TStufe::UnsichtbaresPaerchenSpalten:
    case TStufe::UnsichtbarePaerchenBloecke:
        return "Unsichtbares Pärchen (Hidden Pair)";
    }
    return {};
}

// Keeps row, column and box variants apart where TechnikName merges them, so counts per stage
// remain distinguishable.
std::string_view StufenKurzname(TStufe stufe)
{
    switch (stufe) {
    case TStufe::Keine:
        return {};
    case TStufe::SichtbaresEinzelfeld:
        return "sichtbares Einzelfeld";
    case TStufe::VerstecktesEinzelfeld:
        return "verstecktes Einzelfeld";
    case TStufe::BlockierteMoeglichkeiten:
        return "blockierte Möglichkeiten";
    case TStufe::SichtbarePaerchenZeilen:
        return "sichtbares Pärchen in Zeilen";
    case TStufe::SichtbarePaerchenSpalten:
        return "sichtbares Pärchen in Spalten";
    case TStufe::UnsichtbaresPaerchenZeilen:
        return "unsichtbares Pärchen in Zeilen";
    case TStufe::UnsichtbaresPaerchenSpalten:
        return "unsichtbares Pärchen in Spalten";
    case TStufe::UnsichtbarePaerchenBloecke:
        return "unsichtbares Pärchen in Blöcken";
    }
    return {};
}

// These strings are lookup keys, not display text: they must match the anchors in the help file
// letter for letter.
std::string_view HilfeThema(TStufe stufe)
{
    switch (stufe) {
    case TStufe::Keine:
        return {};
    case TStufe::SichtbaresEinzelfeld:
        return "NackterEiner";
    case TStufe::VerstecktesEinzelfeld:
        return "VersteckterEiner";
    case TStufe::BlockierteMoeglichkeiten:
        return "Blockiert";
    case TStufe::SichtbarePaerchenZeilen:
    case TStufe::SichtbarePaerchenSpalten:
        return "NacktePaare";
    case TStufe::UnsichtbaresPaerchenZeilen:
    case TStufe::UnsichtbaresPaerchenSpalten:
    case TStufe::UnsichtbarePaerchenBloecke:
        return "VerstecktePaare";
    }
    return {};
}

// `vorher` must really predate the step. In the grid after a hidden single, the placed cell would
// count as filled, and the text would speak of other filled cells even in a box that had none.
std::string ErklaereSchritt(const TFeld& vorher, const TStufenErgebnis& befund)
{
    // A stage that found nothing returns a default result without pattern cells or digits, which
    // the text builders below rely on, so it has to be turned away first.
    if (!befund.Gewirkt()) {
        return {};
    }
    // The heading names technique and unit, for example "Verstecktes Einzelfeld (Hidden Single) im
    // Block Mitte. ", and its trailing space separates it from the sentences that follow.
    std::string text =
        std::string(TechnikName(befund.Stufe)) + " " + InEinheitText(befund.Einheit) + ". ";
    switch (befund.Stufe) {
    case TStufe::Keine:
        return {};
    case TStufe::SichtbaresEinzelfeld:
        return text + SichtbaresEinzelfeldText(vorher, befund);
    case TStufe::VerstecktesEinzelfeld:
        return text + VerstecktesEinzelfeldText(vorher, befund);
    case TStufe::BlockierteMoeglichkeiten:
        return text + BlockierteText(vorher, befund);
    case TStufe::SichtbarePaerchenZeilen:
    case TStufe::SichtbarePaerchenSpalten:
        return text + SichtbaresPaerchenText(befund);
    case TStufe::UnsichtbaresPaerchenZeilen:
    case TStufe::UnsichtbaresPaerchenSpalten:
    case TStufe::UnsichtbarePaerchenBloecke:
        return text + UnsichtbaresPaerchenText(befund);
    }
    return {};
}
