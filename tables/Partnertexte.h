#pragma once
#include "tables/Deutungstabelle.h"

// How each number meets another that stands in its row of the harmony table on the
// side of harmony, on neither side, or on the side of disharmony; then the four
// overall readings of a comparison.
namespace Partnerzahlen {
void Texte_laden();
}

using Partnertexte_Tabelle = Deutungstabelle<9, 31>;
const Partnertexte_Tabelle& Partnertexte();

// Entry of number 1..9 meeting a number in relation 1 harmony, 2 neutral, 3 disharmony.
constexpr int Partnertext_Eintrag(int zahl, int beziehung) {
    return (zahl - 1) * 3 + beziehung;
}
// Entries of the overall reading: harmony outweighs, balanced, tension outweighs,
// mostly neutral.
inline constexpr int Gesamtbild_Harmonie = 28;
inline constexpr int Gesamtbild_ausgeglichen = 29;
inline constexpr int Gesamtbild_Spannung = 30;
inline constexpr int Gesamtbild_neutral = 31;
