// Puzzle files: open and save, print, export and booklets; saved games.
#include "ui/fenster/sudoku.h"

#include "files/eingabe.h"
#include "files/spielstand.h"
#include "files/ssdatei.h"
#include "search/suche.h"
#include "ui/basis/speichern.h"
#include "ui/blatt/drucken.h"
#include "ui/blatt/heftdialog.h"
#include "ui/dialoge/dialoge.h"
#include "ui/dialoge/sammlungswahl.h"
#include "ui/fenster/gitter.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

#include <functional>
#include <optional>
#include <string>

namespace
{

// The file dialogs show puzzle files only and add ".ss" to a name typed without an extension.
FileDialogRequest Dateiauswahl(const QString& titel)
{
    FileDialogRequest anfrage;
    anfrage.title = titel;
    anfrage.filter = QStringLiteral("Sudokudateien (*.ss)");
    anfrage.defaultSuffix = QStringLiteral("ss");
    return anfrage;
}

// The caption names the puzzle after "Sudoku" and three blanks.
QString Titel(const QString& pfad)
{
    return QString::fromUtf8(TitelVorsatz.data(), static_cast<qsizetype>(TitelVorsatz.size())) +
           QFileInfo(pfad).fileName();
}

// The file's name (no folder) as a message shows it, escaped.
QString Dateiname(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(QFileInfo(pfad).fileName());
    return QString::fromStdString(ZeigbarerName(name.toStdString()));
}

// "NAME: das Rätsel konnte nicht gespeichert werden (GRUND)." with the file's name, escaped.
QString Speicherfehler(const QString& pfad, const QString& grund)
{
    return QStringLiteral("%1: das Rätsel konnte nicht gespeichert werden (%2).")
        .arg(Dateiname(pfad), grund);
}

// The same for a saved game.
QString Spielstandfehler(const QString& pfad, const QString& grund)
{
    return QStringLiteral("%1: der Spielstand konnte nicht gespeichert werden (%2).")
        .arg(Dateiname(pfad), grund);
}

// The save dialog's proposal: the caption from its 10th character up to its first ".".
QString NameAusTitel(const QString& titel)
{
    const qsizetype punkt = titel.indexOf(QLatin1Char('.'));
    const qsizetype anfang = static_cast<qsizetype>(TitelVorsatz.size());
    return punkt > anfang ? titel.mid(anfang, punkt - anfang) : QString();
}

// The dialogs of saved games show ".zks" files only and add ".zks" to a name typed without an
// extension.
FileDialogRequest Spielstandauswahl(const QString& titel)
{
    FileDialogRequest anfrage;
    anfrage.title = titel;
    anfrage.filter = QStringLiteral("Spielstände (*.zks)");
    anfrage.defaultSuffix = QStringLiteral("zks");
    return anfrage;
}

// The level named `name` in a saved game, spelt as the program writes it; none for an empty
// name.
std::optional<TSchwierigkeitsgrad> GradNamens(const std::string& name)
{
    const std::optional<TSchwierigkeitsgrad> grad = GradAusName(name);
    return grad && GradAngaben(*grad).Name == name ? grad : std::nullopt;
}

// The save of a puzzle or a game: asks for the file, then writes text() there through the one
// safe save routine. A name the save would refuse (a named pipe, a planted link) is refused in
// the dialog, before it asks whether to replace the file; `fehler` words a refusal or a failed
// write for the file. Returns the file written, empty when none was (the player has been told).
QString SpeichereMitDialog(QWidget* fenster,
                           FileDialogRequest anfrage,
                           const std::function<std::string()>& text,
                           TSpeicherArt art,
                           QString (*fehler)(const QString& pfad, const QString& grund))
{
    anfrage.checkChoice = [fehler](const QString& gewaehlt) {
        const QString grund = PruefeSpeicherziel(gewaehlt);
        return grund.isEmpty() ? grund : fehler(gewaehlt, grund);
    };
    const QString pfad = askSaveFileName(fenster, anfrage);
    if (pfad.isEmpty()) {
        showMessage(fenster, MessageType::Error, QStringLiteral("Es wurde NICHTS gespeichert!"));
        return {};
    }
    // Written aside and renamed over the target only when complete, so a failed save never
    // destroys the file that was there.
    const std::string inhalt = text();
    const QString grund = SpeichereDatei(
        pfad,
        [&inhalt](QIODevice& datei) {
            return datei.write(inhalt.data(), static_cast<qint64>(inhalt.size())) ==
                   static_cast<qint64>(inhalt.size());
        },
        art);
    if (!grund.isEmpty()) {
        showMessage(fenster, MessageType::Error, fehler(pfad, grund));
        return {};
    }
    return pfad;
}

} // namespace

