#pragma once
// The longest name or initials a box takes and a profile file brings back. Far beyond any
// real name, and short enough that a box holding it lays out its text in no time.

inline constexpr int Namenslaenge_max = 1000;
