// Speed and memory of the name finder. Not part of the test command:
//   cmake -B build -DZIRU_BENCHMARKS=ON && cmake --build build --target bench_namensfinder
//   build/bench/bench_namensfinder            all figures
//   build/bench/bench_namensfinder --einmal   one search of every double name, for timing the
//                                             whole process (farm-bench)
// Figures: every ordered pair of the built-in list with a family name, in both forms, for each
// wished name number; the full names per second of that search beside the same names computed
// one string at a time by the topic computations; the peak memory of the process.
#include "engine/Ich.h"
#include "engine/Namensfinder.h"
#include "engine/Namenszahl.h"
#include "tables/Vornamen.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

const QString Familienname = QStringLiteral("Müller-Lüdenscheidt");

Namenswunsch Doppelnamenwunsch(int namenszahl) {
    return {Familienname, namenszahl, 0, 0, Geschlechtswahl::alle, true, {}};
}

struct Messung {
    double sekunden;
    std::size_t funde;
};

Messung Suche_messen(int namenszahl) {
    QElapsedTimer uhr;
    uhr.start();
    const Namenssuche suche(Doppelnamenwunsch(namenszahl));
    const std::size_t funde = suche.suchen().size();
    return {uhr.nsecsElapsed() / 1e9, funde};
}

// The first `anzahl` double names as texts, each computed by the three topic computations.
double Einzeln_messen(qsizetype anzahl) {
    const QList<Vorname>& liste = Eingebaute_Vornamen();
    QStringList namen;
    for (qsizetype i = 0; namen.size() < anzahl; ++i)
        for (qsizetype j = 0; j < liste.size() && namen.size() < anzahl; ++j)
            if (i != j)
                namen << liste[i].name + u' ' + liste[j].name + u' ' + Familienname;
    QElapsedTimer uhr;
    uhr.start();
    int pruefsumme = 0;
    for (const QString& name : namen)
        pruefsumme += Namenszahl_berechnen(name).zahl + Inneres_Ich_berechnen(name).zahl +
                      Verborgenes_Ich_berechnen(name).zahl;
    const double sekunden = uhr.nsecsElapsed() / 1e9;
    std::printf("  (Prüfsumme %d)\n", pruefsumme);
    return namen.size() / sekunden;
}

double Nur_Namenszahl_messen(qsizetype anzahl) {
    const QString name = QStringLiteral("Jürgen Strauß-Müller");
    QElapsedTimer uhr;
    uhr.start();
    int pruefsumme = 0;
    for (qsizetype i = 0; i < anzahl; ++i)
        pruefsumme += Namenszahl_berechnen(name).zahl;
    const double sekunden = uhr.nsecsElapsed() / 1e9;
    std::printf("  (Prüfsumme %d)\n", pruefsumme);
    return anzahl / sekunden;
}

long Spitzenspeicher_kB() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--einmal") {
        const Messung m = Suche_messen(5);
        std::printf("%zu Namen gefunden in %.3f s\n", m.funde, m.sekunden);
        return 0;
    }
    const qint64 kandidaten = Namenssuche(Doppelnamenwunsch(1)).Kandidatenzahl();
    std::printf("Vornamen in der Liste: %lld, Doppelnamen mit „%s“: %lld\n",
                qlonglong(Eingebaute_Vornamen().size()), qPrintable(Familienname),
                qlonglong(kandidaten));
    double langsamste = 0;
    for (int zahl = 1; zahl <= 9; ++zahl) {
        std::vector<double> zeiten;
        std::size_t funde = 0;
        for (int lauf = 0; lauf < 5; ++lauf) {
            const Messung m = Suche_messen(zahl);
            zeiten.push_back(m.sekunden);
            funde = m.funde;
        }
        std::sort(zeiten.begin(), zeiten.end());
        const double median = zeiten[zeiten.size() / 2];
        langsamste = std::max(langsamste, median);
        std::printf("Namenszahl %d: %7zu Treffer, Median %.3f s (min %.3f, max %.3f), "
                    "%.1f Mio. Namen/s\n",
                    zahl, funde, median, zeiten.front(), zeiten.back(), kandidaten / median / 1e6);
    }
    std::printf("Langsamste Suche (Median): %.3f s = %.1f Mio. Namen/s\n", langsamste,
                kandidaten / langsamste / 1e6);
    std::printf("Zum Vergleich, Name für Name als Text durch die drei Berechnungen:\n");
    std::printf("  %.2f Mio. Namen/s\n", Einzeln_messen(300'000) / 1e6);
    std::printf("Nur die Namenszahl eines typischen Namens:\n");
    std::printf("  %.2f Mio. Namen/s\n", Nur_Namenszahl_messen(1'000'000) / 1e6);
    std::printf("Spitzenspeicher des Prozesses: %.1f MB\n", Spitzenspeicher_kB() / 1024.0);
    return 0;
}
