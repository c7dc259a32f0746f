#pragma once
#include "engine/Ergebnis.h"
#include "engine/Regeln.h"

// The three parts the day number adds, each unreduced.
struct Tageszahlteile {
    Summe name;                 // Namenssumme of the prepared name
    bool geburtGueltig = false; // Datum_pruefen of the date of birth
    Zahl geburt = 0;            // its Datumssumme
    bool tagGueltig = false;    // Datum_pruefen of the date of interest
    Zahl tag = 0;               // its Datumssumme
    bool vollstaendig() const { return name.gefunden && geburtGueltig && tagGueltig; }
    Zahl summe() const { return name.wert + geburt + tag; }
};
Tageszahlteile Tageszahl_teile(const QString& name, const Datumseingabe& geburt,
                               const Datumseingabe& tagesdatum);

// Name, date of birth and date of interest, added unreduced and then reduced.
// gefunden is false when the name counts nothing or either date is invalid.
Ergebnis Tageszahl_berechnen(const QString& name, const Datumseingabe& geburt,
                             const Datumseingabe& tagesdatum);
// Fills Titel1..3 and Ausgabetext for f_Ausgabe3.
void Tageszahl_ausgeben(int n, const QString& name, const Datumseingabe& geburt,
                        const Datumseingabe& tagesdatum);
