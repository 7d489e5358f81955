// Opening and saving puzzle files.
#include "ui/fenster/sudoku.h"

#include "files/ssdatei.h"
#include "ui/dialoge/dialoge.h"
#include "ui/dialoge/sammlungswahl.h"
#include "ui/fenster/gitter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStatusBar>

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
    const QString name = QFileInfo(pfad).fileName();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        showMessage(this,
                    MessageType::Error,
                    QStringLiteral("%1: die Datei kann nicht gelesen werden (%2).")
                        .arg(name, datei.errorString()));
        return false;
    }
    // One byte more than a collection may have is enough to refuse a larger file; the reader
    // refuses a single puzzle over MaxDateiGroesse itself.
    const QByteArray inhalt = datei.read(static_cast<qint64>(MaxSammlungGroesse) + 1);
    if (datei.error() != QFileDevice::NoError) {
        showMessage(this,
                    MessageType::Error,
                    QStringLiteral("%1: die Datei kann nicht gelesen werden (%2).")
                        .arg(name, datei.errorString()));
        return false;
    }
    const TLeseErgebnis ergebnis = LeseSudokuText(
        std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())),
        LeseArtFuer(name.toStdString()));
    if (!ergebnis.Gelesen()) {
        // The puzzle on the board stays as it was.
        showMessage(this,
                    MessageType::Error,
                    QString::fromStdString(LeseFehlerText(ergebnis, name.toStdString())));
        return false;
    }
    Dateizeilen = QString::fromLatin1(inhalt).split(QLatin1Char('\n'));
    return NimmGelesenes(ergebnis, name);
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
    ZeigeFuellstand(false);
    SetzeStatus(1, QString());
    StatusAnzeige->repaint();
    setWindowTitle(Titel(name));
    StarteHistorie();
    WaehleFeld(4, 4);
    Ausgabe->update();
    return true;
}

void TSG::SpeichernClick()
{
    FileDialogRequest anfrage = Dateiauswahl(QStringLiteral("Dein Sudokurätsel"));
    // The proposal is the caption from its 10th character up to its first ".".
    const QString titel = windowTitle();
    const qsizetype punkt = titel.indexOf(QLatin1Char('.'));
    const qsizetype anfang = static_cast<qsizetype>(TitelVorsatz.size());
    if (punkt > anfang) {
        anfrage.proposedName = titel.mid(anfang, punkt - anfang);
    }
    const QString pfad = askSaveFileName(this, anfrage);
    if (pfad.isEmpty()) {
        showMessage(this, MessageType::Error, QStringLiteral("Es wurde NICHTS gespeichert!"));
        return;
    }

    const std::string text = SchreibeSudokuText(Feld);
    Dateizeilen = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Written aside and renamed over the target only when complete, so a failed save never
    // destroys the file that was there.
    QSaveFile datei(pfad);
    const bool geschrieben = datei.open(QIODevice::WriteOnly) &&
                             datei.write(text.data(), static_cast<qint64>(text.size())) ==
                                 static_cast<qint64>(text.size()) &&
                             datei.commit();
    if (!geschrieben) {
        showMessage(this,
                    MessageType::Error,
                    QStringLiteral("%1: das Rätsel konnte nicht gespeichert werden (%2).")
                        .arg(QFileInfo(pfad).fileName(), datei.errorString()));
        return;
    }
    setWindowTitle(Titel(pfad));
}
