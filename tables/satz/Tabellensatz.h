#pragma once

// Table writing: sets every entry of a read source into its lines and writes
// the result as constant C++ data.

#include "Quelle.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace satz {

// Sets every entry; returns zeilen × eintraege lines in entry-major order.
// A paragraph that cannot be set is filled in ragged; the indices of those
// lines go to `problemzeilen`.
QStringList tabelleSetzen(const Tabelle& tabelle, QStringList& fehler,
                          QList<qsizetype>* problemzeilen = nullptr);

// C++ source that defines `<name>_daten` with the given lines.
QString cppErzeugen(const Tabelle& tabelle, const QStringList& zeilen, const QString& quellname);

// Convenience: read, set and check in one go.
struct Ergebnis {
    Tabelle tabelle;
    QStringList zeilen;
    QStringList fehler;
    QList<qsizetype> problemzeilen;
};
Ergebnis verarbeiten(const QString& inhalt);

} // namespace satz
