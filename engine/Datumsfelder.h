#pragma once
// One date as three boxes in a row: a typeable day "1".."31", a "." label, a
// month list "Januar".."Dezember" and a typeable year "1583".."2100". Day and
// year let only digits and Backspace through. The boxes start at today's date.

#include "engine/Ergebnis.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;

// Object names of the boxes, as the window that holds them calls them.
struct Datumsfeldnamen {
    QString tag;   // "GebTag"
    QString punkt; // "Label1_2"
    QString monat; // "GebMon"
    QString jahr;  // "GebJahr"
};

// Tooltips; an empty one leaves its box without.
struct Datumsfeldtipps {
    QString tag;
    QString monat;
    QString jahr;
};

class Datumsfelder : public QWidget {
    Q_OBJECT
public:
    Datumsfelder(const Datumsfeldnamen& namen, const Datumsfeldtipps& tipps = {},
                 QWidget* eltern = nullptr);

    // The date of birth as every window names it: GebTag, "." (Label1_2),
    // GebMon, GebJahr, with their tooltips.
    static Datumsfelder* Geburtsdatum(QWidget* eltern);

    // Selects the given day, month and year in the lists; a year outside the
    // list leaves the year box empty.
    void datumWaehlen(const QDate& datum);
    // Shows a date as a profile file brings it: day and year texts as they are (a text
    // in the list selects that entry), the month as position 1..12, 0 for none.
    void eingabeSetzen(const QString& tag, int monat, const QString& jahr);

    // The date as the boxes show it: texts as typed, the month as position 1..12 (0 for none).
    Datumseingabe eingabe() const;

    // Names the boxes for screen readers after the date they hold: "Geburtstag, Tag",
    // "Geburtstag, Monat", "Geburtstag, Jahr".
    void benennen(const QString& datum);

    // Day, month and year box, for the tab order of the window.
    QList<QWidget*> tabfolge() const;

private:
    void steuerelementeAnlegen(const Datumsfeldnamen& namen, const Datumsfeldtipps& tipps);
    void anordnen();

    QComboBox* m_tag = nullptr;
    QLabel* m_punkt = nullptr;
    QComboBox* m_monat = nullptr;
    QComboBox* m_jahr = nullptr;
};
