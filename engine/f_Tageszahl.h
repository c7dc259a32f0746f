#pragma once
// Input window of the day number: name, date of birth and date of interest in,
// f_Ausgabe3 with the day's text out, or one message when an input is missing.

#include "engine/Themenfenster.h"

class Datumsfelder;
class QLineEdit;

// The one message of the day number for a missing name or an invalid date; F1 in it shows
// `hilfeseite`, the page that explains it.
void Tageszahl_Fehler_melden(QWidget* eltern,
                             const QString& hilfeseite = QStringLiteral("tageszahl.html#meldung"));

class f_Tageszahl : public Themenfenster {
    Q_OBJECT
public:
    explicit f_Tageszahl(QWidget* eltern = nullptr);

protected:
    void deuten() override;

private:
    void eingabenAnordnen();
    void fehlerMelden();

    QLineEdit* Eingabe = nullptr;
    Datumsfelder* m_geburt = nullptr; // GebTag, Label1_2, GebMon, GebJahr
    Datumsfelder* m_tag = nullptr;    // RTag, Label1_3, RMon, RJahr
};
