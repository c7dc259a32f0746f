#include "profile/Gesamtdokument.h"

#include "common/Dateizugriff.h"
#include "common/Fensterbau.h"
#include "common/Produkt.h"
#include "profile/Gesamtangaben.h"
#include "profile/Pdfangaben.h"
#include "results/Ausgabepuffer.h"
#include "results/Bildlader.h"
#include "results/Druckausgabe.h"
#include "results/Ergebnisliste.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <memory>

namespace {

// Pages: A4 portrait, margins as a printed page wants them.
const QMarginsF Rand(20, 15, 20, 15);    // millimetres
constexpr qreal Bildschirmpunkte = 0.75; // points per pixel of a picture shown at 96 dpi
constexpr int Tabellenbreite = 62;       // characters of a table line

const QColor Kopfband(192, 255, 255);  // heading band of every result window
const QColor Titelband(192, 192, 255); // subtitle band of the name and birth numbers
const QColor Leitlinie(120, 120, 120);

// Where the result windows show their picture areas, in pixels: the size of a placeholder.
constexpr QSize Kartenflaeche(Twips(1995), Twips(2985));
constexpr QSize Runenflaeche(Twips(1245), Twips(1650));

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

bool Bild_vorhanden(const QString& datei) {
    if (datei.isEmpty())
        return false;
    QImageReader leser(Bildpfad(Bildordner::Bilder, datei));
    leser.setDecideFormatFromContent(true);
    return leser.canRead();
}

// "7. März 1968" from the texts of the date boxes; parts left empty are left out.
QString Datumstext(const Datumseingabe& datum) {
    QStringList teile;
    if (!datum.tag.trimmed().isEmpty())
        teile << datum.tag.trimmed() + u'.';
    if (datum.monat >= 1 && datum.monat <= 12)
        teile << QLocale(QLocale::German, QLocale::Germany).monthName(datum.monat);
    if (!datum.jahr.trimmed().isEmpty())
        teile << datum.jahr.trimmed();
    return teile.join(u' ');
}

QString Programmversion() {
    return Produktname() + u' ' + Versionstext().section(u' ', -1);
}

// Sets the pages of one document. The same pass runs twice: first without a painter,
// to learn where each section starts and how many pages there are, then drawing.
class Satz {
public:
    Satz(QPdfWriter& pdf, QPainter* maler, int seitenzahl, const QList<int>& abschnittsseiten)
        : m_pdf(pdf)
        , m_maler(maler)
        , m_seitenzahl(seitenzahl)
        , m_vorige(abschnittsseiten) {
        m_breite = pdf.width();
        m_unten = pdf.height() - Hoehe(Fussschrift()) - pt(8);
        m_textbreite =
            QFontMetricsF(Zeilenschrift(), &m_pdf).horizontalAdvance(QString(Tabellenbreite, u'M'));
    }

    void setzen(const Profileingabe& eingabe, const QDateTime& erstellt,
                const QList<Dokumentabschnitt>& abschnitte) {
        titelseite(eingabe, erstellt);
        inhalt(abschnitte);
        for (const Dokumentabschnitt& abschnitt : abschnitte)
            abschnittSetzen(abschnitt);
    }

    int seiten() const { return m_seite; }
    QList<int> abschnittsseiten() const { return m_anfaenge; }
    QStringList fehlendeBilder() const { return m_fehlend; }

private:
    static QFont Zeilenschrift() { return Festbreitenschrift(10, false); }
    static QFont Fussschrift() { return Standardschrift(9, false); }

    qreal pt(qreal punkte) const { return punkte * m_pdf.resolution() / 72.0; }
    qreal Hoehe(const QFont& schrift) const { return QFontMetricsF(schrift, &m_pdf).lineSpacing(); }

