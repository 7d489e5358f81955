#include "ui/hilfe/datenordner.h"

#include "ui/fenster/einstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList Datenordner()
{
    QStringList ordner;
    const QString programm = QCoreApplication::applicationDirPath();
    if (!programm.isEmpty()) {
        ordner << QDir::cleanPath(programm + QStringLiteral("/../share/") +
                                  QLatin1String(Einstellungen::Datenordner));
        ordner << programm;
    }
    return ordner;
}

QString FindeDatendatei(const QString& name)
{
    for (const QString& ordner : Datenordner()) {
        const QFileInfo datei(QDir(ordner), name);
        if (datei.isFile()) {
            return datei.absoluteFilePath();
        }
    }
    return {};
}
