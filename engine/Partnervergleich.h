#pragma once
// The partner comparison: two people's name and birth numbers read against each
// other through the harmony table, row by row and so in both directions.
//
//   two people (name, birth date)
//     -> Partnervergleich_berechnen: the four numbers, four pairs, eight relations,
//        or one message naming the person and the number that is missing
//     -> Partnervergleich_Text: the lines shown, printed and copied, with the
//        entries of Partnertexte for every relation and the overall reading

#include "engine/Ergebnis.h"
#include "results/Harmonietabelle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

struct Partnerperson {
    QString name; // as typed
    Datumseingabe geburt;
};

// Two numbers side by side and how each sees the other.
struct Zahlenpaar {
    QString art;    // "Namenszahl (1. Person) und Geburtszahl (2. Person)"
    int links = 0;  // the number of the side named first
    int rechts = 0; // the number of the side named second
    Beziehung linksSieht = Beziehung::neutral;  // where `rechts` stands in the row of `links`
    Beziehung rechtsSieht = Beziehung::neutral; // where `links` stands in the row of `rechts`
};

struct Partnervergleich {
    QString fehler; // empty when both people gave both numbers
    std::array<Partnerperson, 2> personen;
    std::array<int, 2> namenszahl{};
    std::array<int, 2> geburtszahl{};
    QList<Zahlenpaar> paare; // name-name, birth-birth, name 1-birth 2, name 2-birth 1
    int harmonisch = 0;      // of the eight relations
    int neutral = 0;
    int disharmonisch = 0;
    int gesamtbild = 0; // entry of Partnertexte for the overall reading
};

Partnervergleich Partnervergleich_berechnen(const Partnerperson& erste,
                                            const Partnerperson& zweite);

// The entry of Partnertexte for the overall reading of the eight relations counted.
int Gesamtbild_waehlen(int harmonisch, int neutral, int disharmonisch);

// "Aus Sicht der 1 steht die 8 in Disharmonie.", "Aus Sicht der 4 ist die 8 neutral."
QString Sichtsatz(int von, int zu, Beziehung beziehung);

// The comparison as lines of text; nothing for a comparison with a fault.
QStringList Partnervergleich_Text(const Partnervergleich& vergleich);
