#pragma once
// Where the help pages are: beside the program (build tree), or in the data folder of an
// installed program. The start page is "index.html". And where else the pictures may lie.

#include <QString>
#include <QStringList>

inline QString Hilfestartseite() {
    return QStringLiteral("index.html");
}

// The folders to look in, in order, for a program that lies in programmordner.
QStringList Hilfeordner_Kandidaten(const QString& programmordner);

// The first of the folders that holds the start page, or the empty text.
QString Hilfeordner_finden(const QStringList& kandidaten);

// The folders that may hold the picture folders of a program that lies in programmordner:
// that folder itself (build tree), then the data folder of an installed program, found
// relative to the program so that any installation prefix works.
QStringList Bildorte(const QString& programmordner);
