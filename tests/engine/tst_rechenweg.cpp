/*
 * Checks the step-by-step working that the engine prints for a name, initials, a birth date and a
 * day date. Each Rechenweg_* builder returns one section as lines: a heading underlined with
 * dashes, then indented steps. Rechenweg joins the sections its input allows under a title
 * underlined with equals signs. The helpers below build date inputs, find headings by their
 * underline and check line width, so the tests compare single sections line by line and the layout
 * rules over a whole working.
 */
#include "engine/Rechenweg.h"
#include "tables/Tabellen.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Builds a date input whose month name is set only for 1 to 12 and is empty otherwise. The range
// check is needed because operator[] with monat 0 would read index -1, and rows such as no month
// pass 0 on purpose.
Datumseingabe datum(const QString& tag, int monat, const QString& jahr) {
    return {tag, monat, jahr, monat >= 1 && monat <= 12 ? Monatsnamen()[monat - 1] : QString()};
}

// A default-built date input, used wherever a date is not given.
const Datumseingabe leer{};

// Every line fits the width of the working.
bool passt(const QStringList& zeilen) {
    // QString::size counts UTF-16 code units, so an Ä counts as one, while a name typed with a
    // combining mark counts one more for each mark.
    return std::all_of(zeilen.begin(), zeilen.end(),
                       [](const QString& z) { return z.size() <= Rechenwegbreite; });
}

// The section headings of a working, in order.
QStringList ueberschriften(const QStringList& zeilen) {
    // A heading is any line followed by a non-empty line made only of dashes. The loop starts at 1
    // so that a line above always exists. The title of a whole working is underlined with equals
    // signs and is therefore not returned.
    QStringList titel;
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QString& unter = zeilen[i];
        if (!unter.isEmpty() && unter == QString(unter.size(), u'-'))
            titel << zeilen[i - 1];
    }
    return titel;
}

} // namespace

class tst_Rechenweg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Tabellen_laden(); }
    void reduktionskette_data();
    void reduktionskette();
    void name_data();
    void name();
    void namenszahl_data();
    void namenszahl();
    void ich_data();
    void ich();
    void initialen();
    void geburtszahl_data();
    void geburtszahl();
    void tageszahl_data();
    void tageszahl();
    void abschnitte_data();
    void abschnitte();
    void langerName();
};

// Each step sums the digits of the previous number until one digit remains, with no stop at 11 or
// 22. For example, 1999 gives 1+9+9+9 = 28, then 2+8 = 10, then 1+0 = 1. A one-digit sum is shown
// alone, without an arrow.
void tst_Rechenweg::reduktionskette_data() {
    QTest::addColumn<Zahl>("summe");
    QTest::addColumn<QString>("kette");
    QTest::newRow("Müller") << Zahl(86) << u"86 → 14 → 5"_qs;
    QTest::newRow("one digit stays alone") << Zahl(7) << u"7"_qs;
    QTest::newRow("no master number 11") << Zahl(11) << u"11 → 2"_qs;
    QTest::newRow("no master number 22") << Zahl(22) << u"22 → 4"_qs;
    QTest::newRow("three steps") << Zahl(1999) << u"1999 → 28 → 10 → 1"_qs;
    QTest::newRow("nine") << Zahl(99) << u"99 → 18 → 9"_qs;
}

void tst_Rechenweg::reduktionskette() {
    QFETCH(Zahl, summe);
    QFETCH(QString, kette);
    QCOMPARE(Reduktionskette(summe), kette);
}

