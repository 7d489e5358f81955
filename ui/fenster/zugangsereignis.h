#pragma once

// The one way the window sends accessibility events of its own (grid cells, status line).

#include <functional>

class QAccessibleEvent;

// Hands `ereignis` to assistive technology; the toolkit drops it while none is listening.
// The observer, when set, sees every event first, listening or not: tests record with it.
void SendeZugangsereignis(QAccessibleEvent& ereignis);

extern std::function<void(QAccessibleEvent&)> Zugangsbeobachter;
