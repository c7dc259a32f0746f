// Benchmarks of the letter and digit rules. Not part of the test command:
//   cmake -B build -DZIRU_BENCHMARKS=ON && cmake --build build --target bench_regeln
//   build/bench/bench_regeln
// Both benchmarks are built with that option; see bench_fenster.cpp for the other.
#include "engine/Geburtszahl.h"
#include "engine/Namenszahl.h"
#include "engine/Regeln.h"
#include "engine/Tageskalender.h"

#include <QTest>

class bench_Regeln : public QObject {
    Q_OBJECT

private slots:
    void typischerName() {
        const QString name = QStringLiteral("Jürgen Strauß-Müller");
        QBENCHMARK {
            Namenszahl_berechnen(name);
        }
    }

    void einMegabyteName() {
        QString name;
        while (name.size() < 1'000'000)
            name += QStringLiteral("Hänsel Grüßgott 1987 ");
        QBENCHMARK {
            Namenszahl_berechnen(name);
        }
    }

    void datum() {
        const Datumseingabe d{QStringLiteral("31"), 12, QStringLiteral("1999"),
                              QStringLiteral("Dezember")};
        QBENCHMARK {
            Geburtszahl_berechnen(d);
        }
    }

    // A month of the day calendar: one day number per day.
    void tageskalender_data() {
        QTest::addColumn<QString>("name");
        QString lang;
        while (lang.size() < 1'000'000)
            lang += QStringLiteral("Hänsel Grüßgott 1987 ");
        QTest::newRow("typical name") << QStringLiteral("Jürgen Strauß-Müller");
        QTest::newRow("one megabyte name") << lang;
    }

    void tageskalender() {
        QFETCH(QString, name);
        const Datumseingabe geburt{QStringLiteral("31"), 12, QStringLiteral("1999"), QString()};
        QBENCHMARK {
            Tageskalender_berechnen(name, geburt, 2024, 1);
        }
    }
};

QTEST_APPLESS_MAIN(bench_Regeln)
#include "bench_regeln.moc"
