/*
 * Qt Test cases for the engine's fill functions: reading a birth day from text, keeping the
 * picture fields once letters are output, and building one letter's interpretation text.
 * initTestCase loads the tables once before any case runs. The cases then call the engine
 * functions directly and read their results back through Ausgabepuffer and Buchstabentexte.
 */
#include "engine/Buchstaben.h"
#include "engine/Geburtstag.h"
#include "engine/Namenszahl.h"
#include "engine/Regeln.h"
#include "results/Ausgabepuffer.h"
#include "tables/Buchstabentexte.h"
#include "tables/Tabellen.h"

#include <QTest>

class tst_Fueller : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Tabellen_laden(); }
    void geburtstagBerechnen_data();
    void geburtstagBerechnen();
    void bilderBleibenNachBuchstaben();
    void buchstabentext();
};

void tst_Fueller::geburtstagBerechnen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tag");
    QTest::newRow("preset") << u"1"_qs << 1;
    QTest::newRow("leading zero") << u"07"_qs << 7;
    QTest::newRow("last day") << u"31"_qs << 31;
    QTest::newRow("blanks around") << u" 7 "_qs << 7;
    // Each row expecting 0 must be rejected, because the test reads 0 as "not found". That covers
    // a day outside 1 to 31, trailing letters, a decimal point, a sign and an empty string.
    QTest::newRow("zero") << u"0"_qs << 0;
    QTest::newRow("32") << u"32"_qs << 0;
    QTest::newRow("letter after digits") << u"7a"_qs << 0;
    QTest::newRow("fraction") << u"5.0"_qs << 0;
    QTest::newRow("pasted plus sign") << u"+3"_qs << 0;
    QTest::newRow("empty") << QString() << 0;
}

void tst_Fueller::geburtstagBerechnen() {
    QFETCH(QString, text);
    QFETCH(int, tag);
    const Ergebnis e = Geburtstag_berechnen(text);
    // The found flag is derived from the expected day: any non-zero day must be found.
    QCOMPARE(e.gefunden, tag != 0);
    QCOMPARE(e.zahl, tag);
}

// The picture fields belong to the last name or birth number, whatever came after.
void tst_Fueller::bilderBleibenNachBuchstaben() {
    // The order matters: the name number 3 is output first, then the letters of the same name. The
    // later output must leave the picture file and interpretation number alone.
    Namenszahl_ausgeben(u"Anna"_qs, 3);
    Buchstaben_ausgeben(u"Anna"_qs, Buchstabenmenge(Name_aufbereiten(u"Anna"_qs)));
    QCOMPARE(Ausgabepuffer().Tarotbilddatei, u"A03.JPG"_qs);
    QCOMPARE(Ausgabepuffer().Deutungszahl, qint16(3));
    QCOMPARE(Ausgabepuffer().zeile(1), Buchstabentexte()(1, 1));
}

void tst_Fueller::buchstabentext() {
    // The first index of Buchstabentexte is the line and the second is the letter number, so (21,
    // 26) is the last line for letter 26.
    const QStringList zeilen = Buchstabentext(26).split(u"\r\n"_qs);
    QCOMPARE(zeilen.size(), 23); // " ", 21 lines, and the empty rest after the last break
    QCOMPARE(zeilen.first(), u" "_qs);
    QCOMPARE(zeilen[1], Buchstabentexte()(1, 26));
    QCOMPARE(zeilen[21], Buchstabentexte()(21, 26));
    // The header-letter checks below need the interpretation texts, so a build without them skips
    // instead of failing.
    if (Buchstabentexte()(1, 1).isEmpty())
        QSKIP("built without the interpretation texts");
    QCOMPARE(Buchstabe_der_Ueberschrift(1), u"A"_qs);
    QCOMPARE(Buchstabe_der_Ueberschrift(19), u"S"_qs);
    QCOMPARE(Buchstabe_der_Ueberschrift(26), u"Z"_qs);
}

QTEST_APPLESS_MAIN(tst_Fueller)
#include "tst_fueller.moc"
