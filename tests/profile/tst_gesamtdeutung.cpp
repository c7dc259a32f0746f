// The combined report without windows: which sections a profile gives, and
// what each section puts into the result buffer.

#include "profile/Gesamtdeutung.h"
#include "results/Ausgabepuffer.h"
#include "tables/Geburtszahltexte.h"
#include "tables/Namenszahltexte.h"
#include "tables/Tabellen.h"
#include "tables/Tagestexte.h"

#include <QTest>

namespace {

// Day, month number and year as the boxes hold them.
Datumseingabe Datum(const QStringList& teile) {
    // toInt yields 0 for a text that is not a number. Only months 1 to 12 get a name, so month 0
    // stays nameless instead of indexing outside the list.
    const int monat = teile[1].toInt();
    return {teile[0], monat, teile[2],
            monat >= 1 && monat <= 12 ? Monatsnamen()[monat - 1] : QString()};
}

// "1" for a ticked box, anything else for an unticked one, Check1 first.
Profileingabe Eingabe(const QString& name, const QString& initialen, const QStringList& geburt,
                      const QStringList& tagesdatum, const QString& gewaehlt) {
    // gewaehlt must have at least Abschnittszahl characters, and position i sets the box of
    // section i + 1.
    Profileingabe e{name, initialen, Datum(geburt), Datum(tagesdatum), {}};
    for (int i = 0; i < Abschnittszahl; ++i)
        e.gewaehlt[i] = gewaehlt[i] == u'1';
    return e;
}

Profileingabe Anna(const QString& gewaehlt = u"11111111"_qs) {
    return Eingabe(u"Anna"_qs, u"AB"_qs, {u"7"_qs, u"3"_qs, u"1968"_qs},
                   {u"1"_qs, u"1"_qs, u"2000"_qs}, gewaehlt);
}

// One character per section: "1".."3" for the window f_Ausgabe1..3, "." when passed over.
QString Fensterfolge(const Profileingabe& e) {
    // Calls Abschnitt_fuellen for sections 1 to Abschnittszahl in turn, and each call also
    // rewrites the shared result buffer. For Anna with all boxes ticked the result is "22311111".
    QString folge;
    for (int abschnitt = 1; abschnitt <= Abschnittszahl; ++abschnitt) {
        switch (Abschnitt_fuellen(abschnitt, e)) {
        case Abschnittsfenster::Keines:
            folge += u'.';
            break;
        case Abschnittsfenster::Ausgabe1:
            folge += u'1';
            break;
        case Abschnittsfenster::Ausgabe2:
            folge += u'2';
            break;
        case Abschnittsfenster::Ausgabe3:
            folge += u'3';
            break;
        }
    }
    return folge;
}

void Puffer_markieren() {
    // After emptying, four texts and the number are set to marker values, so any field a section
    // writes differs from them afterwards.
    Puffer_leeren();
    Puffer& p = Ausgabepuffer();
    p.Fenstertitel = p.Kopfzeile = p.Titel1 = p.Ausgabetext = u"unberührt"_qs;
    p.Deutungszahl = -1;
}

} // namespace

class tst_Gesamtdeutung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void abschnitte_data();
    void abschnitte();
    void uebergangenLaesstPufferInRuhe_data();
    void uebergangenLaesstPufferInRuhe();
    void ueberschriften_data();
    void ueberschriften();
    void tageszahlAnna();
    void geburtszahlAnna();
};

void tst_Gesamtdeutung::initTestCase() {
    Tabellen_laden();
}

