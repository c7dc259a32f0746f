// The partner comparison: relations read from the harmony table row by row.
#include "results/Harmonietabelle.h"

#include <QTest>

class tst_Partnervergleich : public QObject {
    Q_OBJECT

private slots:
    void beziehung_data();
    void beziehung();
    void keineZahlAufBeidenSeiten();
};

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
    for (int zahl = 1; zahl <= 9; ++zahl)
        for (int andere : Harmonie_der_Zahl(zahl).harmonie)
            QVERIFY(!Harmonie_der_Zahl(zahl).disharmonie.contains(andere));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Beziehung_aus_Sicht(1, 10));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Beziehung_aus_Sicht(0, 1));
}

QTEST_APPLESS_MAIN(tst_Partnervergleich)
#include "tst_partnervergleich.moc"
