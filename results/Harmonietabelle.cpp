#include "results/Harmonietabelle.h"

#include <array>
#include <stdexcept>
#include <string>

const Harmoniezeile& Harmonie_der_Zahl(int zahl) {
    static const std::array<Harmoniezeile, 9> tabelle{{
        {{6, 2}, {1, 8, 9}},
        {{6, 4, 2}, {7, 9}},
        {{1, 5, 8}, {}},
        {{4, 7, 9}, {3, 5}},
        {{5}, {1, 4, 9}},
        {{6, 2}, {7}},
        {{4, 7, 9}, {1, 2, 6}},
        {{2}, {1, 8}},
        {{4, 7, 9}, {1, 5}},
    }};
    if (zahl < 1 || zahl > 9)
        throw std::out_of_range("Harmonietabelle: Zahl " + std::to_string(zahl) +
                                " liegt außerhalb von 1..9");
    return tabelle[static_cast<std::size_t>(zahl - 1)];
}

Beziehung Beziehung_aus_Sicht(int von, int zu) {
    const Harmoniezeile& zeile = Harmonie_der_Zahl(von);
    Harmonie_der_Zahl(zu); // range check of the other number
    if (zeile.harmonie.contains(zu))
        return Beziehung::Harmonie;
    if (zeile.disharmonie.contains(zu))
        return Beziehung::Disharmonie;
    return Beziehung::neutral;
}
