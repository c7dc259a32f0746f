#include "profile/Gesamtdeutung.h"

#include "engine/Buchstaben.h"
#include "engine/Geburtstag.h"
#include "engine/Geburtszahl.h"
#include "engine/Ich.h"
#include "engine/Initialen.h"
#include "engine/Namenszahl.h"
#include "engine/Regeln.h"
#include "engine/Tageszahl.h"

#include <array>

namespace {

using Fenster = Abschnittsfenster;

// A section that interprets a number: filled and shown only when there is one.
template <typename Ausgeben>
Fenster mitZahl(const Ergebnis& r, Fenster fenster, Ausgeben ausgeben) {
    if (!r.gefunden)
        return Fenster::Keines;
    ausgeben(r.zahl);
    return fenster;
}

Fenster namenszahl(const Profileingabe& e) {
    return mitZahl(Namenszahl_berechnen(e.name), Fenster::Ausgabe2,
                   [&](int n) { Namenszahl_ausgeben(e.name, n); });
}

Fenster geburtszahl(const Profileingabe& e) {
    return mitZahl(Geburtszahl_berechnen(e.geburt), Fenster::Ausgabe2,
                   [&](int n) { Geburtszahl_ausgeben(n, e.geburt); });
}

Fenster tageszahl(const Profileingabe& e) {
    return mitZahl(Tageszahl_berechnen(e.name, e.geburt, e.tagesdatum), Fenster::Ausgabe3,
                   [&](int n) { Tageszahl_ausgeben(n, e.name, e.geburt, e.tagesdatum); });
}

Fenster buchstaben(const Profileingabe& e) {
    const QList<int> menge = Buchstabenmenge(Name_aufbereiten(e.name));
    if (menge.isEmpty())
        return Fenster::Keines;
    Buchstaben_ausgeben(e.name, menge);
    return Fenster::Ausgabe1;
}

Fenster initialen(const Profileingabe& e) {
    return mitZahl(Initialen_berechnen(e.initialen), Fenster::Ausgabe1,
                   [&](int n) { Initialen_ausgeben(e.initialen, n); });
}

// The day is the number the birth day text begins with, as for the dates; a
// day with a fraction ("5.5"), which only a loaded profile can bring, is passed
// over rather than read as another day.
Fenster geburtstag(const Profileingabe& e) {
    const Zahl tag = Datumszahl(e.geburt.tag);
    const bool ganz = tag > 0 && tag < 32 && Fuehrende_Zahl(e.geburt.tag) == double(tag);
    return mitZahl({ganz ? static_cast<int>(tag) : 0, ganz}, Fenster::Ausgabe1,
                   [](int d) { Geburtstag_ausgeben(d); });
}

Fenster verborgenesIch(const Profileingabe& e) {
    return mitZahl(Verborgenes_Ich_berechnen(e.name), Fenster::Ausgabe1,
                   [&](int n) { Verborgenes_Ich_ausgeben(e.name, n); });
}

Fenster inneresIch(const Profileingabe& e) {
    return mitZahl(Inneres_Ich_berechnen(e.name), Fenster::Ausgabe1,
                   [&](int n) { Inneres_Ich_ausgeben(e.name, n); });
}

} // namespace

Abschnittsfenster Abschnitt_fuellen(int abschnitt, const Profileingabe& eingabe) {
    using Fueller = Fenster (*)(const Profileingabe&);
    static constexpr std::array<Fueller, Abschnittszahl> fueller = {
        namenszahl, geburtszahl, tageszahl,      buchstaben,
        initialen,  geburtstag,  verborgenesIch, inneresIch};
    if (abschnitt < 1 || abschnitt > Abschnittszahl || !eingabe.gewaehlt[abschnitt - 1])
        return Fenster::Keines;
    return fueller[abschnitt - 1](eingabe);
}