void TSG::LesenClick()
{
    // Opening also offers the exchange formats of other programs; saving writes ".ss" only.
    FileDialogRequest anfrage = Dateiauswahl(QStringLiteral("Sudoku öffnen"));
    anfrage.filter = QStringLiteral("Alle Rätseldateien (*.ss *.sdk *.sdm *.txt);;") +
                     anfrage.filter +
                     QStringLiteral(";;SadMan und SudoCue (*.sdk);;Sammlungen (*.sdm *.txt)");
    const QString pfad = askOpenFileName(this, anfrage);
    if (pfad.isEmpty()) {
        showMessage(this, MessageType::Error, QStringLiteral("Es wurde NICHTS geöffnet!"));
        return;
    }
    OeffneDatei(pfad);
}

bool TSG::OeffneDatei(const QString& pfad)
{
    return OeffneSystempfad(QFile::encodeName(pfad));
}

bool TSG::OeffneSystempfad(const QByteArray& pfad)
{
    // The name as the system has it: a name that is no valid UTF-8 is shown escaped.
    const QByteArray systemname = pfad.mid(pfad.lastIndexOf('/') + 1);
    const std::string name(systemname.constData(), static_cast<std::size_t>(systemname.size()));
    // Only regular files, opened without waiting: a named pipe would hold the window forever.
    // Up to the size of a collection; the reader refuses a single puzzle over MaxDateiGroesse
    // itself, with the file's size, as the whole file is read.
    const TEingabe eingabe = LeseEingabeDatei(pfad.toStdString(), MaxSammlungGroesse, true);
    if (!eingabe.Gelesen()) {
        showMessage(this,
                    MessageType::Error,
                    QString::fromStdString(EingabeFehlerText(eingabe, name, MaxSammlungGroesse)));
        return false;
    }
    const std::string& inhalt = eingabe.Inhalt;
    // A saved game, named so by its first line, opens as "Spielstand öffnen" opens it.
    if (inhalt.starts_with(SpielstandKennung)) {
        return NimmSpielstandtext(inhalt, systemname);
    }
    const TLeseErgebnis ergebnis = LeseSudokuText(inhalt, LeseArtFuer(name));
    if (!ergebnis.Gelesen()) {
        // The puzzle on the board stays as it was.
        showMessage(
            this, MessageType::Error, QString::fromStdString(LeseFehlerText(ergebnis, name)));
        return false;
    }
    return NimmGelesenes(ergebnis, QFile::decodeName(systemname));
}

