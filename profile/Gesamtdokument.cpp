#include "profile/Gesamtdokument.h"

#include "common/Dateizugriff.h"
#include "profile/Dokumentsatz.h"
#include "profile/Gesamtangaben.h"
#include "profile/Pdfgliederung.h"
#include "results/Ausgabepuffer.h"
#include "results/Druckausgabe.h"
#include "results/Ergebnisliste.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Pages: A4 portrait, margins as a printed page wants them.
const QMarginsF Rand(20, 15, 20, 15); // millimetres

// The caption f_Ausgabe3 gives itself; the other windows take theirs from the buffer.
QString Tageszahltitel() {
    return QStringLiteral("Die Deutung der Tageszahl");
}

QString Ohne_Kuerzel(QString text) {
    return text.remove(u'&');
}

Dokumentabschnitt Abschnitt_lesen(int nummer, Abschnittsfenster fenster) {
    const Puffer& puffer = Ausgabepuffer();
    Dokumentabschnitt abschnitt;
    abschnitt.nummer = nummer;
    if (fenster == Abschnittsfenster::Ausgabe3) {
        abschnitt.titel = Tageszahltitel();
        abschnitt.kopf = {puffer.Titel1, puffer.Titel2, puffer.Titel3};
        abschnitt.zeilen = Textzeilen(puffer.Ausgabetext);
        return abschnitt;
    }
    abschnitt.titel = puffer.Fenstertitel;
    abschnitt.kopf = {puffer.Kopfzeile};
    abschnitt.zeilen = Pufferzeilen();
    if (fenster == Abschnittsfenster::Ausgabe2) {
        abschnitt.untertitel = puffer.zeile(2).trimmed();
        abschnitt.bilder = {{puffer.Tarotbilddatei, puffer.Tarotkarte},
                            {puffer.Runenbilddatei, puffer.Runenname}};
    }
    return abschnitt;
}

void Seiten_einrichten(QPdfWriter& pdf, const QString& titel) {
    pdf.setTitle(titel);
    pdf.setCreator(Programmversion());
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Rand,
                                  QPageLayout::Millimeter));
}

// From the painter's units on a page to points from the page's lower left corner.
QRectF In_Punkten(const QPdfWriter& pdf, const QRectF& flaeche) {
    const QPageLayout seite = pdf.pageLayout();
    const QRectF innen = seite.paintRect(QPageLayout::Point);
    const qreal hoehe = seite.fullRect(QPageLayout::Point).height();
    const qreal punkte = 72.0 / pdf.resolution();
    return QRectF(innen.left() + flaeche.left() * punkte,
                  hoehe - innen.top() - flaeche.bottom() * punkte, flaeche.width() * punkte,
                  flaeche.height() * punkte);
}

// A bookmark for the title page, the contents and each section; each line of the
// contents a link to its section's first page.
Pdfgliederung Gliederung(const QPdfWriter& pdf, const Dokumentsatz& satz,
                         const QList<Dokumentabschnitt>& abschnitte) {
    Pdfgliederung gliederung;
    gliederung.lesezeichen << Pdflesezeichen{QStringLiteral("Titelseite"), 0}
                           << Pdflesezeichen{QStringLiteral("Inhalt"), 1};
    const QList<int> anfaenge = satz.abschnittsseiten();
    for (qsizetype i = 0; i < abschnitte.size() && i < anfaenge.size(); ++i)
        gliederung.lesezeichen << Pdflesezeichen{abschnitte[i].titel, anfaenge[i] - 1};
    for (const Inhaltszeile& zeile : satz.inhaltszeilen())
        if (zeile.abschnitt < anfaenge.size())
            gliederung.verweise << Pdfverweis{zeile.seite - 1, In_Punkten(pdf, zeile.flaeche),
                                              anfaenge[zeile.abschnitt] - 1};
    return gliederung;
}

} // namespace

QString Dokumenttitel(const QString& name) {
    constexpr qsizetype Hoechstens = 80; // a title, not the whole of a very long name
    QString person = name.trimmed();
    if (person.size() > Hoechstens)
        person = person.left(Hoechstens - 1).trimmed() + u'…';
    return person.isEmpty() ? QStringLiteral("Gesamtdeutung")
                            : QStringLiteral("Gesamtdeutung für ") + person;
}

QList<Dokumentabschnitt> Abschnitte_sammeln(const Profileingabe& eingabe) {
    QList<Dokumentabschnitt> abschnitte;
    for (int nummer = 1; nummer <= Abschnittszahl; ++nummer) {
        const Abschnittsfenster fenster = Abschnitt_fuellen(nummer, eingabe);
        if (fenster != Abschnittsfenster::Keines)
            abschnitte << Abschnitt_lesen(nummer, fenster);
    }
    return abschnitte;
}

Gesamtdokument Gesamtdokument_erstellen(const Profileingabe& eingabe, const QDateTime& erstellt,
                                        const QString& verfasser) {
    Gesamtdokument dokument;
    const QList<Dokumentabschnitt> abschnitte = Abschnitte_sammeln(eingabe);
    for (int nummer = 1, i = 0; nummer <= Abschnittszahl; ++nummer) {
        const bool dabei = i < abschnitte.size() && abschnitte[i].nummer == nummer;
        i += dabei ? 1 : 0;
        if (eingabe.gewaehlt[nummer - 1] && !dabei)
            dokument.ohneErgebnis << Ohne_Kuerzel(Abschnittswahl(nummer));
    }

    const QString titel = Dokumenttitel(eingabe.name);
    Pdfgliederung gliederung;
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        Seiten_einrichten(pdf, titel);
        const QString kopfzeile = QStringLiteral("Numerologische ") + titel;
        Dokumentsatz probe(pdf, nullptr, kopfzeile, 0, {});
        probe.setzen(eingabe, erstellt, abschnitte);
        QPainter maler;
        if (!maler.begin(&pdf))
            return dokument;
        Dokumentsatz satz(pdf, &maler, kopfzeile, probe.seiten(), probe.abschnittsseiten());
        satz.setzen(eingabe, erstellt, abschnitte);
        if (!maler.end())
            return dokument;
        dokument.fehlendeBilder = satz.fehlendeBilder();
        gliederung = Gliederung(pdf, satz, abschnitte);
    }
    gliederung.angaben = {titel,
                          verfasser,
                          QStringLiteral("Numerologische Gesamtdeutung"),
                          Programmversion(),
                          erstellt,
                          QStringLiteral("de-DE")};
    dokument.pdf = Pdf_gliedern(puffer.data(), gliederung);
    return dokument;
}

QString Gesamtdokument_speichern(const QString& datei, const QByteArray& pdf) {
    const int fehler = Datei_sichern(datei, pdf);
    return fehler ? Dateigrund_Text(fehler, datei) : QString();
}
