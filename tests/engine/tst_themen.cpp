/*
 * Checks the number computations without any window: name number, initials, inner and hidden self,
 * birth number and day number. Each one is compared as an Ergebnis against fixed expected values.
 * Every computation is a free function taking text or a Datumseingabe, so the test runs under
 * QTEST_APPLESS_MAIN with no QApplication. A row expecting keins describes input that must yield
 * no value at all.
 */
#include "engine/Geburtszahl.h"
#include "engine/Ich.h"
#include "engine/Initialen.h"
#include "engine/Namenszahl.h"
#include "engine/Tageszahl.h"

#include <QTest>

namespace {
// Builds a date input the way the date boxes would give it. A month outside 1 to 12 gets an empty
// month name instead of an index into Monatsnamen, which would otherwise be 0 to 11.
Datumseingabe datum(const QString& tag, int monat, const QString& jahr) {
    return {tag, monat, jahr, monat >= 1 && monat <= 12 ? Monatsnamen()[monat - 1] : QString()};
}
// An Ergebnis of 0 with false means the computation gave no value.
const Ergebnis keins{0, false};
} // namespace

class tst_Themen : public QObject {
    Q_OBJECT

private slots:
    void namensthemen_data();
    void namensthemen();
    void geburtszahl_data();
    void geburtszahl();
    void tageszahl_data();
    void tageszahl();
};

void tst_Themen::namensthemen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Ergebnis>("namenszahl");
    QTest::addColumn<Ergebnis>("inneres");
    QTest::addColumn<Ergebnis>("verborgenes");
    QTest::newRow("Anna") << u"Anna"_qs << Ergebnis{3, true} << Ergebnis{1, true}
                          << Ergebnis{2, true};
    QTest::newRow("Müller") << u"Müller"_qs << Ergebnis{5, true} << Ergebnis{1, true}
                            << Ergebnis{4, true};
    QTest::newRow("Jürgen Strauß")
        << u"Jürgen Strauß"_qs << Ergebnis{8, true} << Ergebnis{9, true} << Ergebnis{8, true};
    QTest::newRow("Maria Meier") << u"Maria Meier"_qs << Ergebnis{2, true} << Ergebnis{8, true}
                                 << Ergebnis{3, true};
    QTest::newRow("Hans-Peter 2000")
        << u"Hans-Peter 2000"_qs << Ergebnis{9, true} << Ergebnis{5, true} << Ergebnis{2, true};
    // R2D2 has no vowel, so, like Brr, it gets no value in the last column, while its letters and
    // digits still give a name number.
    QTest::newRow("R2D2") << u"R2D2"_qs << Ergebnis{8, true} << Ergebnis{4, true} << keins;
    // With no consonant, Aue gets no value in the inner column; the other two columns still have
    // one.
    QTest::newRow("Aue has no consonant")
        << u"Aue"_qs << Ergebnis{9, true} << keins << Ergebnis{9, true};
    QTest::newRow("Brr has no vowel")
        << u"Brr"_qs << Ergebnis{2, true} << Ergebnis{2, true} << keins;
    // A lone zero or only hyphens give no value in any of the three columns.
    QTest::newRow("zero") << u"0"_qs << keins << keins << keins;
    QTest::newRow("hyphens") << u"---"_qs << keins << keins << keins;
}

void tst_Themen::namensthemen() {
    QFETCH(QString, name);
    QFETCH(Ergebnis, namenszahl);
    QFETCH(Ergebnis, inneres);
    QFETCH(Ergebnis, verborgenes);
    QCOMPARE(Namenszahl_berechnen(name), namenszahl);
    // For every row, Initialen_berechnen is expected to give the same Ergebnis as the name number.
    QCOMPARE(Initialen_berechnen(name), namenszahl);
    QCOMPARE(Inneres_Ich_berechnen(name), inneres);
    QCOMPARE(Verborgenes_Ich_berechnen(name), verborgenes);
}

