/*
 * Picks a font by face name and cell height: the name is mapped first, then the substitute itself
 * is measured to derive its pixel size.
 */
#include "ui/schriftersatz.h"

#include <QFontMetricsF>

#include <array>
#include <utility>

QString ErsatzSchrift(const QString& gesicht)
{
    // clang-format off
    static const std::array<std::pair<const char*, const char*>, 5> tabelle{{
        {"Arial",           "Liberation Sans"},
        {"Courier New",     "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"Kids",            "Comic Neue"},
        {"MS Sans Serif",   "Liberation Sans"},
    }};
    // clang-format on
    for (const auto& [windows, debian] : tabelle) {
        if (gesicht.compare(QLatin1String(windows), Qt::CaseInsensitive) == 0) {
            return QLatin1String(debian);
        }
    }
    return gesicht;
}

QFont SchriftMitZellenhoehe(const QString& gesicht, double zellenhoehe, bool fett)
{
    QFont schrift(ErsatzSchrift(gesicht));
    schrift.setBold(fett);
    // Pixel sizes are em heights; the cell is taller by the face's ascent + descent ratio.
    constexpr int messgroesse = 1000;
    schrift.setPixelSize(messgroesse);
    const double zelle = QFontMetricsF(schrift).height();
    // Height grows linearly with pixel size: if 1000 px measures 1150, a cell of 23 gives 20 px.
    // Without a usable measurement the cell height serves as em.
    const double em = zelle > 0 ? zellenhoehe * messgroesse / zelle : zellenhoehe;
    // Qt requires a pixel size above zero, so tiny heights become 1.
    schrift.setPixelSize(qMax(1, qRound(em)));
    return schrift;
}
