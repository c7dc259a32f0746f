// The partner comparison: relations read from the harmony table row by row, the
// comparison of two people and its text.
#include "engine/Partnervergleich.h"
#include "results/Harmonietabelle.h"
#include "tables/Partnertexte.h"
#include "tables/Tabellen.h"

#include <QTest>

// Each slot ending in _data fills rows that the slot of the same name without the suffix runs once
// per row, reading them with QFETCH. initTestCase runs before all of them, so the tables are
// loaded before any lookup below.
class tst_Partnervergleich : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Tabellen_laden(); }
    void beziehung_data();
    void beziehung();
    void keineZahlAufBeidenSeiten();
    void zahlenUndPaare();
    void text();
    void gesamtbild_data();
    void gesamtbild();
    void gesamtbildRegel_data();
    void gesamtbildRegel();
    void gleicheZahlen();
    void eingabefehler_data();
    void eingabefehler();
};

// A relation is read from one side: 1 sees 2 in harmony but 2 sees 1 as neutral, and 4 sees 3 in
// disharmony but 3 sees 4 as neutral. A number also relates to itself, and all three kinds occur
// for that.
void tst_Partnervergleich::beziehung_data() {
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("zu");
    QTest::addColumn<Beziehung>("erwartet");
    QTest::newRow("1 sees 8 in disharmony") << 1 << 8 << Beziehung::Disharmonie;
    QTest::newRow("8 sees 1 in disharmony") << 8 << 1 << Beziehung::Disharmonie;
    QTest::newRow("2 sees 6 in harmony") << 2 << 6 << Beziehung::Harmonie;
    QTest::newRow("6 sees 2 in harmony") << 6 << 2 << Beziehung::Harmonie;
    QTest::newRow("1 sees 2 in harmony") << 1 << 2 << Beziehung::Harmonie;
    QTest::newRow("2 sees 1 neutral") << 2 << 1 << Beziehung::neutral;
    QTest::newRow("8 in disharmony with itself") << 8 << 8 << Beziehung::Disharmonie;
    QTest::newRow("5 in harmony with itself") << 5 << 5 << Beziehung::Harmonie;
    QTest::newRow("3 sees itself neutral") << 3 << 3 << Beziehung::neutral;
    QTest::newRow("4 sees 3 in disharmony") << 4 << 3 << Beziehung::Disharmonie;
    QTest::newRow("3 sees 4 neutral") << 3 << 4 << Beziehung::neutral;
    // Nine rows for the whole view of 3: harmony with 1, 5 and 8 and neutral with every other
    // number, so 3 sees nothing in disharmony. The rows for 3 with 3 and 3 with 4 repeat explicit
    // rows above with the same result.
    for (int zu = 1; zu <= 9; ++zu)
        QTest::addRow("3 sees %d without disharmony", zu)
            << 3 << zu
            << (QList<int>{1, 5, 8}.contains(zu) ? Beziehung::Harmonie : Beziehung::neutral);
}

void tst_Partnervergleich::beziehung() {
    QFETCH(int, von);
    QFETCH(int, zu);
    QFETCH(Beziehung, erwartet);
    QCOMPARE(Beziehung_aus_Sicht(von, zu), erwartet);
}

// A row never puts one number on both sides, so every pair has one relation.
void tst_Partnervergleich::keineZahlAufBeidenSeiten() {
    // The check runs for every number 1 to 9 and each of its harmony entries. The calls after the
    // loop show that both arguments must lie in 1 to 9, since 0 as viewer and 10 as target throw
    // std::out_of_range.
    for (int zahl = 1; zahl <= 9; ++zahl)
        for (int andere : Harmonie_der_Zahl(zahl).harmonie)
            QVERIFY(!Harmonie_der_Zahl(zahl).disharmonie.contains(andere));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Beziehung_aus_Sicht(1, 10));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Beziehung_aus_Sicht(0, 1));
}

namespace {

// Day and year stay text as typed. QList::value gives an empty month name for an index out of
// range, so monat 0, used for a missing month, yields an empty name rather than an out-of-range
// access.
Partnerperson Person(const QString& name, const QString& tag, int monat, const QString& jahr) {
    return {name, {tag, monat, jahr, Monatsnamen().value(monat - 1)}};
}

// The trailing comments give name and birth number. Anna is A 1 + N 14 + N 14 + A 1 = 30 → 3, and
// 5.5.1985 gives 33 → 6. Jürgen Strauß sums to 197 → 17 → 8, and 31.12.1999 to 35 → 8.
const Partnerperson Anna = Person(u"Anna"_qs, u"5"_qs, 5, u"1985"_qs);               // 3, 6
const Partnerperson Juergen = Person(u"Jürgen Strauß"_qs, u"31"_qs, 12, u"1999"_qs); // 8, 8

} // namespace

