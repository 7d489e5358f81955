// The player's own aids: notes beside the computed candidates, the highlighting of the selected
// cell's units and digit, and the settings file that remembers these options between runs.
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace
{

using THandler = void (TSG::*)();

// One check item of the options menu. `Merken`: an option, remembered between runs under
// "Optionen/<Name>"; the notes mode is not, so a new run always starts placing digits.
struct TKomfortEintrag
{
    const char* Name;
    const char* Text;
    bool Vorgabe;
    bool Merken;
    bool Trenner;
};

// clang-format off
const TKomfortEintrag Komfortbefehle[] = {
    {"Notizen",           "&Notizen",                             false, false, true},
    {"NotizenBereinigen", "Notizen beim Setzen &bereinigen",      true,  true,  false},
    {"ZeileSpalteBlock",  "Zeile, Spalte und Block &hervorheben", false, true,  true},
    {"GleicheZiffern",    "Gleiche Ziffern her&vorheben",         false, true,  false},
};
// clang-format on

// The settings file: INI in the user's configuration folder, named after the organisation and
// the application as the program gives them. The program names no organisation; its own name
// stands in, so the file is <config>/Ziffernkunst/Ziffernkunst.ini.
QSettings Einstellungen()
{
    const QString programm = QCoreApplication::applicationName();
    const QString organisation = QCoreApplication::organizationName();
    return QSettings(QSettings::IniFormat,
                     QSettings::UserScope,
                     organisation.isEmpty() ? programm : organisation,
                     programm);
}

QString Schluessel(const QString& name)
{
    return QStringLiteral("Optionen/") + name;
}

// The digit of the digit-row key that X11 and Wayland report as `tastencode` (the evdev code
// plus 8, the same on every layout: 10 is the key of 1, 18 that of 9), or 0.
int ZifferDesTastencodes(quint32 tastencode)
{
    return tastencode >= 10 && tastencode <= 18 ? static_cast<int>(tastencode) - 9 : 0;
}

// For a key event without its physical key (made by a program): the characters Shift gives on
// the digit row of the US or the German layout, where the same character comes from no other
// shifted key of either. "&", "(", ")", "*" and '"' stand on different keys and are left out.
int ZifferDesZeichens(int taste)
{
    switch (taste) {
    case Qt::Key_Exclam:
        return 1;
    case Qt::Key_At:
        return 2;
    case Qt::Key_NumberSign:
    case Qt::Key_section:
        return 3;
    case Qt::Key_Dollar:
        return 4;
    case Qt::Key_Percent:
        return 5;
    case Qt::Key_AsciiCircum:
        return 6;
    case Qt::Key_Slash:
        return 7;
    default:
        return 0;
    }
}

} // namespace

void TSG::ErzeugeKomfortmenue()
{
    QMenu* optionen = OptionenMenue();
    if (optionen == nullptr) {
        return;
    }
    const QSettings einstellungen = Einstellungen();
    for (const TKomfortEintrag& e : Komfortbefehle) {
        const QString name = QString::fromLatin1(e.Name);
        if (e.Trenner) {
            optionen->addSeparator();
        }
        QAction* punkt = optionen->addAction(QString::fromUtf8(e.Text));
        punkt->setObjectName(name);
        punkt->setCheckable(true);
        punkt->setChecked(e.Merken ? einstellungen.value(Schluessel(name), e.Vorgabe).toBool()
                                   : e.Vorgabe);
        connect(punkt, &QAction::triggered, this, [this, punkt] {
            Sender = punkt;
            KomfortClick();
        });
        Befehle.insert(name, punkt);
    }
}

void TSG::KomfortClick()
{
    for (const TKomfortEintrag& e : Komfortbefehle) {
        const QString name = QString::fromLatin1(e.Name);
        if (e.Merken && Sender == Befehl(name)) {
            QSettings einstellungen = Einstellungen();
            einstellungen.setValue(Schluessel(name), Befehl(name)->isChecked());
        }
    }
    Ausgabe->update();
}

int TSG::Notiztaste(const QKeyEvent& taste) const
{
    const Qt::KeyboardModifiers mod = taste.modifiers();
    if ((mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return 0;
    }
    if ((mod & Qt::ShiftModifier) == 0) {
        const QString text = taste.text();
        const bool ziffer = text.size() == 1 && text.front() >= QLatin1Char('1') &&
                            text.front() <= QLatin1Char('9');
        return ziffer && Befehl(QStringLiteral("Notizen"))->isChecked() ? text.front().digitValue()
                                                                        : 0;
    }
    if (taste.key() >= Qt::Key_1 && taste.key() <= Qt::Key_9) {
        // A layout that gives the digits of the digit row only with Shift (French, Belgian):
        // there Shift with such a key places the digit as on any other keyboard.
        const bool zifferMitShift = ZifferDesTastencodes(taste.nativeScanCode()) != 0 &&
                                    taste.text() == QString::number(taste.key() - Qt::Key_0);
        return zifferMitShift ? 0 : taste.key() - Qt::Key_0;
    }
    if ((mod & Qt::KeypadModifier) != 0) {
        return 0;
    }
    if (const int ziffer = ZifferDesTastencodes(taste.nativeScanCode()); ziffer != 0) {
        return ziffer;
    }
    return taste.nativeScanCode() == 0 ? ZifferDesZeichens(taste.key()) : 0;
}

void TSG::SchalteNotiz(int ziffer)
{
    TZelle& zelle = Feld[Spalte][Zeile];
    if (LaeuftSuche() || zelle.Wert != 0) {
        beep();
        return;
    }
    zelle.SchalteNotiz(ziffer);
    MerkeStand();
    Ausgabe->update();
}

void TSG::BereinigeNotizen(int ziffer, int spalte, int zeile)
{
    if (ziffer != 0 && Befehl(QStringLiteral("NotizenBereinigen"))->isChecked()) {
        StreicheNotiz(Feld, ziffer, spalte, zeile);
    }
}

int TSG::Hervorhebung(int spalte, int zeile) const
{
    if (spalte == Spalte && zeile == Zeile) {
        return 0;
    }
    const TZelle& gewaehlt = Feld[Spalte][Zeile];
    const TZelle& zelle = Feld[spalte][zeile];
    if (gewaehlt.Wert != 0 && Befehl(QStringLiteral("GleicheZiffern"))->isChecked() &&
        (zelle.Wert == gewaehlt.Wert || (zelle.Wert == 0 && zelle.HatNotiz(gewaehlt.Wert)))) {
        return 2;
    }
    const bool einheit =
        spalte == Spalte || zeile == Zeile || (spalte / 3 == Spalte / 3 && zeile / 3 == Zeile / 3);
    return einheit && Befehl(QStringLiteral("ZeileSpalteBlock"))->isChecked() ? 1 : 0;
}
