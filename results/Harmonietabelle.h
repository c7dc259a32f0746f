#pragma once
// The harmony table of the numbers 1 to 9: which numbers harmonise with a
// number and which are in disharmony with it, in the order the table shows
// them. The relation is not symmetric (1 lists 2, 2 does not list 1), and a
// number may stand on either side of its own row. The overview draws it; the
// partner comparison reads its rows.

#include <QList>

struct Harmoniezeile {
    QList<int> harmonie;
    QList<int> disharmonie; // empty when a number has no disharmony
};

// zahl 1..9; any other number throws std::out_of_range.
const Harmoniezeile& Harmonie_der_Zahl(int zahl);

// Where a number stands in another's row; neutral when on neither side.
enum class Beziehung { Harmonie = 1, neutral = 2, Disharmonie = 3 };

// The relation seen from `von`: where `zu` stands in the row of `von`. Both 1..9.
Beziehung Beziehung_aus_Sicht(int von, int zu);
