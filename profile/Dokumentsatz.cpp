#include "profile/Dokumentsatz.h"

#include "EingebauteBilder.h"
#include "common/Fensterbau.h"
#include "common/Produkt.h"
#include "results/Bildlader.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextLayout>

namespace {

constexpr qreal Bildschirmpunkte = 0.75; // points per pixel of a picture shown at 96 dpi
constexpr qreal Druckpunkte = 300.0;     // pixels per inch of a raster picture in print
constexpr int Tabellenbreite = 62;       // characters of a table line

const QColor Kopfband(192, 255, 255);  // heading band of every result window
const QColor Titelband(192, 192, 255); // subtitle band of the name and birth numbers
const QColor Leitlinie(120, 120, 120);

// Where the result windows show their picture areas, in pixels: the size of a picture.
constexpr QSize Kartenflaeche(Twips(1995), Twips(2985));
constexpr QSize Runenflaeche(Twips(1245), Twips(1650));

// The picture as the folder holds it; null when it is missing or does not decode.
QImage Bild_lesen(const QString& datei) {
    if (datei.isEmpty())
        return {};
    QImageReader leser(Bildpfad(Bildordner::Bilder, datei));
    leser.setDecideFormatFromContent(true);
    return leser.read();
}

// A raster picture with at least 300 pixels per inch at its printed size (in points).
QImage In_Druckaufloesung(const QImage& bild, const QSizeF& punkte) {
    const QSize noetig((punkte * Druckpunkte / 72.0).toSize());
    if (bild.width() >= noetig.width() && bild.height() >= noetig.height())
        return bild;
    return bild.scaled(noetig, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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

qreal Absatzhoehe(const QTextLayout& satz) {
    return satz.lineCount() > 0 ? satz.boundingRect().height() : 0;
}

QFont Zeilenschrift() {
    return Festbreitenschrift(10, false);
}

QFont Randschrift() {
    return Standardschrift(9, false);
}

} // namespace

QString Programmversion() {
    return Produktname() + u' ' + Versionstext().section(u' ', -1);
}

Dokumentsatz::Dokumentsatz(QPdfWriter& pdf, QPainter* maler, const QString& kopfzeile,
                           int seitenzahl, const QList<int>& abschnittsseiten)
    : m_pdf(pdf)
    , m_maler(maler)
    , m_kopfzeile(kopfzeile)
    , m_seitenzahl(seitenzahl)
    , m_vorige(abschnittsseiten) {
    m_breite = pdf.width();
    m_unten = pdf.height() - Hoehe(Randschrift()) - pt(8);
    m_textbreite =
        QFontMetricsF(Zeilenschrift(), &m_pdf).horizontalAdvance(QString(Tabellenbreite, u'M'));
}

void Dokumentsatz::setzen(const Profileingabe& eingabe, const QDateTime& erstellt,
                          const QList<Dokumentabschnitt>& abschnitte) {
    titelseite(eingabe, erstellt);
    inhalt(abschnitte);
    for (const Dokumentabschnitt& abschnitt : abschnitte)
        abschnittSetzen(abschnitt);
}

qreal Dokumentsatz::pt(qreal punkte) const {
    return punkte * m_pdf.resolution() / 72.0;
}

qreal Dokumentsatz::Hoehe(const QFont& schrift) const {
    return QFontMetricsF(schrift, &m_pdf).lineSpacing();
}

// The running header on top (not on the title page), the page number at the bottom.
void Dokumentsatz::neueSeite() {
    if (m_seite > 0 && m_maler)
        m_pdf.newPage();
    ++m_seite;
    m_y = 0;
    if (m_seite > 1)
        kopfzeileSetzen();
    if (m_maler && m_seitenzahl > 0)
        fusszeileSetzen();
}

// The document and the person, a hairline below: one line, shortened with "…" if need be.
void Dokumentsatz::kopfzeileSetzen() {
    const QFontMetricsF masse(Randschrift(), &m_pdf);
    if (m_maler) {
        m_maler->setFont(Randschrift());
        m_maler->setPen(Leitlinie);
        m_maler->drawText(QPointF(0, masse.ascent()),
                          masse.elidedText(m_kopfzeile, Qt::ElideRight, m_breite));
        m_maler->setPen(QPen(Leitlinie, pt(0.5)));
        const qreal linie = masse.height() + pt(3);
        m_maler->drawLine(QPointF(0, linie), QPointF(m_breite, linie));
    }
    m_y = masse.height() + pt(14);
}

void Dokumentsatz::fusszeileSetzen() {
    m_maler->setFont(Randschrift());
    m_maler->setPen(Qt::black);
    const QRectF fuss(0, m_pdf.height() - Hoehe(Randschrift()), m_breite, Hoehe(Randschrift()));
    m_maler->drawText(fuss, Qt::AlignCenter,
                      QStringLiteral("Seite %1 von %2").arg(m_seite).arg(m_seitenzahl));
}

// One line of text at the left edge plus `x`; a line that does not fit starts a page.
void Dokumentsatz::zeile(const QString& text, const QFont& schrift, qreal x) {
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
std::unique_ptr<QTextLayout> Dokumentsatz::absatz(const QString& text, const QFont& schrift,
                                                  qreal breite, Qt::Alignment ausrichtung,
                                                  int hoechstens) const {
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

// Centred text at the current height, moving down past it.
void Dokumentsatz::mitte(const QString& text, const QFont& schrift, int hoechstens) {
    const auto satz = absatz(text, schrift, m_breite, Qt::AlignHCenter, hoechstens);
    if (m_maler) {
        m_maler->setPen(Qt::black);
        satz->draw(m_maler, QPointF(0, m_y));
    }
    m_y += Absatzhoehe(*satz);
}

// A coloured band with centred lines on it, as the windows head their results.
void Dokumentsatz::band(const QStringList& zeilen, const QColor& farbe, qreal breite) {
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

void Dokumentsatz::titelseite(const Profileingabe& eingabe, const QDateTime& erstellt) {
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
    mitte(QStringLiteral("am ") + QLocale(QLocale::German, QLocale::Germany)
                                      .toString(erstellt.date(), QStringLiteral("d. MMMM yyyy")),
          Standardschrift(10, false));
}

// One line per section: its window's caption and the page it starts on.
void Dokumentsatz::inhalt(const QList<Dokumentabschnitt>& abschnitte) {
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
        m_inhaltszeilen << Inhaltszeile{m_seite, QRectF(0, m_y, m_breite, masse.height()),
                                        static_cast<int>(i)};
        m_y += masse.lineSpacing() * 1.6;
    }
}

void Dokumentsatz::inhaltszeile(const QString& titel, const QString& seite, const QFont& schrift) {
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

void Dokumentsatz::abschnittSetzen(const Dokumentabschnitt& abschnitt) {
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
void Dokumentsatz::bilderSetzen(const QList<Abschnittsbild>& bilder, qreal oben) {
    const qreal links = m_textbreite + pt(10);
    const qreal spalte = m_breite - links;
    const QStringList ueberschriften{QStringLiteral("Tarotentsprechung:"),
                                     QStringLiteral("Runenentsprechung:")};
    const QList<QSize> flaechen{Kartenflaeche, Runenflaeche};
    qreal y = oben;
    for (qsizetype i = 0; i < bilder.size() && i < 2; ++i) {
        y += beschriften(ueberschriften[i], Standardschrift(8, false), links, y, spalte);
        y += bild(bilder[i], flaechen[i], links, y, spalte) + pt(2);
        y += beschriften(bilder[i].name, Standardschrift(8.25, true), links, y, spalte) + pt(12);
    }
}

qreal Dokumentsatz::beschriften(const QString& text, const QFont& schrift, qreal x, qreal y,
                                qreal breite) {
    const auto satz = absatz(text, schrift, breite, Qt::AlignHCenter, 2);
    if (m_maler) {
        m_maler->setPen(Qt::black);
        satz->draw(m_maler, QPointF(x, y));
    }
    return Absatzhoehe(*satz);
}

// At the size the window shows it, smaller only where the column is narrower. A picture
// of the folder is drawn from the built-in drawing of the same name, so that it stays sharp
// at any zoom; one without such a drawing is embedded at print resolution.
qreal Dokumentsatz::bild(const Abschnittsbild& b, const QSize& flaeche, qreal x, qreal y,
                         qreal breite) {
    const QImage raster = Bild_lesen(b.datei);
    const QString vektor = raster.isNull() ? QString() : Vektorbild(b.datei);
    const QSize pixel = vektor.isEmpty() && !raster.isNull() ? raster.size() : flaeche;
    QSizeF groesse = QSizeF(pixel) * pt(Bildschirmpunkte);
    if (groesse.width() > breite)
        groesse.scale(breite, groesse.height(), Qt::KeepAspectRatio);
    if (m_maler)
        bildZeichnen(
            b, vektor, raster,
            QRectF(x + (breite - groesse.width()) / 2, y, groesse.width(), groesse.height()));
    return groesse.height();
}

void Dokumentsatz::bildZeichnen(const Abschnittsbild& b, const QString& vektor,
                                const QImage& raster, const QRectF& ziel) {
    if (!vektor.isEmpty()) {
        QSvgRenderer zeichnung(vektor);
        m_maler->fillRect(ziel, Qt::white); // as the picture files have it
        zeichnung.render(m_maler, ziel);
    } else if (!raster.isNull()) {
        m_maler->drawImage(ziel, In_Druckaufloesung(raster, ziel.size() / pt(1)));
    } else {
        Ersatzbild_zeichnen(*m_maler, ziel,
                            QFileInfo(Bildpfad(Bildordner::Bilder, b.datei)).fileName(), b.name);
        if (!m_fehlend.contains(b.datei))
            m_fehlend << b.datei;
    }
}
