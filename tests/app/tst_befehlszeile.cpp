/*
 * Table-driven tests of Befehlszeile, which needs no QApplication. auswerten() takes the arguments
 * with the program name first. It returns an exit code, or nothing when the program goes on, and
 * keeps an output text and an error text that each row compares exactly. profil() gives the
 * profile as an absolute path. aufruf() is the help text; its wording and width are checked once
 * in aufrufNenntJedeOption, while the rows of auswerten only check when it appears.
 */
#include "app/Befehlszeile.h"

#include <QDir>
#include <QTest>

// The command line is read before any window exists; this test needs no window system.

class tst_Befehlszeile : public QObject {
    Q_OBJECT

private slots:
    void auswerten_data();
    void auswerten();
    void profil_data();
    void profil();
    void aufrufNenntJedeOption();
};

void tst_Befehlszeile::auswerten_data() {
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<int>("ende"); // -1: the windows start
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("fehler");

    // The expected help text comes from the object itself, so these rows test when it is shown,
    // not what it says.
    const QString aufruf = Befehlszeile().aufruf();
    // Every option error ends with this hint; errors about extra arguments end with `zuviel`
    // instead.
    const QString hinweis = u"„ziru --help“ zeigt, welche Optionen es gibt.\n"_qs;
    QTest::newRow("ohne Optionen") << QStringList{} << -1 << QString() << QString();
    QTest::newRow("--version") << QStringList{u"--version"_qs} << 0 << u"Ziru 5.1\n"_qs
                               << QString();
    QTest::newRow("-v") << QStringList{u"-v"_qs} << 0 << u"Ziru 5.1\n"_qs << QString();
    QTest::newRow("--help") << QStringList{u"--help"_qs} << 0 << aufruf << QString();
    // Help wins over the version: exit 0 with the help text only.
    QTest::newRow("-h vor --version")
        << QStringList{u"-h"_qs, u"--version"_qs} << 0 << aufruf << QString();
    QTest::newRow("unbekannte lange Option")
        << QStringList{u"--farbe"_qs} << 2 << QString()
        << u"ziru: Unbekannte Option „--farbe“.\n"_qs + hinweis;
    QTest::newRow("unbekannte kurze Option") << QStringList{u"-x"_qs} << 2 << QString()
                                             << u"ziru: Unbekannte Option „-x“.\n"_qs + hinweis;
    // An unknown option spoils the whole line even beside --version: exit 2 and no version text.
    QTest::newRow("unbekannte Option neben --version")
        << QStringList{u"--version"_qs, u"--späť"_qs} << 2 << QString()
        << u"ziru: Unbekannte Option „--späť“.\n"_qs + hinweis;
    // A value attached with '=' to an option that takes none is an error in its own right, not an
    // unknown option.
    QTest::newRow("Wert an einer Option ohne Wert")
        << QStringList{u"--version=2"_qs} << 2 << QString()
        << u"ziru: Die Option „--version“ nimmt keinen Wert an.\n"_qs + hinweis;
    QTest::newRow("Gesamtdeutung mit PDF-Datei")
        << QStringList{u"--gesamtdeutung"_qs, u"Anna.zru"_qs,   u"--pdf"_qs,    u"Anna.pdf"_qs,
                       u"--tagesdatum"_qs,    u"01.01.2000"_qs, u"--bilder"_qs, u"/tmp"_qs}
        << -1 << QString() << QString();
    // These rows check the dependencies: --gesamtdeutung needs --pdf, and --pdf and --tagesdatum
    // need --gesamtdeutung.
    QTest::newRow("Gesamtdeutung ohne PDF-Datei")
        << QStringList{u"--gesamtdeutung"_qs, u"Anna.zru"_qs} << 2 << QString()
        << u"ziru: Zur Option „--gesamtdeutung“ gehört „--pdf“ mit dem Namen der PDF-Datei.\n"_qs +
               hinweis;
    QTest::newRow("PDF-Datei ohne Gesamtdeutung")
        << QStringList{u"--pdf"_qs, u"Anna.pdf"_qs} << 2 << QString()
        << u"ziru: Die Option „--pdf“ gilt nur zusammen mit „--gesamtdeutung“.\n"_qs + hinweis;
    QTest::newRow("Tagesdatum allein")
        << QStringList{u"--tagesdatum"_qs, u"1.1.2000"_qs} << 2 << QString()
        << u"ziru: Die Option „--tagesdatum“ gilt nur zusammen mit „--gesamtdeutung“.\n"_qs +
               hinweis;
    // With --gesamtdeutung as the last word, its missing value is reported even though --pdf is
    // present.
    QTest::newRow("Gesamtdeutung ohne Profil")
        << QStringList{u"--pdf"_qs, u"Anna.pdf"_qs, u"--gesamtdeutung"_qs} << 2 << QString()
        << u"ziru: Der Option „--gesamtdeutung“ fehlt ihr Wert.\n"_qs + hinweis;
    // An empty argument after --pdf counts as a missing value, like "--gesamtdeutung=" below.
    QTest::newRow("leerer Name der PDF-Datei")
        << QStringList{u"--gesamtdeutung"_qs, u"Anna.zru"_qs, u"--pdf"_qs, QString()} << 2
        << QString() << u"ziru: Der Option „--pdf“ fehlt ihr Wert.\n"_qs + hinweis;
    QTest::newRow("leeres Profil mit Gleichheitszeichen")
        << QStringList{u"--gesamtdeutung="_qs, u"--pdf"_qs, u"Anna.pdf"_qs} << 2 << QString()
        << u"ziru: Der Option „--gesamtdeutung“ fehlt ihr Wert.\n"_qs + hinweis;
    // A one-dash word matching a long option gets a suggestion; "-hilfe" gets none, since no
    // option is named "hilfe".
    QTest::newRow("-version mit einem Strich")
        << QStringList{u"-version"_qs} << 2 << QString()
        << u"ziru: Unbekannte Option „-version“. Meinten Sie „--version“?\n"_qs + hinweis;
    QTest::newRow("-hilfe mit einem Strich") << QStringList{u"-hilfe"_qs} << 2 << QString()
                                             << u"ziru: Unbekannte Option „-hilfe“.\n"_qs + hinweis;
    // "-hv" is read as -h and -v together, and help wins as above.
    QTest::newRow("-hv sind zwei kurze Optionen")
        << QStringList{u"-hv"_qs} << 0 << aufruf << QString();
    // The word after --pdf is its value even when it begins with a dash, so the next error found
    // is --farbe.
    QTest::newRow("Wert mit Strich nach --pdf")
        << QStringList{u"--gesamtdeutung"_qs, u"Anna.zru"_qs, u"--pdf"_qs, u"-bericht.pdf"_qs,
                       u"--farbe"_qs}
        << 2 << QString() << u"ziru: Unbekannte Option „--farbe“.\n"_qs + hinweis;
    const QString zuviel = u"Ziru öffnet höchstens eine Profildatei; „ziru --help“ zeigt die "
                           u"Optionen.\n"_qs;
    // One plain argument is the profile; a second one is an error, whether or not --gesamtdeutung
    // already named one.
    QTest::newRow("Profil als Argument")
        << QStringList{u"Start.zru"_qs} << -1 << QString() << QString();
    QTest::newRow("zwei Profile") << QStringList{u"Anna.zru"_qs, u"Bert.zru"_qs} << 2 << QString()
                                  << u"ziru: Unerwartetes Argument „Bert.zru“.\n"_qs + zuviel;
    QTest::newRow("Profil neben der Gesamtdeutung")
        << QStringList{u"--gesamtdeutung"_qs, u"Anna.zru"_qs, u"--pdf"_qs, u"Anna.pdf"_qs,
                       u"Bert.zru"_qs}
        << 2 << QString() << u"ziru: Unerwartetes Argument „Bert.zru“.\n"_qs + zuviel;
}

