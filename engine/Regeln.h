#pragma once
// Letter and digit rules: the pure arithmetic every topic of Ziru stands on.
//
//   text as typed -> Name_aufbereiten -> Namenssumme / Konsonantensumme / Vokalsumme
//                 -> Zahl_reduzieren -> 1..9
//   day, month, year -> Datum_pruefen, Datumssumme -> Zahl_reduzieren
//
// Sums are 64-bit: a name of millions of letters cannot overflow them.

#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

using Zahl = std::int64_t;

// A sum together with whether any character counted for it.
struct Summe {
    Zahl wert = 0;
    bool gefunden = false;
    friend bool operator==(const Summe&, const Summe&) = default;
};

// Upper-cases by the German rules and writes out Ä, Ö, Ü as AE, OE, UE and ß
// (and its capital ẞ) as SS. Input is normalised to NFC first; other characters
// outside Windows-1252 are kept unchanged, so they never turn into counted letters.
QString Name_aufbereiten(const QString& text);

// Name_aufbereiten character by character, for showing the working: each character of the
// normalised text (a pair of surrogates counts as one) and what it is prepared to. Joined,
// the prepared parts give Name_aufbereiten(text).
struct Zeichenaufbereitung {
    QString zeichen;     // as typed
    QString aufbereitet; // its capital, or the two letters it is written out as
};
QList<Zeichenaufbereitung> Name_zeichenweise_aufbereiten(const QString& text);

int Buchstabenwert(QChar c); // "A".."Z" -> 1..26, else 0
int Ziffernwert(QChar c);    // "1".."9" -> 1..9, else 0
bool istVokal(QChar c);      // A, E, I, O, U

// What one prepared character adds to each sum; 0 when it does not count there.
int Namenswert(QChar c);      // letters and digits
int Konsonantenwert(QChar c); // letters other than the vowels
int Vokalwert(QChar c);       // the vowels

Summe Namenssumme(QStringView aufbereitet);
Summe Konsonantensumme(QStringView aufbereitet);
Summe Vokalsumme(QStringView aufbereitet);
QList<int> Buchstabenmenge(QStringView aufbereitet); // distinct letter numbers, ascending

Zahl Quersumme(Zahl n);
int Zahl_reduzieren(Zahl n); // 0 stays 0, every positive n ends in 1..9
// The steps of Zahl_reduzieren: n, then each digit sum until one digit is left
// (86 -> 86, 14, 5; 7 -> 7). Empty for a negative n.
QList<Zahl> Reduktionsschritte(Zahl n);

// Sum of every decimal digit of the day text, the month number and the year text.
Zahl Datumssumme(QStringView tagText, int monat, QStringView jahrText);
// The digits Datumssumme adds, in order: those of the day text, the month, the year text.
QList<int> Datumsziffern(QStringView tagText, int monat, QStringView jahrText);
// Day 1..31, month 1..12, year after 1583; nothing else is checked. Day and
// year texts are valued by Datumszahl.
bool Datum_pruefen(Zahl tag, int monat, Zahl jahr);
bool Datum_pruefen(QStringView tagText, int monat, QStringView jahrText);

// The whole number a day or year text begins with: leading blanks skipped, then
// its digits; no sign, no fraction ("0.5" is 0, "+3" is 0, " 5" and "05" are 5).
// A number too long for 64 bits stays at the largest value.
Zahl Datumszahl(QStringView text);
// A text that is a whole number and nothing else, blanks around it allowed:
// its value by Datumszahl; nothing for a sign, a fraction or any other character.
std::optional<Zahl> Ganzzahltext(QStringView text);

// The leading-number rule: leading blanks skipped, the longest leading number
// (sign, digits, an optional fraction) taken, 0 when there is none.
double Fuehrende_Zahl(QStringView text);
// Decimal text with a leading blank for values of 0 or more (" 5", "-3").
QString Zahl_als_Text(Zahl n);

// Whether a character exists in Windows-1252, the program's 8-bit character set.
bool inWindows1252(char16_t c);
