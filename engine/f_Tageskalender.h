#pragma once
// The day calendar: name and date of birth in, a month of day numbers out.
//
//   "&Anzeigen" -> Tageskalender_berechnen -> Monatsraster (or the day number's message)
//   day clicked -> Tageszahl_berechnen, Tageszahl_ausgeben -> f_Ausgabe3, as "&Deuten" fills it
//   "&Drucken"  -> the month on one page under the print header
//   "&Clipboard" -> heading and one line "TT.MM.JJJJ  N" per day
//   Bild↑ / Bild↓ and the arrow buttons -> the month before or after

#include "engine/Ergebnis.h"

#include <QWidget>

class Datumsfelder;
class Monatsraster;
class QComboBox;
class QDate;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

class f_Tageskalender : public QWidget {
    Q_OBJECT
public:
    explicit f_Tageskalender(QWidget* eltern = nullptr);

protected:
    // Enter on a button runs it; on the grid it opens the day; anywhere else it runs "&Anzeigen".
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void steuerelementeAnlegen();
    void anordnen();
    void verbinden();

    // Reads the inputs and shows their month; on invalid input the message and no grid.
    bool anzeigen();
    void blaettern(int monate);
    void monatWaehlen(int jahr, int monat);
    void drucken();
    void kopieren();
    void tagDeuten(const QDate& tag);

    QLabel* Label1 = nullptr;
    QLineEdit* Eingabe = nullptr;
    Datumsfelder* m_geburt = nullptr; // GebTag, Label1_2, GebMon, GebJahr
    QComboBox* Monat = nullptr;
    QSpinBox* Jahr = nullptr;
    QToolButton* Vormonat = nullptr;
    QToolButton* Folgemonat = nullptr;
    Monatsraster* m_raster = nullptr;
    QPushButton* Anzeigen = nullptr;
    QPushButton* Drucken = nullptr;
    QPushButton* Klemmbrett = nullptr;
    QPushButton* Schliessen = nullptr;

    // The inputs the grid was computed from: a click on a day interprets that day for them.
    QString m_name;
    Datumseingabe m_geburtsdatum;
    int m_jahr = 0;
    int m_monat = 0;
};
