#include "ui/hilfe/erklaerfenster.h"

#include "ui/dialoge/dialogformen.h"
#include "ui/hilfe/hilferegeln.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TErklaerFenster::TErklaerFenster(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ErklaerFenster"));
    setWindowTitle(QStringLiteral("Schritt erkl\u00e4ren"));
    resize(460, 320);
    Ueberschrift = new QLabel(this);
    Ueberschrift->setObjectName(QStringLiteral("Ueberschrift"));
    Ueberschrift->setTextFormat(Qt::PlainText);
    QFont fett = Ueberschrift->font();
    fett.setBold(true);
    Ueberschrift->setFont(fett);
    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setOpenLinks(false);
    Text->setAccessibleName(QStringLiteral("Erkl\u00e4rung"));
    Ueberschrift->setBuddy(Text);
    connect(Text, &QTextBrowser::anchorClicked, this, [this](const QUrl&) { ZeigeHilfe(); });
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(Ueberschrift);
    anordnung->addWidget(Text);
}

void TErklaerFenster::Zeige(const QString& ueberschrift,
                            const QString& erklaerung,
                            const QString& technik,
                            const QString& neuesThema)
{
    thema = neuesThema;
    Ueberschrift->setText(ueberschrift);
    QString html;
    for (const QString& absatz : erklaerung.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        html += QStringLiteral("<p>%1</p>").arg(absatz.toHtmlEscaped());
    }
    if (!thema.isEmpty()) {
        html += QStringLiteral("<p><a href=\"#%1\">Mehr zu \u201e%2\u201c in der Hilfe</a></p>")
                    .arg(thema, technik.toHtmlEscaped());
    }
    // Screen readers read the document itself, after the heading that labels it; a description
    // repeating the text would be read a second time.
    Text->setHtml(html);
    show();
    raise();
}

void TErklaerFenster::ZeigeHilfe()
{
    if (thema.isEmpty() || parentWidget() == nullptr) {
        return;
    }
    EinzigesKind<THilfeFenster>(parentWidget())
        ->ZeigeThema(QStringLiteral("knobelhilfe.hlp"), thema);
}

void TErklaerFenster::NimmFokus()
{
    show();
    raise();
    activateWindow();
    Text->setFocus(Qt::ActiveWindowFocusReason);
}

void TErklaerFenster::keyPressEvent(QKeyEvent* event)
{
    // Escape reaches the window from the text view, which has no use for it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
