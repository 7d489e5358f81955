#pragma once

// Saving a file so that it is either completely new or untouched, and leaves nothing behind.
//
// QSaveFile writes into an unnamed file and, on commit, links it into the folder and renames it
// over the target. When the target exists, Qt links it under a name made from the target's and
// six random characters first ("alt.ss.Ab12Cd"); a program killed between that link and the
// rename leaves this file beside the target, under a name no later save recognises.
//
// TSpeicherDatei therefore commits under one fixed hidden companion name per target,
// ".<name>.ziffernkunst-speichern", and renames that over the target itself. A kill at any
// moment leaves at most this companion (or, where the file system has no unnamed files, one
// with Qt's six characters appended); it is hidden from file dialogs, and the next save of the
// same target removes it before it starts. Permissions of an existing target are kept and a
// symbolic link is written through, as QSaveFile does.

#include <QSaveFile>
#include <QString>

class TSpeicherDatei : public QSaveFile
{
  public:
    explicit TSpeicherDatei(const QString& ziel);

    // Opens the companion; the target stays untouched until commit().
    bool open(OpenMode modus) override;

    // Writes out and syncs the companion and renames it over the target. On failure the target
    // is unchanged, the companion removed, and errorString() says why.
    bool commit();

    QString Ziel() const { return ZielPfad; }

  private:
    QString ZielPfad;
};

// The hidden companion a save of `ziel` writes before it becomes `ziel`.
QString Begleitname(const QString& ziel);

// Removes what interrupted saves of `ziel` left behind (the companion, and Qt's temporary
// names made from it); other files are never touched.
void RaeumeSpeicherresteAuf(const QString& ziel);