void tst_Befehlszeile::auswerten() {
    QFETCH(QStringList, optionen);
    QFETCH(int, ende);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehler);

    Befehlszeile befehlszeile;
    const std::optional<int> ergebnis =
        befehlszeile.auswerten(QStringList{u"/usr/bin/ziru"_qs} + optionen);
    // value_or(-1) maps "no exit" to the -1 of the table, and both texts are compared even when
    // they should be empty.
    QCOMPARE(ergebnis.value_or(-1), ende);
    QCOMPARE(befehlszeile.ausgabe(), ausgabe);
    QCOMPARE(befehlszeile.fehler(), fehler);
}

// The profile is taken against the folder the command was given in, before the program
// changes its own.
void tst_Befehlszeile::profil_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("profil");

    // Example: from /a/b, "../Profile/Jörg Müller.zru" becomes /a/Profile/Jörg Müller.zru once
    // cleanPath removes the "..".
    const QDir hier = QDir::current();
    QTest::newRow("kein Profil") << QStringList{} << QString();
    QTest::newRow("Name im Aufrufordner")
        << QStringList{u"Anna.zru"_qs} << hier.absoluteFilePath(u"Anna.zru"_qs);
    QTest::newRow("relativer Pfad nach oben")
        << QStringList{u"../Profile/Jörg Müller.zru"_qs}
        << QDir::cleanPath(hier.absoluteFilePath(u"../Profile/Jörg Müller.zru"_qs));
    QTest::newRow("absoluter Pfad")
        << QStringList{u"/home/anna/Anna.zru"_qs} << u"/home/anna/Anna.zru"_qs;
    // "--" ends the options, so what follows is taken as a file name even if it looks like one.
    QTest::newRow("nach --, das wie eine Option aussieht")
        << QStringList{u"--"_qs, u"--version.zru"_qs} << hier.absoluteFilePath(u"--version.zru"_qs);
}

