#include "Umbruch.h"

#include "Zeichen.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace satz {

namespace {

// Penalties of the line-breaking cost; the stretch term is at most ~110 per line.
constexpr double strafeTrennung = 60;    // division at a marker
constexpr double strafeBindestrich = 15; // break after the hyphen of a compound
constexpr double strafeFolge = 80;       // two broken words on consecutive lines
constexpr double strafeKurzeZeile = 3;   // per character below a third of the width
// A line with more than `lockerAb` of its gaps widened reads loose; beyond that
// share its cost climbs steeply, up to `strafeLocker` when every gap is widened,
// so that a division point or another break that spreads the blanks wins.
constexpr double lockerAb = 0.7;
constexpr double strafeLocker = 200;

constexpr double unendlich = std::numeric_limits<double>::infinity();

// Each place where a line may end and the next one begin.
struct Stelle {
    int ende = 0;             // the line ends before this index of the clean text
    int anfang = 0;           // the next line starts at this index
    bool trennstrich = false; // the line gets a "-" appended
    double strafe = 0;
};

// The clean text (markers removed) and the places where it may be broken;
// the first place is the paragraph's start, the last its end.
struct Zerlegung {
    QString rein;
    std::vector<Stelle> stellen;
    std::vector<int> luecken; // blanks before each index, to count the gaps of a line
    QStringList schlechteMarken;
    int laengstesStueck = 0; // longest piece that no place divides
    QString laengstesWort;
};

void stueckMerken(Zerlegung& z, const QString& wort, int anfang, int ende) {
    if (ende - anfang > z.laengstesStueck) {
        z.laengstesStueck = ende - anfang;
        z.laengstesWort = wort;
    }
}

// A marker divides only inside a word, never next to a hyphen or another marker.
bool markeFehlplatziert(const QString& wort, qsizetype k) {
    const bool amRand = k == 0 || k + 1 == wort.size();
    return amRand || wort[k - 1] == u'-' || wort[k + 1] == u'-' || istMarke(wort[k + 1]);
}

bool istBindestrichImWort(const QString& wort, qsizetype k) {
    return wort[k] == u'-' && k > 0 && k + 1 < wort.size() && wort[k - 1].isLetterOrNumber() &&
           wort[k + 1].isLetterOrNumber();
}

void wortAnfuegen(Zerlegung& z, const QString& wort) {
    if (!z.rein.isEmpty()) {
        // A dash standing alone stays at the end of the line before it.
        const bool strich = wort == u"-" || wort == u"\u2013" || wort == u"\u2014";
        if (!strich)
            z.stellen.push_back({int(z.rein.size()), int(z.rein.size()) + 1, false, 0});
        z.rein += u' ';
    }
    int stueckAnfang = int(z.rein.size());
    for (qsizetype k = 0; k < wort.size(); ++k) {
        if (istMarke(wort[k])) {
            if (markeFehlplatziert(wort, k)) {
                if (!z.schlechteMarken.contains(wort))
                    z.schlechteMarken << wort;
                continue;
            }
            const int hier = int(z.rein.size());
            // Room for the "-" counts towards the piece.
            stueckMerken(z, wort, stueckAnfang, hier + 1);
            z.stellen.push_back({hier, hier, true, strafeTrennung});
            stueckAnfang = hier;
            continue;
        }
        z.rein += wort[k];
        if (istBindestrichImWort(wort, k)) {
            const int hier = int(z.rein.size());
            stueckMerken(z, wort, stueckAnfang, hier);
            z.stellen.push_back({hier, hier, false, strafeBindestrich});
            stueckAnfang = hier;
        }
    }
    stueckMerken(z, wort, stueckAnfang, int(z.rein.size()));
}

Zerlegung zerlegen(const QString& text) {
    Zerlegung z;
    z.stellen.push_back({-1, 0, false, 0});
    for (const QString& wort : text.split(u' ', Qt::SkipEmptyParts))
        wortAnfuegen(z, wort);
    z.stellen.push_back({int(z.rein.size()), -1, false, 0});
    z.luecken.assign(z.rein.size() + 1, 0);
    for (qsizetype k = 0; k < z.rein.size(); ++k)
        z.luecken[k + 1] = z.luecken[k] + (z.rein[k] == u' ' ? 1 : 0);
    return z;
}

int zeilenlaenge(const Zerlegung& z, int a, int b) {
    const Stelle& sb = z.stellen[b];
    return sb.ende - z.stellen[a].anfang + (sb.trennstrich ? 1 : 0);
}

// Cost of a line from place a to place b; infinite when it cannot be justified.
double zeilenkosten(const Zerlegung& z, int a, int b, int laenge, int W, bool letzte) {
    if (letzte)
        return W / 3 > laenge ? (W / 3 - laenge) * strafeKurzeZeile : 0;
    const Stelle& sa = z.stellen[a];
    const Stelle& sb = z.stellen[b];
    const int g = z.luecken[sb.ende] - z.luecken[sa.anfang];
    const int dehnung = W - laenge;
    if (dehnung > g)
        return unendlich;
    const double anteil = g > 0 ? double(dehnung) / g : 0;
    double k = 100 * anteil * anteil + dehnung + sb.strafe;
    if (anteil > lockerAb) {
        const double ueber = (anteil - lockerAb) / (1 - lockerAb);
        k += strafeLocker * ueber * ueber;
    }
    if (sa.strafe > 0 && sb.strafe > 0)
        k += strafeFolge;
    return k;
}

// kosten[j][b]: cheapest setting of j lines, the j-th ending at place b;
// vorher[j][b]: the place where that line begins.
struct Umbruchplan {
    std::vector<std::vector<double>> kosten;
    std::vector<std::vector<int>> vorher;
};

Umbruchplan umbruchRechnen(const Zerlegung& z, int anzahl, int W) {
    const int m = int(z.stellen.size());
    Umbruchplan p{std::vector<std::vector<double>>(anzahl + 1, std::vector<double>(m, unendlich)),
                  std::vector<std::vector<int>>(anzahl + 1, std::vector<int>(m, -1))};
    p.kosten[0][0] = 0;
    for (int j = 1; j <= anzahl; ++j) {
        for (int b = 1; b < m; ++b) {
            for (int a = b - 1; a >= 0; --a) {
                const int laenge = zeilenlaenge(z, a, b);
                if (laenge > W)
                    break; // earlier places only make the line longer
                if (laenge <= 0 || p.kosten[j - 1][a] == unendlich)
                    continue;
                const double summe =
                    p.kosten[j - 1][a] + zeilenkosten(z, a, b, laenge, W, b == m - 1);
                if (summe < p.kosten[j][b]) {
                    p.kosten[j][b] = summe;
                    p.vorher[j][b] = a;
                }
            }
        }
    }
    return p;
}

// Says why no setting in exactly `anzahl` lines exists, as closely as it can.
void fehlschlagErklaeren(const Zerlegung& z, const Umbruchplan& p, int anzahl, int W,
                         AbsatzSatz& erg) {
    const int endIndex = int(z.stellen.size()) - 1;
    const int laenge = int(z.rein.size());
    // Too short if the whole text already fits into fewer lines.
    for (int j = 1; j < anzahl; ++j)
        if (p.kosten[j][endIndex] != unendlich) {
            erg.abweichung = -((anzahl - 1) * (W + 1) + 1 - laenge);
            return;
        }
    // Too long if every justified start leaves more than a line for the last one.
    int rest = std::numeric_limits<int>::max();
    for (int b = 0; b < endIndex; ++b)
        if (p.kosten[anzahl - 1][b] != unendlich)
            rest = std::min(rest, laenge - z.stellen[b].anfang);
    if (rest != std::numeric_limits<int>::max() && rest > W) {
        erg.abweichung = rest - W;
        return;
    }
    if (z.laengstesStueck > W) {
        erg.hinweis = QStringLiteral("„%1“ ist länger als eine Zeile").arg(z.laengstesWort);
        return;
    }
    const int hoechstens = anzahl * (W + 1) - 1;
    const int mindestens = (anzahl - 1) * (W + 1) + 1;
    if (laenge > hoechstens)
        erg.abweichung = laenge - hoechstens;
    else if (laenge < mindestens)
        erg.abweichung = laenge - mindestens;
    else
        erg.hinweis = QStringLiteral("lässt sich nicht in genau %1 Zeilen setzen; bitte "
                                     "umformulieren oder Trennstellen (~) ergänzen")
                          .arg(anzahl);
}

// Widens `W - size` of the line's gaps to two blanks, spread evenly over the line.
QString ausschliessen(const QString& zeile, int W) {
    const int dehnung = W - int(zeile.size());
    const int g = int(zeile.count(u' '));
    if (dehnung <= 0)
        return zeile;
    std::vector<bool> breit(g, false);
    for (int k = 0; k < dehnung; ++k)
        breit[(2 * k + 1) * g / (2 * dehnung)] = true;
    QString neu;
    int luecke = 0;
    for (QChar c : zeile) {
        neu += c;
        if (c == u' ' && breit[luecke++])
            neu += u' ';
    }
    return neu;
}

QStringList zeilenBauen(const Zerlegung& z, const Umbruchplan& p, int anzahl, int W) {
    std::vector<int> ende(anzahl + 1);
    ende[anzahl] = int(z.stellen.size()) - 1;
    for (int j = anzahl; j >= 1; --j)
        ende[j - 1] = p.vorher[j][ende[j]];

    QStringList zeilen;
    for (int j = 1; j <= anzahl; ++j) {
        const Stelle& sa = z.stellen[ende[j - 1]];
        const Stelle& sb = z.stellen[ende[j]];
        QString zeile = z.rein.mid(sa.anfang, sb.ende - sa.anfang);
        if (sb.trennstrich)
            zeile += u'-';
        zeile = j < anzahl ? ausschliessen(zeile, W) : zeile.leftJustified(W, u' ');
        zeile.replace(geschuetztesLeerzeichen, u' ');
        zeilen << zeile;
    }
    return zeilen;
}

} // namespace

