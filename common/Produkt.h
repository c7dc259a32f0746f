#pragma once
// The product's name, tagline and version as the windows and printouts show them.

#include <QString>

inline QString Produktname() {
    return QStringLiteral("Ziru");
}
inline QString Werbezeile() {
    return QStringLiteral("Numerologie für Namen und Daten");
}
inline QString Versionstext() {
    return QStringLiteral("Version 5.1");
}