void tst_Gesamtdeutung::abschnitte_data() {
    QTest::addColumn<Profileingabe>("eingabe");
    QTest::addColumn<QString>("fenster");

    const QStringList maerz68{u"7"_qs, u"3"_qs, u"1968"_qs};
    const QStringList januar2000{u"1"_qs, u"1"_qs, u"2000"_qs};
    const QString alle = u"11111111"_qs;

    // Sections 1 and 2 open the second window, section 3 the third, and sections 4 to 8 the first.
    QTest::newRow("Anna, alle acht") << Anna() << u"22311111"_qs;
    QTest::newRow("nichts gewählt") << Anna(u"00000000"_qs) << u"........"_qs;
    QTest::newRow("nur Tageszahl und inneres Ich") << Anna(u"00100001"_qs) << u"..3....1"_qs;
    // A birth year of 1583 drops sections 2 and 3, while section 6 still appears.
    QTest::newRow("Geburtsjahr 1583: keine Geburts- und Tageszahl, Geburtstag schon")
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"7"_qs, u"3"_qs, u"1583"_qs}, januar2000, alle)
        << u"2..11111"_qs;
    QTest::newRow("Geburtsjahr 1584 gültig")
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"7"_qs, u"3"_qs, u"1584"_qs}, januar2000, alle)
        << u"22311111"_qs;
    QTest::newRow("kein Geburtsmonat")
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"7"_qs, u"0"_qs, u"1968"_qs}, januar2000, alle)
        << u"2..11111"_qs;
    // An invalid date of interest drops only section 3.
    QTest::newRow("Tagesdatum 1583 ungültig")
        << Eingabe(u"Anna"_qs, u"AB"_qs, maerz68, {u"1"_qs, u"1"_qs, u"1583"_qs}, alle)
        << u"22.11111"_qs;
    // Empty initials drop only section 5.
    QTest::newRow("leere Initialen")
        << Eingabe(u"Anna"_qs, QString(), maerz68, januar2000, alle) << u"2231.111"_qs;
    // A name of digits drops sections 4, 7 and 8 but keeps 1. A name with neither letters nor
    // digits also drops sections 1 and 3.
    QTest::newRow("Name nur aus Ziffern")
        << Eingabe(u"2000"_qs, u"AB"_qs, maerz68, januar2000, alle) << u"223.11.."_qs;
    QTest::newRow("Name ohne Buchstaben und Ziffern")
        << Eingabe(u"---"_qs, u"AB"_qs, maerz68, januar2000, alle) << u".2..11.."_qs;
    // A name without consonants drops only section 8.
    QTest::newRow("Aue ohne Konsonanten")
        << Eingabe(u"Aue"_qs, u"AB"_qs, maerz68, januar2000, alle) << u"2231111."_qs;
    // The day "5.5" keeps sections 2 and 3 but drops section 6, while "0.5" and "+3" drop sections
    // 2, 3 and 6. The date sections and the birthday section therefore read the day text
    // differently.
    QTest::newRow("Tag 5.5 aus einem Profil: Geburtstag übergangen")
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"5.5"_qs, u"3"_qs, u"1968"_qs}, januar2000, alle)
        << u"22311.11"_qs;
    QTest::newRow("Tag 0.5 ist Tag 0")
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"0.5"_qs, u"3"_qs, u"1968"_qs}, januar2000, alle)
        << u"2..11.11"_qs;
    QTest::newRow("Tag +3 beginnt mit keiner Ziffer")
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"+3"_qs, u"3"_qs, u"1968"_qs}, januar2000, alle)
        << u"2..11.11"_qs;
    // Year fractions are cut off, so 1583.5 behaves like 1583 both as birth year and as year of
    // interest.
    QTest::newRow("Geburtsjahr 1583.5 ist 1583")
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"7"_qs, u"3"_qs, u"1583.5"_qs}, januar2000, alle)
        << u"2..11111"_qs;
    QTest::newRow("Tagesjahr 1583.5 ist 1583")
        << Eingabe(u"Anna"_qs, u"AB"_qs, maerz68, {u"1"_qs, u"1"_qs, u"1583.5"_qs}, alle)
        << u"22.11111"_qs;
    // A leading blank and a leading zero are accepted, giving the full "22311111".
    QTest::newRow("Tag mit Leerzeichen und Null davor")
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u" 05"_qs, u"3"_qs, u"1968"_qs}, januar2000, alle)
        << u"22311111"_qs;
    // Day 32 drops sections 2, 3 and 6.
    QTest::newRow("Tag 32") << Eingabe(u"Anna"_qs, u"AB"_qs, {u"32"_qs, u"3"_qs, u"1968"_qs},
                                       januar2000, alle)
                            << u"2..11.11"_qs;
    // Day 31 in February passes, so the day is not checked against the length of the month.
    QTest::newRow("Tag 31 im Februar zählt")
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"31"_qs, u"2"_qs, u"1968"_qs}, januar2000, alle)
        << u"22311111"_qs;
}