// The prepared name is upper-cased, with ü, ö, Ö, ß and ẞ replaced by two letters. Below it, each
// replaced or non-counting character is listed once, in order of first appearance, and blanks are
// not listed. Replacements are listed per case, so ö and Ö both appear, while a non-counting
// accent is listed once whatever its case. A decomposed u with combining diaeresis is treated as
// ü.
void tst_Rechenweg::name_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("Müller") << u"Müller"_qs
                            << QStringList{u"Der Name"_qs, u"--------"_qs,
                                           u"  Eingegeben: Müller"_qs, u"  Aufbereitet: MUELLER"_qs,
                                           u"  ü → UE"_qs};
    QTest::newRow("Jürgen Strauß") << u"Jürgen Strauß"_qs
                                   << QStringList{u"Der Name"_qs,
                                                  u"--------"_qs,
                                                  u"  Eingegeben: Jürgen Strauß"_qs,
                                                  u"  Aufbereitet: JUERGEN STRAUSS"_qs,
                                                  u"  ü → UE"_qs,
                                                  u"  ß → SS"_qs};
    QTest::newRow("capital sharp s")
        << u"STRAUẞ"_qs
        << QStringList{u"Der Name"_qs, u"--------"_qs, u"  Eingegeben: STRAUẞ"_qs,
                       u"  Aufbereitet: STRAUSS"_qs, u"  ẞ → SS"_qs};
    QTest::newRow("accent counts nothing")
        << u"René"_qs
        << QStringList{u"Der Name"_qs, u"--------"_qs, u"  Eingegeben: René"_qs,
                       u"  Aufbereitet: RENÉ"_qs, u"  é zählt nicht"_qs};
    QTest::newRow("each character once, in order")
        << u"Jörg-Ölaf 2000 Öz"_qs
        << QStringList{u"Der Name"_qs,
                       u"--------"_qs,
                       u"  Eingegeben: Jörg-Ölaf 2000 Öz"_qs,
                       u"  Aufbereitet: JOERG-OELAF 2000 OEZ"_qs,
                       u"  ö → OE"_qs,
                       u"  Ö → OE"_qs,
                       u"  - zählt nicht"_qs,
                       u"  0 zählt nicht"_qs};
    QTest::newRow("a character counting nothing once, whatever its case")
        << u"éRIC Émile"_qs
        << QStringList{u"Der Name"_qs, u"--------"_qs, u"  Eingegeben: éRIC Émile"_qs,
                       u"  Aufbereitet: ÉRIC ÉMILE"_qs, u"  é zählt nicht"_qs};
    QTest::newRow("Hans-Peter 2000") << u"Hans-Peter 2000"_qs
                                     << QStringList{u"Der Name"_qs,
                                                    u"--------"_qs,
                                                    u"  Eingegeben: Hans-Peter 2000"_qs,
                                                    u"  Aufbereitet: HANS-PETER 2000"_qs,
                                                    u"  - zählt nicht"_qs,
                                                    u"  0 zählt nicht"_qs};
    QTest::newRow("decomposed umlaut as one character")
        << u"Mu\u0308ller"_qs
        << QStringList{u"Der Name"_qs, u"--------"_qs, u"  Eingegeben: Mu\u0308ller"_qs,
                       u"  Aufbereitet: MUELLER"_qs, u"  ü → UE"_qs};
}

void tst_Rechenweg::name() {
    QFETCH(QString, name);
    QFETCH(QStringList, zeilen);
    QCOMPARE(Rechenweg_Name(name), zeilen);
}

