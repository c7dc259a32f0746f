// Recurring sentence frames in the readings, found in the loaded tables: each
// may stand in at most a third of the entries of its table, so that the texts
// do not read like one form filled in twenty times.
#include "Satzpruefung.h"
#include "tables/Buchstabentexte.h"
#include "tables/Geburtstagstexte.h"
#include "tables/Tabellen.h"
#include "tables/Vokaltexte.h"

#include <QRegularExpression>

using namespace Satzpruefung;

enum class Tabelle { Buchstaben, Geburtstage, Vokale };
// Where in an entry a frame is looked for.
enum class Stelle { ganzerEintrag, letzterAbsatz };

Q_DECLARE_METATYPE(Tabelle)
Q_DECLARE_METATYPE(Stelle)

class tst_Wendungen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Tabellen_laden(); }
    void hoechstensEinDrittel_data();
    void hoechstensEinDrittel();
};

namespace {

// The lines of a paragraph as one running text: the justification blanks
// folded and a word divided at a line end joined again.
QString Fliesstext(const QStringList& absatz) {
    QString text;
    for (const QString& zeile : absatz) {
        const QString z = zeile.simplified();
        const bool geteilt = text.size() > 1 && text.endsWith(u'-') &&
                             text[text.size() - 2].isLetter() && !z.isEmpty() && z[0].isLower();
        if (geteilt)
            text.chop(1);
        else if (!text.isEmpty())
            text += u' ';
        text += z;
    }
    return text;
}

// The prose paragraphs of an entry from line `ab` on, one running text each.
template <typename T> QStringList Absaetze(const T& tabelle, int eintrag, int ab) {
    const QStringList zeilen = Eintrag(tabelle, eintrag);
    QStringList absaetze;
    QStringList absatz;
    for (int i = ab - 1; i <= zeilen.size(); ++i) {
        if (i < zeilen.size() && !istLeerzeile(zeilen[i])) {
            absatz << zeilen[i];
        } else if (!absatz.isEmpty()) {
            absaetze << Fliesstext(absatz);
            absatz.clear();
        }
    }
    return absaetze;
}

QList<QStringList> Prosa(Tabelle tabelle) {
    QList<QStringList> eintraege;
    switch (tabelle) {
    case Tabelle::Buchstaben:
        for (int k = 1; k <= Buchstabentexte().eintraege; ++k)
            eintraege << Absaetze(Buchstabentexte(), k, 5);
        break;
    case Tabelle::Geburtstage:
        for (int d = 1; d <= Geburtstagstexte().eintraege; ++d)
            eintraege << Absaetze(Geburtstagstexte(), d, 3);
        break;
    case Tabelle::Vokale:
        for (int n = 1; n <= Vokaltexte().eintraege; ++n)
            eintraege << Absaetze(Vokaltexte(), n, 9);
        break;
    }
    return eintraege;
}

} // namespace

