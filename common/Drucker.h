#pragma once
// The program's one printer. The printer set-up chooses it; every printout uses it.

#include <QString>

class QPrinter;
class QWidget;

// The program-wide printer, created on first use and kept until the program ends.
QPrinter& Programmdrucker();

// The platform's printer dialog on Programmdrucker(); cancelling it changes nothing.
void Druckereinrichtung(QWidget* eltern);

// What the print service (CUPS) says, in German. The toolkit sends a job through it but keeps
// the answer to itself.
// Before a printout: why the queue of that printer would refuse it (it takes no jobs, with the
// reason its administrator gave); empty when it takes jobs or the service cannot tell.
QString Druckerhindernis(const QString& drucker);
// Right after a printout went to the print service: why the service refused the job; empty
// when it took it.
QString Druckauftrag_abgelehnt(const QString& drucker);
