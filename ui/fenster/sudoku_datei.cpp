// Puzzle files: open and save, print, export and booklets.
#include "ui/fenster/sudoku.h"

#include "files/eingabe.h"
#include "files/ssdatei.h"
#include "search/suche.h"
#include "ui/basis/speichern.h"
#include "ui/blatt/drucken.h"
#include "ui/blatt/heftdialog.h"
#include "ui/dialoge/dialoge.h"
#include "ui/dialoge/sammlungswahl.h"
#include "ui/fenster/gitter.h"

#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

#include <optional>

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

// "NAME: das Rätsel konnte nicht gespeichert werden (GRUND)." with the file's name, escaped.
QString Speicherfehler(const QString& pfad, const QString& grund)
{
    const QByteArray name = QFile::encodeName(QFileInfo(pfad).fileName());
    return QStringLiteral("%1: das Rätsel konnte nicht gespeichert werden (%2).")
        .arg(QString::fromStdString(ZeigbarerName(name.toStdString())), grund);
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
    // The proposal is the caption from its 10th character up to its first ".".
    const QString titel = Beschriftung();
    const qsizetype punkt = titel.indexOf(QLatin1Char('.'));
    const qsizetype anfang = static_cast<qsizetype>(TitelVorsatz.size());
    if (punkt > anfang) {
        anfrage.proposedName = titel.mid(anfang, punkt - anfang);
    }
    // A name the save would refuse (a named pipe, a planted link) is refused in the dialog,
    // before it asks whether to replace the file.
    anfrage.checkChoice = [](const QString& gewaehlt) {
        const QString grund = PruefeSpeicherziel(gewaehlt);
        return grund.isEmpty() ? grund : Speicherfehler(gewaehlt, grund);
    };
    const QString pfad = askSaveFileName(this, anfrage);
    if (pfad.isEmpty()) {
        showMessage(this, MessageType::Error, QStringLiteral("Es wurde NICHTS gespeichert!"));
        return;
    }

    const std::string text = SchreibeSudokuText(Feld);
    // Written aside and renamed over the target only when complete, so a failed save never
    // destroys the file that was there. A puzzle file is small and written in one go: where
    // the folder takes no new file, it is rewritten in place.
    const QString grund = SpeichereDatei(
        pfad,
        [&text](QIODevice& datei) {
            return datei.write(text.data(), static_cast<qint64>(text.size())) ==
                   static_cast<qint64>(text.size());
        },
        TSpeicherArt::AuchImOrt);
    if (!grund.isEmpty()) {
        showMessage(this, MessageType::Error, Speicherfehler(pfad, grund));
        return;
    }
    SetzeBeschriftung(Titel(pfad));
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
