#pragma once
// The one way the program hands a document or an address to the desktop.

#include <QString>

// Opens an address with a scheme ("https://…", "mailto:…") in the desktop's program for it;
// a plain document name is taken relative to the program's own folder. True when the
// desktop accepted it.
bool Shell_oeffnen(const QString& dokumentOderAdresse);
