#include "app/Hilfeordner.h"

#include "Bauangaben.h"

#include <QDir>
#include <QFileInfo>

QStringList Hilfeordner_Kandidaten(const QString& programmordner) {
    const QDir programm(programmordner);
    return {QDir::cleanPath(programm.filePath(QStringLiteral("hilfe"))),
            QDir::cleanPath(programm.filePath(QStringLiteral(ZIRU_BAU_HILFE_RELATIV)))};
}

QString Hilfeordner_finden(const QStringList& kandidaten) {
    for (const QString& ordner : kandidaten) {
        if (QFileInfo(QDir(ordner).filePath(Hilfestartseite())).isFile())
            return ordner;
    }
    return {};
}

QStringList Bildorte(const QString& programmordner) {
    const QDir programm(programmordner);
    return {QDir::cleanPath(programmordner),
            QDir::cleanPath(programm.filePath(QStringLiteral(ZIRU_BAU_DATEN_RELATIV)))};
}