void tst_Partnervergleich::zahlenUndPaare() {
    const Partnervergleich v = Partnervergleich_berechnen(Anna, Juergen);
    QVERIFY(v.fehler.isEmpty());
    QCOMPARE(v.namenszahl, (std::array<int, 2>{3, 8}));
    QCOMPARE(v.geburtszahl, (std::array<int, 2>{6, 8}));
    // Index 0 holds the first person and index 1 the second. The fourth pair sets the second
    // person's name number 8 against the first person's birth number 6, which is the order of the
    // last pair in the text.
    QCOMPARE(v.paare.size(), 4);
    QCOMPARE(v.paare[3].links, 8);
    QCOMPARE(v.paare[3].rechts, 6);
}

// Two fixed people: everything but the table's prose, which its own test checks.
void tst_Partnervergleich::text() {
    // Of the eight views, 3 sees 8 in harmony in two pairs. The other six, 8 towards 3 and 6 and 6
    // towards 8, are neutral, which gives 2, 6 and 0 in the summary line.
    const QStringList z = Partnervergleich_Text(Partnervergleich_berechnen(Anna, Juergen));
    const QStringList kopf = {
        u"Der Partnervergleich"_qs,
        u"===================="_qs,
        QString(),
        u"Erste Person:  Anna"_qs,
        u"               geboren am 5. Mai 1985"_qs,
        u"               Namenszahl 3, Geburtszahl 6"_qs,
        u"Zweite Person: Jürgen Strauß"_qs,
        u"               geboren am 31. Dezember 1999"_qs,
        u"               Namenszahl 8, Geburtszahl 8"_qs,
        QString(),
        u"Wie die Zahlen einander sehen"_qs,
        u"-----------------------------"_qs,
        QString(),
        u"Namenszahl (1. Person) und Namenszahl (2. Person): 3 und 8"_qs,
        u"  Aus Sicht der 3 steht die 8 in Harmonie."_qs,
        u"  Aus Sicht der 8 ist die 3 neutral."_qs,
        QString(),
        u"Geburtszahl (1. Person) und Geburtszahl (2. Person): 6 und 8"_qs,
        u"  Aus Sicht der 6 ist die 8 neutral."_qs,
        u"  Aus Sicht der 8 ist die 6 neutral."_qs,
        QString(),
        u"Namenszahl (1. Person) und Geburtszahl (2. Person): 3 und 8"_qs,
        u"  Aus Sicht der 3 steht die 8 in Harmonie."_qs,
        u"  Aus Sicht der 8 ist die 3 neutral."_qs,
        QString(),
        u"Namenszahl (2. Person) und Geburtszahl (1. Person): 8 und 6"_qs,
        u"  Aus Sicht der 8 ist die 6 neutral."_qs,
        u"  Aus Sicht der 6 ist die 8 neutral."_qs,
        QString(),
        u"Von acht Blickrichtungen: 2 in Harmonie, 6 neutral, 0 in Disharmonie."_qs,
        QString(),
        u"Was die Begegnungen bedeuten"_qs,
        u"----------------------------"_qs,
        QString(),
    };
    // Only the head is compared exactly, so the table prose after it can change without breaking
    // this test.
    QCOMPARE(z.mid(0, kopf.size()), kopf);

    // Each meeting once, in the order the relations name it, then the overall reading.
    QStringList titel;
    // && binds tighter than ||, so a line is kept if it is a meeting title or the overall reading.
    // Here 3 in harmony occurs twice and 8 neutral four times, yet each appears once, in order of
    // first view: 3 and 8 from the first pair, then 6 from the second.
    for (const QString& zeile : z.mid(kopf.size()))
        if (zeile.startsWith(u"Die ") && zeile.contains(u" und eine ") ||
            zeile.startsWith(u"Gesamtbild:"))
            titel << zeile;
    QCOMPARE(titel, (QStringList{u"Die Drei und eine Zahl in Harmonie"_qs,
                                 u"Die Acht und eine neutrale Zahl"_qs,
                                 u"Die Sechs und eine neutrale Zahl"_qs,
                                 u"Gesamtbild: Die Zahlen bleiben meist neutral"_qs}));
    QVERIFY(z.contains(u"Aus Sicht der Drei in Harmonie: 1, 5, 8"_qs));
    for (const QString& zeile : z)
        QVERIFY2(!zeile.endsWith(u' '), qPrintable(zeile));
    QVERIFY(!z.last().isEmpty());
}