bool TSG::NimmGelesenes(const TLeseErgebnis& ergebnis, const QString& name)
{
    std::size_t nummer = 0;
    if (AnzahlRaetsel(ergebnis) > 1) {
        const int gewaehlt = WaehleAusSammlung(this, name, ergebnis);
        if (gewaehlt < 0) {
            showMessage(this, MessageType::Error, QStringLiteral("Es wurde NICHTS geöffnet!"));
            return false;
        }
        nummer = static_cast<std::size_t>(gewaehlt);
    }
    UebernimmGelesenes(ergebnis, Feld, nummer); // digits, locks and fresh candidates
    LoescheNotizen(Feld);                       // the notes belonged to the puzzle before
    ZeigeFuellstand(false);
    SetzeStatus(1, QString());
    StatusAnzeige->repaint();
    SetzeBeschriftung(Titel(name));
    StarteHistorie();
    WaehleFeld(4, 4);
    Ausgabe->update();
    // Opened all the same, so that the player can see and mend it.
    if (const std::optional<TKonflikt> konflikt = SucheKonflikt(Feld)) {
        showMessage(this, MessageType::Warning, QString::fromStdString(KonfliktText(*konflikt)));
    }
    return true;
}

void TSG::SpeichernClick()
{
    FileDialogRequest anfrage = Dateiauswahl(QStringLiteral("Dein Sudokurätsel"));
    anfrage.proposedName = NameAusTitel(Beschriftung());
    // A puzzle file is small and written in one go: where the folder takes no new file, it is
    // rewritten in place.
    const QString pfad = SpeichereMitDialog(
        this,
        anfrage,
        [this] { return SchreibeSudokuText(Feld); },
        TSpeicherArt::AuchImOrt,
        Speicherfehler);
    if (!pfad.isEmpty()) {
        SetzeBeschriftung(Titel(pfad));
    }
}

void TSG::AufgabeClick()
{
    // Only the candidate item prints the candidates, whatever the grid display shows.
    DruckeBlatt(this, Feld, Beschriftung(), Sender == Befehl(QStringLiteral("MitKandidaten")));
}

void TSG::ExportierenClick()
{
    ExportiereBlatt(this, Feld, Beschriftung(), Sender == Befehl(QStringLiteral("ExportMoe")));
}

void TSG::RaetselheftClick()
{
    DruckeRaetselheft(this, Feld, Gitterbau, Zufall);
}

TSpielstand TSG::Spielstand() const
{
    TSpielstand stand;
    stand.Feld = Feld;
    stand.Spalte = Spalte;
    stand.Zeile = Zeile;
    stand.Historie = Historie;
    stand.Millisekunden = Spieluhr.Millisekunden();
    if (const std::optional<TSchwierigkeitsgrad> grad = GewaehlterGrad()) {
        stand.Stufe = std::string(GradAngaben(*grad).Name);
    }
    stand.FilterAktiv = FilterAktiv;
    stand.Filterziffer = Filterziffer;
    stand.KandidatenZeigen = Befehl(QStringLiteral("ZeigKandidaten"))->isChecked();
    stand.Eindeutig = Befehl(QStringLiteral("Eindeutig"))->isChecked();
    stand.NotizModus = Befehl(QStringLiteral("Notizen"))->isChecked();
    return stand;
}

void TSG::SpielstandSpeichernClick()
{
    FileDialogRequest anfrage = Spielstandauswahl(QStringLiteral("Spielstand speichern"));
    anfrage.proposedName = NameAusTitel(Beschriftung());
    // A game with its history runs to a few hundred kilobytes: it only ever replaces the file
    // whole, never rewrites it in place.
    const QString pfad = SpeichereMitDialog(
        this,
        anfrage,
        [this] { return SchreibeSpielstand(Spielstand()); },
        TSpeicherArt::NurErsetzen,
        Spielstandfehler);
    if (!pfad.isEmpty()) {
        SetzeBeschriftung(Titel(pfad));
        SetzeStatus(0, QStringLiteral("Spielstand gespeichert: ") + Dateiname(pfad));
    }
}

void TSG::SpielstandOeffnenClick()
{
    const QString pfad =
        askOpenFileName(this, Spielstandauswahl(QStringLiteral("Spielstand öffnen")));
    if (pfad.isEmpty()) {
        showMessage(this, MessageType::Error, QStringLiteral("Es wurde NICHTS geöffnet!"));
        return;
    }
    OeffneSpielstand(pfad);
}

