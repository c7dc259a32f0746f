#include "Blocksatz.h"

#include <QRegularExpression>
#include <QTest>

namespace {

QString quelle(const QString& kopf, const QString& rumpf) {
    return kopf + QStringLiteral("\n") + rumpf;
}

const QString kopf62 = QStringLiteral("@tabelle Probe\n@zeilen 8\n@eintraege 2\n@breite 62\n");

} // namespace

class TestBlocksatz : public QObject {
    Q_OBJECT

private slots:
    void absatzFuelltSeineZeilen_data();
    void absatzFuelltSeineZeilen();
    void absatzPasstNicht_data();
    void absatzPasstNicht();
    void wortWirdGetrennt_data();
    void wortWirdGetrennt();
    void trennregel_data();
    void trennregel();
    void hoechstensZweiGetrennteZeilen();
    void lockerheitEinerZeile_data();
    void lockerheitEinerZeile();
    void trennstelleVerteiltAbstaende_data();
    void trennstelleVerteiltAbstaende();
    void festeUndLeereZeilen_data();
    void festeUndLeereZeilen();
    void breiteNull_data();
    void breiteNull();
    void quellfehler_data();
    void quellfehler();
    void erzeugterCode();
};

void TestBlocksatz::absatzFuelltSeineZeilen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anzahl");

    const QString morgen = QStringLiteral(
        "Wer früh am Morgen durch den Wald geht, hört zuerst nur die eigenen Schritte. Erst "
        "nach einer Weile mischen sich die Stimmen der Amseln darunter, dann das Klopfen eines "
        "Spechts und irgendwo das Rauschen eines Bachs, der seit Jahrhunderten denselben Weg "
        "nimmt.");
    QTest::newRow("fuenf Zeilen") << morgen << 5;
    QTest::newRow("vier Zeilen")
        << QStringLiteral(
               "Am Abend legt sich der Wind, und über dem See breitet sich eine Stille aus, die "
               "man beinahe hören kann. Die Boote liegen reglos am Steg, und nur ein einzelner "
               "Reiher steht noch im flachen Wasser und wartet geduldig auf seine Gelegenheit.")
        << 4;
    QTest::newRow("zwei Zeilen")
        << QStringLiteral(
               "Ein kurzer Absatz mit zwei Zeilen zeigt, dass auch wenige Wörter sauber auf beide "
               "Ränder gesetzt werden.")
        << 2;
    QTest::newRow("Trennstellen frei verfuegbar")
        << QStringLiteral(
               "Die Ver~ant~wor~tung für das ei~ge~ne Leben lässt sich nicht ab~ge~ben; sie wächst "
               "mit jeder Ent~schei~dung, die man selbst trifft, und mit jeder, die man an~de~ren "
               "überlässt.")
        << 3;
}

void TestBlocksatz::absatzFuelltSeineZeilen() {
    QFETCH(QString, text);
    QFETCH(int, anzahl);

    const satz::AbsatzSatz s = satz::absatzSetzen(text, anzahl, 62);
    QVERIFY2(s.gelungen(), qPrintable(s.hinweis + QString::number(s.abweichung)));
    QCOMPARE(s.zeilen.size(), anzahl);
    for (qsizetype i = 0; i < s.zeilen.size(); ++i) {
        const QString& z = s.zeilen[i];
        QCOMPARE(z.size(), 62);
        QVERIFY(!z.startsWith(u' '));
        QVERIFY(!z.contains(u'~'));
        if (i + 1 < s.zeilen.size()) {
            QVERIFY2(!z.endsWith(u' '), qPrintable(z));
            QVERIFY2(!z.contains(QStringLiteral("   ")), qPrintable(z));
        }
    }
    // Nothing lost or added: joining the lines again gives the text without markers.
    QString zusammen;
    for (const QString& z : s.zeilen) {
        const QString t = z.simplified();
        if (zusammen.endsWith(u'-') && !zusammen.endsWith(QStringLiteral(" -")) &&
            t.at(0).isLower())
            zusammen.chop(1);
        else if (!zusammen.isEmpty())
            zusammen += u' ';
        zusammen += t;
    }
    QCOMPARE(zusammen, QString(text).remove(u'~'));
}

