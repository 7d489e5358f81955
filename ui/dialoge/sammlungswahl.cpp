#include "ui/dialoge/sammlungswahl.h"

#include "files/eingabe.h"
#include "leiter/leiter.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
int ZeigeSammlungswahl(QWidget* eltern, const QString& name, const TLeseErgebnis& ergebnis)
{
    QDialog dialog(eltern);
    dialog.setWindowTitle(QStringLiteral("Rätsel auswählen"));
    auto* layout = new QVBoxLayout(&dialog);
    const int anzahl = static_cast<int>(AnzahlRaetsel(ergebnis));
    // The file's name as the messages show it, and as plain text: it is outside data.
    auto* frage = new QLabel(QStringLiteral("%1 enthält %2 Rätsel. Welches soll geöffnet werden?")
                                 .arg(QString::fromStdString(ZeigbarerName(name.toStdString())))
                                 .arg(anzahl),
                             &dialog);
    frage->setObjectName(QStringLiteral("Frage"));
    frage->setTextFormat(Qt::PlainText);
    layout->addWidget(frage);
    auto* tabelle = new QTableWidget(anzahl, 2, &dialog);
    tabelle->setObjectName(QStringLiteral("Sammlung"));
    tabelle->setAccessibleName(QStringLiteral("Rätsel der Sammlung"));
    tabelle->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Anfang")});
    tabelle->verticalHeader()->hide();
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont fest(QStringLiteral("Courier New"));
    for (int i = 0; i < anzahl; ++i) {
        tabelle->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        auto* anfang = new QTableWidgetItem(
            RaetselAnfang(RaetselZiffern(ergebnis, static_cast<std::size_t>(i))) +
            QStringLiteral(" …"));
        anfang->setFont(fest);
        tabelle->setItem(i, 1, anfang);
    }
    tabelle->resizeColumnsToContents();
    tabelle->horizontalHeader()->setStretchLastSection(true);
    tabelle->setMinimumSize(420, 300);
    layout->addWidget(tabelle);
    // The rating of the chosen puzzle, worked out when it is chosen: a collection may be long.
    auto* bewertung = new QLabel(&dialog);
    bewertung->setObjectName(QStringLiteral("Bewertung"));
    bewertung->setTextFormat(Qt::PlainText);
    bewertung->setWordWrap(true);
    layout->addWidget(bewertung);
    QObject::connect(tabelle, &QTableWidget::currentCellChanged, &dialog, [&](int zeile) {
        bewertung->setText(zeile < 0 ? QString()
                                     : QStringLiteral("Bewertung: ") +
                                           QString::fromStdString(RaetselBewertung(
                                               ergebnis, static_cast<std::size_t>(zeile))));
    });
    tabelle->selectRow(0);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Öffnen"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(tabelle, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(knoepfe);
    if (dialog.exec() != QDialog::Accepted || tabelle->currentRow() < 0) {
        return -1;
    }
    return tabelle->currentRow();
}
} // namespace

QString RaetselAnfang(const std::array<std::uint8_t, 81>& ziffern, int zeichen)
{
    QString text;
    for (int i = 0; i < zeichen && i < 81; ++i) {
        const auto d = ziffern[static_cast<std::size_t>(i)];
        text += d == 0 ? QLatin1Char('.') : QLatin1Char(static_cast<char>('0' + d));
    }
    return text;
}

std::string RaetselBewertung(const TLeseErgebnis& ergebnis, std::size_t nummer)
{
    const std::array<std::uint8_t, 81>& ziffern = RaetselZiffern(ergebnis, nummer);
    std::string text(81, '.');
    for (std::size_t i = 0; i < 81; ++i) {
        if (ziffern[i] != 0) {
            text[i] = static_cast<char>('0' + ziffern[i]);
        }
    }
    const TLeiterBewertung b =
        BewerteLeiter(LageAusText(text), TLeiterOptionen{.Eindeutigkeit = true});
    const std::string_view band = b.Band();
    return b.Text() + (band.empty() ? "" : ", " + std::string(band));
}

std::function<int(QWidget*, const QString&, const TLeseErgebnis&)> WaehleAusSammlung =
    ZeigeSammlungswahl;
