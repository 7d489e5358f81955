#include "leiter/fehler.h"

#include "leiter/texte.h"
#include "search/suche.h"

#include <array>
#include <optional>

namespace
{
// The only solution of the givens, if they have exactly one.
std::optional<TLage> LoesungDerVorgaben(const TLage& lage)
{
    std::uint8_t ziffern[AnzahlFelder] = {};
    TFeld vorgaben;
    for (const int f : lage.Vorgabe) {
        ziffern[f] = lage.Wert[static_cast<std::size_t>(f)];
        vorgaben[SpalteVon(f)][ZeileVon(f)].Wert = ziffern[f];
    }
    TSuche zaehlung;
    ZaehleZiffern(ziffern, zaehlung);
    if (zaehlung.Loesungen != 1) {
        return std::nullopt;
    }
    std::optional<TLage> loesung;
    TSuche suche;
    suche.BeiLoesung = [&loesung](const TFeld& feld) {
        loesung.emplace();
        for (int i = 0; i < AnzahlFelder; ++i) {
            loesung->Wert[static_cast<std::size_t>(i)] = feld[SpalteVon(i)][ZeileVon(i)].Wert;
        }
    };
    SucheLoesungen(vorgaben, suche);
    return loesung;
}
} // namespace

std::vector<TGitterFehler> FindeFehler(const TLage& lage)
{
    std::vector<TGitterFehler> fehler;
    TZellMenge genannt;
    const auto nenne = [&](TFehlerArt art, int feld, int ziffer, int einheit) {
        if (!genannt.Hat(feld)) {
            genannt.Setze(feld);
            fehler.push_back({art, feld, ziffer, einheit});
        }
    };
    if (!lage.Vorgabe.Leer()) {
        if (const std::optional<TLage> loesung = LoesungDerVorgaben(lage)) {
            for (int f = 0; f < AnzahlFelder; ++f) {
                const int wert = lage.WertBei(f);
                if (wert != 0 && wert != loesung->WertBei(f)) {
                    nenne(TFehlerArt::FalscheZiffer, f, wert, ZeilenEinheit(f));
                }
            }
        }
    }
    for (int einheit = 0; einheit < AnzahlEinheiten; ++einheit) {
        std::array<int, 10> erstes{};
        erstes.fill(-1);
        for (const std::uint8_t f : ZellenDer(einheit)) {
            const auto d = static_cast<std::size_t>(lage.WertBei(f));
            if (d == 0) {
                continue;
            }
            if (erstes[d] < 0) {
                erstes[d] = f;
                continue;
            }
            const int frueher = erstes[d];
            if (lage.Vorgabe.Hat(f) && lage.Vorgabe.Hat(frueher)) {
                continue;
            }
            nenne(TFehlerArt::Doppelt,
                  lage.Vorgabe.Hat(f) ? frueher : f,
                  static_cast<int>(d),
                  einheit);
        }
    }
    for (int f = 0; f < AnzahlFelder; ++f) {
        if (lage.WertBei(f) == 0 && lage.KandBei(f) == 0) {
            nenne(TFehlerArt::KeinKandidat, f, 0, ZeilenEinheit(f));
        }
    }
    return fehler;
}

TGitterFehler ErsterFehler(const TLage& lage)
{
    const std::vector<TGitterFehler> fehler = FindeFehler(lage);
    return fehler.empty() ? TGitterFehler{} : fehler.front();
}

std::string FehlerText(const TGitterFehler& fehler, int stufe)
{
    if (!fehler.Gefunden()) {
        return {};
    }
    if (stufe <= 1) {
        return "Im Gitter steht ein Fehler.";
    }
    if (stufe == 2) {
        return "Im Gitter steht ein Fehler, " + InEinheit(fehler.Einheit) + ".";
    }
    std::string text = "Im Gitter steht ein Fehler, in " + FeldText(fehler.Feld) + ": ";
    switch (fehler.Art) {
    case TFehlerArt::FalscheZiffer:
        text += DieZiffern(ZiffernBit(fehler.Ziffer)) + " gehört nicht dorthin.";
        break;
    case TFehlerArt::Doppelt:
        text += DieZiffern(ZiffernBit(fehler.Ziffer)) + " steht " + InEinheit(fehler.Einheit) +
                " zweimal.";
        break;
    case TFehlerArt::KeinKandidat:
        text += "das Kästchen hat keinen Kandidaten mehr.";
        break;
    case TFehlerArt::Keiner:
        break;
    }
    return text;
}
