#include "generator/schwierigkeit.h"

namespace
{
char Klein(char z)
{
    return (z >= 'A' && z <= 'Z') ? static_cast<char>(z - 'A' + 'a') : z;
}

bool IstZiffer(char z)
{
    return z >= '0' && z <= '9';
}
} // namespace

std::optional<TSchwierigkeitsgrad> GradAusName(std::string_view name)
{
    for (const TGradAngaben& angaben : Schwierigkeitsgrade) {
        if (angaben.Name.size() != name.size()) {
            continue;
        }
        bool gleich = true;
        for (std::size_t i = 0; i < name.size() && gleich; ++i) {
            gleich = Klein(angaben.Name[i]) == Klein(name[i]);
        }
        if (gleich) {
            return angaben.Grad;
        }
    }
    return std::nullopt;
}

std::string NummeriereTitel(std::string_view titel, std::optional<TSchwierigkeitsgrad> grad)
{
    const std::size_t p = titel.find(".ss");
    if (p != std::string_view::npos && p >= 3 && IstZiffer(titel[p - 3]) &&
        IstZiffer(titel[p - 2]) && IstZiffer(titel[p - 1])) {
        const int n = (titel[p - 3] - '0') * 100 + (titel[p - 2] - '0') * 10 + (titel[p - 1] - '0');
        const int neu = (n + 1) % 1000;
        std::string ergebnis(titel.substr(0, p - 3));
        ergebnis.push_back(static_cast<char>('0' + neu / 100));
        ergebnis.push_back(static_cast<char>('0' + neu / 10 % 10));
        ergebnis.push_back(static_cast<char>('0' + neu % 10));
        ergebnis += ".ss";
        return ergebnis;
    }
    if (grad) {
        return std::string(TitelVorsatz) + std::string(GradAngaben(*grad).Name) + "001.ss";
    }
    return std::string(titel);
}