    // Header lines at the top, the page number at the bottom.
    void neueSeite() {
        if (m_seite > 0 && m_maler)
            m_pdf.newPage();
        ++m_seite;
        m_y = 0;
        for (const Druckzeile& kopf : Druckkopf())
            zeile(kopf.text, Festbreitenschrift(kopf.punkt, kopf.fett), 0);
        if (m_maler && m_seitenzahl > 0) {
            m_maler->setFont(Fussschrift());
            m_maler->setPen(Qt::black);
            const QRectF fuss(0, m_pdf.height() - Hoehe(Fussschrift()), m_breite,
                              Hoehe(Fussschrift()));
            m_maler->drawText(fuss, Qt::AlignCenter,
                              QStringLiteral("Seite %1 von %2").arg(m_seite).arg(m_seitenzahl));
        }
    }

    // One line of text at the left edge plus `x`; a line that does not fit starts a page.
    void zeile(const QString& text, const QFont& schrift, qreal x) {
        const QFontMetricsF masse(schrift, &m_pdf);
        if (m_seite > 0 && m_y > 0 && m_y + masse.height() > m_unten)
            neueSeite();
        if (m_maler) {
            m_maler->setFont(schrift);
            m_maler->setPen(Qt::black);
            m_maler->drawText(QPointF(x, m_y + masse.ascent()), text);
        }
        m_y += masse.lineSpacing();
    }

    // Wrapped text, at most `hoechstens` lines; what does not fit ends in "…".
    std::unique_ptr<QTextLayout> absatz(const QString& text, const QFont& schrift, qreal breite,
                                        Qt::Alignment ausrichtung, int hoechstens) const {
        auto satz = std::make_unique<QTextLayout>(text, schrift, &m_pdf);
        QTextOption art(ausrichtung);
        art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        satz->setTextOption(art);
        QString gekuerzt = text;
        while (true) {
            qreal y = 0;
            satz->beginLayout();
            for (QTextLine z = satz->createLine(); z.isValid(); z = satz->createLine()) {
                z.setLineWidth(breite);
                z.setPosition(QPointF(0, y));
                y += z.height();
            }
            satz->endLayout();
            if (satz->lineCount() <= hoechstens || gekuerzt.size() <= 1)
                return satz;
            const QTextLine letzte = satz->lineAt(hoechstens - 1);
            gekuerzt = gekuerzt.left(qMin<qsizetype>(letzte.textStart() + letzte.textLength(),
                                                     gekuerzt.size() - 1) -
                                     1) +
                       u'…';
            satz->setText(gekuerzt);
        }
    }

    qreal Absatzhoehe(const QTextLayout& satz) const {
        return satz.lineCount() > 0 ? satz.boundingRect().height() : 0;
    }

    // Centred text at the current height, moving down past it.
    void mitte(const QString& text, const QFont& schrift, int hoechstens = 3) {
        const auto satz = absatz(text, schrift, m_breite, Qt::AlignHCenter, hoechstens);
        if (m_maler) {
            m_maler->setPen(Qt::black);
            satz->draw(m_maler, QPointF(0, m_y));
        }
        m_y += Absatzhoehe(*satz);
    }

    // A coloured band with centred lines on it, as the windows head their results.
    void band(const QStringList& zeilen, const QColor& farbe, qreal breite) {
        const QFont schrift = Standardschrift(11, true);
        const qreal innen = pt(5);
        std::vector<std::unique_ptr<QTextLayout>> saetze;
        qreal hoehe = 2 * innen;
        for (const QString& text : zeilen) {
            saetze.push_back(absatz(text, schrift, breite - 2 * innen, Qt::AlignHCenter, 3));
            hoehe += Absatzhoehe(*saetze.back());
        }
        if (m_maler) {
            m_maler->fillRect(QRectF(0, m_y, breite, hoehe), farbe);
            m_maler->setPen(Qt::black);
        }
        qreal y = m_y + innen;
        for (const auto& satz : saetze) {
            if (m_maler)
                satz->draw(m_maler, QPointF(innen, y));
            y += Absatzhoehe(*satz);
        }
        m_y += hoehe;
    }

