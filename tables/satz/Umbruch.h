#pragma once

// Paragraph breaking: sets a paragraph into a given number of justified
// lines, choosing the breaks over the whole paragraph.

#include <QString>
#include <QStringList>

namespace satz {

// Result of setting one paragraph. On failure `zeilen` is empty and
// `abweichung` says how many characters the text is too long (> 0) or too
// short (< 0); 0 with empty `zeilen` means no estimate, see `hinweis`.
struct AbsatzSatz {
    QStringList zeilen;
    QList<double> lockerheiten; // per line, as `lockerheit` measures it before the set
                                // line's protected blanks become plain ones
    int abweichung = 0;
    QString hinweis;
    bool gelungen() const { return !zeilen.isEmpty(); }
};

// Sets `text` (words separated by blanks; '~' and U+00AD mark division
// points) into exactly `anzahl` lines of `breite` characters: every line but
// the last justified, the last left-aligned and filled up with blanks.
AbsatzSatz absatzSetzen(const QString& text, int anzahl, int breite);

// Share of the widenable gaps between the words of a line that are two blanks
// wide: 0 for a line without widened gaps (or without gaps), 1 when all are
// widened. A protected blank (U+00A0, as in the fixed paragraph openers) never
// widens and is not counted.
double lockerheit(const QString& zeile);

// The word as the typesetter may divide it, without its markers and with a '|'
// at each place where a line may end in a division: "Re~de~ge~wandt~heit"
// gives "Rede|gewandtheit".
QString trennstellenZeigen(const QString& wort);

// Words with fewer letters than this are never divided ("ei-nen", "wer-den").
inline constexpr int kuerzestesTrennwort = 7;
// Fewer letters than this are never carried to the next line ("ande-re").
inline constexpr int kuerzesterRest = 3;
// No more than this many lines in a row end in a division or a compound's hyphen.
inline constexpr int hoechstensGetrennteZeilen = 2;

// A justified line at or above this share reads loose and is reported.
inline constexpr double lockereZeile = 0.75;

} // namespace satz
