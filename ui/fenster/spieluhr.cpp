/*
 * Keeps elapsed time as a settled sum, `bisher`, plus the open stretch since `seit`, which a
 * reading adds only while the clock counts. Stopping, resuming and pausing settle that stretch
 * under the old flags before changing one.
 */
#include "ui/fenster/spieluhr.h"

#include <algorithm>
#include <utility>

TSpieluhr::TSpieluhr(TZeitquelle quelle) : Quelle(std::move(quelle))
{
    Takt.start();
}

std::int64_t TSpieluhr::Jetzt() const
{
    return Quelle ? Quelle() : Takt.elapsed();
}

void TSpieluhr::Sammle()
{
    const std::int64_t jetzt = Jetzt();
    if (Zaehlt()) {
        bisher += jetzt - seit;
    }
    // Moved even while the clock stands, so the idle stretch is dropped instead of counted after
    // resuming.
    seit = jetzt;
}

void TSpieluhr::Starte()
{
    bisher = 0;
    seit = Jetzt();
    laeuft = true;
}

void TSpieluhr::Stoppe()
{
    Sammle();
    laeuft = false;
}

void TSpieluhr::LaufeWeiter()
{
    Sammle();
    laeuft = true;
}

void TSpieluhr::Pausiere()
{
    Sammle();
    pausiert = true;
}

void TSpieluhr::SetzeFort()
{
    Sammle();
    pausiert = false;
}

std::int64_t TSpieluhr::Millisekunden() const
{
    return bisher + (Zaehlt() ? Jetzt() - seit : 0);
}

void TSpieluhr::SetzeMillisekunden(std::int64_t millisekunden)
{
    bisher = std::max<std::int64_t>(0, millisekunden);
    seit = Jetzt();
}

QString Spielzeittext(std::int64_t millisekunden)
{
    // Cut, not rounded: 3 725 999 gives 3725 seconds, so 1 hour, 62 % 60 = 2 minutes and "05",
    // shown as "1:02:05".
    const std::int64_t sekunden = std::max<std::int64_t>(0, millisekunden) / 1000;
    const std::int64_t stunden = sekunden / 3600;
    const std::int64_t minuten = sekunden / 60 % 60;
    const QString rest = QStringLiteral("%1").arg(sekunden % 60, 2, 10, QLatin1Char('0'));
    if (stunden == 0) {
        return QStringLiteral("%1:%2").arg(minuten).arg(rest);
    }
    return QStringLiteral("%1:%2:%3").arg(stunden).arg(minuten, 2, 10, QLatin1Char('0')).arg(rest);
}
