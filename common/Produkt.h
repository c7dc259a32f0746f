#pragma once
// The product's name, tagline and version as the windows and printouts show them.

#include <QString>

inline QString Produktname() {
    return QStringLiteral("Ziru");
}
inline QString Werbezeile() {
    return QStringLiteral("Numerologie für Namen und Daten");
}
inline QString Versionsnummer() {
    return QStringLiteral("5.1");
}
inline QString Versionstext() {
    return QStringLiteral("Version ") + Versionsnummer();
}
