// The inputs of the report written as a document: a whole profile read from bytes,
// the date of interest from the command line, the checks before writing, and the
// document information appended to a PDF file.

#include "Beispielprofil.h"
#include "profile/Gesamtangaben.h"
#include "tables/Tabellen.h"

#include <QTest>

namespace {

QByteArray Mit_Zeile(int zeile, const QByteArray& ersatz) {
    QList<QByteArray> zeilen = Beispielzeilen;
    zeilen[zeile - 1] = ersatz;
    return Datei(zeilen);
}

// The example profile with its ticks replaced: "1" ticked, "0" not, "2" greyed.
Profileingabe Beispiel(const QByteArray& haken, const QByteArray& name = "\"Anna\"",
                       const QByteArray& initialen = "\"AB\"") {
    QList<QByteArray> zeilen = Beispielzeilen;
    zeilen[0] = name;
    zeilen[1] = initialen;
    for (int i = 0; i < 8; ++i)
        zeilen[5 + i] = QByteArray("\" ") + haken[i] + '"';
    // value() throws if the profile could not be read, so a bad tick string fails the test instead
    // of yielding empty input. The date text is dereferenced unchecked because tagesdatum_data
    // lists it among the accepted ones.
    const std::optional<Profil> profil = Profil_lesen(Datei(zeilen));
    return Profileingabe_aus(profil.value(), *Tagesdatum_lesen(u"01.01.2000"_qs));
}

} // namespace

class tst_Gesamtangaben : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Tabellen_laden(); }

    void profilLesen_data();
    void profilLesen();
    void haken_data();
    void haken();
    void tagesdatum_data();
    void tagesdatum();
    void pruefen_data();
    void pruefen();
};

void tst_Gesamtangaben::profilLesen_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("gelesen");
    QTest::newRow("the example") << Datei(Beispielzeilen) << true;
    // A month of 0 is read and 13 is refused. A tick of 2 passes while 3 and -1 fail, and fewer
    // than 13 lines or an empty file are refused.
    QTest::newRow("no month") << Mit_Zeile(4, "\" 0\"") << true;
    QTest::newRow("month 13") << Mit_Zeile(4, "\" 13\"") << false;
    QTest::newRow("greyed choice") << Mit_Zeile(8, "\" 2\"") << true;
    QTest::newRow("choice 3") << Mit_Zeile(13, "\" 3\"") << false;
    QTest::newRow("choice -1") << Mit_Zeile(6, "\"-1\"") << false;
    QTest::newRow("only 12 lines") << Datei(Beispielzeilen.mid(0, 12)) << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void tst_Gesamtangaben::profilLesen() {
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, gelesen);
    // Only whether a profile results is compared, not what it contains.
    QCOMPARE(Profil_lesen(inhalt).has_value(), gelesen);
}

void tst_Gesamtangaben::haken_data() {
    QTest::addColumn<QByteArray>("haken");
    QTest::addColumn<QString>("gewaehlt");
    QTest::newRow("the example") << QByteArray("11000010") << u"11000010"_qs;
    // Each 2 becomes 0 while 1 and 0 stay, so "21200001" gives "01000001".
    QTest::newRow("a greyed box is not ticked") << QByteArray("21200001") << u"01000001"_qs;
}

void tst_Gesamtangaben::haken() {
    QFETCH(QByteArray, haken);
    QFETCH(QString, gewaehlt);
    const Profileingabe eingabe = Beispiel(haken);
    QString folge;
    // One character per section box, in order, so folge can be compared with the expected string.
    for (const bool g : eingabe.gewaehlt)
        folge += g ? u'1' : u'0';
    QCOMPARE(folge, gewaehlt);
    // The example's birth date must come through as day 7 of March, with the month name filled in
    // from the number.
    QCOMPARE(eingabe.geburt.monatsname, u"März"_qs);
    QCOMPARE(eingabe.geburt.tag, u"7"_qs);
}