// The expected reading is a plain int compared with v.gesamtbild. One-letter names give the
// letter's place as name number. For birth numbers, 1.1.2006 gives 10 → 1, 3.1.2006 gives 12 → 3,
// and 1.1.2007 gives 11 → 2.
void tst_Partnervergleich::gesamtbild_data() {
    QTest::addColumn<Partnerperson>("erste");
    QTest::addColumn<Partnerperson>("zweite");
    QTest::addColumn<QList<int>>("zaehlung"); // harmony, neutral, disharmony
    QTest::addColumn<int>("gesamtbild");
    const Partnerperson eins = Person(u"A"_qs, u"1"_qs, 1, u"2006"_qs);   // 1, 1
    const Partnerperson acht = Person(u"H"_qs, u"31"_qs, 12, u"1999"_qs); // 8, 8
    const Partnerperson drei = Person(u"C"_qs, u"3"_qs, 1, u"2006"_qs);   // 3, 3
    const Partnerperson zwei = Person(u"B"_qs, u"1"_qs, 1, u"2007"_qs);   // 2, 2
    QTest::newRow("harmony by two, six neutral") << Anna << Juergen << QList<int>{2, 6, 0} << 31;
    // 1 and 8 see each other in disharmony both ways, so all eight views are disharmonious. With 1
    // and 2, each pair gives one harmony, 1 seeing 2, and one neutral view.
    QTest::newRow("1 and 8: disharmony every way") << eins << acht << QList<int>{0, 0, 8} << 30;
    QTest::newRow("3 and 3: neutral every way") << drei << drei << QList<int>{0, 8, 0} << 31;
    QTest::newRow("1 and 2: harmony one way only") << eins << zwei << QList<int>{4, 4, 0} << 28;
    const Partnerperson einsDrei = Person(u"A"_qs, u"3"_qs, 1, u"2006"_qs); // 1, 3
    QTest::newRow("harmony by one is balanced")
        << einsDrei << Person(u"B"_qs, u"1"_qs, 1, u"2010"_qs) << QList<int>{2, 5, 1} << 29;
    QTest::newRow("disharmony by one is balanced")
        << einsDrei << Person(u"A"_qs, u"1"_qs, 1, u"2010"_qs) << QList<int>{2, 3, 3} << 29;
}

void tst_Partnervergleich::gesamtbild() {
    QFETCH(Partnerperson, erste);
    QFETCH(Partnerperson, zweite);
    QFETCH(QList<int>, zaehlung);
    QFETCH(int, gesamtbild);
    const Partnervergleich v = Partnervergleich_berechnen(erste, zweite);
    QCOMPARE((QList<int>{v.harmonisch, v.neutral, v.disharmonisch}), zaehlung);
    QCOMPARE(v.gesamtbild, gesamtbild);
}

// Rows sit on both sides of each boundary. With six neutral views the reading stays neutral even
// at 2 to 0, 0 to 2 or 1 to 1. With five, a lead of three picks a side and a lead of one is
// balanced. With fewer, a lead of two already picks a side, and 4 against 4 is balanced.
void tst_Partnervergleich::gesamtbildRegel_data() {
    QTest::addColumn<int>("harmonisch");
    QTest::addColumn<int>("neutral");
    QTest::addColumn<int>("disharmonisch");
    QTest::addColumn<int>("gesamtbild");
    QTest::newRow("all eight neutral") << 0 << 8 << 0 << Gesamtbild_neutral;
    QTest::newRow("one harmonious, seven neutral") << 1 << 7 << 0 << Gesamtbild_neutral;
    QTest::newRow("two harmonious, six neutral") << 2 << 6 << 0 << Gesamtbild_neutral;
    QTest::newRow("two in tension, six neutral") << 0 << 6 << 2 << Gesamtbild_neutral;
    QTest::newRow("one each side, six neutral") << 1 << 6 << 1 << Gesamtbild_neutral;
    QTest::newRow("three harmonious, five neutral") << 3 << 5 << 0 << Gesamtbild_Harmonie;
    QTest::newRow("three in tension, five neutral") << 0 << 5 << 3 << Gesamtbild_Spannung;
    QTest::newRow("lead of one, five neutral") << 2 << 5 << 1 << Gesamtbild_ausgeglichen;
    QTest::newRow("lead of one the other way") << 1 << 5 << 2 << Gesamtbild_ausgeglichen;
    QTest::newRow("four against four") << 4 << 0 << 4 << Gesamtbild_ausgeglichen;
    QTest::newRow("harmony leads by two") << 4 << 2 << 2 << Gesamtbild_Harmonie;
    QTest::newRow("tension leads by two") << 1 << 4 << 3 << Gesamtbild_Spannung;
    QTest::newRow("all eight harmonious") << 8 << 0 << 0 << Gesamtbild_Harmonie;
    QTest::newRow("all eight in tension") << 0 << 0 << 8 << Gesamtbild_Spannung;
}

