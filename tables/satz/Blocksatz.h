#pragma once

// Build-time typesetter for the interpretation tables: reads a text source
// (format described in tables/texte/LIESMICH.md), sets its paragraphs into
// justified lines and writes the table as constant C++ data.
//
//   Quelle        source text -> Tabelle (header, entries, pieces)
//   Fugen         the joints of known compounds, where alone they are divided
//   Umbruch       one paragraph -> its justified lines
//   Tabellensatz  Tabelle -> all lines of the table -> C++ source

#include "Fugen.h"
#include "Quelle.h"
#include "Tabellensatz.h"
#include "Umbruch.h"