void tst_Befehlszeile::profil() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, profil);

    Befehlszeile befehlszeile;
    // Each of these lines must leave the program running, that is, return no exit code.
    QVERIFY(!befehlszeile.auswerten(QStringList{u"ziru"_qs} + argumente));
    QCOMPARE(befehlszeile.profil(), profil);
}

void tst_Befehlszeile::aufrufNenntJedeOption() {
    const QString aufruf = Befehlszeile().aufruf();
    QVERIFY2(aufruf.startsWith(u"Aufruf: ziru [Optionen] [PROFIL.zru]\n"_qs), qPrintable(aufruf));
    // The option lines are matched exactly, description column included; the return values only by
    // their start, so their explanations may change.
    for (const QString& zeile :
         {u"  -h, --help               Zeigt diese Übersicht und endet.\n"_qs,
          u"  -v, --version            Zeigt die Versionsnummer und endet.\n"_qs,
          u"  --gesamtdeutung PROFIL   Schreibt die Gesamtdeutung dieses Profils ohne\n"
          u"                           Fenster als PDF-Datei.\n"_qs,
          u"  --pdf DATEI              Name der PDF-Datei, die --gesamtdeutung schreibt.\n"_qs,
          u"  --tagesdatum TT.MM.JJJJ  Tagesdatum für die Tageszahl; ohne Angabe gilt heute.\n"_qs,
          u"  --bilder ORDNER          Ordner, in dem der Bilderordner „Bilder“ liegt.\n"_qs,
          u"\nBeispiel:\n"
          u"  ziru --gesamtdeutung Anna.zru --pdf Anna.pdf --tagesdatum 24.12.2026\n"_qs,
          u"\nRückgabewerte:\n  0  "_qs, u"\n  1  "_qs, u"\n  2  "_qs})
        QVERIFY2(aufruf.contains(zeile), qPrintable(aufruf));
    // A terminal of 80 columns shows every line whole.
    for (const QString& zeile : aufruf.split(u'\n'))
        QVERIFY2(zeile.size() <= 80, qPrintable(zeile));
}

// No QApplication is created, matching the test's claim that parsing needs no window system.
QTEST_APPLESS_MAIN(tst_Befehlszeile)
#include "tst_befehlszeile.moc"
