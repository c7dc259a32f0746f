/*
 * Checks the counting rules one function at a time, with no window. A name is first prepared: it
 * is upper-cased, and its umlauts and sharp s are spelled out. The sums, the letter set and the
 * per-character view all work on that prepared text. Sums are reduced to one digit by repeated
 * digit sums, which the tests also hold against the rest-by-nine formula. Dates are checked and
 * summed from their typed texts, and day and year are read from their leading digits. Several rows
 * push inputs past 32-bit or double range to fix what happens at those limits.
 */
#include "engine/Regeln.h"

#include <QTest>

#include <limits>
#include <numeric>

class tst_Regeln : public QObject {
    Q_OBJECT

private slots:
    void aufbereiten_data();
    void aufbereiten();
    void zeichenweise_data();
    void zeichenweise();
    void summen_data();
    void summen();
    void buchstabenmenge_data();
    void buchstabenmenge();
    void reduzieren_data();
    void reduzieren();
    void reduzierenIstRestNeun();
    void datumssumme_data();
    void datumssumme();
    void datumPruefen_data();
    void datumPruefen();
    void datumszahl_data();
    void datumszahl();
    void fuehrendeZahl_data();
    void fuehrendeZahl();
    void zahlAlsText_data();
    void zahlAlsText();
    void sehrLangerName();
};

void tst_Regeln::aufbereiten_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("Jürgen Strauß") << u"Jürgen Strauß"_qs << u"JUERGEN STRAUSS"_qs;
    // Each umlaut becomes its base letter plus E, and ß becomes SS, so four characters give eight.
    QTest::newRow("all umlauts, the last one included") << u"äöüß"_qs << u"AEOEUESS"_qs;
    QTest::newRow("capital umlauts") << u"ÄÖÜß"_qs << u"AEOEUESS"_qs;
    QTest::newRow("capital sharp s like small") << u"STRAU\u1E9E"_qs << u"STRAUSS"_qs;
    // A u followed by a combining diaeresis is prepared like the single-character ü.
    QTest::newRow("decomposed u-umlaut") << u"Mu\u0308ller"_qs << u"MUELLER"_qs;
    QTest::newRow("accented letter stays accented") << u"é"_qs << u"É"_qs;
    QTest::newRow("dotless i is no I") << u"\u0131"_qs << u"\u0131"_qs;
    QTest::newRow("long s is no S") << u"\u017F"_qs << u"\u017F"_qs;
    QTest::newRow("empty") << QString() << QString();
}

void tst_Regeln::aufbereiten() {
    QFETCH(QString, eingabe);
    QFETCH(QString, erwartet);
    QCOMPARE(Name_aufbereiten(eingabe), erwartet);
    // Joining the per-character pieces must give exactly the whole prepared name, so both paths
    // always agree.
    QString zusammen;
    for (const Zeichenaufbereitung& z : Name_zeichenweise_aufbereiten(eingabe))
        zusammen += z.aufbereitet;
    QCOMPARE(zusammen, erwartet);
}

void tst_Regeln::zeichenweise_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QStringList>("zeichen"); // "as typed>prepared"
    QTest::newRow("Strauß") << u"Strauß"_qs << QStringList{u"S>S"_qs, u"t>T"_qs, u"r>R"_qs,
                                                           u"a>A"_qs, u"u>U"_qs, u"ß>SS"_qs};
    // The base letter and its combining mark form one entry, so the list has two items, not three.
    QTest::newRow("decomposed umlaut is one character")
        << u"Mu\u0308"_qs << QStringList{u"M>M"_qs, u"ü>UE"_qs};
    QTest::newRow("capital sharp s") << u"ẞ"_qs << QStringList{u"ẞ>SS"_qs};
    QTest::newRow("accent and blank kept")
        << u"é 0"_qs << QStringList{u"é>É"_qs, u" > "_qs, u"0>0"_qs};
    // A character made of a surrogate pair stays one entry and is passed through unchanged.
    QTest::newRow("a character outside the BMP is one character")
        << u"\U0001F600a"_qs << QStringList{u"\U0001F600>\U0001F600"_qs, u"a>A"_qs};
}

