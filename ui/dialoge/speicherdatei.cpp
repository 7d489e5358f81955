#include "ui/dialoge/speicherdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
// The file a save of `pfad` replaces: the end of a chain of symbolic links, else `pfad`.
QString EchtesZiel(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.isSymLink()) {
        const QString ende = info.canonicalFilePath();
        return ende.isEmpty() ? info.symLinkTarget() : ende;
    }
    return info.absoluteFilePath();
}
} // namespace

QString Begleitname(const QString& ziel)
{
    const QFileInfo info(ziel);
    return info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() +
                                       QStringLiteral(".ziffernkunst-speichern"));
}

void RaeumeSpeicherresteAuf(const QString& ziel)
{
    const QFileInfo begleiter(Begleitname(ziel));
    QDir ordner = begleiter.absoluteDir();
    // Exactly the companion, or the companion with Qt's "." and six letters or digits.
    const QRegularExpression rest(QLatin1Char('^') +
                                  QRegularExpression::escape(begleiter.fileName()) +
                                  QStringLiteral("(\\.[A-Za-z0-9]{6})?$"));
    const QStringList namen =
        ordner.entryList({begleiter.fileName() + QLatin1Char('*')},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : namen) {
        if (rest.match(name).hasMatch()) {
            ordner.remove(name);
        }
    }
}

TSpeicherDatei::TSpeicherDatei(const QString& ziel)
    : QSaveFile(Begleitname(EchtesZiel(ziel))), ZielPfad(EchtesZiel(ziel))
{
}

bool TSpeicherDatei::open(OpenMode modus)
{
    RaeumeSpeicherresteAuf(ZielPfad);
    if (!QSaveFile::open(modus)) {
        return false;
    }
    const QFileInfo ziel(ZielPfad);
    if (ziel.exists() && !setPermissions(ziel.permissions())) {
        cancelWriting();
    }
    return true;
}

bool TSpeicherDatei::commit()
{
    if (!QSaveFile::commit()) {
        RaeumeSpeicherresteAuf(ZielPfad);
        return false;
    }
    const QString begleiter = fileName();
    if (std::rename(QFile::encodeName(begleiter).constData(),
                    QFile::encodeName(ZielPfad).constData()) != 0) {
        const int fehler = errno;
        QFile::remove(begleiter);
        setErrorString(QString::fromLocal8Bit(std::strerror(fehler)));
        return false;
    }
    return true;
}
