#include "leiter/tippschritt.h"

#include "leiter/techniken.h"
#include "leiter/texte.h"

#include <vector>

std::string LeiterSchrittMeldung(const TBefund& befund)
{
    if (!befund.Gewirkt()) {
        return {};
    }
    std::string text = std::string(TechnikEintrag(befund.Technik).Name) + ": ";
    std::vector<std::string> setzungen;
    for (const TKandidat& s : befund.Setzungen) {
        setzungen.push_back(DieZiffern(ZiffernBit(s.Ziffer)) + " in " + FeldText(s.Feld));
    }
    text += Aufzaehlung(setzungen);
    if (!befund.Streichungen.empty()) {
        text += (setzungen.empty() ? "gestrichen wird " : "; gestrichen wird ") +
                StreichListe(befund.Streichungen);
    }
    return text + ".";
}
