#pragma once
// The one text box for names and initials, used by every window that asks for one, so
// that whatever holds for a name holds everywhere: font, length, how a paste is taken.
//
// A box takes at most Namenslaenge_max characters. An edit that would make the text
// longer (typing, pasting, dropping) is refused as a whole and explained in a message:
// the box never cuts a text silently, so a number is always computed from the text shown.
// Text the program puts in (a profile) must keep to the limit as well.

#include "common/Namenslaenge.h"

#include <QString>

class QLineEdit;
class QWidget;

QLineEdit* Namensfeld(QWidget* eltern, const QString& name);

// The message shown when an edit is refused for its length.
QString Namensfeld_Laengenmeldung();

// The same rule for the typeable day and year boxes: a text a profile can hold, never
// cut. Their message:
QString Datumsfeld_Laengenmeldung();

// Refuses, as a whole and with `meldung`, every edit of `feld` that would make its text
// longer than Namenslaenge_max.
void Laengengrenze_einbauen(QLineEdit* feld, const QString& meldung);