void tst_Gesamtdeutung::abschnitte() {
    QFETCH(Profileingabe, eingabe);
    QFETCH(QString, fenster);
    QCOMPARE(Fensterfolge(eingabe), fenster);
}

void tst_Gesamtdeutung::uebergangenLaesstPufferInRuhe_data() {
    QTest::addColumn<int>("abschnitt");
    QTest::addColumn<Profileingabe>("eingabe");
    // One row per section, with only that section's box unticked; for section 3 the string is
    // "11011111".
    for (int abschnitt = 1; abschnitt <= Abschnittszahl; ++abschnitt)
        QTest::addRow("Abschnitt %d nicht gewählt", abschnitt)
            << abschnitt << Anna(QString(u"11111111"_qs).replace(abschnitt - 1, 1, u'0'));
    // A birth year of 1583 passes over section 2 even though its box is ticked.
    QTest::newRow("Geburtszahl ohne gültiges Datum")
        << 2
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"7"_qs, u"3"_qs, u"1583"_qs},
                   {u"1"_qs, u"1"_qs, u"2000"_qs}, u"11111111"_qs);
    QTest::newRow("Initialen leer")
        << 5
        << Eingabe(u"Anna"_qs, QString(), {u"7"_qs, u"3"_qs, u"1968"_qs},
                   {u"1"_qs, u"1"_qs, u"2000"_qs}, u"11111111"_qs);
}

void tst_Gesamtdeutung::uebergangenLaesstPufferInRuhe() {
    QFETCH(int, abschnitt);
    QFETCH(Profileingabe, eingabe);
    // The buffer is marked before the call, so the checks below show that the passed-over section
    // left every field as it was.
    Puffer_markieren();
    QCOMPARE(Abschnitt_fuellen(abschnitt, eingabe), Abschnittsfenster::Keines);
    const Puffer& p = Ausgabepuffer();
    QCOMPARE(p.Kopfzeile, u"unberührt"_qs);
    QCOMPARE(p.Titel1, u"unberührt"_qs);
    QCOMPARE(p.Deutungszahl, qint16(-1));
    // Puffer_markieren does not set Zeilenzahl, so the expected "1" is the value Puffer_leeren
    // leaves.
    QCOMPARE(p.Zeilenzahl, u"1"_qs);
}