// Letters count their place in the alphabet and digits 1 to 9 their value, for example M 13 + U 21
// + E 5 + L 12 + L 12 + E 5 + R 18 = 86. A long letter list wraps to a further indented line, as
// for Jürgen Strauß. The tarot and rune lines follow the reduced number, so 197 and 26, which both
// reduce to 8, give the same card and rune.
void tst_Rechenweg::namenszahl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("zeilen");
    const QStringList kopf{u"Die Namenszahl"_qs, u"--------------"_qs};
    const QString alle = u"  Es zählen die Buchstaben A bis Z und die Ziffern 1 bis 9."_qs;
    QTest::newRow("Müller") << u"Müller"_qs
                            << kopf + QStringList{alle,
                                                  u"  M 13  U 21  E 5  L 12  L 12  E 5  R 18"_qs,
                                                  u"  Summe: 86"_qs,
                                                  u"  Namenszahl: 86 → 14 → 5"_qs,
                                                  u"  Tarotkarte: Der Hierophant"_qs,
                                                  u"  Rune: Die Rune RIT"_qs};
    QTest::newRow("Jürgen Strauß")
        << u"Jürgen Strauß"_qs
        << kopf + QStringList{alle,
                              u"  J 10  U 21  E 5  R 18  G 7  E 5  N 14  S 19  T 20  R 18  A 1"_qs,
                              u"  U 21  S 19  S 19"_qs,
                              u"  Summe: 197"_qs,
                              u"  Namenszahl: 197 → 17 → 8"_qs,
                              u"  Tarotkarte: Die Kraft"_qs,
                              u"  Rune: Die Rune NOT"_qs};
    QTest::newRow("digits count") << u"R2D2"_qs
                                  << kopf + QStringList{alle,
                                                        u"  R 18  2 2  D 4  2 2"_qs,
                                                        u"  Summe: 26"_qs,
                                                        u"  Namenszahl: 26 → 8"_qs,
                                                        u"  Tarotkarte: Die Kraft"_qs,
                                                        u"  Rune: Die Rune NOT"_qs};
    QTest::newRow("accent counts nothing") << u"René"_qs
                                           << kopf + QStringList{alle,
                                                                 u"  R 18  E 5  N 14"_qs,
                                                                 u"  Summe: 37"_qs,
                                                                 u"  Namenszahl: 37 → 10 → 1"_qs,
                                                                 u"  Tarotkarte: Der Magier"_qs,
                                                                 u"  Rune: Die Rune FA"_qs};
    // The zeros count nothing and are left out of the list: H 8 + A 1 + N 14 + S 19 + P 16 + E 5 +
    // T 20 + E 5 + R 18 + 2 = 108, which reduces in one step to 9.
    QTest::newRow("Hans-Peter 2000: zeros shown as counting nothing")
        << u"Hans-Peter 2000"_qs
        << kopf + QStringList{alle,
                              u"  H 8  A 1  N 14  S 19  P 16  E 5  T 20  E 5  R 18  2 2"_qs,
                              u"  Summe: 108"_qs,
                              u"  Namenszahl: 108 → 9"_qs,
                              u"  Tarotkarte: Der Eremit"_qs,
                              u"  Rune: Die Rune IS"_qs};
    QTest::newRow("one digit sum") << u"Ab"_qs
                                   << kopf + QStringList{alle,
                                                         u"  A 1  B 2"_qs,
                                                         u"  Summe: 3"_qs,
                                                         u"  Namenszahl: 3"_qs,
                                                         u"  Tarotkarte: Die Herrscherin"_qs,
                                                         u"  Rune: Die Rune THORN"_qs};
    // Without any counting character the section ends after the heading with a two-line reason and
    // has no sum or number.
    QTest::newRow("nothing counts")
        << u"0-0"_qs
        << kopf + QStringList{u"  Der Name enthält keinen Buchstaben von A bis Z und keine"_qs,
                              u"  Ziffer von 1 bis 9, daher gibt es keine Namenszahl."_qs};
}

void tst_Rechenweg::namenszahl() {
    QFETCH(QString, name);
    QFETCH(QStringList, zeilen);
    QCOMPARE(Rechenweg_Namenszahl(name), zeilen);
}

// The inner self counts consonants, Y included, and no digits; the hidden self counts only the
// five vowels. For R2D2 the inner sum is R 18 + D 4 = 22, which reduces to 4, and with no vowel
// the hidden section holds only its reason. Aue shows the reverse.
void tst_Rechenweg::ich_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("inneres");
    QTest::addColumn<QStringList>("verborgenes");
    const QString konsonanten = u"  Es zählen nur die Konsonanten, auch das Y, keine Ziffern."_qs;
    const QString vokale = u"  Es zählen nur die Vokale A, E, I, O und U."_qs;
    QTest::newRow("Müller") << u"Müller"_qs
                            << QStringList{konsonanten, u"  M 13  L 12  L 12  R 18"_qs,
                                           u"  Summe: 55"_qs, u"  Inneres Ich: 55 → 10 → 1"_qs}
                            << QStringList{vokale, u"  U 21  E 5  E 5"_qs, u"  Summe: 31"_qs,
                                           u"  Verborgenes Ich: 31 → 4"_qs};
    QTest::newRow("R2D2 has no vowel")
        << u"R2D2"_qs
        << QStringList{konsonanten, u"  R 18  D 4"_qs, u"  Summe: 22"_qs,
                       u"  Inneres Ich: 22 → 4"_qs}
        << QStringList{u"  Der Name enthält keinen Vokal, daher gibt es kein"_qs,
                       u"  verborgenes Ich."_qs};
    QTest::newRow("Aue has no consonant")
        << u"Aue"_qs
        << QStringList{u"  Der Name enthält keinen Konsonanten, daher gibt es kein"_qs,
                       u"  inneres Ich."_qs}
        << QStringList{vokale, u"  A 1  U 21  E 5"_qs, u"  Summe: 27"_qs,
                       u"  Verborgenes Ich: 27 → 9"_qs};
}

