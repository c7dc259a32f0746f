#include "engine/Geburtstag.h"

#include "engine/Regeln.h"
#include "results/Ausgabepuffer.h"
#include "tables/Geburtstagstexte.h"

Ergebnis Geburtstag_berechnen(const QString& tagText) {
    const std::optional<Zahl> d = Ganzzahltext(tagText);
    if (!d || *d < 1 || *d > 31)
        return {};
    return {static_cast<int>(*d), true};
}

void Geburtstag_ausgeben(int d) {
    Puffer_leeren();
    Puffer& p = Ausgabepuffer();
    p.Fenstertitel = QStringLiteral("Der Tag der Geburt");
    p.Kopfzeile =
        QStringLiteral("Der") + Zahl_als_Text(d) + QStringLiteral(".Tag des Geburtsmonats");
    Eintrag_kopieren(Geburtstagstexte(), d, Geburtstagstexte_Tabelle::zeilen);
    Zeile_anfuegen(Trennlinie());
}