void tst_Gesamtdeutung::ueberschriften_data() {
    QTest::addColumn<int>("abschnitt");
    QTest::addColumn<Profileingabe>("eingabe");
    QTest::addColumn<QString>("fenstertitel");
    QTest::addColumn<QString>("kopfzeile");

    QTest::newRow("Namenszahl, Name wie getippt")
        << 1 << Anna() << u"Die Deutung der Namenszahl"_qs << u"Die Namenszahl für Anna"_qs;
    QTest::newRow("Geburtszahl mit Monatsname") << 2 << Anna() << u"Die Deutung der Geburtszahl"_qs
                                                << u"Die Geburtszahl für den 7. März 1968"_qs;
    QTest::newRow("Geburtszahl im Februar")
        << 2
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"2"_qs, u"2"_qs, u"1970"_qs},
                   {u"1"_qs, u"1"_qs, u"2000"_qs}, u"11111111"_qs)
        << u"Die Deutung der Geburtszahl"_qs << u"Die Geburtszahl für den 2. Februar 1970"_qs;
    QTest::newRow("Buchstaben") << 4 << Anna() << u"Die Buchstabendeutung"_qs
                                << u"Buchstabendeutung zu Anna"_qs;
    QTest::newRow("Initialen aus Eingabe2")
        << 5 << Anna() << u"Die Initialendeutung"_qs << u"Initialendeutung zu AB"_qs;
    // Section 6 still gets its heading when the birth year is 1583, and that heading uses only the
    // day.
    QTest::newRow("Geburtstag aus dem Geburtstagsfeld")
        << 6
        << Eingabe(u"Anna"_qs, u"AB"_qs, {u"7"_qs, u"3"_qs, u"1583"_qs},
                   {u"1"_qs, u"1"_qs, u"2000"_qs}, u"11111111"_qs)
        << u"Der Tag der Geburt"_qs << u"Der 7.Tag des Geburtsmonats"_qs;
    QTest::newRow("verborgenes Ich")
        << 7 << Anna() << u"Das verborgene Ich"_qs << u"Das verborgene Ich für Anna"_qs;
    QTest::newRow("inneres Ich") << 8 << Anna() << u"Das innere Ich"_qs
                                 << u"Das innere Ich für Anna"_qs;
}

void tst_Gesamtdeutung::ueberschriften() {
    QFETCH(int, abschnitt);
    QFETCH(Profileingabe, eingabe);
    QFETCH(QString, fenstertitel);
    QFETCH(QString, kopfzeile);
    // The marker values ensure that the title and heading compared below were written by this
    // call.
    Puffer_markieren();
    QVERIFY(Abschnitt_fuellen(abschnitt, eingabe) != Abschnittsfenster::Keines);
    QCOMPARE(Ausgabepuffer().Fenstertitel, fenstertitel);
    QCOMPARE(Ausgabepuffer().Kopfzeile, kopfzeile);
}

// Name 1 + 14 + 14 + 1 = 30, birth 34, date of interest 4: 68 -> 14 -> 5.
void tst_Gesamtdeutung::tageszahlAnna() {
    QCOMPARE(Abschnitt_fuellen(3, Anna()), Abschnittsfenster::Ausgabe3);
    const Puffer& p = Ausgabepuffer();
    QCOMPARE(p.Titel1, u"Die Tageszahl für den Namen Anna"_qs);
    QCOMPARE(p.Titel2, u"Geburtsdatum: 7. März 1968"_qs);
    QCOMPARE(p.Titel3, u"Tagesdatum  : 1. Januar 2000"_qs);
    QString text = u"\r\n"_qs;
    for (int zeile = 53; zeile <= 65; ++zeile)
        text += Tagestexte()(zeile) + u"\r\n"_qs;
    QCOMPARE(p.Ausgabetext, text);
}

// 7 + 3 + 1 + 9 + 6 + 8 = 34 -> 7; the rune of birth number 7 is number 16.
void tst_Gesamtdeutung::geburtszahlAnna() {
    // p refers to the one shared buffer, so after the second call below it shows section 1's
    // values in place of section 2's.
    QCOMPARE(Abschnitt_fuellen(2, Anna()), Abschnittsfenster::Ausgabe2);
    const Puffer& p = Ausgabepuffer();
    QCOMPARE(p.Deutungszahl, qint16(16));
    QCOMPARE(p.zeile(1), QString());
    QCOMPARE(p.zeile(2), Geburtszahltexte()(1, 7));

    QCOMPARE(Abschnitt_fuellen(1, Anna()), Abschnittsfenster::Ausgabe2);
    QCOMPARE(p.Deutungszahl, qint16(3)); // Anna: 1 + 14 + 14 + 1 = 30 -> 3
    QCOMPARE(p.zeile(2), Namenszahltexte()(1, 3));
}

QTEST_APPLESS_MAIN(tst_Gesamtdeutung)
#include "tst_gesamtdeutung.moc"
