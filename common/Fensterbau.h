#pragma once
// Building blocks shared by the result and overview windows: places given in
// twips, the program's two fonts, the coloured bands behind headings and the
// buttons with their tooltips.

#include "common/Kopfzeile.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

// 15 twips make one pixel at 96 dpi.
constexpr int Twips(int twips) {
    return (twips + 7) / 15;
}
constexpr QRect Twipsrechteck(int links, int oben, int breite, int hoehe) {
    return QRect(Twips(links), Twips(oben), Twips(breite), Twips(hoehe));
}
// The buttons of the windows: 1695 x 375 twips.
inline constexpr QSize Knopfgroesse(Twips(1695), Twips(375));

// The windows' sans-serif face ("MS Sans Serif"): Arial, or its metric twin Liberation Sans.
QFont Standardschrift(qreal punkt, bool fett);
// "Courier New", or Liberation Mono: every column as wide as the next.
QFont Festbreitenschrift(qreal punkt, bool fett);

// The text colour that reads well on `grund`: black on a light colour, white on a dark one.
QColor Schrift_auf(const QColor& grund);
// Text drawn on a colour of the window's own: sets the text colour that reads on `grund`
// and `grund` itself, so that a dark desktop palette changes neither.
void Auf_Farbe(QWidget* text, const QColor& grund);

// A filled rectangle; with `rahmen` a thin border in the window-text colour.
QFrame* Band(QWidget* eltern, const QString& name, const QRect& ort, const QColor& farbe,
             bool rahmen = false);
// A single-line label, on `band` if given: centred, plain text, transparent; a text too
// long for it is cut short with "…".
Kopfzeile* Titel(QWidget* eltern, const QString& name, const QRect& ort, const QFont& schrift,
                 const QFrame* band = nullptr);
// A fixed caption, plain text, at its given place.
QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text, const QRect& ort);
// A push button; a focused one takes Enter itself, anywhere else Enter goes to the
// window's default button.
QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text,
                   const QString& tipp = QString());
QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text, const QString& tipp,
                   const QRect& ort);
// A bold field label with `feld` as its buddy, so that the label's access key reaches the field.
QLabel* Feldname(QWidget* eltern, const QString& text, QWidget* feld, qreal punkt = 10,
                 const QString& name = QString());

// The keys the Extras windows share: Esc closes `fenster`; Enter (also on the keypad, also with
// Shift) presses the button that has the focus, or else `standard`, the default button. A focused
// check box or radio button is not toggled by Enter. Returns whether the key was taken.
bool Zusatzfenster_Taste(QWidget* fenster, QKeyEvent* ereignis, QAbstractButton* standard);
