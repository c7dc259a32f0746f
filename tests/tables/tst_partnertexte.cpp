// The partner table against its line plan and against the harmony table it
// speaks about, read from the loaded table.
#include "Satzpruefung.h"
#include "results/Harmonietabelle.h"
#include "tables/Partnertexte.h"
#include "tables/Tabellen.h"

#include <QRegularExpression>

using namespace Satzpruefung;

class tst_Partnertexte : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Tabellen_laden(); }
    void begegnung_data();
    void begegnung();
    void gesamtbild_data();
    void gesamtbild();
};

namespace {

const char* const Seiten[] = {"harmony", "neutral", "disharmony"};

// The numbers of a relation as row `zahl` of the harmony table has them;
// neutral ones, which the table does not show, ascending.
QList<int> Zahlen_der_Beziehung(int zahl, Beziehung beziehung) {
    if (beziehung == Beziehung::Harmonie)
        return Harmonie_der_Zahl(zahl).harmonie;
    if (beziehung == Beziehung::Disharmonie)
        return Harmonie_der_Zahl(zahl).disharmonie;
    QList<int> neutral;
    for (int andere = 1; andere <= 9; ++andere)
        if (Beziehung_aus_Sicht(zahl, andere) == Beziehung::neutral)
            neutral << andere;
    return neutral;
}

QString Liste(const QList<int>& zahlen) {
    if (zahlen.isEmpty())
        return u"keine"_qs;
    QStringList texte;
    for (int z : zahlen)
        texte << QString::number(z);
    return texte.join(u", ");
}

void pruefeProsa(const QStringList& z, int ab, int zeilen) {
    pruefeZeilen(z);
    QCOMPARE(Absatzlaengen(z, ab), QList<int>{zeilen});
    pruefeAbsatz(z.mid(ab - 1, zeilen));
    QVERIFY(istLeerzeile(z[ab - 2]));
}

} // namespace

void tst_Partnertexte::begegnung_data() {
    QTest::addColumn<int>("zahl");
    QTest::addColumn<Beziehung>("beziehung");
    QTest::addColumn<int>("zeilen");
    // Lines of each entry's paragraph, entry by entry.
    const int plan[27] = {5, 5, 5, 4, 5, 5, 4, 5, 5, 4, 5, 5, 4, 5,
                          4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4};
    for (int zahl = 1; zahl <= 9; ++zahl)
        for (int seite = 1; seite <= 3; ++seite)
            QTest::addRow("%d meets %s", zahl, Seiten[seite - 1])
                << zahl << Beziehung(seite) << plan[Partnertext_Eintrag(zahl, seite) - 1];
}

void tst_Partnertexte::begegnung() {
    QFETCH(int, zahl);
    QFETCH(Beziehung, beziehung);
    QFETCH(int, zeilen);
    const int seite = int(beziehung);
    const QStringList z = Eintrag(Partnertexte(), Partnertext_Eintrag(zahl, seite));
    const QString wort = Zahlwoerter()[zahl - 1];
    const QString art[] = {u"eine Zahl in Harmonie"_qs, u"eine neutrale Zahl"_qs,
                           u"eine Zahl in Disharmonie"_qs};
    const QString sicht[] = {u"in Harmonie"_qs, u"neutral"_qs, u"in Disharmonie"_qs};
    QCOMPARE(z[0], aufgefuellt(u"Die "_qs + wort + u" und "_qs + art[seite - 1]));
    const QList<int> zahlen = Zahlen_der_Beziehung(zahl, beziehung);
    QCOMPARE(
        z[1],
        aufgefuellt(
            QStringLiteral("Aus Sicht der %1 %2: %3").arg(wort, sicht[seite - 1], Liste(zahlen))));
    pruefeProsa(z, 4, zeilen);

    // The prose names no number that the row puts elsewhere.
    static const QRegularExpression zahlwort(
        u"\\b(Eins|Zwei|Drei|Vier|Fünf|Sechs|Sieben|Acht|Neun)\\b"_qs);
    const QString text = gefaltet(z.mid(3, zeilen));
    for (const QRegularExpressionMatch& treffer : zahlwort.globalMatch(text)) {
        const int genannt = int(Zahlwoerter().indexOf(treffer.captured(1))) + 1;
        QVERIFY2(genannt == zahl || zahlen.contains(genannt), qPrintable(treffer.captured(1)));
    }
}

void tst_Partnertexte::gesamtbild_data() {
    QTest::addColumn<int>("eintrag");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("harmony outweighs")
        << Gesamtbild_Harmonie << u"Gesamtbild: Die Harmonie überwiegt"_qs << 4;
    QTest::newRow("balanced") << Gesamtbild_ausgeglichen
                              << u"Gesamtbild: Harmonie und Spannung halten sich die Waage"_qs << 4;
    QTest::newRow("tension outweighs")
        << Gesamtbild_Spannung << u"Gesamtbild: Die Spannung überwiegt"_qs << 5;
    QTest::newRow("mostly neutral")
        << Gesamtbild_neutral << u"Gesamtbild: Die Zahlen bleiben meist neutral"_qs << 4;
}

void tst_Partnertexte::gesamtbild() {
    QFETCH(int, eintrag);
    QFETCH(QString, titel);
    QFETCH(int, zeilen);
    const QStringList z = Eintrag(Partnertexte(), eintrag);
    QCOMPARE(z[0], aufgefuellt(titel));
    pruefeProsa(z, 3, zeilen);
}

QTEST_APPLESS_MAIN(tst_Partnertexte)
#include "tst_partnertexte.moc"