void tst_Regeln::zeichenweise() {
    QFETCH(QString, eingabe);
    QFETCH(QStringList, zeichen);
    QStringList gezeigt;
    for (const Zeichenaufbereitung& z : Name_zeichenweise_aufbereiten(eingabe))
        gezeigt << z.zeichen + u'>' + z.aufbereitet;
    QCOMPARE(gezeigt, zeichen);
}

void tst_Regeln::summen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Summe>("namenssumme");
    QTest::addColumn<Summe>("konsonanten");
    QTest::addColumn<Summe>("vokale");
    // The flag is false in every row where nothing counts, including "0000", where the zeros add
    // no value.
    const Summe nichts{0, false};
    // Letters count their place in the alphabet: A = 1 and N = 14, so Anna gives 1+14+14+1 = 30.
    // The consonants N, N give 28 and the vowels A, A give 2.
    QTest::newRow("Anna") << u"Anna"_qs << Summe{30, true} << Summe{28, true} << Summe{2, true};
    QTest::newRow("Müller") << u"Müller"_qs << Summe{86, true} << Summe{55, true}
                            << Summe{31, true};
    QTest::newRow("Jürgen Strauß")
        << u"Jürgen Strauß"_qs << Summe{197, true} << Summe{144, true} << Summe{53, true};
    QTest::newRow("STRAUẞ counts like Strauß")
        << u"STRAU\u1E9E"_qs << Summe{117, true} << Summe{95, true} << Summe{22, true};
    // HANS PETER gives 42 + 64 = 106, and the digit 2 brings it to 108. The hyphen and the blank
    // add nothing.
    QTest::newRow("Hans-Peter 2000")
        << u"Hans-Peter 2000"_qs << Summe{108, true} << Summe{95, true} << Summe{11, true};
    QTest::newRow("Maria Meier") << u"Maria Meier"_qs << Summe{92, true} << Summe{62, true}
                                 << Summe{30, true};
    // R = 18 and D = 4 give 22 for the consonants. The digits 2 and 2 add 4 to the name sum only,
    // which gives 26, and no vowel is present.
    QTest::newRow("R2D2 digits count for the name only")
        << u"R2D2"_qs << Summe{26, true} << Summe{22, true} << nichts;
    QTest::newRow("Y is a consonant") << u"Y"_qs << Summe{25, true} << Summe{25, true} << nichts;
    // Y counts as a consonant here as well: Y, V, N, N give 25+22+14+14 = 75, and O, E give 20.
    QTest::newRow("Yvonne") << u"Yvonne"_qs << Summe{95, true} << Summe{75, true}
                            << Summe{20, true};
    QTest::newRow("zeros") << u"0000"_qs << nichts << nichts << nichts;
    QTest::newRow("empty") << QString() << nichts << nichts << nichts;
    QTest::newRow("hyphens") << u"---"_qs << nichts << nichts << nichts;
    // These characters lie between Z and a in code order, so a range check on letters must not let
    // them count.
    QTest::newRow("bracket between Z and a") << u"[\\]^_`"_qs << nichts << nichts << nichts;
    QTest::newRow("accented letter counts nothing") << u"é"_qs << nichts << nichts << nichts;
    // Dotless i, long s, the fi ligature and an emoji all count nothing, even though some of them
    // look like letters.
    QTest::newRow("letters outside the code page count nothing")
        << u"\u0131\u017F\uFB01\U0001F600"_qs << nichts << nichts << nichts;
}

void tst_Regeln::summen() {
    QFETCH(QString, name);
    QFETCH(Summe, namenssumme);
    QFETCH(Summe, konsonanten);
    QFETCH(Summe, vokale);
    const QString aufbereitet = Name_aufbereiten(name);
    QCOMPARE(Namenssumme(aufbereitet), namenssumme);
    QCOMPARE(Konsonantensumme(aufbereitet), konsonanten);
    QCOMPARE(Vokalsumme(aufbereitet), vokale);
    // The values of the single characters add up to the sums.
    const auto addiert = [&](int (*wert)(QChar)) {
        return std::accumulate(aufbereitet.begin(), aufbereitet.end(), Zahl(0),
                               [&](Zahl s, QChar c) { return s + wert(c); });
    };
    QCOMPARE(addiert(Namenswert), namenssumme.wert);
    QCOMPARE(addiert(Konsonantenwert), konsonanten.wert);
    QCOMPARE(addiert(Vokalwert), vokale.wert);
}