void tst_Rechenweg::ich() {
    QFETCH(QString, name);
    QFETCH(QStringList, inneres);
    QFETCH(QStringList, verborgenes);
    // sliced(2) drops the heading and underline, so only the steps are compared.
    QCOMPARE(Rechenweg_Inneres_Ich(name).sliced(2), inneres);
    QCOMPARE(Rechenweg_Verborgenes_Ich(name).sliced(2), verborgenes);
}

void tst_Rechenweg::initialen() {
    // Initials go through the same preparation and counting as a name: the dots count nothing, and
    // J 10 + S 19 = 29 → 11 → 2.
    QCOMPARE(
        Rechenweg_Initialen(u"J.S."_qs),
        (QStringList{u"Die Initialen"_qs, u"-------------"_qs, u"  Eingegeben: J.S."_qs,
                     u"  Aufbereitet: J.S."_qs, u"  . zählt nicht"_qs,
                     u"  Es zählen die Buchstaben A bis Z und die Ziffern 1 bis 9."_qs,
                     u"  J 10  S 19"_qs, u"  Summe: 29"_qs, u"  Initialenzahl: 29 → 11 → 2"_qs}));
}

// Every digit of day, month and year counts, zeros are shown with their 0, and the date is echoed
// as typed, leading zero included. For example, 31.12.1999 gives 3+1+1+2+1+9+9+9 = 35 → 8. Year
// 1583, day 32 and month 0 all give the same two-line reason.
void tst_Rechenweg::geburtszahl_data() {
    QTest::addColumn<Datumseingabe>("geburt");
    QTest::addColumn<QStringList>("zeilen");
    const QString ziffern = u"  Es zählen alle Ziffern von Tag, Monat und Jahr."_qs;
    QTest::newRow("31 December 1999") << datum(u"31"_qs, 12, u"1999"_qs)
                                      << QStringList{u"  Geburtsdatum: 31.12.1999"_qs,
                                                     ziffern,
                                                     u"  3 + 1 + 1 + 2 + 1 + 9 + 9 + 9 = 35"_qs,
                                                     u"  Geburtszahl: 35 → 8"_qs,
                                                     u"  Tarotkarte: Die Sonne"_qs,
                                                     u"  Rune: Die Rune SIG"_qs};
    QTest::newRow("1 February 1984")
        << datum(u"1"_qs, 2, u"1984"_qs)
        << QStringList{u"  Geburtsdatum: 1.2.1984"_qs,     ziffern,
                       u"  1 + 2 + 1 + 9 + 8 + 4 = 25"_qs, u"  Geburtszahl: 25 → 7"_qs,
                       u"  Tarotkarte: Der Mond"_qs,       u"  Rune: Die Rune TYR"_qs};
    QTest::newRow("zeros count nothing but are shown")
        << datum(u"05"_qs, 10, u"2000"_qs)
        << QStringList{u"  Geburtsdatum: 05.10.2000"_qs,
                       ziffern,
                       u"  0 + 5 + 1 + 0 + 2 + 0 + 0 + 0 = 8"_qs,
                       u"  Geburtszahl: 8"_qs,
                       u"  Tarotkarte: Die Sonne"_qs,
                       u"  Rune: Die Rune SIG"_qs};
    const QStringList ungueltig{u"  Das Geburtsdatum ist kein gültiges Datum (Tag 1 bis 31, ein"_qs,
                                u"  Monat, Jahr nach 1583), daher gibt es keine Geburtszahl."_qs};
    QTest::newRow("year 1583") << datum(u"1"_qs, 1, u"1583"_qs) << ungueltig;
    QTest::newRow("day 32") << datum(u"32"_qs, 1, u"2000"_qs) << ungueltig;
    QTest::newRow("no month") << datum(u"1"_qs, 0, u"2000"_qs) << ungueltig;
}