void TestBlocksatz::absatzPasstNicht_data() {
    QTest::addColumn<QString>("rumpf");
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QString>("richtung");
    QTest::addColumn<int>("mindestens");
    QTest::addColumn<int>("hoechstens");

    // 75 characters cannot stand in one line of 62.
    QTest::newRow("zu lang fuer eine Zeile")
        << QStringLiteral("== 1\n== 2\n|Kopf\n\n[1] Dieser Satz ist ein wenig zu lang geraten, "
                          "weil er noch einen Nachsatz hat.\n")
        << QStringLiteral("Tabelle Probe, Eintrag 2, Absatz 1 (Quellzeile 10): ")
        << QStringLiteral("zu lang") << 10 << 16;
    // 58 characters fill one line; three lines need about 127.
    QTest::newRow("zu kurz fuer drei Zeilen")
        << QStringLiteral("== 1\n[1] Gut.\n\n[3] Drei Zeilen sind für diese paar Wörter\n"
                          "    zu viel Platz.\n== 2\n")
        << QStringLiteral("Tabelle Probe, Eintrag 1, Absatz 2 (Quellzeile 9): ")
        << QStringLiteral("zu kurz") << 60 << 80;
}

void TestBlocksatz::absatzPasstNicht() {
    QFETCH(QString, rumpf);
    QFETCH(QString, ort);
    QFETCH(QString, richtung);
    QFETCH(int, mindestens);
    QFETCH(int, hoechstens);

    const satz::Ergebnis e = satz::verarbeiten(quelle(kopf62, rumpf));
    QCOMPARE(e.fehler.size(), 1);
    const QString& meldung = e.fehler.first();
    QVERIFY2(meldung.startsWith(ort), qPrintable(meldung));
    const QRegularExpressionMatch treffer =
        QRegularExpression(QStringLiteral("^etwa (\\d+) Zeichen (zu lang|zu kurz)$"))
            .match(meldung.mid(ort.size()));
    QVERIFY2(treffer.hasMatch(), qPrintable(meldung));
    QCOMPARE(treffer.captured(2), richtung);
    const int k = treffer.captured(1).toInt();
    QVERIFY2(k >= mindestens && k <= hoechstens, qPrintable(meldung));
}

void TestBlocksatz::wortWirdGetrennt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("erwartet");

    // At width 20 the first line can only be filled by breaking the long word.
    QTest::newRow("Trennstelle mit Tilde") << QStringLiteral("Wir tragen Ver~ant~wor~tung gern.")
                                           << QStringList{QStringLiteral("Wir  tragen  Verant-"),
                                                          QStringLiteral("wortung gern.       ")};
    QTest::newRow("weiches Trennzeichen")
        << QStringLiteral("Wir tragen Ver\u00adant\u00adwor\u00adtung gern.")
        << QStringList{QStringLiteral("Wir  tragen  Verant-"),
                       QStringLiteral("wortung gern.       ")};
    QTest::newRow("nach dem Bindestrich") << QStringLiteral("Sie kennt die Runen-Entsprechung.")
                                          << QStringList{QStringLiteral("Sie kennt  die Runen-"),
                                                         QStringLiteral("Entsprechung.        ")};
    QTest::newRow("ungenutzte Trennstellen verschwinden")
        << QStringLiteral("Ein Zu~fall und ein Ein~fall.")
        << QStringList{QStringLiteral("Ein Zufall und ein Einfall.")};
}

void TestBlocksatz::wortWirdGetrennt() {
    QFETCH(QString, text);
    QFETCH(QStringList, erwartet);

    const int breite = erwartet.first().size();
    const satz::AbsatzSatz s = satz::absatzSetzen(text, int(erwartet.size()), breite);
    QCOMPARE(s.zeilen, erwartet);
}

