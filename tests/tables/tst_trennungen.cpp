// Every word divided at a line end in the loaded tables, held against the
// division rules: no short word or short rest, a known compound only at a
// joint, and never three divided lines in a row.
#include "Fugen.h"
#include "Satzpruefung.h"
#include "Umbruch.h"
#include "tables/Buchstabentexte.h"
#include "tables/Geburtstagstexte.h"
#include "tables/Geburtszahltexte.h"
#include "tables/Initialentexte.h"
#include "tables/Konsonantentexte.h"
#include "tables/Namenszahltexte.h"
#include "tables/Partnertexte.h"
#include "tables/Runentextzeilen.h"
#include "tables/Tabellen.h"
#include "tables/Tagestexte.h"
#include "tables/Vokaltexte.h"

using namespace Satzpruefung;

class tst_Trennungen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Tabellen_laden(); }
    void trennungen_data();
    void trennungen();
};

namespace {

// One word divided at the end of a line: the piece before and the piece after.
struct Trennung {
    QString vorn;
    QString hinten;
    int zeile = 0; // line in the entry, counted from 1
};

int buchstaben(QStringView text) {
    return int(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

// A line ending in a letter and "-" whose next line begins with a small letter
// goes on with the same word.
QList<Trennung> Trennungen(const QStringList& zeilen) {
    QList<Trennung> liste;
    for (int i = 0; i + 1 < zeilen.size(); ++i) {
        const QString z = zeilen[i].trimmed();
        const QString weiter = zeilen[i + 1].trimmed();
        if (z.size() < 2 || !z.endsWith(u'-') || !z[z.size() - 2].isLetter() || weiter.isEmpty() ||
            !weiter[0].isLower())
            continue;
        QString vorn = z.sliced(z.lastIndexOf(u' ') + 1);
        vorn.chop(1);
        qsizetype ende = 0;
        while (ende < weiter.size() && (weiter[ende].isLetter() || weiter[ende] == u'-'))
            ++ende;
        liste.append({vorn, weiter.left(ende), i + 1});
    }
    return liste;
}

template <typename Tabelle> void Zeilen(const char* name, const Tabelle& t) {
    for (int e = 1; e <= Tabelle::eintraege; ++e)
        QTest::addRow("%s %d", name, e) << Eintrag(t, e);
}

} // namespace

void tst_Trennungen::trennungen_data() {
    QTest::addColumn<QStringList>("zeilen");
    Zeilen("Namenszahltexte", Namenszahltexte());
    Zeilen("Geburtszahltexte", Geburtszahltexte());
    Zeilen("Tagestexte", Tagestexte());
    Zeilen("Geburtstagstexte", Geburtstagstexte());
    Zeilen("Initialentexte", Initialentexte());
    Zeilen("Konsonantentexte", Konsonantentexte());
    Zeilen("Vokaltexte", Vokaltexte());
    Zeilen("Buchstabentexte", Buchstabentexte());
    Zeilen("Partnertexte", Partnertexte());
    Zeilen("Runentextzeilen", Runentextzeilen());
}

void tst_Trennungen::trennungen() {
    QFETCH(QStringList, zeilen);
    const QList<Trennung> liste = Trennungen(zeilen);
    for (qsizetype k = 0; k < liste.size(); ++k) {
        const Trennung& t = liste[k];
        const QString wort = t.vorn + t.hinten;
        const QString ort = QStringLiteral("Zeile %1: %2-/%3").arg(t.zeile).arg(t.vorn, t.hinten);
        // The part of a hyphenated word that is divided counts on its own.
        const QString teil = wort.sliced(wort.lastIndexOf(u'-', t.vorn.size() - 1) + 1);
        QVERIFY2(buchstaben(teil) >= satz::kuerzestesTrennwort, qPrintable(ort));
        QVERIFY2(buchstaben(t.hinten) >= satz::kuerzesterRest, qPrintable(ort));
        QVERIFY2(!satz::fugenSuchen(wort).gesperrt.contains(int(t.vorn.size())), qPrintable(ort));
        if (k >= satz::hoechstensGetrennteZeilen) {
            const Trennung& frueher = liste[k - satz::hoechstensGetrennteZeilen];
            QVERIFY2(frueher.zeile != t.zeile - satz::hoechstensGetrennteZeilen,
                     qPrintable(QStringLiteral("drei getrennte Zeilen bis ") + ort));
        }
    }
}

QTEST_APPLESS_MAIN(tst_Trennungen)
#include "tst_trennungen.moc"
