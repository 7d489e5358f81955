#include "ui/dialoge/schwierigkeitswahl.h"

#include "leiter/leiter.h"
#include "leiter/texte.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

namespace
{
QString Wert(int zehntel)
{
    return QString::fromStdString(ZehntelText(zehntel));
}

int ZeigeSchwierigkeitswahl(QWidget* eltern)
{
    QDialog dialog(eltern);
    dialog.setWindowTitle(QStringLiteral("Rätsel nach Schwierigkeit"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* frage = new QLabel(QStringLiteral("Wie schwer soll das Rätsel sein? Die Zahlen sind "
                                            "die Schwierigkeit seines schwersten Schritts."),
                             &dialog);
    frage->setObjectName(QStringLiteral("Frage"));
    frage->setWordWrap(true);
    layout->addWidget(frage);
    auto* liste = new QListWidget(&dialog);
    liste->setObjectName(QStringLiteral("Baender"));
    for (std::size_t i = 0; i < Baender().size(); ++i) {
        liste->addItem(BandEintrag(i));
    }
    liste->setCurrentRow(0);
    layout->addWidget(liste);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Erzeugen"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(liste, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(knoepfe);
    if (dialog.exec() != QDialog::Accepted) {
        return -1;
    }
    return liste->currentRow();
}
} // namespace

TBandBereich BandBereich(std::size_t index)
{
    const auto baender = Baender();
    const int von = index == 0 ? 0 : baender[index - 1].BisZehntel + 1;
    const int bis = index + 1 == baender.size() ? INT_MAX : baender[index].BisZehntel;
    return {von, bis};
}

QString BandEintrag(std::size_t index)
{
    const TBandBereich bereich = BandBereich(index);
    const QString name = QString::fromUtf8(Baender()[index].Name.data(),
                                           static_cast<qsizetype>(Baender()[index].Name.size()));
    if (bereich.Von == 0) {
        return QStringLiteral("%1 (bis %2)").arg(name, Wert(bereich.Bis));
    }
    if (bereich.Bis == INT_MAX) {
        return QStringLiteral("%1 (ab %2)").arg(name, Wert(bereich.Von));
    }
    return QStringLiteral("%1 (%2 bis %3)").arg(name, Wert(bereich.Von), Wert(bereich.Bis));
}

std::function<int(QWidget*)> WaehleBand = ZeigeSchwierigkeitswahl;