void TestBlocksatz::trennregel_data() {
    QTest::addColumn<QString>("geschrieben");
    QTest::addColumn<QString>("trennbar");

    // Compounds: divided at the joint only, whatever syllables the author marked.
    QTest::newRow("Redegewandtheit") << u"Re~de~ge~wandt~heit"_qs << u"Rede|gewandtheit"_qs;
    QTest::newRow("Tatsachensinn") << u"Tat~sa~chen~sinn"_qs << u"Tatsachen|sinn"_qs;
    QTest::newRow("Gleichgewicht") << u"Gleich~ge~wicht"_qs << u"Gleich|gewicht"_qs;
    QTest::newRow("Zusammenhänge") << u"Zu~sam~men~hän~ge"_qs << u"Zusammen|hänge"_qs;
    QTest::newRow("Wissenschaft, inflected") << u"Wis~sen~schaf~ten"_qs << u"Wissen|schaften"_qs;
    QTest::newRow("Schriftstellerei") << u"Schrift~stel~le~rei"_qs << u"Schrift|stellerei"_qs;
    QTest::newRow("rechthaberisch, small letter")
        << u"recht~ha~be~risch"_qs << u"recht|haberisch"_qs;
    QTest::newRow("Einfühlungsvermögen, two joints")
        << u"Ein~füh~lungs~ver~mö~gen"_qs << u"Ein|fühlungs|vermögen"_qs;
    QTest::newRow("Rücklagen") << u"Rück~la~gen"_qs << u"Rück|lagen"_qs;
    QTest::newRow("joint without a marker") << u"Gleichgewicht,"_qs << u"Gleich|gewicht,"_qs;
    QTest::newRow("marks before a known compound stay")
        << u"Un~gleich~ge~wicht"_qs << u"Un|gleich|gewicht"_qs;
    // Short words and short rests.
    QTest::newRow("einen") << u"ei~nen"_qs << u"einen"_qs;
    QTest::newRow("Unter") << u"Un~ter"_qs << u"Unter"_qs;
    QTest::newRow("jeder,") << u"je~der,"_qs << u"jeder,"_qs;
    QTest::newRow("werden: six letters") << u"wer~den"_qs << u"werden"_qs;
    QTest::newRow("inneren: seven letters") << u"in~ne~ren"_qs << u"in|ne|ren"_qs;
    QTest::newRow("no rest of two letters") << u"Ge~heim~nis~se"_qs << u"Ge|heim|nisse"_qs;
    QTest::newRow("ordinary word") << u"Ver~ant~wor~tung"_qs << u"Ver|ant|wor|tung"_qs;
    QTest::newRow("hyphenated: the part counts")
        << u"Runen-Ent~spre~chung"_qs << u"Runen-Ent|spre|chung"_qs;
    QTest::newRow("hyphenated: short part") << u"Tarot-Ab~bild"_qs << u"Tarot-Abbild"_qs;
}

void TestBlocksatz::trennregel() {
    QFETCH(QString, geschrieben);
    QFETCH(QString, trennbar);

    QCOMPARE(satz::trennstellenZeigen(geschrieben), trennbar);
}

// Set as before, these six lines of 18 would end in three divisions in a row;
// the typesetter refuses rather than stack them.
void TestBlocksatz::hoechstensZweiGetrennteZeilen() {
    const QString text = u"Die Ver~ant~wor~tung für Ent~schei~dun~gen ver~langt Ge~las~sen~heit, "
                         "Be~harr~lich~keit und auch Zu~ver~läs~sig~keit."_qs;
    QVERIFY(!satz::absatzSetzen(text, 6, 18).gelungen());
}

void TestBlocksatz::lockerheitEinerZeile_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<double>("anteil");

    QTest::newRow("alle Abstaende doppelt") << QStringLiteral("Sinn  für  Gerechtigkeit.") << 1.0;
    QTest::newRow("einer von vier doppelt") << QStringLiteral("Er  hat Mut und Witz.") << 0.25;
    QTest::newRow("letzte Zeile mit Fuellblanks") << QStringLiteral("Ende gut.       ") << 0.0;
    QTest::newRow("ohne Abstand") << QStringLiteral("Wort") << 0.0;
    // The protected blanks of a fixed opener never widen and do not count.
    QTest::newRow("fester Absatzanfang zaehlt nicht")
        << QStringLiteral("Die\u00a0Vokalschwingung\u00a0»3«  enthüllt  das  Verlangen  nach  "
                          "einem")
        << 1.0;
}