bool TSG::OeffneSpielstand(const QString& pfad)
{
    const QByteArray systempfad = QFile::encodeName(pfad);
    const QByteArray systemname = systempfad.mid(systempfad.lastIndexOf('/') + 1);
    const std::string name(systemname.constData(), static_cast<std::size_t>(systemname.size()));
    // Only regular files, refused by their size before they are read.
    const TEingabe eingabe = LeseEingabeDatei(systempfad.toStdString(), MaxSpielstandGroesse, true);
    if (!eingabe.Gelesen()) {
        showMessage(this,
                    MessageType::Error,
                    QString::fromStdString(EingabeFehlerText(eingabe, name, MaxSpielstandGroesse)));
        return false;
    }
    return NimmSpielstandtext(eingabe.Inhalt, systemname);
}

bool TSG::NimmSpielstandtext(const std::string& inhalt, const QByteArray& systemname)
{
    const std::string name(systemname.constData(), static_cast<std::size_t>(systemname.size()));
    const TSpielstandErgebnis ergebnis = LeseSpielstand(inhalt);
    QString grund = QString::fromStdString(ergebnis.Fehler);
    if (ergebnis.Gelesen && !ergebnis.Stand.Stufe.empty() && !GradNamens(ergebnis.Stand.Stufe)) {
        grund = QStringLiteral("Die Stufe \u201e%1\u201c gibt es nicht.")
                    .arg(QString::fromStdString(ZeigbarerName(ergebnis.Stand.Stufe)));
    }
    if (!grund.isEmpty()) {
        // The game on the board stays as it was.
        showMessage(this,
                    MessageType::Error,
                    QStringLiteral("Der Spielstand \"%1\" kann nicht geöffnet werden:\n%2")
                        .arg(QString::fromStdString(ZeigbarerName(name)), grund));
        return false;
    }
    NimmSpielstand(ergebnis.Stand, QFile::decodeName(systemname));
    return true;
}

void TSG::NimmSpielstand(const TSpielstand& stand, const QString& name)
{
    Feld = stand.Feld;
    Historie = stand.Historie;
    Spalte = stand.Spalte;
    Zeile = stand.Zeile;
    // Undo and redo go on from the entry shown: each button is on while it has a step to take.
    SchalteKnopf("ToolButton11", Historie.HistPos > 0 ? TSchaltung::Ein : TSchaltung::Aus);
    SchalteKnopf("ToolButton13",
                 Historie.HistPos < Historie.Neueste ? TSchaltung::Ein : TSchaltung::Aus);

    // The level's menu item sets the caption too; the file's name replaces it below.
    if (const std::optional<TSchwierigkeitsgrad> grad = GradNamens(stand.Stufe)) {
        WaehleGrad(*grad);
    } else {
        WaehleKeinenGrad();
    }
    FilterAktiv = stand.FilterAktiv;
    Filterziffer = stand.Filterziffer;
    for (int n = 1; n <= 9; ++n) {
        Befehl(QStringLiteral("FilterZ%1").arg(n))->setChecked(FilterAktiv && Filterziffer == n);
    }
    Befehl(QStringLiteral("ZeigKandidaten"))->setChecked(stand.KandidatenZeigen);
    SchalteKandidatenbefehle(stand.KandidatenZeigen);
    Befehl(QStringLiteral("Eindeutig"))->setChecked(stand.Eindeutig);
    Befehl(QStringLiteral("Notizen"))->setChecked(stand.NotizModus);
    SetzeBeschriftung(Titel(name));

    // The clock goes on from the time saved, unless the grid is solved.
    StarteSpieluhr();
    Spieluhr.SetzeMillisekunden(stand.Millisekunden);
    ZeigeSpielzeit();
    ZeigeFuellstand(true);
    StatusAnzeige->repaint();
    WaehleFeld(Spalte, Zeile);
    Ausgabe->update();
}