    void titelseite(const Profileingabe& eingabe, const QDateTime& erstellt) {
        neueSeite();
        m_y += (m_unten - m_y) * 0.2;
        mitte(QStringLiteral("Gesamtdeutung"), Standardschrift(26, true));
        m_y += pt(14);
        if (!eingabe.name.trimmed().isEmpty())
            mitte(eingabe.name, Standardschrift(20, true), 4);
        m_y += pt(28);
        const QFont angabe = Standardschrift(12, false);
        mitte(QStringLiteral("Geburtsdatum: ") + Datumstext(eingabe.geburt), angabe);
        m_y += pt(4);
        mitte(QStringLiteral("Tagesdatum: ") + Datumstext(eingabe.tagesdatum), angabe);
        m_y = m_unten - 2 * Hoehe(Standardschrift(10, false)) - pt(24);
        mitte(QStringLiteral("Erstellt mit ") + Programmversion(), Standardschrift(10, false));
        mitte(QStringLiteral("am ") +
                  QLocale(QLocale::German, QLocale::Germany)
                      .toString(erstellt.date(), QStringLiteral("d. MMMM yyyy")),
              Standardschrift(10, false));
    }

    // One line per section: its window's caption and the page it starts on.
    void inhalt(const QList<Dokumentabschnitt>& abschnitte) {
        neueSeite();
        m_y += pt(12);
        const auto ueberschrift =
            absatz(QStringLiteral("Inhalt"), Standardschrift(18, true), m_breite, Qt::AlignLeft, 1);
        if (m_maler)
            ueberschrift->draw(m_maler, QPointF(0, m_y));
        m_y += Absatzhoehe(*ueberschrift) + pt(16);
        const QFont schrift = Standardschrift(12, false);
        const QFontMetricsF masse(schrift, &m_pdf);
        for (qsizetype i = 0; i < abschnitte.size(); ++i) {
            const QString seite = i < m_vorige.size() ? QString::number(m_vorige[i]) : QString();
            if (m_maler)
                inhaltszeile(abschnitte[i].titel, seite, schrift);
            m_y += masse.lineSpacing() * 1.6;
        }
    }

    void inhaltszeile(const QString& titel, const QString& seite, const QFont& schrift) {
        const QFontMetricsF masse(schrift, &m_pdf);
        const qreal grund = m_y + masse.ascent();
        const qreal titelende = masse.horizontalAdvance(titel) + pt(6);
        const qreal zahlanfang = m_breite - masse.horizontalAdvance(seite) - pt(6);
        m_maler->setFont(schrift);
        m_maler->setPen(Qt::black);
        m_maler->drawText(QPointF(0, grund), titel);
        m_maler->drawText(QPointF(m_breite - masse.horizontalAdvance(seite), grund), seite);
        if (zahlanfang > titelende) {
            QPen punkte(Leitlinie, pt(0.8), Qt::DotLine);
            m_maler->setPen(punkte);
            m_maler->drawLine(QPointF(titelende, grund), QPointF(zahlanfang, grund));
        }
    }

    void abschnittSetzen(const Dokumentabschnitt& abschnitt) {
        neueSeite();
        m_anfaenge << m_seite;
        const auto titel =
            absatz(abschnitt.titel, Standardschrift(14, true), m_breite, Qt::AlignLeft, 2);
        if (m_maler)
            titel->draw(m_maler, QPointF(0, m_y));
        m_y += Absatzhoehe(*titel) + pt(6);
        band(abschnitt.kopf, Kopfband, m_breite);
        m_y += pt(8);
        if (!abschnitt.bilder.isEmpty()) {
            bilderSetzen(abschnitt.bilder, m_y);
            band({abschnitt.untertitel}, Titelband, m_textbreite);
            m_y += pt(6);
        }
        for (const QString& text : abschnitt.zeilen)
            zeile(text, Zeilenschrift(), 0);
    }

    // Card and rune in a column right of the text, from `oben` down, as f_Ausgabe2 shows them.
    void bilderSetzen(const QList<Abschnittsbild>& bilder, qreal oben) {
        const qreal links = m_textbreite + pt(10);
        const qreal spalte = m_breite - links;
        const QStringList ueberschriften{QStringLiteral("Tarotentsprechung:"),
                                         QStringLiteral("Runenentsprechung:")};
        const QList<QSize> flaechen{Kartenflaeche, Runenflaeche};
        qreal y = oben;
        for (qsizetype i = 0; i < bilder.size() && i < 2; ++i) {
            y += beschriften(ueberschriften[i], Standardschrift(8, false), links, y, spalte);
            y += bild(bilder[i], flaechen[i], links, y, spalte) + pt(2);
            y +=
                beschriften(bilder[i].name, Standardschrift(8.25, true), links, y, spalte) + pt(12);
        }
    }

