#include "Umbruch.h"

#include "Fugen.h"
#include "Zeichen.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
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

int buchstaben(QStringView text) {
    return int(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

// The indices of the word without markers before which it may be divided: the
// author's markers and the joints of known compounds, less those that the
// division rules exclude (a short word, a short rest, a place inside a part of
// a compound).
QList<int> trennstellen(const QString& rein, const QList<int>& marken) {
    QList<int> stellen;
    // A word joined by hyphens counts part by part: "Tarot-Entsprechung".
    const auto teilLaenge = [&rein](int k) {
        const qsizetype anfang = rein.lastIndexOf(u'-', k - 1) + 1;
        qsizetype ende = rein.indexOf(u'-', k);
        if (ende < 0)
            ende = rein.size();
        return std::pair{buchstaben(QStringView(rein).sliced(anfang, ende - anfang)),
                         buchstaben(QStringView(rein).sliced(k, ende - k))};
    };
    const Fugenlage lage = fugenSuchen(rein);
    QList<int> kandidaten = marken + lage.fugen;
    std::sort(kandidaten.begin(), kandidaten.end());
    for (int k : kandidaten) {
        if (k <= 0 || k >= rein.size() || stellen.contains(k) || lage.gesperrt.contains(k) ||
            rein[k - 1] == u'-' || rein[k] == u'-')
            continue;
        const auto [wortlaenge, rest] = teilLaenge(k);
        if (wortlaenge < kuerzestesTrennwort || rest < kuerzesterRest)
            continue;
        stellen << k;
    }
    return stellen;
}

// A word as written: its text without markers, the places of its markers, and
// whether a marker stands where none may.
struct Wort {
    QString rein;
    QList<int> marken;
    bool fehlplatziert = false;
};

Wort wortLesen(const QString& wort) {
    Wort w;
    for (qsizetype k = 0; k < wort.size(); ++k) {
        if (!istMarke(wort[k]))
            w.rein += wort[k];
        else if (markeFehlplatziert(wort, k))
            w.fehlplatziert = true;
        else
            w.marken << int(w.rein.size());
    }
    return w;
}

void wortAnfuegen(Zerlegung& z, const QString& wort) {
    if (!z.rein.isEmpty()) {
        // A dash standing alone stays at the end of the line before it.
        const bool strich = wort == u"-" || wort == u"\u2013" || wort == u"\u2014";
        if (!strich)
            z.stellen.push_back({int(z.rein.size()), int(z.rein.size()) + 1, false, 0});
        z.rein += u' ';
    }
    const auto [rein, marken, fehlplatziert] = wortLesen(wort);
    if (fehlplatziert && !z.schlechteMarken.contains(wort))
        z.schlechteMarken << wort;
    const QList<int> teilbar = trennstellen(rein, marken);
    const int basis = int(z.rein.size());
    int stueckAnfang = basis;
    for (qsizetype k = 0; k < rein.size(); ++k) {
        if (teilbar.contains(int(k))) {
            const int hier = basis + int(k);
            // Room for the "-" counts towards the piece.
            stueckMerken(z, wort, stueckAnfang, hier + 1);
            z.stellen.push_back({hier, hier, true, strafeTrennung});
            stueckAnfang = hier;
        }
        z.rein += rein[k];
        if (istBindestrichImWort(rein, k)) {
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
    return k;
}

// A line that ends at this place ends in a "-": a division or a compound's hyphen.
bool geteilt(const Stelle& s) {
    return s.strafe > 0;
}

// For every number j of lines, every place b and every count f of divided lines
// in a row that the j-th line closes (0 when it ends between words):
// kosten[j][b][f], the cheapest setting, and vorher[j][b][f], where its last
// line begins (place and count there).
struct Umbruchplan {
    using Folgen = std::array<double, hoechstensGetrennteZeilen + 1>;
    using Anfaenge = std::array<std::pair<int, int>, hoechstensGetrennteZeilen + 1>;
    std::vector<std::vector<Folgen>> kosten;
    std::vector<std::vector<Anfaenge>> vorher;

    double guenstigste(int j, int b) const {
        return *std::min_element(kosten[j][b].begin(), kosten[j][b].end());
    }
};

Umbruchplan umbruchRechnen(const Zerlegung& z, int anzahl, int W) {
    const int m = int(z.stellen.size());
    Umbruchplan::Folgen keine;
    keine.fill(unendlich);
    Umbruchplan::Anfaenge ohne;
    ohne.fill({-1, 0});
    Umbruchplan p{std::vector(anzahl + 1, std::vector(m, keine)),
                  std::vector(anzahl + 1, std::vector(m, ohne))};
    p.kosten[0][0][0] = 0;
    for (int j = 1; j <= anzahl; ++j) {
        for (int b = 1; b < m; ++b) {
            const bool teilt = geteilt(z.stellen[b]);
            for (int a = b - 1; a >= 0; --a) {
                const int laenge = zeilenlaenge(z, a, b);
                if (laenge > W)
                    break; // earlier places only make the line longer
                if (laenge <= 0)
                    continue;
                double zeile = unendlich;
                for (int f = 0; f <= hoechstensGetrennteZeilen; ++f) {
                    const int neu = teilt ? f + 1 : 0;
                    if (p.kosten[j - 1][a][f] == unendlich || neu > hoechstensGetrennteZeilen)
                        continue;
                    if (zeile == unendlich)
                        zeile = zeilenkosten(z, a, b, laenge, W, b == m - 1);
                    const double summe =
                        p.kosten[j - 1][a][f] + zeile + (teilt && f > 0 ? strafeFolge : 0);
                    if (summe < p.kosten[j][b][neu]) {
                        p.kosten[j][b][neu] = summe;
                        p.vorher[j][b][neu] = {a, f};
                    }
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
        if (p.guenstigste(j, endIndex) != unendlich) {
            erg.abweichung = -((anzahl - 1) * (W + 1) + 1 - laenge);
            return;
        }
    // Too long if every justified start leaves more than a line for the last one.
    int rest = std::numeric_limits<int>::max();
    for (int b = 0; b < endIndex; ++b)
        if (p.guenstigste(anzahl - 1, b) != unendlich)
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

void zeilenBauen(const Zerlegung& z, const Umbruchplan& p, int anzahl, int W, AbsatzSatz& erg) {
    std::vector<int> ende(anzahl + 1);
    ende[anzahl] = int(z.stellen.size()) - 1;
    const auto& letzte = p.kosten[anzahl][ende[anzahl]];
    int folge = int(std::min_element(letzte.begin(), letzte.end()) - letzte.begin());
    for (int j = anzahl; j >= 1; --j)
        std::tie(ende[j - 1], folge) = p.vorher[j][ende[j]][folge];

    for (int j = 1; j <= anzahl; ++j) {
        const Stelle& sa = z.stellen[ende[j - 1]];
        const Stelle& sb = z.stellen[ende[j]];
        QString zeile = z.rein.mid(sa.anfang, sb.ende - sa.anfang);
        if (sb.trennstrich)
            zeile += u'-';
        zeile = j < anzahl ? ausschliessen(zeile, W) : zeile.leftJustified(W, u' ');
        erg.lockerheiten << lockerheit(zeile);
        zeile.replace(geschuetztesLeerzeichen, u' ');
        erg.zeilen << zeile;
    }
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

QString trennstellenZeigen(const QString& wort) {
    const Wort w = wortLesen(wort);
    QString gezeigt = w.rein;
    const QList<int> stellen = trennstellen(w.rein, w.marken);
    for (auto k = stellen.crbegin(); k != stellen.crend(); ++k)
        gezeigt.insert(*k, u'|');
    return gezeigt;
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
    if (p.guenstigste(anzahl, int(z.stellen.size()) - 1) == unendlich)
        fehlschlagErklaeren(z, p, anzahl, breite, erg);
    else
        zeilenBauen(z, p, anzahl, breite, erg);
    return erg;
}

} // namespace satz
