/*
 * Checks Ziffernfilter one code at a time. It returns backspace (8) and the digits 0 to 9
 * unchanged, and 0 for everything else. That includes the neighbours of the digit range, control
 * keys such as Enter and Tab, and codes above ASCII.
 */
#include "common/Ziffernfilter.h"

#include <QTest>

class tst_Ziffernfilter : public QObject {
    Q_OBJECT

private slots:
    void zeichen_data();
    void zeichen();
};

void tst_Ziffernfilter::zeichen_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("Rücktaste bleibt") << 8 << 8;
    for (char ziffer = '0'; ziffer <= '9'; ++ziffer)
        QTest::addRow("Ziffer %c bleibt", ziffer) << int(ziffer) << int(ziffer);
    QTest::newRow("Großbuchstabe A wird verschluckt") << int('A') << 0;
    QTest::newRow("Kleinbuchstabe z wird verschluckt") << int('z') << 0;
    QTest::newRow("Leerzeichen wird verschluckt") << int(' ') << 0;
    QTest::newRow("Minus wird verschluckt") << int('-') << 0;
    QTest::newRow("Punkt wird verschluckt") << int('.') << 0;
    // The characters just below and just above the digit range catch an off-by-one in the range
    // test.
    QTest::newRow("Schrägstrich vor der Null wird verschluckt") << int('/') << 0;
    QTest::newRow("Doppelpunkt nach der Neun wird verschluckt") << int(':') << 0;
    QTest::newRow("Eingabetaste wird verschluckt") << 13 << 0;
    QTest::newRow("Tabulator wird verschluckt") << 9 << 0;
    QTest::newRow("Umlaut ä wird verschluckt") << 0xe4 << 0;
    QTest::newRow("hochgestellte Zwei wird verschluckt") << 0xb2 << 0;
}

void tst_Ziffernfilter::zeichen() {
    QFETCH(int, code);
    QFETCH(int, ergebnis);
    QCOMPARE(Ziffernfilter(code), ergebnis);
}

QTEST_APPLESS_MAIN(tst_Ziffernfilter)
#include "tst_ziffernfilter.moc"
