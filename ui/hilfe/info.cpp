#include "ui/hilfe/info.h"

#include "ui/dialoge/dialogformen.h"
#include "ui/fenster/einstellungen.h"
#include "ui/hilfe/about.h"

#include <QDesktopServices>
#include <QFrame>
#include <QMouseEvent>

TVerweis::TVerweis(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TVerweis::SetzeAussehen(const TAussehen& darueber, const TAussehen& daneben)
{
    Darueber = darueber;
    Daneben = daneben;
}

void TVerweis::Zeige(const TAussehen& aussehen)
{
    QFont schrift = font();
    schrift.setBold(true);
    schrift.setUnderline(aussehen.Unterstrichen);
    schrift.setPointSize(aussehen.Punkte);
    setFont(schrift);
    FaerbeText(this, aussehen.Farbe);
    // The label grows and shrinks with its text from its top-left corner.
    adjustSize();
}

void TVerweis::enterEvent(QEnterEvent* event)
{
    Zeige(Darueber);
    QLabel::enterEvent(event);
}

void TVerweis::leaveEvent(QEvent* event)
{
    Zeige(Daneben);
    QLabel::leaveEvent(event);
}

void TVerweis::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit geklickt();
    }
}

namespace
{

QLabel* ErzeugeLabel(QLabel* label,
                     const QString& name,
                     const QRect& ort,
                     const QFont& schrift,
                     Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter)
{
    label->setObjectName(name);
    label->setAlignment(ausrichtung);
    label->setFont(schrift);
    label->setGeometry(ort);
    FaerbeText(label, Qt::black);
    if (label->alignment() & Qt::AlignLeft) {
        // Left-aligned labels size themselves to their text from their top-left corner.
        label->adjustSize();
    }
    return label;
}

} // namespace

TInfoBox::TInfoBox(TAutor* autor, QWidget* parent) : QDialog(parent, DialogRahmen), Autor(autor)
{
    setObjectName(QStringLiteral("InfoBox"));
    setWindowTitle(QStringLiteral("\u00dcber das Programm"));
    setFixedSize(402, 229);
    FaerbeHintergrund(this, Qt::blue);

    Panel1 = ErzeugePanel(this, QStringLiteral("Panel1"), 16, 16, 369, 193);
    FaerbeHintergrund(Panel1, Qt::yellow);

    const QString msSansSerif = QStringLiteral("MS Sans Serif");
    ProductName = ErzeugeLabel(new QLabel(QLatin1String(Einstellungen::Produktname), Panel1),
                               QStringLiteral("ProductName"),
                               QRect(96, 16, 193, 25),
                               SchriftInPixeln(QStringLiteral("Kids"), 20, true),
                               Qt::AlignCenter);
    FaerbeText(ProductName, Qt::red);

    Version = ErzeugeLabel(new QLabel(QLatin1String(Einstellungen::Versionstext), Panel1),
                           QStringLiteral("Version"),
                           QRect(152, 48, 76, 13),
                           SchriftInPixeln(msSansSerif, 10, true));

    Copyright = new TVerweis(
        QStringLiteral("Copyright \u00a9 %1").arg(QString::fromUtf8(Einstellungen::Hersteller)),
        Panel1);
    ErzeugeLabel(Copyright,
                 QStringLiteral("Copyright"),
                 QRect(16, 72, 337, 16),
                 SchriftInPixeln(msSansSerif, 11, true),
                 Qt::AlignCenter);
    Copyright->setToolTip(QStringLiteral("Der Autor"));

    Comments = ErzeugeLabel(new QLabel(QStringLiteral("Sudoku erzeugen, Schritt f\u00fcr Schritt "
                                                      "l\u00f6sen, drucken"),
                                       Panel1),
                            QStringLiteral("Comments"),
                            QRect(16, 96, 337, 16),
                            SchriftInPixeln(msSansSerif, 11, false),
                            Qt::AlignCenter);

    const QFont verweis = SchriftInPixeln(msSansSerif, 13, true);
    Internet = new TVerweis(QString::fromUtf8(Einstellungen::Webadresse), Panel1);
    ErzeugeLabel(Internet, QStringLiteral("Internet"), QRect(96, 128, 178, 16), verweis);
    Internet->SetzeAussehen({true, QColor(0, 255, 0), 14}, {false, Qt::black, 10});

    MailTo = new TVerweis(QString::fromUtf8(Einstellungen::Mailadresse), Panel1);
    ErzeugeLabel(MailTo, QStringLiteral("MailTo"), QRect(112, 160, 148, 16), verweis);
    MailTo->SetzeAussehen({true, Qt::red, 14}, {false, Qt::black, 10});

    connect(Copyright, &TVerweis::geklickt, this, &TInfoBox::CopyrightClick);
    connect(Internet, &TVerweis::geklickt, this, &TInfoBox::InternetClick);
    connect(MailTo, &TVerweis::geklickt, this, &TInfoBox::MailToClick);
}

QUrl TInfoBox::Webadresse()
{
    const QString adresse = QString::fromUtf8(Einstellungen::Webadresse);
    return QUrl(adresse.contains(QStringLiteral("://")) ? adresse
                                                        : QStringLiteral("https://") + adresse);
}

QUrl TInfoBox::Mailadresse()
{
    return QUrl(QStringLiteral("mailto:%1?subject=%2")
                    .arg(QString::fromUtf8(Einstellungen::Mailadresse),
                         QString::fromUtf8(Einstellungen::Mailbetreff)));
}

void TInfoBox::CopyrightClick()
{
    if (Autor != nullptr) {
        Autor->exec();
    }
}

void TInfoBox::InternetClick()
{
    QDesktopServices::openUrl(Webadresse());
}

void TInfoBox::MailToClick()
{
    QDesktopServices::openUrl(Mailadresse());
}

void TInfoBox::showEvent(QShowEvent* event)
{
    ZentriereAufBildschirm(this);
    QDialog::showEvent(event);
}