void tst_Partnervergleich::gesamtbildRegel() {
    QFETCH(int, harmonisch);
    QFETCH(int, neutral);
    QFETCH(int, disharmonisch);
    QFETCH(int, gesamtbild);
    QCOMPARE(Gesamtbild_waehlen(harmonisch, neutral, disharmonisch), gesamtbild);
}

void tst_Partnervergleich::gleicheZahlen() {
    // All four pairs are 3 with 3. The text states each such pair in one Gleiche Zahlen line
    // instead of two views, and the neutral meeting of 3 is titled once although all eight views
    // are that meeting.
    const Partnerperson drei = Person(u"C"_qs, u"3"_qs, 1, u"2006"_qs);
    const QStringList z = Partnervergleich_Text(Partnervergleich_berechnen(drei, drei));
    QVERIFY(z.contains(u"  Gleiche Zahlen: Aus Sicht der 3 ist die 3 neutral."_qs));
    QCOMPARE(z.count(u"Die Drei und eine neutrale Zahl"_qs), 1);
}

// The first person is checked fully before the second, as the row with both people invalid shows,
// and a blank name counts as empty. A date whose day, month and year are all absent or blank asks
// for the date. A partly given one, such as month 0, reports that no birth number results, and
// 1583 itself is rejected.
void tst_Partnervergleich::eingabefehler_data() {
    QTest::addColumn<Partnerperson>("erste");
    QTest::addColumn<Partnerperson>("zweite");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("first name empty") << Person(u" "_qs, u"5"_qs, 5, u"1985"_qs) << Juergen
                                      << u"Bitte geben Sie den Namen der ersten Person ein."_qs;
    QTest::newRow("second name without value")
        << Anna << Person(u"0 - 0"_qs, u"5"_qs, 5, u"1985"_qs)
        << u"Der Name der zweiten Person ergibt keine Namenszahl: Er enthält keinen Buchstaben "
           "und keine Ziffer von 1 bis 9."_qs;
    QTest::newRow("first year 1583")
        << Person(u"Anna"_qs, u"5"_qs, 5, u"1583"_qs) << Juergen
        << u"Das Geburtsdatum der ersten Person ergibt keine Geburtszahl: Bitte wählen Sie einen "
           "Tag von 1 bis 31, einen Monat und ein Jahr nach 1583."_qs;
    QTest::newRow("second day empty, first person first")
        << Person(u""_qs, u"5"_qs, 5, u"1985"_qs) << Person(u"Jo"_qs, u""_qs, 5, u"1985"_qs)
        << u"Bitte geben Sie den Namen der ersten Person ein."_qs;
    QTest::newRow("first date of birth not given")
        << Person(u"Anna"_qs, QString(), 0, QString()) << Juergen
        << u"Bitte geben Sie das Geburtsdatum der ersten Person ein."_qs;
    QTest::newRow("second date of birth only blanks")
        << Anna << Person(u"Jo"_qs, u" "_qs, 0, u"  "_qs)
        << u"Bitte geben Sie das Geburtsdatum der zweiten Person ein."_qs;
    QTest::newRow("second month missing")
        << Anna << Person(u"Jo"_qs, u"5"_qs, 0, u"1985"_qs)
        << u"Das Geburtsdatum der zweiten Person ergibt keine Geburtszahl: Bitte wählen Sie "
           "einen Tag von 1 bis 31, einen Monat und ein Jahr nach 1583."_qs;
}

void tst_Partnervergleich::eingabefehler() {
    QFETCH(Partnerperson, erste);
    QFETCH(Partnerperson, zweite);
    QFETCH(QString, meldung);
    // On an input error the result carries only its message, and the text built from it is empty.
    const Partnervergleich v = Partnervergleich_berechnen(erste, zweite);
    QCOMPARE(v.fehler, meldung);
    QVERIFY(Partnervergleich_Text(v).isEmpty());
}

QTEST_APPLESS_MAIN(tst_Partnervergleich)
#include "tst_partnervergleich.moc"
