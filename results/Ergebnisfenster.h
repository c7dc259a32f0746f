#pragma once
// How a filled result buffer reaches the screen.
//
//   topic window:    X_ausgeben(); Ergebnis_zeigen(Ergebnisart::Ausgabe2);
//   combined report: X_ausgeben(); Ergebnis_zeigen(Ergebnisart::Ausgabe2, this, true);
//
// Modeless, a window of each kind exists once: a new result refills the open
// one and brings it to the front. Modal, the window is owned by `besitzer` and
// the call returns when the user has closed it.

class QString;
class QWidget;

enum class Ergebnisart {
    Ausgabe1, // heading and result lines
    Ausgabe2, // the same with tarot card and rune (name and birth numbers)
    Ausgabe3, // day number: three title lines and a text
};

// `besitzer` matters only for modal showing; modeless result windows stand on
// their own next to the topic window that opened them.
void Ergebnis_zeigen(Ergebnisart art, QWidget* besitzer = nullptr, bool modal = false);

// Detail windows, always modal and owned by the window that opens them. The
// opener names the card (its Tarotbilddatei) or the rune (its Deutungszahl) it
// shows itself, which the buffer may no longer hold.
void Bildanzeige_zeigen(QWidget* besitzer, const QString& tarotbilddatei);
void Runeninfo_zeigen(QWidget* besitzer, int rune);
