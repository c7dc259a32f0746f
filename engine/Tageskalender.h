#pragma once
// A month of day numbers for one person: every day of the month with the number
// that Tageszahl_berechnen gives for it, and the month as lines of text.
//
//   name, date of birth, month -> Tageskalender_berechnen -> one Kalendertag per day
//                              -> Kalenderzeilen         -> heading + "TT.MM.JJJJ  N"

#include "engine/Ergebnis.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct Kalendertag {
    QDate datum;
    int zahl = 0; // the day number, 1..9
    friend bool operator==(const Kalendertag&, const Kalendertag&) = default;
};

// Every day of the month, the first day first. Empty when the name counts nothing,
// the date of birth is invalid or the month cannot be a date of interest.
QList<Kalendertag> Tageskalender_berechnen(const QString& name, const Datumseingabe& geburt,
                                           int jahr, int monat);

// The day as the date boxes of the day number hold it when it is chosen from their
// lists: day and year without leading zeros, the month name as the list shows it.
Datumseingabe Tagesdatum(const QDate& tag);

// One or two words on what days of the number are good for; empty outside 1..9.
QString Tageszahl_Stichwort(int zahl);

// "Tageskalender für <name> (geboren am <T>. <Monat> <Jahr>): <Monat> <Jahr>": the
// month's numbers hold for that date of birth only, so the heading names it.
QString Kalenderueberschrift(const QString& name, const Datumseingabe& geburt, int jahr, int monat);

// The heading, then one line "TT.MM.JJJJ  N" per day.
QStringList Kalenderzeilen(const QString& name, const Datumseingabe& geburt, int jahr, int monat,
                           const QList<Kalendertag>& tage);
