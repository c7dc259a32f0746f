#pragma once
// The profile file: 13 quoted fields, one a line, CR LF, Windows-1252.
//
//   Profil  --Profil_schreiben-->  bytes  --Profilfelder_lesen-->  13 texts
//   the profile window applies the texts field by field (name, initials, day,
//   month, year, eight choices) and stops at the first field it cannot take.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

inline constexpr int Profilfeldzahl = 13;

struct Profil {
    QString name;
    QString initialen;
    QString tag;                  // day text as the box shows it
    int monat = 0;                // 1..12, 0 for none
    QString jahr;                 // year text as the box shows it
    std::array<int, 8> auswahl{}; // check boxes: 0 unticked, 1 ticked, 2 greyed
};

QByteArray Profil_schreiben(const Profil& profil);

// The first 13 fields of a profile file, or nothing when it has fewer.
std::optional<QStringList> Profilfelder_lesen(const QByteArray& inhalt);

// A whole profile: the 13 fields, the month 0..12 and every choice 0, 1 or 2;
// nothing when a field is missing or out of range.
std::optional<Profil> Profil_lesen(const QByteArray& inhalt);

// A number field as a whole number: the leading-number rule, then rounded to
// the nearest whole number with halves going to the even neighbour.
int Profilzahl(const QString& feld);

// Windows-1252 at the file boundary. Characters the code page lacks become "?".
QByteArray nachWindows1252(const QString& text);
QString ausWindows1252(const QByteArray& bytes);
