/*
 * Locates the known compounds inside a word and turns them into two index sets: positions where a
 * marked joint allows a division, and positions inside a compound part where division is
 * forbidden. The compound list is built once, on first use, and returned by reference. fugenSuchen
 * ignores case and accepts any list written in the same '|'-marked form.
 */
#include "Fugen.h"

#include <algorithm>

namespace satz {

const QStringList& bekannteFugen() {
    // Each compound as the texts use it, its joints marked. A word that contains
    // one (also inflected or inside a longer word) is divided only at these
    // joints within it, whatever syllables the author marked there.
    static const QStringList liste = {
        QStringLiteral("ab|streifen"),
        QStringLiteral("auf|geschlossen"),
        QStringLiteral("aus|strahlung"),
        QStringLiteral("aus|zu|probieren"),
        QStringLiteral("Beobachtungs|gabe"),
        QStringLiteral("Eigen|willen"),
        QStringLiteral("Ein|fühlungs|vermögen"),
        QStringLiteral("Ein|richtung"),
        QStringLiteral("ein|zu|gestehen"),
        QStringLiteral("Einzel|gänger"),
        QStringLiteral("ent|laden"),
        QStringLiteral("fein|fühlig"),
        QStringLiteral("Freiheits|drang"),
        QStringLiteral("Führungs|willen"),
        QStringLiteral("Gemein|schaft"),
        QStringLiteral("Gleich|gewicht"),
        QStringLiteral("Groß|projekt"),
        QStringLiteral("Herzens|wärme"),
        QStringLiteral("mit|fühlend"),
        QStringLiteral("Nach|denken"),
        QStringLiteral("Recht|haber"),
        QStringLiteral("Rede|gewandtheit"),
        QStringLiteral("Rück|lage"),
        QStringLiteral("Schatten|seite"),
        QStringLiteral("Schrift|steller"),
        QStringLiteral("Seelen|verwandtschaft"),
        QStringLiteral("Selbst|ständig"),
        QStringLiteral("senk|recht"),
        QStringLiteral("Sprach|gefühl"),
        QStringLiteral("Tatsachen|sinn"),
        QStringLiteral("tief|gründig"),
        QStringLiteral("Unternehmens|führung"),
        QStringLiteral("Vorstellungs|kraft"),
        QStringLiteral("Wissen|schaft"),
        QStringLiteral("zusammen|halten"),
        QStringLiteral("Zusammen|hänge"),
    };
    return liste;
}

// Indices count characters of the unmarked word, so a joint at k means a break between wort[k-1]
// and wort[k]. Example: in „Redegewandtheit“ the entry „Rede|gewandtheit“ matches at 0, putting 4
// into fugen and 1–3 and 5–14 into gesperrt. A word without any match gives two empty lists.
Fugenlage fugenSuchen(const QString& wort, const QStringList& liste) {
    Fugenlage lage;
    const QString klein = wort.toLower();
    for (const QString& eintrag : liste) {
        const QString muster = eintrag.toLower().remove(u'|');
        // Searching again from anfang + 1 finds every occurrence, overlapping ones included, so a
        // compound that appears twice in a word is marked at both places.
        for (qsizetype anfang = klein.indexOf(muster); anfang >= 0;
             anfang = klein.indexOf(muster, anfang + 1)) {
            QList<int> fugen;
            int stelle = int(anfang);
            // Walking the marked entry, each '|' records the current word index without advancing
            // it; „ein|zu|gestehen“ matched at 0 gives joints 3 and 5.
            for (const QChar c : eintrag) {
                if (c == u'|')
                    fugen << stelle;
                else
                    ++stelle;
            }
            // Only interior positions are classified; anfang itself and the position just past the
            // match go into neither list, so divisions at the edges of a compound stay with the
            // caller.
            for (int k = int(anfang) + 1; k < int(anfang + muster.size()); ++k) {
                if (fugen.contains(k)) {
                    if (!lage.fugen.contains(k))
                        lage.fugen << k;
                } else if (!lage.gesperrt.contains(k)) {
                    lage.gesperrt << k;
                }
            }
        }
    }
    // A joint of one compound may lie inside a part of another that overlaps it.
    lage.fugen.removeIf([&lage](int k) { return lage.gesperrt.contains(k); });
    // Only fugen is sorted; gesperrt keeps the order in which positions were found.
    std::sort(lage.fugen.begin(), lage.fugen.end());
    return lage;
}

} // namespace satz