double lockerheit(const QString& zeile) {
    int luecken = 0, breite = 0;
    const QString inhalt = zeile.trimmed();
    for (qsizetype k = 0; k < inhalt.size(); ++k) {
        if (inhalt[k] != u' ' || inhalt[k - 1] == u' ')
            continue;
        ++luecken;
        if (inhalt[k + 1] == u' ')
            ++breite;
    }
    return luecken > 0 ? double(breite) / luecken : 0;
}

AbsatzSatz absatzSetzen(const QString& text, int anzahl, int breite) {
    AbsatzSatz erg;
    const Zerlegung z = zerlegen(text);
    if (!z.schlechteMarken.isEmpty()) {
        erg.hinweis = QStringLiteral("Trennstelle am Wortrand oder neben einem Bindestrich: %1")
                          .arg(z.schlechteMarken.join(QStringLiteral(", ")));
        return erg;
    }
    if (z.rein.isEmpty() || anzahl < 1 || breite < 1) {
        erg.hinweis = QStringLiteral("kein Text");
        return erg;
    }
    const Umbruchplan p = umbruchRechnen(z, anzahl, breite);
    if (p.kosten[anzahl].back() == unendlich)
        fehlschlagErklaeren(z, p, anzahl, breite, erg);
    else
        erg.zeilen = zeilenBauen(z, p, anzahl, breite);
    return erg;
}

} // namespace satz
