#include "ui/blatt/heftdialog.h"

#include "generator/heft.h"
#include "ui/basis/speichern.h"
#include "ui/dialoge/dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFormLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>

namespace
{
bool ZeigeHeftDialog(QWidget* eltern, THeftWunsch& wunsch)
{
    QDialog dialog(eltern);
    dialog.setWindowTitle(QStringLiteral("Rätselheft drucken"));
    auto* form = new QFormLayout(&dialog);
    auto* anzahl = new QSpinBox(&dialog);
    anzahl->setRange(1, 100);
    anzahl->setValue(wunsch.Anzahl);
    auto* stufe = new QComboBox(&dialog);
    for (const TGradAngaben& angaben : Schwierigkeitsgrade) {
        stufe->addItem(
            QString::fromUtf8(angaben.Name.data(), static_cast<qsizetype>(angaben.Name.size())));
    }
    stufe->addItem(QStringLiteral("das aktuelle Rätsel"));
    stufe->setCurrentIndex(wunsch.Grad ? static_cast<int>(*wunsch.Grad) : 7);
    auto* proSeite = new QComboBox(&dialog);
    for (const THeftRaster& raster : HeftRaster) {
        proSeite->addItem(QString::number(raster.ProSeite), raster.ProSeite);
    }
    proSeite->setCurrentIndex(std::max(0, proSeite->findData(wunsch.ProSeite)));
    auto* loesungen = new QCheckBox(QStringLiteral("Lösungen auf den letzten Seiten"), &dialog);
    loesungen->setChecked(wunsch.Loesungen);
    form->addRow(QStringLiteral("Anzahl der Rätsel:"), anzahl);
    form->addRow(QStringLiteral("Schwierigkeitsgrad:"), stufe);
    form->addRow(QStringLiteral("Rätsel je Seite:"), proSeite);
    form->addRow(loesungen);
    QObject::connect(stufe, &QComboBox::currentIndexChanged, anzahl, [anzahl](int i) {
        anzahl->setEnabled(i < 7);
    });
    anzahl->setEnabled(stufe->currentIndex() < 7);

    auto* knoepfe = new QDialogButtonBox(&dialog);
    auto* drucken = knoepfe->addButton(QStringLiteral("Drucken …"), QDialogButtonBox::AcceptRole);
    auto* pdf = knoepfe->addButton(QStringLiteral("Als PDF …"), QDialogButtonBox::AcceptRole);
    auto* vorschau = knoepfe->addButton(QStringLiteral("Vorschau …"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QAbstractButton* gedrueckt = nullptr;
    QObject::connect(
        knoepfe, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton* k) { gedrueckt = k; });
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(knoepfe);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    wunsch.Anzahl = anzahl->value();
    wunsch.Grad = stufe->currentIndex() < 7
                      ? std::optional(static_cast<TSchwierigkeitsgrad>(stufe->currentIndex()))
                      : std::nullopt;
    wunsch.ProSeite = proSeite->currentData().toInt();
    wunsch.Loesungen = loesungen->isChecked();
    wunsch.Ziel = gedrueckt == pdf        ? THeftWunsch::TZiel::Pdf
                  : gedrueckt == vorschau ? THeftWunsch::TZiel::Vorschau
                                          : THeftWunsch::TZiel::Drucker;
    Q_UNUSED(drucken);
    return true;
}
} // namespace

std::function<bool(QWidget*, THeftWunsch&)> FrageHeftWunsch = ZeigeHeftDialog;

bool ErzeugeHeft(QWidget* eltern,
                 const THeftWunsch& wunsch,
                 const TFeld& aktuell,
                 TGitterbau& gitterbau,
                 TZufall& zufall,
                 THeft& heft)
{
    heft = THeft{};
    heft.ProSeite = wunsch.ProSeite;
    heft.Loesungen = wunsch.Loesungen;
    heft.Jahr = QDate::currentDate().year();
    TSuche suche;
    if (!wunsch.Grad) {
        heft.Raetsel.push_back(HeftRaetselAus(aktuell, suche));
        return true;
    }
    QProgressDialog fortschritt(QStringLiteral("Die Rätsel werden erzeugt …"),
                                QStringLiteral("Abbrechen"),
                                0,
                                wunsch.Anzahl,
                                eltern);
    fortschritt.setWindowTitle(QStringLiteral("Rätselheft"));
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(300);
    QElapsedTimer uhr;
    uhr.start();
    // The window stays alive during the searches; a cancel reaches them through Abbruch.
    suche.NachVersuch = [&] {
        if (uhr.elapsed() >= 30) {
            QCoreApplication::processEvents();
            uhr.restart();
        }
        if (fortschritt.wasCanceled()) {
            suche.Abbruch = true;
        }
    };
    for (int i = 0; i < wunsch.Anzahl; ++i) {
        fortschritt.setValue(i);
        THeftRaetsel raetsel;
        if (fortschritt.wasCanceled() ||
            !ErzeugeHeftRaetsel(gitterbau, *wunsch.Grad, zufall, suche, raetsel)) {
            return false;
        }
        heft.Raetsel.push_back(std::move(raetsel));
    }
    fortschritt.setValue(wunsch.Anzahl);
    return true;
}

void DruckeRaetselheft(QWidget* eltern,
                       const TFeld& aktuell,
                       TGitterbau& gitterbau,
                       TZufall& zufall)
{
    static THeftWunsch wunsch;
    if (!FrageHeftWunsch(eltern, wunsch)) {
        return;
    }
    THeft heft;
    if (!ErzeugeHeft(eltern, wunsch, aktuell, gitterbau, zufall, heft)) {
        showMessage(
            eltern, MessageType::Information, QStringLiteral("Das Rätselheft wurde abgebrochen."));
        return;
    }
    switch (wunsch.Ziel) {
    case THeftWunsch::TZiel::Pdf: {
        const QString kopf = QStringLiteral("Die PDF-Datei konnte nicht gespeichert werden:\n");
        // A name the save would refuse is refused in the dialog, before it asks whether to
        // replace the file.
        FileDialogRequest anfrage{QStringLiteral("Dein Rätselheft als PDF"),
                                  QStringLiteral("PDF-Dateien (*.pdf)"),
                                  QStringLiteral("pdf"),
                                  QStringLiteral("Raetselheft"),
                                  QString()};
        anfrage.checkChoice = [&kopf](const QString& gewaehlt) {
            const QString grund = PruefeSpeicherziel(gewaehlt);
            return grund.isEmpty() ? grund : kopf + SchreibFehlerText(gewaehlt, grund);
        };
        const QString name = askSaveFileName(eltern, anfrage);
        if (name.isEmpty()) {
            showMessage(eltern,
                        MessageType::Information,
                        QStringLiteral("Es wurde keine PDF-Datei gespeichert!"));
            return;
        }
        QString fehler;
        if (!SchreibeHeftPdf(name, heft, fehler)) {
            showMessage(eltern, MessageType::Error, kopf + SchreibFehlerText(name, fehler));
            return;
        }
        // Confirmed in the status line of the window that asked, which also announces it to a
        // screen reader; a window without one (SetzeStatus) gets no confirmation.
        if (eltern != nullptr &&
            eltern->metaObject()->indexOfMethod("SetzeStatus(int,QString)") >= 0) {
            QMetaObject::invokeMethod(eltern,
                                      "SetzeStatus",
                                      Q_ARG(int, 0),
                                      Q_ARG(QString,
                                            QStringLiteral("Das Rätselheft wurde gespeichert: ") +
                                                QFileInfo(name).fileName()));
        }
        return;
    }
    case THeftWunsch::TZiel::Vorschau: {
        QPrinter druck(QPrinter::HighResolution);
        QPrintPreviewDialog vorschau(&druck, eltern);
        QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, eltern, [&](QPrinter* p) {
            QPainter maler(p);
            ZeichneHeft(maler, *p, heft);
        });
        vorschau.exec();
        return;
    }
    case THeftWunsch::TZiel::Drucker: {
        QPrinter druck(QPrinter::HighResolution);
        druck.setDocName(QStringLiteral("Rätselheft"));
        QPrintDialog auswahl(&druck, eltern);
        if (auswahl.exec() != QDialog::Accepted) {
            return;
        }
        QPainter maler;
        if (!maler.begin(&druck) || !ZeichneHeft(maler, druck, heft)) {
            showMessage(eltern,
                        MessageType::Error,
                        QStringLiteral("Der Druckauftrag konnte nicht gestartet werden."));
        }
        return;
    }
    }
}