void tst_Regeln::buchstabenmenge_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("menge");
    QTest::newRow("Anna") << u"Anna"_qs << QList<int>{1, 14};
    // The letter set is sorted and free of duplicates: ZZYZX gives X = 24, Y = 25, Z = 26 once
    // each.
    QTest::newRow("ZZYZX") << u"ZZYZX"_qs << QList<int>{24, 25, 26};
    QTest::newRow("Müller") << u"Müller"_qs << QList<int>{5, 12, 13, 18, 21};
    // Digits add to the name sum but are not letters, so the set stays empty.
    QTest::newRow("digits only") << u"2000"_qs << QList<int>{};
}

void tst_Regeln::buchstabenmenge() {
    QFETCH(QString, name);
    QFETCH(QList<int>, menge);
    QCOMPARE(Buchstabenmenge(Name_aufbereiten(name)), menge);
}

void tst_Regeln::reduzieren_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<int>("erwartet");
    // Only zero reduces to 0; every positive number ends in 1..9.
    QTest::newRow("0 stays 0") << qint64(0) << 0;
    QTest::newRow("9") << qint64(9) << 9;
    QTest::newRow("10") << qint64(10) << 1;
    // 11 and 22 are reduced further like any other number, to 2 and 4.
    QTest::newRow("11 is no master number") << qint64(11) << 2;
    QTest::newRow("22 is no master number") << qint64(22) << 4;
    QTest::newRow("29") << qint64(29) << 2;
    // 99 → 18 → 9, so the reduction repeats until one digit is left.
    QTest::newRow("99 in two steps") << qint64(99) << 9;
    QTest::newRow("199") << qint64(199) << 1;
    QTest::newRow("1999") << qint64(1999) << 1;
    // The expected value uses the rest-by-nine formula 1 + (n - 1) % 9, so the largest 64-bit
    // value must reduce without overflow.
    QTest::newRow("largest sum") << std::numeric_limits<qint64>::max()
                                 << int(1 + (std::numeric_limits<qint64>::max() - 1) % 9);
}

void tst_Regeln::reduzieren() {
    QFETCH(qint64, n);
    QFETCH(int, erwartet);
    QCOMPARE(Zahl_reduzieren(n), erwartet);
    // The list of steps starts with the number given and ends with its one-digit result.
    const QList<Zahl> schritte = Reduktionsschritte(n);
    QCOMPARE(schritte.first(), n);
    QCOMPARE(schritte.last(), Zahl(erwartet));
}

void tst_Regeln::reduzierenIstRestNeun() {
    // Checks every n from 1 to 200000 against the rest-by-nine formula, for example 29 → 1 + 28 %
    // 9 = 2.
    for (Zahl n = 1; n <= 200000; ++n)
        QCOMPARE(Zahl_reduzieren(n), int(1 + (n - 1) % 9));
}

void tst_Regeln::datumssumme_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("monat");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<qint64>("summe");
    // Every digit of the date counts: 5 + 5 + 1+9+8+5 = 33.
    QTest::newRow("5 May 1985") << u"5"_qs << 5 << u"1985"_qs << qint64(33);
    QTest::newRow("31 December 1999") << u"31"_qs << 12 << u"1999"_qs << qint64(35);
    QTest::newRow("1 January 2000") << u"1"_qs << 1 << u"2000"_qs << qint64(4);
    QTest::newRow("7 March 1968") << u"7"_qs << 3 << u"1968"_qs << qint64(34);
    QTest::newRow("leading zero adds nothing") << u"05"_qs << 5 << u"1985"_qs << qint64(33);
    // The month is counted by its digits, so October gives 1 + 0 = 1, and 1.10.2000 gives 1 + 1 +
    // 2 = 4.
    QTest::newRow("October counts 1") << u"1"_qs << 10 << u"2000"_qs << qint64(4);
    // Blanks and letters in the day or year texts are skipped when the digits are summed.
    QTest::newRow("non-digits count nothing") << u" 5a"_qs << 5 << u"1985x"_qs << qint64(33);
}

