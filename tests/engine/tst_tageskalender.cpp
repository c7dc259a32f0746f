// The month of day numbers: every day of a month checked against the day-number rule,
// worked out here from the digit sums, not through the program's own rules.

#include "engine/Tageskalender.h"

#include <QTest>

namespace {

// Adds the decimal digits of a non-negative number, for example 1999 → 28.
int Ziffernsumme(int zahl) {
    int summe = 0;
    for (const QChar ziffer : QString::number(zahl))
        summe += ziffer.digitValue();
    return summe;
}

// Name sum plus date-of-birth digits plus the digits of the day, reduced to 1..9.
int Regel(int personensumme, const QDate& tag) {
    const int summe = personensumme + Ziffernsumme(tag.day()) + Ziffernsumme(tag.month()) +
                      Ziffernsumme(tag.year());
    // The rest-by-nine formula gives the same result as repeated digit sums for any positive sum.
    // For Anna on 1.2.2024: 63 + 1 + 2 + 8 = 74, and 1 + 73 % 9 = 2.
    return 1 + (summe - 1) % 9;
}

Datumseingabe Geburt(const QString& tag, int monat, const QString& jahr) {
    // Takes the month name from the program's list. QList::value gives an empty name for a month
    // outside 1..12, such as 0.
    return {tag, monat, jahr, Monatsnamen().value(monat - 1)};
}

} // namespace

class tst_Tageskalender : public QObject {
    Q_OBJECT

private slots:
    void monat_data();
    void monat();
    void ungueltig_data();
    void ungueltig();
    void tagesdatumWieAusDenListen();
    void stichworte();
};

void tst_Tageskalender::monat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Datumseingabe>("geburt");
    QTest::addColumn<int>("personensumme"); // name sum + digits of the date of birth
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tage");
    QTest::addColumn<QString>("ueberschrift");
    // Anna's name sum 30 plus 5 + 5 + 23 from her date of birth gives the person sum 63 used in
    // the rows below.
    const Datumseingabe mai85 = Geburt(u"5"_qs, 5, u"1985"_qs);
    QTest::newRow("leap February with its 29th")
        << u"Anna"_qs << mai85 << 30 + 33 << 2024 << 2 << 29
        << u"Tageskalender für Anna (geboren am 5. Mai 1985): Februar 2024"_qs;
    QTest::newRow("month starting on a Sunday")
        << u"Anna"_qs << mai85 << 30 + 33 << 2024 << 9 << 30
        << u"Tageskalender für Anna (geboren am 5. Mai 1985): September 2024"_qs;
    QTest::newRow("2100 is no leap year")
        << u"Anna"_qs << mai85 << 30 + 33 << 2100 << 2 << 28
        << u"Tageskalender für Anna (geboren am 5. Mai 1985): Februar 2100"_qs;
    // The day 05 counts 0 + 5, December counts 1 + 2 and 1999 counts 28. The heading shows the
    // name without its outer blanks and the day as typed.
    QTest::newRow("umlauts, a day typed with a leading zero, 31 days")
        << u" Jürgen Strauß "_qs << Geburt(u"05"_qs, 12, u"1999"_qs) << 197 + 5 + 1 + 2 + 28 << 2000
        << 1 << 31
        << u"Tageskalender für Jürgen Strauß (geboren am 05. Dezember 1999): Januar 2000"_qs;
    // 1584 is the first year accepted for a date, so its January must still be computed.
    QTest::newRow("first year a date of interest may have")
        << u"Anna"_qs << mai85 << 30 + 33 << 1584 << 1 << 31
        << u"Tageskalender für Anna (geboren am 5. Mai 1985): Januar 1584"_qs;
}

void tst_Tageskalender::monat() {
    QFETCH(QString, name);
    QFETCH(Datumseingabe, geburt);
    QFETCH(int, personensumme);
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tage);
    QFETCH(QString, ueberschrift);
    const QList<Kalendertag> kalender = Tageskalender_berechnen(name, geburt, jahr, monat);
    QCOMPARE(kalender.size(), tage);
    const QStringList zeilen = Kalenderzeilen(name, geburt, jahr, monat, kalender);
    // One heading line comes first, then one line for each day of the month.
    QCOMPARE(zeilen.size(), tage + 1);
    QCOMPARE(zeilen.first(), ueberschrift);
    for (int tag = 1; tag <= tage; ++tag) {
        const QDate datum(jahr, monat, tag);
        const int zahl = Regel(personensumme, datum);
        // The day numbers come from the test's own rule above, not from the program's reduction,
        // so an error shared by both cannot hide.
        QCOMPARE(kalender[tag - 1], (Kalendertag{datum, zahl}));
        // Each day line is the date as DD.MM.YYYY, two blanks, then the day number.
        QCOMPARE(zeilen[tag], QString::asprintf("%02d.%02d.%04d  %d", tag, monat, jahr, zahl));
    }
}

void tst_Tageskalender::ungueltig_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Datumseingabe>("geburt");
    QTest::addColumn<int>("jahr");
    const Datumseingabe mai85 = Geburt(u"5"_qs, 5, u"1985"_qs);
    QTest::newRow("no name") << QString() << mai85 << 2024;
    // Zeros and a hyphen add nothing to the name sum, so such a name gets no calendar, just like
    // an empty name.
    QTest::newRow("a name that counts nothing") << u"0 - 0"_qs << mai85 << 2024;
    QTest::newRow("born in 1583") << u"Anna"_qs << Geburt(u"5"_qs, 5, u"1583"_qs) << 2024;
    QTest::newRow("empty day of birth") << u"Anna"_qs << Geburt(QString(), 5, u"1985"_qs) << 2024;
    QTest::newRow("day of birth 32") << u"Anna"_qs << Geburt(u"32"_qs, 5, u"1985"_qs) << 2024;
    QTest::newRow("no month of birth") << u"Anna"_qs << Geburt(u"5"_qs, 0, u"1985"_qs) << 2024;
    // A valid date of birth does not help when the calendar month itself lies in 1583.
    QTest::newRow("a month of 1583") << u"Anna"_qs << mai85 << 1583;
}

void tst_Tageskalender::ungueltig() {
    QFETCH(QString, name);
    QFETCH(Datumseingabe, geburt);
    QFETCH(int, jahr);
    // June is fixed here; any failed check must give an empty list rather than a partial month.
    QVERIFY(Tageskalender_berechnen(name, geburt, jahr, 6).isEmpty());
}

void tst_Tageskalender::tagesdatumWieAusDenListen() {
    // Tagesdatum writes the day without a leading zero and gives the month both as a number and as
    // a name.
    const Datumseingabe tag = Tagesdatum(QDate(2024, 2, 9));
    QCOMPARE(tag.tag, u"9"_qs);
    QCOMPARE(tag.monat, 2);
    QCOMPARE(tag.jahr, u"2024"_qs);
    QCOMPARE(tag.monatsname, u"Februar"_qs); // as the day number's month list shows it
}

void tst_Tageskalender::stichworte() {
    QSet<QString> verschieden;
    for (int zahl = 1; zahl <= 9; ++zahl) {
        QVERIFY(!Tageszahl_Stichwort(zahl).isEmpty());
        verschieden.insert(Tageszahl_Stichwort(zahl));
    }
    // All nine keywords must be different, and numbers outside 1..9 give an empty keyword.
    QCOMPARE(verschieden.size(), 9);
    QVERIFY(Tageszahl_Stichwort(0).isEmpty());
    QVERIFY(Tageszahl_Stichwort(10).isEmpty());
}

QTEST_GUILESS_MAIN(tst_Tageskalender)
#include "tst_tageskalender.moc"
