#include "common/Startverzeichnis.h"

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