void tst_Regeln::datumssumme() {
    QFETCH(QString, tag);
    QFETCH(int, monat);
    QFETCH(QString, jahr);
    QFETCH(qint64, summe);
    QCOMPARE(Datumssumme(tag, monat, jahr), summe);
    const QList<int> ziffern = Datumsziffern(tag, monat, jahr);
    QCOMPARE(std::accumulate(ziffern.begin(), ziffern.end(), Zahl(0)), summe);
}

void tst_Regeln::datumPruefen_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("monat");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<bool>("gueltig");
    // Only the day range 1..31 is checked, not the length of the month, so 31 February is
    // accepted. 1584 is the first year allowed.
    QTest::newRow("31 February 1584") << u"31"_qs << 2 << u"1584"_qs << true;
    QTest::newRow("day 0") << u"0"_qs << 1 << u"2000"_qs << false;
    QTest::newRow("day 32") << u"32"_qs << 1 << u"2000"_qs << false;
    QTest::newRow("month 0") << u"1"_qs << 0 << u"2000"_qs << false;
    QTest::newRow("month 13") << u"1"_qs << 13 << u"2000"_qs << false;
    QTest::newRow("year 1583") << u"1"_qs << 1 << u"1583"_qs << false;
    QTest::newRow("no upper year bound") << u"1"_qs << 1 << u"12345"_qs << true;
    // Four hundred nines are accepted, because the year value stops at the 64-bit maximum instead
    // of wrapping.
    QTest::newRow("year of 400 digits") << u"1"_qs << 1 << QString(400, u'9') << true;
    QTest::newRow("empty day") << QString() << 1 << u"2000"_qs << false;
    QTest::newRow("empty year") << u"1"_qs << 1 << QString() << false;
    QTest::newRow("leading blanks") << u"  5"_qs << 5 << u" 1985"_qs << true;
    QTest::newRow("letter first") << u"a5"_qs << 5 << u"1985"_qs << false;
    // The day is read from its leading digits only, so 0.5 is day 0 and is rejected.
    QTest::newRow("day 0.5 is day 0") << u"0.5"_qs << 7 << u"1970"_qs << false;
    QTest::newRow("day +3 begins with no digit") << u"+3"_qs << 7 << u"1970"_qs << false;
    QTest::newRow("day -3 begins with no digit") << u"-3"_qs << 7 << u"1970"_qs << false;
    // The fraction is dropped and 1583 is below the first allowed year.
    QTest::newRow("year 1583.5 is 1583") << u"1"_qs << 7 << u"1583.5"_qs << false;
    QTest::newRow("day 31.9 is 31") << u"31.9"_qs << 7 << u"1970"_qs << true;
    QTest::newRow("day 05 is 5") << u"05"_qs << 7 << u"1970"_qs << true;
}

void tst_Regeln::datumPruefen() {
    QFETCH(QString, tag);
    QFETCH(int, monat);
    QFETCH(QString, jahr);
    QFETCH(bool, gueltig);
    QCOMPARE(Datum_pruefen(tag, monat, jahr), gueltig);
}

