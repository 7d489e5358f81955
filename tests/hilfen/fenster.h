#pragma once

// Helpers shared by the window tests.

#include "core/feld.h"
#include "core/kandidaten.h"
#include "ui/blatt/drucken.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/gitter.h"
#include "ui/fenster/sudoku.h"

#include <QAction>
#include <QColor>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The window a window test works on, new for each test function: a TSG whose message boxes and
// file dialogs a script answers, an empty scratch folder, and the printer hook (StandardDrucker)
// put back afterwards. A test class derives from QObject and from WindowFixture and calls
// openWindow() from its init() and closeWindow() from its cleanup(); what a test needs on top
// (a seed, a shorter pause, a puzzle) it sets after openWindow().
class WindowFixture
{
  public:
    // How the window starts.
    enum class Show
    {
        // Shown on the (offscreen) screen, active, the grid holding the keyboard focus: keys,
        // clicks and painting reach it as they reach a user's window.
        Focused,
        // Made but never shown: for commands that only read and write the grid and files.
        Hidden,
    };

  protected:
    std::unique_ptr<DialogScript> skript;
    std::unique_ptr<TSG> fenster;
    std::unique_ptr<QTemporaryDir> ordner;

    void openWindow(Show show = Show::Focused)
    {
        skript = std::make_unique<DialogScript>();
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        alterDrucker = StandardDrucker;
        fenster = std::make_unique<TSG>();
        if (show == Show::Focused) {
            fenster->show();
            QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
            fenster->activateWindow();
            fenster->Ausgabe->setFocus();
        }
    }

    // A close question still asked on the way out is answered with Yes.
    void closeWindow()
    {
        StandardDrucker = alterDrucker;
        skript->queueAnswer(MessageAnswer::Yes);
        fenster.reset();
        skript.reset();
        ordner.reset();
    }

    // Runs the command `punkt` as its menu item or button does.
    void Menue(const char* punkt) { fenster->Befehl(QLatin1String(punkt))->trigger(); }
    // Whether the command `name` is enabled, and whether it is checked.
    bool Ein(const QString& name) const { return fenster->Befehl(name)->isEnabled(); }
    bool Ein(const char* name) const { return Ein(QLatin1String(name)); }
    bool Haken(const char* name) const { return fenster->Befehl(QLatin1String(name))->isChecked(); }
    // Every command by name, with whether it is enabled.
    QHash<QString, bool> Zustaende() const
    {
        QHash<QString, bool> z;
        for (auto it = fenster->Befehle.cbegin(); it != fenster->Befehle.cend(); ++it) {
            z.insert(it.key(), it.value()->isEnabled());
        }
        return z;
    }
    // The text of the status bar's panel `panel`.
    QString Status(int panel = 0) const { return fenster->StatusText(panel); }
    // The texts of the message boxes shown so far, in order.
    QStringList Meldungen() const
    {
        QStringList texte;
        for (const DialogRecord& r : skript->records(DialogRecord::Kind::Message)) {
            texte << r.text;
        }
        return texte;
    }
    // A file of the scratch folder with `inhalt`; empty when it cannot be written.
    QString Datei(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = ordner->filePath(name);
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) {
            return {};
        }
        return pfad;
    }
    int Wert(int spalte, int zeile) const { return fenster->Feld[spalte][zeile].Wert; }
    // A click into the cell, and keys typed into the grid, as the player does them.
    void Waehle(int spalte, int zeile)
    {
        QTest::mouseClick(
            fenster->Ausgabe, Qt::LeftButton, {}, TGitter::Zellrechteck(spalte, zeile).center());
    }
    void Tippe(const QString& text) { QTest::keyClicks(fenster->Ausgabe, text); }
    // Runs `waehrend` once from inside the long work started by `befehl`, at the first moment
    // the window handles events and `sobald` (if given) holds. Returns whether it ran so. Events
    // are handled after search trials, so the work must need some (a hard level, a solve with
    // several solutions). Should `sobald` still not hold after a minute, `waehrend` runs all the
    // same, so that work that only it ends does end, and the answer is false.
    bool WaehrendDesLaufs(const char* befehl,
                          const std::function<void()>& waehrend,
                          const std::function<bool()>& sobald = {})
    {
        bool gelaufen = false;
        const QDeadlineTimer frist(60000);
        QTimer wecker;
        wecker.setInterval(0);
        QObject::connect(&wecker, &QTimer::timeout, fenster.get(), [&] {
            const bool erfuellt = !sobald || sobald();
            if (erfuellt || frist.hasExpired()) {
                wecker.stop();
                gelaufen = erfuellt;
                waehrend();
            }
        });
        wecker.start();
        Menue(befehl);
        return gelaufen;
    }

  private:
    std::function<QString()> alterDrucker;
};

// Pixels of `farbe` inside the cell (spalte, zeile) of a picture of the grid.
inline int ZellPixel(const QImage& bild, int spalte, int zeile, const QColor& farbe)
{
    const QRect r = TGitter::Zellrechteck(spalte, zeile);
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            n += bild.pixelColor(x, y) == farbe ? 1 : 0;
        }
    }
    return n;
}

// Puts a puzzle (row by row, '.' empty; a shorter text leaves the remaining cells empty) into
// the window as opening a file would: digits and fresh candidates; with `sperren` the digits are
// locked as by "Sperren", else the history starts over. Selects the centre cell.
inline void LadeInsFenster(TSG& fenster, std::string_view text81, bool sperren = false)
{
    std::string text(text81);
    text.resize(81, '.');
    fenster.Feld = FeldAusText(text);
    BerechneKandidaten(fenster.Feld);
    if (sperren) {
        fenster.LockClick();
    } else {
        fenster.StarteHistorie();
    }
    fenster.WaehleFeld(4, 4);
}
