#pragma once

// Table writing: sets every entry of a read source into its lines and writes
// the result as constant C++ data.

#include "Quelle.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace satz {

// What setting a table found besides its errors; lines by their table index.
struct Satzbefund {
    QList<qsizetype> problemzeilen;      // ragged lines of paragraphs that could not be set
    QList<qsizetype> lockere;            // justified lines that read loose, loosest first
    QHash<qsizetype, double> lockerheit; // of each line in `lockere`
    qsizetype blocksatzzeilen = 0;       // justified lines in all
};

// Sets every entry; returns zeilen × eintraege lines in entry-major order.
// A paragraph that cannot be set is filled in ragged.
QStringList tabelleSetzen(const Tabelle& tabelle, QStringList& fehler,
                          Satzbefund* befund = nullptr);

// C++ source that defines `<name>_daten` with the given lines.
QString cppErzeugen(const Tabelle& tabelle, const QStringList& zeilen, const QString& quellname);

// Convenience: read, set and check in one go.
struct Ergebnis {
    Tabelle tabelle;
    QStringList zeilen;
    QStringList fehler;
    Satzbefund befund;
};
Ergebnis verarbeiten(const QString& inhalt);

} // namespace satz
