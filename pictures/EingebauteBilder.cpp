#include "EingebauteBilder.h"

#include <QFileInfo>

QString Kleines_Kartenbild(const QString& bilddatei) {
    // The list names the files in upper case with ".JPG"; the resource keeps the stem.
    return QStringLiteral(":/bilder/karten/%1.png").arg(QFileInfo(bilddatei).completeBaseName());
}

QString Symbolbild(const QString& name) {
    return QStringLiteral(":/bilder/symbole/%1.svg").arg(name);
}

QString Vektorbild(const QString& bilddatei) {
    const QString pfad = QStringLiteral(":/bilder/vektor/%1.svg")
                             .arg(QFileInfo(bilddatei).completeBaseName().toUpper());
    return QFileInfo::exists(pfad) ? pfad : QString();
}
