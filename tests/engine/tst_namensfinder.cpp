// The name finder's search checked against the letter rules one name at a time, its list of
// first names, the user's own names, the copied lines and cancelling.
#include "engine/Ich.h"
#include "engine/Namensfinder.h"
#include "engine/Namenszahl.h"
#include "tables/Vornamen.h"

#include <QCollator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <thread>

namespace {

// The numbers the topic windows give for a full name.
struct Regelzahlen {
    int namenszahl;
    int inneresIch;
    int verborgenesIch;
};

Regelzahlen nachRegeln(const QString& vollname) {
    return {Namenszahl_berechnen(vollname).zahl, Inneres_Ich_berechnen(vollname).zahl,
            Verborgenes_Ich_berechnen(vollname).zahl};
}

bool erfuellt(const Namenswunsch& w, const Regelzahlen& z) {
    return z.namenszahl == w.namenszahl && (w.inneresIch == 0 || w.inneresIch == z.inneresIch) &&
           (w.verborgenesIch == 0 || w.verborgenesIch == z.verborgenesIch);
}

bool passt(Geschlecht g, Geschlechtswahl wahl) {
    return wahl == Geschlechtswahl::alle || g == Geschlecht::beide ||
           (g == Geschlecht::weiblich) == (wahl == Geschlechtswahl::weiblich);
}

QString vollname(const QString& vornamen, const QString& familie) {
    return familie.trimmed().isEmpty() ? vornamen : vornamen + u' ' + familie.trimmed();
}

} // namespace

Q_DECLARE_METATYPE(Geschlechtswahl)

class tst_Namensfinder : public QObject {
    Q_OBJECT

private slots:
    void wieDieRegeln_data();
    void wieDieRegeln();
    void doppelnamenWieDieRegeln_data();
    void doppelnamenWieDieRegeln();
    void vornamenliste();
    void vornamenlisteFehler();
    void eigeneNamen();
    void eigeneNamenInDerSuche();
    void zeilen();
    void abbrechen();
    void treffergrenze();
};

void tst_Namensfinder::wieDieRegeln_data() {
    QTest::addColumn<QString>("familie");
    QTest::addColumn<int>("namenszahl");
    QTest::addColumn<int>("inneres");
    QTest::addColumn<int>("verborgenes");
    QTest::addColumn<Geschlechtswahl>("geschlecht");
    QTest::newRow("Müller, 5") << u"Müller"_qs << 5 << 0 << 0 << Geschlechtswahl::alle;
    QTest::newRow("Strauß, 3, inner 7, girls")
        << u"Strauß"_qs << 3 << 7 << 0 << Geschlechtswahl::weiblich;
    QTest::newRow("Meyer-Lüdenscheidt, 9, hidden 4, boys")
        << u"Meyer-Lüdenscheidt"_qs << 9 << 0 << 4 << Geschlechtswahl::maennlich;
    QTest::newRow("no family name, 1") << QString() << 1 << 0 << 0 << Geschlechtswahl::alle;
    QTest::newRow("blanks around Öztürk, 8, all three")
        << u"  Öztürk "_qs << 8 << 2 << 6 << Geschlechtswahl::alle;
    QTest::newRow("ẞ and a decomposed umlaut")
        << u"GROẞE Mu\u0308ller"_qs << 6 << 0 << 0 << Geschlechtswahl::alle;
    QTest::newRow("family of digits and signs")
        << u"van 't Hoff 2."_qs << 2 << 0 << 0 << Geschlechtswahl::weiblich;
}

// Every built-in name of the chosen sex is tried with the family name through the rules:
// exactly those that fulfil the wishes are found, with the rules' numbers, alphabetically.
void tst_Namensfinder::wieDieRegeln() {
    QFETCH(QString, familie);
    QFETCH(int, namenszahl);
    QFETCH(int, inneres);
    QFETCH(int, verborgenes);
    QFETCH(Geschlechtswahl, geschlecht);
    Namenswunsch wunsch{familie, namenszahl, inneres, verborgenes, geschlecht, false, {}};
    const Namenssuche suche(wunsch);
    QStringList erwartet;
    for (const Vorname& v : Eingebaute_Vornamen())
        if (passt(v.geschlecht, geschlecht) &&
            erfuellt(wunsch, nachRegeln(vollname(v.name, familie))))
            erwartet << vollname(v.name, familie);
    QVERIFY(!erwartet.isEmpty());

    QStringList gefunden;
    for (const Fund& fund : suche.suchen()) {
        const QString name = suche.Vollname(fund);
        const Regelzahlen z = nachRegeln(name);
        QCOMPARE(fund.namenszahl, z.namenszahl);
        QCOMPARE(fund.inneresIch, z.inneresIch);
        QCOMPARE(fund.verborgenesIch, z.verborgenesIch);
        gefunden << name;
    }
    QCOMPARE(gefunden, erwartet);
}