void TestBlocksatz::lockerheitEinerZeile() {
    QFETCH(QString, zeile);
    QFETCH(double, anteil);

    QCOMPARE(satz::lockerheit(zeile), anteil);
}

void TestBlocksatz::trennstelleVerteiltAbstaende_data() {
    QTest::addColumn<QString>("schwaeche");
    QTest::addColumn<QString>("ersteZeile");
    QTest::addColumn<double>("anteil");

    // Without a division point "Seine" must close the first line with every gap doubled.
    QTest::newRow("ohne Trennstelle")
        << QStringLiteral("Schwäche")
        << QStringLiteral("Das  O  verleiht  Treue  und  Sinn  für  Gerechtigkeit.  Seine") << 1.0;
    QTest::newRow("Trennstelle nimmt die Doppelabstaende")
        << QStringLiteral("Schwä~che")
        << QStringLiteral("Das O verleiht Treue und  Sinn für Gerechtigkeit. Seine Schwä-")
        << 1.0 / 9;
}

void TestBlocksatz::trennstelleVerteiltAbstaende() {
    QFETCH(QString, schwaeche);
    QFETCH(QString, ersteZeile);
    QFETCH(double, anteil);

    const QString text = QStringLiteral("Das O verleiht Treue und Sinn für Ge~rech~tig~keit. Seine "
                                        "%1 ist die Eifersucht.")
                             .arg(schwaeche);
    const satz::AbsatzSatz s = satz::absatzSetzen(text, 2, 62);
    QVERIFY(s.gelungen());
    QCOMPARE(s.zeilen.first(), ersteZeile);
    QCOMPARE(satz::lockerheit(s.zeilen.first()), anteil);
}

void TestBlocksatz::festeUndLeereZeilen_data() {
    QTest::addColumn<QString>("rumpf");
    QTest::addColumn<QStringList>("eintrag2");
    QTest::addColumn<QString>("fehler");

    const QString leer(62, u' ');
    QTest::newRow("feste Zeilen, Leerzeile, aufgefuellt")
        << QStringLiteral("== 1\n== 2\n|Überschrift\n|   eingerückt\n\n|Schluss\n")
        << QStringList{QStringLiteral("Überschrift").leftJustified(62),
                       QStringLiteral("   eingerückt").leftJustified(62),
                       leer,
                       QStringLiteral("Schluss").leftJustified(62),
                       leer,
                       leer,
                       leer,
                       leer}
        << QString();
    QTest::newRow("feste Zeile zu breit")
        << QStringLiteral("== 1\n== 2\n|%1\n").arg(QString(63, u'x')) << QStringList()
        << QStringLiteral("Quellzeile 8: feste Zeile ist 63 Zeichen lang, erlaubt sind 62");
    QTest::newRow("Eintrag zu lang")
        << QStringLiteral("== 1\n== 2\n|a\n|b\n|c\n\n[4] Vier Zeilen\n|d\n") << QStringList()
        << QStringLiteral("Tabelle Probe, Eintrag 2 (Quellzeile 7): 9 Zeilen, erlaubt sind 8");
}

void TestBlocksatz::festeUndLeereZeilen() {
    QFETCH(QString, rumpf);
    QFETCH(QStringList, eintrag2);
    QFETCH(QString, fehler);

    const satz::Ergebnis e = satz::verarbeiten(quelle(kopf62, rumpf));
    if (!fehler.isEmpty()) {
        QVERIFY2(e.fehler.contains(fehler), qPrintable(e.fehler.join(u'\n')));
        return;
    }
    QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.join(u'\n')));
    QCOMPARE(e.zeilen.size(), 16);
    QCOMPARE(e.zeilen.mid(0, 8), QStringList(8, QString(62, u' ')));
    QCOMPARE(e.zeilen.mid(8), eintrag2);
}

