#pragma once
// The profile file: 13 quoted fields, one a line, CR LF, Windows-1252 (UTF-8 is read too).
//
//   Profil --Profil_pruefen--> storable? --Profil_schreiben--> bytes
//   bytes --Profilfelder_lesen--> 13 texts --Profil_aus_Feldern--> Profil
//   The profile window applies a profile only once it has been read and checked whole.

#include "common/Namenslaenge.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

inline constexpr int Profilfeldzahl = 13;
// The longest line a file may have, line end not counted: the longest text in quotes and
// room for blanks around them. Longer lines are not what Ziru writes.
inline constexpr qsizetype Profilzeile_max = Namenslaenge_max + 32;
// The most a reader takes from a file: 13 of the longest lines with their line ends.
inline constexpr qsizetype Profilgroesse_max = Profilfeldzahl * (Profilzeile_max + 2);

struct Profil {
    QString name;
    QString initialen;
    QString tag;                  // day text as the box shows it
    int monat = 0;                // 1..12, 0 for none
    QString jahr;                 // year text as the box shows it
    std::array<int, 8> auswahl{}; // check boxes: 0 unticked, 1 ticked, 2 greyed
    friend bool operator==(const Profil&, const Profil&) = default;
};

// The text fields a user types, in file order.
enum class Profiltext { Name, Initialen, Geburtstag, Geburtsjahr };

// What keeps a profile from being stored: a character the file cannot hold (a double
// quote, a control character, one outside Windows-1252), or 0 for a text too long.
struct Speicherhindernis {
    Profiltext feld;
    char32_t zeichen;
    friend bool operator==(const Speicherhindernis&, const Speicherhindernis&) = default;
};

// The first hindrance in file order, or nothing when the profile can be stored as it is.
std::optional<Speicherhindernis> Profil_pruefen(const Profil& profil);
// The message that names the field and the character and, where one exists, a substitute.
QString Speicherhindernis_Text(const Speicherhindernis& hindernis);

// The file's bytes; nothing when Profil_pruefen finds a hindrance.
std::optional<QByteArray> Profil_schreiben(const Profil& profil);

// The first 13 fields of a profile file. Nothing when it has fewer, when a quoted field
// does not close on its line, when a line or a field is longer than a profile's can be,
// or when the bytes read hold a control character other than the line ends. Bytes after
// the 13th field's line end are not looked at. A leading UTF-8 byte-order mark is passed
// over; fields that are UTF-8 text with a character beyond ASCII, as other programs write
// them, are read as UTF-8, all others as Windows-1252.
std::optional<QStringList> Profilfelder_lesen(const QByteArray& inhalt);

// The profile the fields describe; nothing when the month is outside 0..12 or a choice
// outside 0..2.
std::optional<Profil> Profil_aus_Feldern(const QStringList& felder);

// A whole profile from a file's bytes (Profilfelder_lesen, then Profil_aus_Feldern).
std::optional<Profil> Profil_lesen(const QByteArray& inhalt);
// A whole profile from a file, of which no more than a profile can hold is read; nothing
// when the file cannot be read or holds no profile.
std::optional<Profil> Profildatei_lesen(const QString& datei);
// The same, telling why: `fehler` is the code of the reason (common/Dateizugriff.h) when the
// file could not be read, 0 when it was read and holds no profile or when all went well.
std::optional<Profil> Profildatei_lesen(const QString& datei, int& fehler);
// The message of a profile that did not load: "Fehler beim Versuch, die Datei zu öffnen!",
// then the reason for `fehler`, or `keinProfil` when the file was read but holds no profile.
QString Ladefehler_Text(int fehler, const QString& datei, const QString& keinProfil);

// A number field as a whole number: the leading-number rule, then rounded to
// the nearest whole number with halves going to the even neighbour.
int Profilzahl(const QString& feld);

// Windows-1252 at the file boundary: the byte of a character, nothing when the code page
// lacks it; and the character of a byte, 0 for the five bytes the code page leaves unused.
std::optional<char> Windows1252_Byte(char32_t zeichen);
char16_t Windows1252_Zeichen(unsigned char byte);