void tst_Namensfinder::doppelnamenWieDieRegeln_data() {
    QTest::addColumn<QString>("familie");
    QTest::addColumn<QString>("erster");
    QTest::newRow("Müller, Anna") << u"Müller"_qs << u"Anna"_qs;
    QTest::newRow("no family name, Jürgen") << QString() << u"Jürgen"_qs;
    QTest::newRow("Groß-Weiß, Zoé") << u"Groß-Weiß"_qs << u"Zoé"_qs;
}

// Every double name beginning with one first name, in both forms, through the rules; and a
// sample of all the others found.
void tst_Namensfinder::doppelnamenWieDieRegeln() {
    QFETCH(QString, familie);
    QFETCH(QString, erster);
    const Namenswunsch wunsch{familie, 4, 0, 0, Geschlechtswahl::alle, true, {}};
    const Namenssuche suche(wunsch);
    const QList<Vorname>& liste = Eingebaute_Vornamen();
    QCOMPARE(suche.Kandidatenzahl(), 2 * qint64(liste.size()) * (liste.size() - 1));

    QStringList erwartet;
    for (const Vorname& zweiter : liste) {
        if (zweiter.name == erster)
            continue;
        for (const QChar verbindung : {u' ', u'-'}) {
            const QString name = vollname(erster + verbindung + zweiter.name, familie);
            if (erfuellt(wunsch, nachRegeln(name)))
                erwartet << name;
        }
    }
    const std::vector<Fund> funde = suche.suchen();
    QStringList gefunden;
    for (std::size_t i = 0; i < funde.size(); ++i) {
        const QString name = suche.Vollname(funde[i]);
        if (suche.Vorname_an(funde[i].erster) == erster)
            gefunden << name;
        else if (i % 101 == 0)
            QCOMPARE(funde[i].namenszahl, nachRegeln(name).namenszahl);
    }
    std::sort(erwartet.begin(), erwartet.end());
    std::sort(gefunden.begin(), gefunden.end());
    QCOMPARE(gefunden, erwartet);
}

// The list file: well-formed, at least 1,500 names, each once, in German alphabetical order,
// every one counting, all three marks in use.
void tst_Namensfinder::vornamenliste() {
    const Vornamenquelle quelle = Vornamen_lesen(Vornamen_quelltext());
    QCOMPARE(quelle.fehler, QStringList());
    const QList<Vorname>& namen = quelle.namen;
    QVERIFY2(namen.size() >= 1500, qPrintable(QString::number(namen.size())));
    QCollator deutsch{QLocale(QLocale::German, QLocale::Germany)};
    deutsch.setCaseSensitivity(Qt::CaseInsensitive);
    QSet<QString> gesehen;
    QSet<Geschlecht> marken;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        const QString& name = namen[i].name;
        QVERIFY2(!gesehen.contains(name.toCaseFolded()), qPrintable(name + u" doppelt"_qs));
        gesehen.insert(name.toCaseFolded());
        if (i > 0)
            QVERIFY2(deutsch.compare(namen[i - 1].name, name) <= 0,
                     qPrintable(namen[i - 1].name + u" vor "_qs + name));
        QVERIFY2(Namenssumme(Name_aufbereiten(name)).gefunden, qPrintable(name));
        QCOMPARE(name, name.normalized(QString::NormalizationForm_C));
        marken.insert(namen[i].geschlecht);
    }
    QCOMPARE(marken.size(), 3);
    QCOMPARE(Eingebaute_Vornamen().size(), namen.size());
}

void tst_Namensfinder::vornamenlisteFehler() {
    const Vornamenquelle quelle =
        Vornamen_lesen(u"# Kommentar\nAnna w\n\nJonas\nKim x\nAnna Lena w\nRobin b\n"_qs);
    QCOMPARE(quelle.namen.size(), 2);
    QCOMPARE(quelle.namen[1].name, u"Robin"_qs);
    QCOMPARE(quelle.namen[1].geschlecht, Geschlecht::beide);
    QCOMPARE(quelle.fehler.size(), 3);
    QVERIFY(quelle.fehler[0].startsWith(u"Zeile 4: „Jonas“"_qs));
}

