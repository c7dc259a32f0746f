#include "common/Startverzeichnis.h"

#include <QDir>

#include <algorithm>

namespace {
QString& verzeichnis() {
    static QString v;
    return v;
}
} // namespace

const QString& Startverzeichnis() {
    return verzeichnis();
}

void Startverzeichnis_setzen(const QString& v) {
    verzeichnis() = v;
}

namespace {
bool hatBilder(const QString& ordner) {
    const QStringList unterordner = QDir(ordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(unterordner.begin(), unterordner.end(), [](const QString& name) {
        return name.compare(QStringLiteral("Bilder"), Qt::CaseInsensitive) == 0;
    });
}
} // namespace

QString Startverzeichnis_waehlen(const QString& arbeitsordner, const QStringList& bildorte) {
    if (hatBilder(arbeitsordner))
        return arbeitsordner;
    for (const QString& ort : bildorte) {
        if (hatBilder(ort))
            return QDir::cleanPath(ort);
    }
    return arbeitsordner;
}