void tst_Rechenweg::geburtszahl() {
    QFETCH(Datumseingabe, geburt);
    QFETCH(QStringList, zeilen);
    const QStringList weg = Rechenweg_Geburtszahl(geburt);
    QCOMPARE(weg.first(2), (QStringList{u"Die Geburtszahl"_qs, u"---------------"_qs}));
    QCOMPARE(weg.sliced(2), zeilen);
}

// The day number adds the name's letter sum and the digit sums of both dates before it reduces
// anything. For Anna this is 30 + 33 + 4 = 67 → 13 → 4, and for Müller 86 + 25 + 35 = 146 → 11 →
// 2. When a part is missing or invalid, the section holds a single reason naming what is missing,
// and it names both at once for a name of zeros without a birth date.
void tst_Rechenweg::tageszahl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Datumseingabe>("geburt");
    QTest::addColumn<Datumseingabe>("tag");
    QTest::addColumn<QStringList>("zeilen");
    const Datumseingabe mai85 = datum(u"5"_qs, 5, u"1985"_qs);
    const Datumseingabe jan00 = datum(u"1"_qs, 1, u"2000"_qs);
    QTest::newRow("Anna, 5 May 1985, 1 January 2000")
        << u"Anna"_qs << mai85 << jan00
        << QStringList{u"  Tagesdatum: 1.1.2000"_qs,
                       u"  1 + 1 + 2 + 0 + 0 + 0 = 4"_qs,
                       u"  Die Summe des Namens und die Ziffernsummen beider Daten"_qs,
                       u"  werden zusammengezählt; reduziert wird erst das Ergebnis."_qs,
                       u"  Name 30 + Geburtsdatum 33 + Tagesdatum 4 = 67"_qs,
                       u"  Tageszahl: 67 → 13 → 4"_qs};
    QTest::newRow("Müller, 1 February 1984, 31 December 1999")
        << u"Müller"_qs << datum(u"1"_qs, 2, u"1984"_qs) << datum(u"31"_qs, 12, u"1999"_qs)
        << QStringList{u"  Tagesdatum: 31.12.1999"_qs,
                       u"  3 + 1 + 1 + 2 + 1 + 9 + 9 + 9 = 35"_qs,
                       u"  Die Summe des Namens und die Ziffernsummen beider Daten"_qs,
                       u"  werden zusammengezählt; reduziert wird erst das Ergebnis."_qs,
                       u"  Name 86 + Geburtsdatum 25 + Tagesdatum 35 = 146"_qs,
                       u"  Tageszahl: 146 → 11 → 2"_qs};
    QTest::newRow("no birth date") << u"Anna"_qs << leer << jan00
                                   << QStringList{u"  Für die Tageszahl fehlt ein gültiges "
                                                  u"Geburtsdatum."_qs};
    QTest::newRow("name of zeros and no birth date")
        << u"000"_qs << leer << jan00
        << QStringList{u"  Für die Tageszahl fehlen ein Name mit Buchstaben oder"_qs,
                       u"  Ziffern und ein gültiges Geburtsdatum."_qs};
    QTest::newRow("day date 1583")
        << u"Anna"_qs << mai85 << datum(u"1"_qs, 1, u"1583"_qs)
        << QStringList{u"  Das Tagesdatum ist kein gültiges Datum (Tag 1 bis 31, ein"_qs,
                       u"  Monat, Jahr nach 1583), daher gibt es keine Tageszahl."_qs};
}

void tst_Rechenweg::tageszahl() {
    QFETCH(QString, name);
    QFETCH(Datumseingabe, geburt);
    QFETCH(Datumseingabe, tag);
    QFETCH(QStringList, zeilen);
    const QStringList weg = Rechenweg_Tageszahl(name, geburt, tag);
    QCOMPARE(weg.first(2), (QStringList{u"Die Tageszahl"_qs, u"-------------"_qs}));
    QCOMPARE(weg.sliced(2), zeilen);
}

