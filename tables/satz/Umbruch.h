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
    int abweichung = 0;
    QString hinweis;
    bool gelungen() const { return !zeilen.isEmpty(); }
};

// Sets `text` (words separated by blanks; '~' and U+00AD mark division
// points) into exactly `anzahl` lines of `breite` characters: every line but
// the last justified, the last left-aligned and filled up with blanks.
AbsatzSatz absatzSetzen(const QString& text, int anzahl, int breite);

// Share of the gaps between the words of a set line that are two blanks wide:
// 0 for a line without widened gaps (or without gaps), 1 when all are widened.
double lockerheit(const QString& zeile);

// A justified line at or above this share reads loose and is reported.
inline constexpr double lockereZeile = 0.75;

} // namespace satz