// Ganzzahltext gives -1 where the text is no whole number.
void tst_Regeln::datumszahl_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("wert");
    QTest::addColumn<qint64>("ganz");
    // Datumszahl reads the leading digits after leading blanks, while Ganzzahltext takes the text
    // only when nothing but digits stands between the blanks.
    QTest::newRow("plain") << u"5"_qs << qint64(5) << qint64(5);
    QTest::newRow("leading blank") << u" 5"_qs << qint64(5) << qint64(5);
    QTest::newRow("leading zero") << u"05"_qs << qint64(5) << qint64(5);
    QTest::newRow("blanks around") << u" 1968 "_qs << qint64(1968) << qint64(1968);
    // A fraction stops Datumszahl at the point and makes the text no whole number.
    QTest::newRow("fraction cut off") << u"0.5"_qs << qint64(0) << qint64(-1);
    QTest::newRow("year with fraction") << u"1583.5"_qs << qint64(1583) << qint64(-1);
    QTest::newRow("plus sign") << u"+3"_qs << qint64(0) << qint64(-1);
    QTest::newRow("minus sign") << u"-3"_qs << qint64(0) << qint64(-1);
    QTest::newRow("letters after digits") << u"7a"_qs << qint64(7) << qint64(-1);
    QTest::newRow("blank inside") << u"19 68"_qs << qint64(19) << qint64(-1);
    // Only the space counts as a blank, so a leading tab leaves no digit at the front.
    QTest::newRow("tab is no blank") << u"\t5"_qs << qint64(0) << qint64(-1);
    // Only the ASCII digits 0..9 count as digits.
    QTest::newRow("Arabic-Indic digit is no digit") << u"\u0665"_qs << qint64(0) << qint64(-1);
    QTest::newRow("empty") << QString() << qint64(0) << qint64(-1);
    QTest::newRow("blanks only") << u"   "_qs << qint64(0) << qint64(-1);
    // Too many digits do not wrap: both readings stop at the largest qint64.
    QTest::newRow("too long for 64 bits stays largest")
        << QString(400, u'9') << std::numeric_limits<qint64>::max()
        << std::numeric_limits<qint64>::max();
}

void tst_Regeln::datumszahl() {
    QFETCH(QString, text);
    QFETCH(qint64, wert);
    QFETCH(qint64, ganz);
    QCOMPARE(Datumszahl(text), wert);
    QCOMPARE(Ganzzahltext(text).value_or(-1), ganz);
}

void tst_Regeln::fuehrendeZahl_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    // Fuehrende_Zahl reads a signed decimal number after leading blanks and ignores whatever
    // follows it.
    QTest::newRow("blanks then digits then letters") << u"  12abc"_qs << 12.0;
    QTest::newRow("fraction kept") << u"5.5"_qs << 5.5;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("letters only") << u"abc"_qs << 0.0;
    QTest::newRow("negative") << u"-3"_qs << -3.0;
    // A sign or a point with no digit gives no number, so the result is 0.
    QTest::newRow("lone sign") << u"-"_qs << 0.0;
    QTest::newRow("lone point") << u"."_qs << 0.0;
    QTest::newRow("blank inside ends it") << u" 1 2"_qs << 1.0;
    // A value beyond double range becomes plus or minus infinity, and one too small for a double
    // becomes 0.
    QTest::newRow("too long for a double")
        << QString(400, u'9') << std::numeric_limits<double>::infinity();
    QTest::newRow("too long, negative")
        << u"-"_qs + QString(400, u'9') << -std::numeric_limits<double>::infinity();
    QTest::newRow("too small for a double") << u"0."_qs + QString(400, u'0') + u"1"_qs << 0.0;
}

void tst_Regeln::fuehrendeZahl() {
    QFETCH(QString, text);
    QFETCH(double, wert);
    QCOMPARE(Fuehrende_Zahl(text), wert);
}

void tst_Regeln::zahlAlsText_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");
    // Zero and positive numbers get a blank where the minus sign of a negative number would stand.
    QTest::newRow("zero") << qint64(0) << u" 0"_qs;
    QTest::newRow("May") << qint64(5) << u" 5"_qs;
    QTest::newRow("negative") << qint64(-1) << u"-1"_qs;
}

void tst_Regeln::zahlAlsText() {
    QFETCH(qint64, n);
    QFETCH(QString, text);
    QCOMPARE(Zahl_als_Text(n), text);
}

void tst_Regeln::sehrLangerName() {
    // Ten million letters: the sum passes every 32-bit bound but not ours.
    const QString name(10'000'000, u'z');
    // Ten million Z at 26 each give 260,000,000, whose digits reduce as 2 + 6 = 8.
    const Summe s = Namenssumme(Name_aufbereiten(name));
    QCOMPARE(s.wert, Zahl(260'000'000));
    QCOMPARE(Zahl_reduzieren(s.wert), 8);
    // Each ß is prepared to SS, worth 19 + 19 = 38, so five million of them give 190,000,000.
    const QString umlaute(5'000'000, u'ß');
    QCOMPARE(Namenssumme(Name_aufbereiten(umlaute)).wert, Zahl(190'000'000));
}

QTEST_APPLESS_MAIN(tst_Regeln)
#include "tst_regeln.moc"