void tst_Gesamtangaben::tagesdatum_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag"); // empty: refused
    QTest::addColumn<int>("monat");
    QTest::addColumn<QString>("jahr");
    // Leading zeros are dropped from day and month, so "01.01.2000" gives day "1" and month 1,
    // while the year keeps its text.
    QTest::newRow("two-digit day and month") << u"01.01.2000"_qs << u"1"_qs << 1 << u"2000"_qs;
    QTest::newRow("one digit each") << u"7.3.1968"_qs << u"7"_qs << 3 << u"1968"_qs;
    QTest::newRow("blanks around it") << u" 24.12.2024 "_qs << u"24"_qs << 12 << u"2024"_qs;
    // In these rows the day is checked only against 1 to 31, so a day February lacks still passes.
    QTest::newRow("31 February passes as in the window")
        << u"31.02.2001"_qs << u"31"_qs << 2 << u"2001"_qs;
    QTest::newRow("first valid year") << u"1.1.1584"_qs << u"1"_qs << 1 << u"1584"_qs;
    // 1584 is the earliest accepted year; 1583 is refused like any other bad input.
    QTest::newRow("1583 is not valid") << u"1.1.1583"_qs << QString() << 0 << QString();
    QTest::newRow("day 0") << u"0.1.2000"_qs << QString() << 0 << QString();
    QTest::newRow("day 32") << u"32.1.2000"_qs << QString() << 0 << QString();
    QTest::newRow("month 13") << u"1.13.2000"_qs << QString() << 0 << QString();
    QTest::newRow("ISO form") << u"2000-01-01"_qs << QString() << 0 << QString();
    QTest::newRow("two-digit year") << u"1.1.00"_qs << QString() << 0 << QString();
    QTest::newRow("a word") << u"heute"_qs << QString() << 0 << QString();
}

void tst_Gesamtangaben::tagesdatum() {
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(int, monat);
    QFETCH(QString, jahr);
    const std::optional<Datumseingabe> datum = Tagesdatum_lesen(text);
    // An empty expected day marks a refused text, so a result must exist exactly when the expected
    // day is non-empty.
    QCOMPARE(datum.has_value(), !tag.isEmpty());
    if (!datum)
        return;
    QCOMPARE(datum->tag, tag);
    QCOMPARE(datum->monat, monat);
    QCOMPARE(datum->jahr, jahr);
    // The month name must be the one Monatsnamen holds at the month minus one.
    QCOMPARE(datum->monatsname, Monatsnamen()[monat - 1]);
}

void tst_Gesamtangaben::pruefen_data() {
    QTest::addColumn<Profileingabe>("eingabe");
    // keine is the message when no box is ticked, ohne when the ticked sections give no result.
    QTest::addColumn<QString>("meldung"); // its beginning; empty when the report can be written
    const QString keine = u"Bitte wählen Sie zuerst mindestens eine Deutung aus!"_qs;
    const QString ohne =
        u"Keine der gewählten Deutungen ergibt mit diesen Angaben ein Ergebnis."_qs;
    QTest::newRow("all eight") << Beispiel("11111111") << QString();
    // One of the two ticked sections has no result because the initials are empty, and one section
    // with a result is enough to write the report.
    QTest::newRow("one of two without a result")
        << Beispiel("00001001", "\"Anna\"", "\"\"") << QString();
    QTest::newRow("nothing ticked") << Beispiel("00000000") << keine;
    // Greyed boxes count as unticked, so eight 2s give the same message as eight 0s.
    QTest::newRow("only greyed boxes") << Beispiel("22222222") << keine;
    QTest::newRow("empty initials only") << Beispiel("00001000", "\"Anna\"", "\"\"") << ohne;
    QTest::newRow("a name of digits for letters and selves")
        << Beispiel("00010011", "\"2000\"") << ohne;
}

void tst_Gesamtangaben::pruefen() {
    QFETCH(Profileingabe, eingabe);
    QFETCH(QString, meldung);
    const QString grund = Gesamtdeutung_pruefen(eingabe);
    // Only the beginning of the message is compared, so text after it may vary.
    QVERIFY2(meldung.isEmpty() ? grund.isEmpty() : grund.startsWith(meldung), qPrintable(grund));
}

QTEST_GUILESS_MAIN(tst_Gesamtangaben)
#include "tst_gesamtangaben.moc"