    qreal beschriften(const QString& text, const QFont& schrift, qreal x, qreal y, qreal breite) {
        const auto satz = absatz(text, schrift, breite, Qt::AlignHCenter, 2);
        if (m_maler) {
            m_maler->setPen(Qt::black);
            satz->draw(m_maler, QPointF(x, y));
        }
        return Absatzhoehe(*satz);
    }

    // At the size the window shows it, smaller only where the column is narrower.
    qreal bild(const Abschnittsbild& b, const QSize& flaeche, qreal x, qreal y, qreal breite) {
        const QPixmap pixel = Bild_laden(Bildordner::Bilder, b.datei, flaeche, b.name);
        QSizeF groesse = QSizeF(pixel.size()) * pt(Bildschirmpunkte);
        if (groesse.width() > breite)
            groesse.scale(breite, groesse.height(), Qt::KeepAspectRatio);
        if (m_maler) {
            const QRectF ziel(x + (breite - groesse.width()) / 2, y, groesse.width(),
                              groesse.height());
            m_maler->drawPixmap(ziel, pixel, QRectF(pixel.rect()));
            if (!Bild_vorhanden(b.datei) && !m_fehlend.contains(b.datei))
                m_fehlend << b.datei;
        }
        return groesse.height();
    }

    QPdfWriter& m_pdf;
    QPainter* m_maler;
    int m_seitenzahl;
    QList<int> m_vorige; // where the sections started in the measuring pass
    QList<int> m_anfaenge;
    QStringList m_fehlend;
    int m_seite = 0;
    qreal m_y = 0;
    qreal m_breite = 0;
    qreal m_unten = 0;
    qreal m_textbreite = 0;
};

void Seiten_einrichten(QPdfWriter& pdf, const QString& titel) {
    pdf.setTitle(titel);
    pdf.setCreator(Programmversion());
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Rand,
                                  QPageLayout::Millimeter));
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

Gesamtdokument Gesamtdokument_erstellen(const Profileingabe& eingabe, const QDateTime& erstellt) {
    Gesamtdokument dokument;
    const QList<Dokumentabschnitt> abschnitte = Abschnitte_sammeln(eingabe);
    for (int nummer = 1, i = 0; nummer <= Abschnittszahl; ++nummer) {
        const bool dabei = i < abschnitte.size() && abschnitte[i].nummer == nummer;
        i += dabei ? 1 : 0;
        if (eingabe.gewaehlt[nummer - 1] && !dabei)
            dokument.ohneErgebnis << Ohne_Kuerzel(Abschnittswahl(nummer));
    }

    const QString titel = Dokumenttitel(eingabe.name);
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        Seiten_einrichten(pdf, titel);
        Satz probe(pdf, nullptr, 0, {});
        probe.setzen(eingabe, erstellt, abschnitte);
        QPainter maler;
        if (!maler.begin(&pdf))
            return dokument;
        Satz satz(pdf, &maler, probe.seiten(), probe.abschnittsseiten());
        satz.setzen(eingabe, erstellt, abschnitte);
        if (!maler.end())
            return dokument;
        dokument.fehlendeBilder = satz.fehlendeBilder();
    }
    QByteArray bytes = puffer.data();
    const Pdfangaben angaben{titel, Programmversion(),
                             QStringLiteral("Numerologische Gesamtdeutung"), Programmversion(),
                             erstellt};
    // Without the added information the file still has its title and creator.
    Pdfangaben_eintragen(bytes, angaben);
    dokument.pdf = bytes;
    return dokument;
}

QString Gesamtdokument_speichern(const QString& datei, const QByteArray& pdf) {
    const int fehler = Datei_sichern(datei, pdf);
    return fehler ? Dateigrund_Text(fehler, datei) : QString();
}
