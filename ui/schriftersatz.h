#pragma once

// The program's layouts name Windows faces; this maps them onto faces installed on Debian.

#include <QFont>
#include <QString>

// "Arial" -> Liberation Sans, "Courier New" -> Liberation Mono, "Times New Roman" -> Liberation
// Serif, "Kids" -> Comic Neue, "MS Sans Serif" -> Liberation Sans. Other names pass unchanged.
QString ErsatzSchrift(const QString& gesicht);

// A font of the mapped face whose character cell (ascent + descent) is `zellenhoehe` units high,
// the way the layouts give heights. Exact to about a unit.
QFont SchriftMitZellenhoehe(const QString& gesicht, double zellenhoehe, bool fett = false);
