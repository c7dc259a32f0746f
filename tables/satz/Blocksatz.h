#pragma once

// Build-time typesetter for the interpretation tables: reads a text source
// (format described in tables/texte/LIESMICH.md), sets its paragraphs into
// justified lines and writes the table as constant C++ data.
//
//   Quelle        source text -> Tabelle (header, entries, pieces)
//   Umbruch       one paragraph -> its justified lines
//   Tabellensatz  Tabelle -> all lines of the table -> C++ source

#include "Quelle.h"
#include "Tabellensatz.h"
#include "Umbruch.h"
