#include "ui/hilfe/hilfebrowser.h"

#include "files/eingabe.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QTextOption>

namespace
{

// What a refused resource gives: data, but none.
QVariant Nichts()
{
    return QVariant(QByteArray());
}

QVariant Hinweisseite(const QString& text)
{
    return QStringLiteral("<p><i>%1</i></p>").arg(text.toHtmlEscaped());
}

// A picture decoded only when its size, read from its header, stays within the limit.
QVariant BegrenztesBild(const std::string& daten)
{
    QByteArray bytes(daten.data(), static_cast<qsizetype>(daten.size()));
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    const QSize groesse = leser.size();
    if (!groesse.isValid() ||
        qint64{groesse.width()} * groesse.height() > THilfeBrowser::MaxBildpunkte) {
        return Nichts();
    }
    const QImage bild = leser.read();
    if (bild.isNull()) {
        return Nichts();
    }
    return bild;
}

} // namespace

THilfeBrowser::THilfeBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // Links leave the view only as far as doSetSource lets them; web addresses are not opened.
    setOpenLinks(true);
    setOpenExternalLinks(false);
    // Breaking a word that is wider than the view at any character costs time that grows with
    // the square of its length; lines break at word boundaries only, so laying out a page takes
    // time in proportion to it.
    setWordWrapMode(QTextOption::WordWrap);
}

void THilfeBrowser::SetzeOrdner(const QString& ordner)
{
    Ordner = QFileInfo(ordner).canonicalFilePath();
}

QUrl THilfeBrowser::Aufgeloest(const QUrl& name) const
{
    return name.isRelative() ? Seite.resolved(name) : name;
}

QString THilfeBrowser::ErlaubterPfad(const QUrl& ziel) const
{
    // Local files only: no web or other remote address, no "data:" or resource scheme.
    if (Ordner.isEmpty() || !ziel.isLocalFile()) {
        return {};
    }
    // Symbolic links followed, so that a link in the folder cannot lead out of it.
    const QString echt = QFileInfo(ziel.toLocalFile()).canonicalFilePath();
    if (echt.isEmpty() || !echt.startsWith(Ordner + QLatin1Char('/')) ||
        !QFileInfo(echt).isFile()) {
        return {};
    }
    return echt;
}

QVariant THilfeBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl ziel = Aufgeloest(name);
    const QString pfad = ErlaubterPfad(ziel);
    const bool seite = type == QTextDocument::HtmlResource;
    const QString dateiname = QFileInfo(ziel.path()).fileName();
    if (pfad.isEmpty()) {
        return seite ? Hinweisseite(QStringLiteral("Die Hilfeseite \u201e%1\u201c kann nicht "
                                                   "angezeigt werden.")
                                        .arg(dateiname))
                     : Nichts();
    }
    const std::size_t grenze = type == QTextDocument::ImageResource ? MaxBild : MaxSeite;
    // Read as a regular file only, opened without waiting, and never past the limit: the file
    // may have changed since it was looked at.
    const TEingabe eingabe = LeseEingabeDatei(QFile::encodeName(pfad).toStdString(), grenze, true);
    if (!eingabe.Gelesen()) {
        if (!seite) {
            return Nichts();
        }
        if (eingabe.Status == TEingabeStatus::ZuGross) {
            const QString groesse =
                eingabe.Groesse > grenze
                    ? QStringLiteral("%1 Bytes, h\u00f6chstens %2")
                          .arg(eingabe.Groesse)
                          .arg(QString::fromStdString(GrenzeText(grenze)))
                    : QStringLiteral("mehr als %1").arg(QString::fromStdString(GrenzeText(grenze)));
            return Hinweisseite(QStringLiteral("Die Hilfedatei \u201e%1\u201c ist zu gro\u00df "
                                               "(%2); sie wird nicht angezeigt.")
                                    .arg(dateiname, groesse));
        }
        return Hinweisseite(
            QStringLiteral("Die Hilfeseite \u201e%1\u201c kann nicht angezeigt werden.")
                .arg(dateiname));
    }
    if (type == QTextDocument::ImageResource) {
        return BegrenztesBild(eingabe.Inhalt);
    }
    return QByteArray(eingabe.Inhalt.data(), static_cast<qsizetype>(eingabe.Inhalt.size()));
}

void THilfeBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    if (name.isEmpty()) {
        QTextBrowser::doSetSource(name, type);
        return;
    }
    const QUrl ziel = Aufgeloest(name);
    if (ErlaubterPfad(ziel).isEmpty()) {
        return;
    }
    Seite = ziel.adjusted(QUrl::RemoveFragment);
    QTextBrowser::doSetSource(ziel, type);
}

void THilfeBrowser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isWindow()) {
        window()->close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}
