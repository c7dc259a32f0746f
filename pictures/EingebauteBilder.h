#pragma once

// Resource paths of the pictures built into the program (library ziru_bilder).
// The small cards of the tarot overview and the symbols of the windows and the toolbar
// are compiled in; the card and rune pictures of the result windows are files.

#include <QString>

// ":/bilder/karten/A01.png" for the card picture file "A01.JPG": the small card
// (75 x 115) of the tarot overview.
QString Kleines_Kartenbild(const QString& bilddatei);

// ":/bilder/symbole/<name>.svg", e.g. Symbolbild("start") for the splash picture.
QString Symbolbild(const QString& name);

// ":/bilder/vektor/A01.svg" for the picture file "A01.JPG": the card or rune as the folder
// "Bilder" shows it, as a drawing; empty where no drawing of that name is built in.
QString Vektorbild(const QString& bilddatei);