void tst_Themen::geburtszahl_data() {
    QTest::addColumn<Datumseingabe>("geburt");
    QTest::addColumn<Ergebnis>("erwartet");
    QTest::newRow("5 Mai 1985") << datum(u"5"_qs, 5, u"1985"_qs) << Ergebnis{6, true};
    QTest::newRow("31 Dezember 1999") << datum(u"31"_qs, 12, u"1999"_qs) << Ergebnis{8, true};
    QTest::newRow("1 Januar 2000") << datum(u"1"_qs, 1, u"2000"_qs) << Ergebnis{4, true};
    QTest::newRow("05 like 5") << datum(u"05"_qs, 5, u"1985"_qs) << Ergebnis{6, true};
    // The day is not checked against the month's length: 31 February is computed like any other
    // date.
    QTest::newRow("31 Februar passes") << datum(u"31"_qs, 2, u"1999"_qs) << Ergebnis{7, true};
    // 1583 is rejected while 1584 in the next row is accepted, so 1584 is the lowest year with a
    // result.
    QTest::newRow("1583 is too early") << datum(u"1"_qs, 1, u"1583"_qs) << keins;
    QTest::newRow("1584 is the first year") << datum(u"1"_qs, 1, u"1584"_qs) << Ergebnis{2, true};
    QTest::newRow("empty day") << datum(QString(), 1, u"2000"_qs) << keins;
}

void tst_Themen::geburtszahl() {
    QFETCH(Datumseingabe, geburt);
    QFETCH(Ergebnis, erwartet);
    QCOMPARE(Geburtszahl_berechnen(geburt), erwartet);
}

void tst_Themen::tageszahl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Datumseingabe>("geburt");
    QTest::addColumn<Datumseingabe>("tag");
    QTest::addColumn<Ergebnis>("erwartet");
    const Datumseingabe mai85 = datum(u"5"_qs, 5, u"1985"_qs);
    QTest::newRow("Anna, 5 Mai 1985, 1 Januar 2000")
        << u"Anna"_qs << mai85 << datum(u"1"_qs, 1, u"2000"_qs) << Ergebnis{4, true};
    // Against the 2000 row, a year 9 higher keeps the number 4 and a year 1 higher gives 5.
    QTest::newRow("every digit of the year counts: 2009 keeps 4")
        << u"Anna"_qs << mai85 << datum(u"1"_qs, 1, u"2009"_qs) << Ergebnis{4, true};
    QTest::newRow("2001 raises by one")
        << u"Anna"_qs << mai85 << datum(u"1"_qs, 1, u"2001"_qs) << Ergebnis{5, true};
    QTest::newRow("Anna, 7 März 1968, 1 Januar 2000")
        << u"Anna"_qs << datum(u"7"_qs, 3, u"1968"_qs) << datum(u"1"_qs, 1, u"2000"_qs)
        << Ergebnis{5, true};
    // A failing name or a failing year in either date is enough to leave the day number with no
    // value.
    QTest::newRow("empty name") << QString() << mai85 << datum(u"1"_qs, 1, u"2000"_qs) << keins;
    QTest::newRow("name of zeros") << u"000"_qs << mai85 << datum(u"1"_qs, 1, u"2000"_qs) << keins;
    QTest::newRow("birth year 1583")
        << u"Anna"_qs << datum(u"5"_qs, 5, u"1583"_qs) << datum(u"1"_qs, 1, u"2000"_qs) << keins;
    QTest::newRow("date of interest 1583")
        << u"Anna"_qs << mai85 << datum(u"1"_qs, 1, u"1583"_qs) << keins;
}

void tst_Themen::tageszahl() {
    QFETCH(QString, name);
    QFETCH(Datumseingabe, geburt);
    QFETCH(Datumseingabe, tag);
    QFETCH(Ergebnis, erwartet);
    QCOMPARE(Tageszahl_berechnen(name, geburt, tag), erwartet);
}

QTEST_APPLESS_MAIN(tst_Themen)
#include "tst_themen.moc"
