#pragma once
// Start-up without a window: "ziru --gesamtdeutung PROFIL.zru --pdf AUSGABE.pdf" writes
// the combined report of a profile file as one PDF document and ends. The offscreen
// platform is chosen before the application object exists, so no display is needed.

class Befehlszeile;

// Returns the exit code: 0 when the document was written, 1 otherwise. Messages go to
// standard error.
int Gesamtdokument_ohne_Fenster(int argc, char* argv[], const Befehlszeile& befehlszeile);
