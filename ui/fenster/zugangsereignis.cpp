#include "ui/fenster/zugangsereignis.h"

#include <QAccessible>

std::function<void(QAccessibleEvent&)> Zugangsbeobachter;

void SendeZugangsereignis(QAccessibleEvent& ereignis)
{
    if (Zugangsbeobachter) {
        Zugangsbeobachter(ereignis);
    }
    QAccessible::updateAccessibility(&ereignis);
}
