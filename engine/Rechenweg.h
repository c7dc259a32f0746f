#pragma once
// The working: how each number came about, step by step, as lines of a fixed-pitch text.
// Every step is taken from the rules and the topic computations themselves.
//
//   name, initials, date of birth, date of interest
//     -> Rechenweg()  sections for whatever is filled in:
//        the name prepared, name number, inner self, hidden self, initials,
//        birth number, day number; a sentence instead where no number results

#include "engine/Ergebnis.h"
#include "engine/Regeln.h"

#include <QStringList>

struct Rechenwegeingabe {
    QString name;
    QString initialen;
    Datumseingabe geburt;
    Datumseingabe tagesdatum;
};

// Lines are at most this wide; a longer one goes on in the next line.
inline constexpr int Rechenwegbreite = 62;

QStringList Rechenweg(const Rechenwegeingabe& eingabe);

// The sections that Rechenweg() puts together, each without the blank line between them.
QStringList Rechenweg_Name(const QString& name); // the name as typed and as prepared
QStringList Rechenweg_Namenszahl(const QString& name);
QStringList Rechenweg_Inneres_Ich(const QString& name);
QStringList Rechenweg_Verborgenes_Ich(const QString& name);
QStringList Rechenweg_Initialen(const QString& initialen);
QStringList Rechenweg_Geburtszahl(const Datumseingabe& geburt);
QStringList Rechenweg_Tageszahl(const QString& name, const Datumseingabe& geburt,
                                const Datumseingabe& tagesdatum);

// The reduction of a sum as a chain: "86 → 14 → 5"; a sum of one digit stays alone: "7".
QString Reduktionskette(Zahl summe);
// Whether anything of a date was entered: a day, a month or a year.
bool Datum_ausgefuellt(const Datumseingabe& datum);
