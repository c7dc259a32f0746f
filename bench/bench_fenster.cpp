// Start-up and window timings. Not part of the test command:
//   cmake -B build -DZIRU_BENCHMARKS=ON && cmake --build build --target bench_fenster
//   cd build && QT_QPA_PLATFORM=offscreen bench/bench_fenster
// Run it from the build folder, so that the pictures are found.
#include "common/Startverzeichnis.h"
#include "engine/Namenszahl.h"
#include "results/f_Ausgabe2.h"
#include "tables/Tabellen.h"

#include <QDir>
#include <QTest>

class bench_Fenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Startverzeichnis_setzen(QDir::currentPath()); }

    // What start-up adds to the splash: handing every table its data.
    void tabellenLaden() {
        QBENCHMARK {
            Tabellen_laden();
        }
    }

    // From "&Deuten" to a built result window with both pictures.
    void namenszahlMitFenster() {
        Tabellen_laden();
        QBENCHMARK {
            Namenszahl_ausgeben(QStringLiteral("Jürgen Strauß"), 8);
            f_Ausgabe2 fenster;
        }
    }
};

QTEST_MAIN(bench_Fenster)
#include "bench_fenster.moc"
