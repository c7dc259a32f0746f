#pragma once
// The program's one printer. The printer set-up chooses it; every printout uses it.

class QPrinter;
class QWidget;

// The program-wide printer, created on first use and kept until the program ends.
QPrinter& Programmdrucker();

// The platform's printer dialog on Programmdrucker(); cancelling it changes nothing.
void Druckereinrichtung(QWidget* eltern);
