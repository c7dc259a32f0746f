#pragma once
// What a topic computation returns: its number 1..9, or gefunden == false when
// the input gave nothing to interpret.

#include <QString>
#include <QStringList>

struct Ergebnis {
    int zahl = 0;
    bool gefunden = false;
    friend bool operator==(const Ergebnis&, const Ergebnis&) = default;
};

// A date as the three date boxes hold it.
struct Datumseingabe {
    QString tag;        // day text as typed
    int monat = 0;      // 1..12, 0 when no month is chosen
    QString jahr;       // year text as typed
    QString monatsname; // the month as the list shows it, for headings
};

// "Januar" .. "Dezember" as the month lists and every heading show them.
const QStringList& Monatsnamen();
