// Puzzles in and out without files: the clipboard and drag and drop.
#include "ui/fenster/sudoku.h"

#include "files/ssdatei.h"
#include "ui/dialoge/dialoge.h"
#include "ui/fenster/zwischenablage.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <chrono>

namespace
{
// How long the owner of the clipboard may take to say what it holds; past that the window
// would look frozen.
constexpr std::chrono::milliseconds AblageFrist{1500};

// A text the reader may take: the clipboard's plain text, or a dropped one.
bool IstRaetseltext(const QMimeData* daten)
{
    return daten != nullptr && daten->hasText() && !daten->text().trimmed().isEmpty();
}

// The first local file among dropped links.
QString ErsteDatei(const QMimeData* daten)
{
    if (daten == nullptr || !daten->hasUrls()) {
        return {};
    }
    for (const QUrl& adresse : daten->urls()) {
        if (adresse.isLocalFile()) {
            return adresse.toLocalFile();
        }
    }
    return {};
}
} // namespace

void TSG::KopierenClick()
{
    // Sudoku programs and forums exchange the one-line form; documents get the written grid.
    const std::string zeile = FeldAlsText(Feld);
    const std::string ss = SchreibeSudokuText(Feld);
    QString gitter = QString::fromLatin1(ss.data(), static_cast<qsizetype>(ss.size()));
    gitter.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* daten = new QMimeData;
    daten->setText(QString::fromLatin1(zeile.data(), static_cast<qsizetype>(zeile.size())));
    daten->setHtml(QStringLiteral("<pre>") + gitter.toHtmlEscaped() + QStringLiteral("</pre>"));
    QGuiApplication::clipboard()->setMimeData(daten);
}

void TSG::EinfuegenClick()
{
    // Asked first, as the toolkit would wait many seconds for an owner that does not answer
    // and then hand over an empty text.
    if (!ZwischenablageAntwortet(AblageFrist)) {
        showMessage(
            this, MessageType::Error, QStringLiteral("Die Zwischenablage antwortet nicht."));
        return;
    }
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    const QString datei = ErsteDatei(daten);
    if (!datei.isEmpty() && !IstRaetseltext(daten)) {
        OeffneDatei(datei);
        return;
    }
    NimmText(daten != nullptr ? daten->text() : QString());
}

bool TSG::NimmText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const TLeseErgebnis ergebnis =
        LeseSudokuText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!ergebnis.Gelesen()) {
        // The reader speaks of a file; here the text came from the clipboard or a drop.
        QString meldung = QString::fromStdString(LeseFehlerText(ergebnis));
        meldung.replace(0, 9, QStringLiteral("Der eingefügte Text"));
        showMessage(this, MessageType::Error, meldung);
        return false;
    }
    return NimmGelesenes(ergebnis, QStringLiteral("Noname.ss"));
}

void TSG::dragEnterEvent(QDragEnterEvent* event)
{
    if (Pausiert()) {
        return; // the pause takes no new puzzle
    }
    if (!ErsteDatei(event->mimeData()).isEmpty() || IstRaetseltext(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TSG::dropEvent(QDropEvent* event)
{
    const QString datei = ErsteDatei(event->mimeData());
    event->acceptProposedAction();
    if (!datei.isEmpty()) {
        OeffneDatei(datei);
    } else if (IstRaetseltext(event->mimeData())) {
        NimmText(event->mimeData()->text());
    }
}