void tst_Wendungen::hoechstensEinDrittel_data() {
    QTest::addColumn<Tabelle>("tabelle");
    QTest::addColumn<Stelle>("stelle");
    QTest::addColumn<QString>("muster");
    // Sentences in the frame, as the texts once had it: the pattern must catch them.
    QTest::addColumn<QStringList>("beispiele");

    QTest::newRow("letters: the letter advises (Das X rät / empfiehlt)")
        << Tabelle::Buchstaben << Stelle::ganzerEintrag << u"\\b[Dd]as [A-Z] (rät|empfiehlt)\\b"_qs
        << QStringList{u"Das E rät, bei aller Bewegung einen Anker zu behalten."_qs,
                       u"Das I empfiehlt, dem eigenen Herzen auch Ruhe zu gönnen."_qs};
    QTest::newRow("letters: closing promise (Wer …)")
        << Tabelle::Buchstaben << Stelle::letzterAbsatz << u"(^|[.;:!?] )[Ww]er "_qs
        << QStringList{u"Das P rät, Klugheit mit Wärme zu verbinden. Wer sein Wissen teilt, "
                       "gewinnt Nähe."_qs,
                       u"Ordnung soll dienen; wer Neues zulässt, steht fester."_qs};
    QTest::newRow("birthdays: how others see them")
        << Tabelle::Geburtstage << Stelle::ganzerEintrag
        << u"\\bNach außen\\b|\\bIn den Augen anderer\\b"
           "|\\b(Andere|Man) (erleben|erlebt|sehen|sieht|nehmen|nimmt|schätzen|schätzt|halten"
           "|hält|kennen|kennt)\\b"
           "|\\b(wirken|erscheinen|gelten)( als)? (diese|solche) Menschen\\b"
           "|\\b(Diese Menschen|Solche Menschen|Geborenen|Menschen dieses \\w+) "
           "(wirken|erscheinen|gelten)\\b"_qs
        << QStringList{u"Nach außen wirken diese Menschen ruhig."_qs,
                       u"Andere erleben diese Menschen als sanft."_qs,
                       u"Man hält die am Fünften Geborenen für witzig."_qs,
                       u"Menschen dieses Tages wirken bodenständig."_qs,
                       u"Solche Menschen gelten als herzlich."_qs};
    QTest::newRow("vowels: the secret wish (Heimlich wünscht sich dieser Mensch)")
        << Tabelle::Vokale << Stelle::ganzerEintrag
        << u"\\b(wünscht|träumt|möchte|sehnt|ersehnt|erhofft|hofft|will)( sich)? "
           "(dieser|ein solcher) Mensch\\b"
           "|\\b(Insgeheim|Heimlich|Im Stillen|Im Verborgenen|Tief im Herzen|Von Herzen"
           "|Am meisten) (wünscht|träumt|möchte|sehnt|ersehnt|erhofft|hofft|will)\\b"_qs
        << QStringList{u"Heimlich wünscht sich dieser Mensch Anerkennung."_qs,
                       u"Insgeheim träumt dieser Mensch davon, etwas zu gründen."_qs,
                       u"Von Herzen ersehnt dieser Mensch eine gerechtere Welt."_qs,
                       u"Am meisten wünscht sich dieser Mensch eine Familie."_qs};
    QTest::newRow("vowels: he hopes or dreams (Er hofft / Er träumt)")
        << Tabelle::Vokale << Stelle::ganzerEintrag
        << u"(^|[.;:!?] )Er (hofft|erhofft|träumt|sehnt sich|wünscht sich|ersehnt)\\b"_qs
        << QStringList{u"Er hofft auf Verständnis ohne viele Worte."_qs,
                       u"Er möchte etwas aufbauen. Er träumt von einem eigenen Haus."_qs,
                       u"Er sehnt sich danach, fremde Länder zu sehen."_qs};
}

void tst_Wendungen::hoechstensEinDrittel() {
    QFETCH(Tabelle, tabelle);
    QFETCH(Stelle, stelle);
    QFETCH(QString, muster);
    QFETCH(QStringList, beispiele);
    const QRegularExpression rahmen(muster, QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY2(rahmen.isValid(), qPrintable(rahmen.errorString()));
    for (const QString& beispiel : beispiele)
        QVERIFY2(rahmen.match(beispiel).hasMatch(), qPrintable(beispiel));

    const QList<QStringList> eintraege = Prosa(tabelle);
    QStringList fundstellen;
    for (int e = 0; e < eintraege.size(); ++e) {
        const QStringList& absaetze = eintraege[e];
        QVERIFY(!absaetze.isEmpty());
        const QString text =
            stelle == Stelle::letzterAbsatz ? absaetze.last() : absaetze.join(u' ');
        const QRegularExpressionMatch treffer = rahmen.match(text);
        if (treffer.hasMatch())
            fundstellen << QStringLiteral("%1: „%2“").arg(e + 1).arg(treffer.captured(0));
    }
    QVERIFY2(fundstellen.size() * 3 <= eintraege.size(),
             qPrintable(QStringLiteral("%1 von %2 Einträgen: %3")
                            .arg(fundstellen.size())
                            .arg(eintraege.size())
                            .arg(fundstellen.join(u"; "))));
}

QTEST_APPLESS_MAIN(tst_Wendungen)
#include "tst_wendungen.moc"
