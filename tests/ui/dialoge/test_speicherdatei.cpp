// Saving through TSpeicherDatei: the target is replaced whole or not at all, and no save, not
// even one killed half-way, leaves a stray file beside it for long.

#include "ui/dialoge/speicherdatei.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
void SchreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

QByteArray LiesDatei(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

bool Speichere(const QString& ziel, const QByteArray& inhalt)
{
    TSpeicherDatei datei(ziel);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() &&
           datei.commit();
}

// Every entry of the folder, hidden ones included, sorted.
QStringList Inhalt(const QTemporaryDir& ordner)
{
    return QDir(ordner.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}
} // namespace

class SpeicherDateiTest : public QObject
{
    Q_OBJECT

  private slots:
    void savingReplacesTheTargetAndLeavesNothingElse();
    void leftoversOfAKilledSaveAreHiddenAndRemovedByTheNextSave();
    void aFailedRenameKeepsTheTargetAndRemovesTheCompanion();
    void permissionsAndSymbolicLinksOfTheTargetAreKept();
};

// Rule: a save creates or replaces exactly the target; the folder holds nothing else afterwards.
void SpeicherDateiTest::savingReplacesTheTargetAndLeavesNothingElse()
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("alt.ss"));
    QVERIFY(Speichere(ziel, "neu angelegt"));
    QCOMPARE(LiesDatei(ziel), QByteArray("neu angelegt"));
    QVERIFY(Speichere(ziel, "ersetzt"));
    QCOMPARE(LiesDatei(ziel), QByteArray("ersetzt"));
    QCOMPARE(Inhalt(ordner), QStringList{QStringLiteral("alt.ss")});
}

// Rule: a save killed after the new content was linked into the folder but before it was renamed
// over the target leaves only a hidden companion, which file dialogs do not list; the next save of
// that target removes it and whatever Qt's temporary names made of it, and nothing else.
void SpeicherDateiTest::leftoversOfAKilledSaveAreHiddenAndRemovedByTheNextSave()
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("alt.ss"));
    SchreibeDatei(ziel, "alt");
    // What the kill leaves: the companion committed, the rename never done.
    QSaveFile abgebrochen(Begleitname(ziel));
    QVERIFY(abgebrochen.open(QIODevice::WriteOnly));
    abgebrochen.write("halb gespeichert");
    QVERIFY(abgebrochen.commit());
    const QString begleiter = QFileInfo(Begleitname(ziel)).fileName();
    QCOMPARE(begleiter, QStringLiteral(".alt.ss.ziffernkunst-speichern"));
    SchreibeDatei(ordner.filePath(begleiter + QStringLiteral(".Ab12Cd")), "noch ein Rest");
    // Names that only look alike belong to the user.
    const QStringList fremde{QStringLiteral("alt.ss.backup"),
                             QStringLiteral(".alt.ss.ziffernkunst-speichern.sicherung"),
                             QStringLiteral(".neu.ss.ziffernkunst-speichern")};
    for (const QString& name : fremde) {
        SchreibeDatei(ordner.filePath(name), "fremd");
    }
    QCOMPARE(LiesDatei(ziel), QByteArray("alt"));
    QVERIFY(!QDir(ordner.path()).entryList(QDir::Files).contains(begleiter));

    QVERIFY(Speichere(ziel, "ganz gespeichert"));
    QCOMPARE(LiesDatei(ziel), QByteArray("ganz gespeichert"));
    QStringList erwartet = fremde;
    erwartet << QStringLiteral("alt.ss");
    erwartet.sort();
    QCOMPARE(Inhalt(ordner), erwartet);
}

// Rule: when the rename over the target fails, commit() says so with a reason, the target stays
// as it was and the companion is gone.
void SpeicherDateiTest::aFailedRenameKeepsTheTargetAndRemovesTheCompanion()
{
    QTemporaryDir ordner;
    // A folder cannot be replaced by a file.
    const QString ziel = ordner.filePath(QStringLiteral("ordner.ss"));
    QVERIFY(QDir().mkdir(ziel));
    SchreibeDatei(ziel + QStringLiteral("/drin"), "bleibt");
    TSpeicherDatei datei(ziel);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("neu");
    QVERIFY(!datei.commit());
    QVERIFY(!datei.errorString().isEmpty());
    QVERIFY(QFileInfo(ziel).isDir());
    QCOMPARE(LiesDatei(ziel + QStringLiteral("/drin")), QByteArray("bleibt"));
    QCOMPARE(Inhalt(ordner), QStringList{QStringLiteral("ordner.ss")});
}

// Rule: like QSaveFile, a save keeps the permissions of the file it replaces and writes through
// a symbolic link to the file the link names, leaving the link a link.
void SpeicherDateiTest::permissionsAndSymbolicLinksOfTheTargetAreKept()
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("privat.ss"));
    SchreibeDatei(ziel, "alt");
    const auto nurIch = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QVERIFY(QFile::setPermissions(ziel, nurIch));
    QVERIFY(Speichere(ziel, "neu"));
    QCOMPARE(QFile::permissions(ziel), nurIch);

    const QString verweis = ordner.filePath(QStringLiteral("verweis.ss"));
    QVERIFY(QFile::link(ziel, verweis));
    QVERIFY(Speichere(verweis, "durch den Verweis"));
    QVERIFY(QFileInfo(verweis).isSymLink());
    QCOMPARE(LiesDatei(ziel), QByteArray("durch den Verweis"));
    QCOMPARE(Inhalt(ordner),
             (QStringList{QStringLiteral("privat.ss"), QStringLiteral("verweis.ss")}));
}

QTEST_MAIN(SpeicherDateiTest)
#include "test_speicherdatei.moc"