void TestBlocksatz::breiteNull_data() {
    QTest::addColumn<QString>("rumpf");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("fehler");

    QTest::newRow("Zeilen wie geschrieben")
        << QStringLiteral("== 1\n|Die Rune\n|  mit Rand  \n\n|Ende\n== 2\n|Zweite\n")
        << QStringList{QStringLiteral("Die Rune"),
                       QStringLiteral("  mit Rand  "),
                       QString(),
                       QStringLiteral("Ende"),
                       QStringLiteral("Zweite"),
                       QString(),
                       QString(),
                       QString()}
        << QString();
    QTest::newRow("kein Absatz erlaubt")
        << QStringLiteral("== 1\n[1] Fließtext\n== 2\n") << QStringList()
        << QStringLiteral("Quellzeile 7: bei @breite 0 gibt es keine Absätze, nur feste Zeilen");
}

void TestBlocksatz::breiteNull() {
    QFETCH(QString, rumpf);
    QFETCH(QStringList, zeilen);
    QFETCH(QString, fehler);

    const satz::Ergebnis e = satz::verarbeiten(
        quelle(QStringLiteral("@tabelle Runen\n@zeilen 4\n@eintraege 2\n@breite 0\n"), rumpf));
    if (!fehler.isEmpty()) {
        QVERIFY2(e.fehler.contains(fehler), qPrintable(e.fehler.join(u'\n')));
        return;
    }
    QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.join(u'\n')));
    QCOMPARE(e.zeilen, zeilen);
}

void TestBlocksatz::quellfehler_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fehler");

    QTest::newRow("Eintrag ausser der Reihe")
        << quelle(kopf62, QStringLiteral("== 2\n|b\n== 1\n|a\n"))
        << QStringLiteral(
               "Quellzeile 6: Eintrag 2 steht außer der Reihe; hier gehört Eintrag 1 hin");
    QTest::newRow("Eintrag fehlt") << quelle(kopf62, QStringLiteral("== 1\n|a\n"))
                                   << QStringLiteral("Tabelle Probe: Eintrag 2 fehlt");
    QTest::newRow("Kopf fehlt")
        << QStringLiteral("@tabelle Probe\n@zeilen 8\n\n== 1\n")
        << QStringLiteral("Quellzeile 4: Kopf unvollständig, es fehlt @eintraege, @breite");
    QTest::newRow("Tabulator") << quelle(kopf62, QStringLiteral("== 1\n|a\tb\n== 2\n"))
                               << QStringLiteral("Quellzeile 7: Tabulator; bitte Leerzeichen "
                                                 "verwenden");
    QTest::newRow("Zeichen ausserhalb Windows-1252")
        << quelle(kopf62, QStringLiteral("== 1\n[1] Von A → B.\n== 2\n"))
        << QStringLiteral("Quellzeile 7: Zeichen außerhalb von Windows-1252: „→“ (U+2192)");
}

void TestBlocksatz::quellfehler() {
    QFETCH(QString, text);
    QFETCH(QString, fehler);

    const satz::Ergebnis e = satz::verarbeiten(text);
    QVERIFY2(e.fehler.contains(fehler), qPrintable(e.fehler.join(u'\n')));
}

void TestBlocksatz::erzeugterCode() {
    const satz::Ergebnis e = satz::verarbeiten(
        quelle(QStringLiteral("@tabelle Kurz\n@zeilen 2\n@eintraege 1\n@breite 0\n"),
               QStringLiteral("== 1\n|Grüße, \"Ziru\" \\ ok\n")));
    QVERIFY(e.fehler.isEmpty());
    const QString code = satz::cppErzeugen(e.tabelle, e.zeilen, QStringLiteral("Kurz.txt"));
    QVERIFY(code.startsWith(
        QStringLiteral("// Erzeugt von ziru_satz aus Kurz.txt; nicht von Hand ändern.\n")));
    QVERIFY(code.contains(QStringLiteral("#include <QStringView>")));
    QVERIFY(code.contains(QStringLiteral("extern const QStringView Kurz_daten[2];")));
    QVERIFY(
        code.contains(QStringLiteral("u\"Gr\\u00fc\\u00dfe, \\\"Ziru\\\" \\\\ ok\",\n    u\"\",")));
}

QTEST_GUILESS_MAIN(TestBlocksatz)
#include "tst_blocksatz.moc"