// These are the expected section headings for each input. A name gives four sections, and initials
// and birth date give one each. The day number appears only together with a name, even when the
// birth date is missing, as the row with initials and day date shows. With only a day date, no
// section appears.
void tst_Rechenweg::abschnitte_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initialen");
    QTest::addColumn<Datumseingabe>("geburt");
    QTest::addColumn<Datumseingabe>("tag");
    QTest::addColumn<QStringList>("titel");
    const Datumseingabe geburt = datum(u"1"_qs, 2, u"1984"_qs);
    const Datumseingabe heute = datum(u"13"_qs, 12, u"2026"_qs);
    const QStringList namensteile{u"Der Name"_qs, u"Die Namenszahl"_qs, u"Das innere Ich"_qs,
                                  u"Das verborgene Ich"_qs};
    QTest::newRow("everything") << u"Müller"_qs << u"JM"_qs << geburt << heute
                                << namensteile + QStringList{u"Die Initialen"_qs,
                                                             u"Die Geburtszahl"_qs,
                                                             u"Die Tageszahl"_qs};
    QTest::newRow("name and day date") << u"Müller"_qs << QString() << leer << heute
                                       << namensteile + QStringList{u"Die Tageszahl"_qs};
    QTest::newRow("birth date only")
        << QString() << QString() << geburt << leer << QStringList{u"Die Geburtszahl"_qs};
    QTest::newRow("initials and day date: no day number")
        << QString() << u"JM"_qs << leer << heute << QStringList{u"Die Initialen"_qs};
    QTest::newRow("nothing but the day date")
        << QString() << QString() << leer << heute << QStringList{};
}

void tst_Rechenweg::abschnitte() {
    QFETCH(QString, name);
    QFETCH(QString, initialen);
    QFETCH(Datumseingabe, geburt);
    QFETCH(Datumseingabe, tag);
    QFETCH(QStringList, titel);
    const QStringList weg = Rechenweg({name, initialen, geburt, tag});
    QCOMPARE(weg.first(2), (QStringList{u"Der Rechenweg"_qs, u"============="_qs}));
    QCOMPARE(ueberschriften(weg), titel);
    QVERIFY(passt(weg));
    // A sentence never leaves its last word alone on a line ("nicht.").
    static const QRegularExpression einsamesWort(u"^ *[^ ]+[.:]$"_qs);
    // The pattern matches a line that holds, after any indentation, a single word ending with a
    // full stop or colon; the failing line is printed.
    for (const QString& zeile : weg)
        QVERIFY2(!einsamesWort.match(zeile).hasMatch(), qPrintable(zeile));
    // With no section at all, the working must instead ask for a name. Joining with blanks lets
    // that sentence span a line break.
    if (titel.isEmpty())
        QVERIFY(weg.join(u' ').contains(u"Geben Sie einen Namen"_qs));
}

// A long name goes on over several lines, each within the width; nothing is lost.
void tst_Rechenweg::langerName() {
    // The 40 Ä become 80 letters AE and the x's become X, 160 letters in all. Joining the lines
    // and removing blanks restores the prepared name right after its label. Each Ä counts A 1 + E
    // 5 = 6 and each X counts 24, so the sum 240 + 1920 = 2160 must stand whole on one line.
    const QString name = QString(u"Ä"_qs).repeated(40) + QString(80, u'x');
    const QStringList weg = Rechenweg({name, QString(), leer, leer});
    QVERIFY(passt(weg));
    QString zusammen = weg.join(QString()).remove(u' ');
    QVERIFY(
        zusammen.contains(u"Aufbereitet:"_qs + QString(u"AE"_qs).repeated(40) + QString(80, u'X')));
    QVERIFY(weg.contains(u"  Summe: "_qs + QString::number(40 * 6 + 80 * 24)));
}

// QTEST_GUILESS_MAIN creates a core application without a GUI before running the tests.
QTEST_GUILESS_MAIN(tst_Rechenweg)
#include "tst_rechenweg.moc"
