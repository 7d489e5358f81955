#pragma once

// The text view of the help window, which reads nothing but its own folder.
//
// The help file is HTML, and HTML names further files: pictures, style sheets, other pages. A
// plain text browser reads whatever a page names, from anywhere and however large: a picture
// "file:///dev/zero" alone reads until memory runs out, and a page of many megabytes keeps the
// window busy for as long as it takes to lay it out. This view takes a file only when it lies
// inside its folder (after following symbolic links), is a regular file and stays within a size
// limit; nothing comes from the network, a device, /proc or any other folder. A page over its
// limit is replaced by a German note, and a link that leads out of the folder is not followed.
// Escape in the view closes the window it is in.

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

#include <cstddef>

class THilfeBrowser : public QTextBrowser
{
    Q_OBJECT

  public:
    // The help file is some 15 KB; a page is laid out in one go, so its size is its delay.
    static constexpr std::size_t MaxSeite = 256 * 1024;
    // Pictures: bytes read, and pixels decoded (4 bytes each).
    static constexpr std::size_t MaxBild = 2 * 1024 * 1024;
    static constexpr qint64 MaxBildpunkte = 2048 * 2048;

    explicit THilfeBrowser(QWidget* parent = nullptr);

    // The folder everything shown must come from: the data folder the help file lies in. Until
    // it is set, nothing is read at all.
    void SetzeOrdner(const QString& ordner);

    // Reads `name` (resolved against the page shown) when the rules above allow it. A refusal
    // gives empty data, never an invalid QVariant: for that the document would read the file
    // itself. A page gives the German note instead.
    QVariant loadResource(int type, const QUrl& name) override;

  protected:
    // Follows a link or opens a page only inside the folder; otherwise the page stays.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The file `ziel` names, with its real path, when it may be read; empty otherwise.
    QString ErlaubterPfad(const QUrl& ziel) const;
    QUrl Aufgeloest(const QUrl& name) const;

    QString Ordner; // canonical, without a trailing slash
    QUrl Seite;     // the page being shown
};
