#include "tables/Vornamen.h"

#include <optional>

namespace {

std::optional<Geschlecht> Geschlecht_lesen(QStringView zeichen) {
    if (zeichen == u"w")
        return Geschlecht::weiblich;
    if (zeichen == u"m")
        return Geschlecht::maennlich;
    if (zeichen == u"b")
        return Geschlecht::beide;
    return std::nullopt;
}

} // namespace

Vornamenquelle Vornamen_lesen(QStringView quelltext) {
    Vornamenquelle quelle;
    qsizetype nummer = 0;
    for (const QStringView zeile : quelltext.split(u'\n')) {
        ++nummer;
        if (zeile.isEmpty() || zeile.startsWith(u'#'))
            continue;
        const qsizetype blank = zeile.lastIndexOf(u' ');
        const std::optional<Geschlecht> geschlecht =
            blank > 0 ? Geschlecht_lesen(zeile.sliced(blank + 1)) : std::nullopt;
        const QStringView name = blank > 0 ? zeile.first(blank) : QStringView();
        if (!geschlecht || name.contains(u' ')) {
            quelle.fehler << QStringLiteral("Zeile %1: „%2“ ist nicht „Name w“, „Name m“ "
                                            "oder „Name b“.")
                                 .arg(nummer)
                                 .arg(zeile);
            continue;
        }
        quelle.namen.append({name.toString(), *geschlecht});
    }
    return quelle;
}

const QList<Vorname>& Eingebaute_Vornamen() {
    static const QList<Vorname> namen = Vornamen_lesen(Vornamen_quelltext()).namen;
    return namen;
}