// Empty lines and repeats go silently; a very long line, a line without a counting letter
// and one with a control character are named by their line, the rest is taken.
void tst_Namensfinder::eigeneNamen() {
    const QString lang(100'000, u'a');
    const Eigene_Vornamen eigene =
        Eigene_Vornamen_lesen(u"Kunibert\r\n\r\n  Fee  \n"_qs + lang +
                              u"\n1234\n---\nAl\tma\nKUNIBERT\nAnna Lena\nEin"_qs);
    QCOMPARE(eigene.namen, (QStringList{u"Kunibert"_qs, u"Fee"_qs, u"Anna Lena"_qs, u"Ein"_qs}));
    QCOMPARE(eigene.hinweise.size(), 4);
    QCOMPARE(eigene.hinweise[0],
             u"Zeile 4: Mit 100.000 Zeichen zu lang für einen Vornamen (höchstens 50)."_qs);
    QCOMPARE(eigene.hinweise[1], u"Zeile 5: „1234“ enthält keinen Buchstaben, der zählt."_qs);
    QVERIFY(eigene.hinweise[2].startsWith(u"Zeile 6: "_qs));
    QCOMPARE(eigene.hinweise[3], u"Zeile 7: Enthält Steuerzeichen (etwa einen Tabulator)."_qs);
}

// Own names join the built-in ones alphabetically and are marked; one the list already has
// is not doubled and stays unmarked; own names fit every choice of sex.
void tst_Namensfinder::eigeneNamenInDerSuche() {
    Namenswunsch wunsch{u"Müller"_qs,
                        0,
                        0,
                        0,
                        Geschlechtswahl::maennlich,
                        false,
                        {u"Kunibert"_qs, u"anna"_qs, u"Zyprian"_qs, u"Jonas"_qs}};
    QStringList eigene, alle;
    for (int zahl = 1; zahl <= 9; ++zahl) {
        wunsch.namenszahl = zahl;
        const Namenssuche suche(wunsch);
        for (const Fund& fund : suche.suchen()) {
            alle << suche.Vollname(fund);
            if (suche.eigen(fund))
                eigene << suche.Vollname(fund);
        }
    }
    eigene.sort();
    QCOMPARE(eigene, (QStringList{u"Kunibert Müller"_qs, u"Zyprian Müller"_qs, u"anna Müller"_qs}));
    QCOMPARE(alle.count(u"Jonas Müller"_qs), 1);
    QVERIFY(!alle.contains(u"Anna Müller"_qs)); // a girl's name, asked for boys
}

// One line per name: the full name, then its three numbers after at least two blanks each.
void tst_Namensfinder::zeilen() {
    const Namenssuche suche({u"Strauß"_qs, 7, 0, 0, Geschlechtswahl::alle, false, {u"Aiau"_qs}});
    const std::vector<Fund> funde = suche.suchen();
    const QStringList zeilen = Fundzeilen(suche, funde);
    QCOMPARE(zeilen.size(), qsizetype(funde.size()));
    const QRegularExpression form(u"^(\\S.*\\S) {2,}([1-9–]) {2,}([1-9–]) {2,}([1-9–])$"_qs);
    for (std::size_t i = 0; i < funde.size(); ++i) {
        const QRegularExpressionMatch teile = form.match(zeilen[qsizetype(i)]);
        QVERIFY2(teile.hasMatch(), qPrintable(zeilen[qsizetype(i)]));
        QCOMPARE(teile.captured(1), suche.Vollname(funde[i]));
        QCOMPARE(teile.captured(2), QString::number(funde[i].namenszahl));
        QCOMPARE(teile.captured(3), Fundzahl_Text(funde[i].inneresIch));
        QCOMPARE(teile.captured(4), Fundzahl_Text(funde[i].verborgenesIch));
    }
    // The numbers stand in columns.
    const qsizetype breite = zeilen.first().size();
    QVERIFY(std::all_of(zeilen.begin(), zeilen.end(),
                        [&](const QString& z) { return z.size() == breite; }));

    const QStringList druck = Fundliste_zum_Drucken(suche, funde);
    QCOMPARE(druck.first(), u"Der Namensfinder: Namenszahl 7 zum Familiennamen „Strauß“"_qs);
    QCOMPARE(druck[1], u"Inneres Ich: beliebig, verborgenes Ich: beliebig, Vornamen: alle"_qs);
    QVERIFY(druck.contains(zeilen.first()) || druck.contains(zeilen.first() + u"  *"_qs));
}

// A search told to stop ends at once with nothing tried; one stopped from another thread
// while it runs ends early with what it found so far.
void tst_Namensfinder::abbrechen() {
    const Namenssuche suche({u"Müller"_qs, 5, 0, 0, Geschlechtswahl::alle, true, {}});
    std::atomic<bool> halt{true};
    std::atomic<qint64> geprueft{0};
    QVERIFY(suche.suchen(halt, geprueft).empty());
    QCOMPARE(geprueft.load(), 0);

    halt = false;
    std::thread stopper([&] {
        while (geprueft.load() == 0)
            std::this_thread::yield();
        halt = true;
    });
    const std::vector<Fund> teil = suche.suchen(halt, geprueft);
    stopper.join();
    QVERIFY(geprueft.load() < suche.Kandidatenzahl());
    QVERIFY(teil.size() < suche.suchen().size());
}

// A search that finds more than it may keep stops with one more, the first ones in order.
void tst_Namensfinder::treffergrenze() {
    for (const bool doppelnamen : {true, false}) {
        Namenswunsch wunsch{u"Weiß"_qs, 6, 0, 0, Geschlechtswahl::weiblich, doppelnamen, {}};
        const Namenssuche ganz(wunsch);
        const std::vector<Fund> alle = ganz.suchen();
        wunsch.hoechstens = 10;
        const Namenssuche begrenzt(wunsch);
        const std::vector<Fund> funde = begrenzt.suchen();
        QCOMPARE(funde.size(), std::size_t(11));
        QVERIFY(alle.size() > 11);
        for (std::size_t i = 0; i < funde.size(); ++i)
            QCOMPARE(begrenzt.Vollname(funde[i]), ganz.Vollname(alle[i]));
    }
}

QTEST_APPLESS_MAIN(tst_Namensfinder)
#include "tst_namensfinder.moc"
