#include "ui/fenster/zugangsereignis.h"

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QWidget>

std::function<void(QAccessibleEvent&)> Zugangsbeobachter;

namespace
{
// The objects whose name changes are read aloud, with their readers.
QHash<const QObject*, std::function<void(const QString&)>>& Vorleser()
{
    static QHash<const QObject*, std::function<void(const QString&)>> vorleser;
    return vorleser;
}
} // namespace

void SendeZugangsereignis(QAccessibleEvent& ereignis)
{
    if (Zugangsbeobachter) {
        Zugangsbeobachter(ereignis);
    }
    QAccessible::updateAccessibility(&ereignis);
    if (ereignis.type() == QAccessible::NameChanged) {
        const auto vorleser = Vorleser().constFind(ereignis.object());
        QAccessibleInterface* schnittstelle = ereignis.accessibleInterface();
        if (vorleser != Vorleser().constEnd() && schnittstelle != nullptr) {
            (*vorleser)(schnittstelle->text(QAccessible::Name));
        }
    }
}

void SendeAnsage(QWidget* ansage, const QString& satz)
{
    if (ansage == nullptr || satz.isEmpty()) {
        return;
    }
    ansage->setAccessibleName(satz);
    QAccessibleEvent erscheint(ansage, QAccessible::ObjectShow);
    SendeZugangsereignis(erscheint);
}

void LiesNamenVor(QObject* quelle, std::function<void(const QString&)> vorleser)
{
    if (quelle == nullptr) {
        return;
    }
    const bool neu = !Vorleser().contains(quelle);
    Vorleser().insert(quelle, std::move(vorleser));
    if (neu) {
        QObject::connect(quelle, &QObject::destroyed, [quelle] { Vorleser().remove(quelle); });
    }
}
