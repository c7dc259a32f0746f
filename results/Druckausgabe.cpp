#include "results/Druckausgabe.h"

#include "common/Anfang.h"
#include "common/Dateizugriff.h"
#include "common/Drucker.h"
#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "common/Produkt.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

namespace {

constexpr qreal Textgroesse = 10; // points, body of the printout
// Millimetres left, top, right and bottom.
const QMarginsF Seitenraender(20, 15, 20, 15);

// Writes line after line from the top of the page. A line wider than the page
// goes on in further lines; one that no longer fits starts a new page.
class Seitenschreiber {
public:
    Seitenschreiber(QPainter& maler, QPagedPaintDevice& geraet)
        : m_maler(maler)
        , m_geraet(geraet) {}

    void schreiben(const QString& text, const QFont& schrift) {
        m_maler.setFont(schrift);
        const QFontMetrics masse = m_maler.fontMetrics();
        for (const QString& stueck : umbrechen(text, schrift)) {
            if (m_y > 0 && m_y + masse.height() > m_geraet.height()) {
                m_geraet.newPage();
                m_y = 0;
            }
            m_maler.drawText(0, m_y + masse.ascent(), stueck);
            m_y += masse.lineSpacing();
        }
    }

    int y() const { return m_y; }

private:
    // At word boundaries where there are any, anywhere else.
    QStringList umbrechen(const QString& text, const QFont& schrift) const {
        QTextLayout satz(text, schrift, &m_geraet);
        QTextOption art;
        art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        satz.setTextOption(art);
        QStringList stuecke;
        satz.beginLayout();
        for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
            zeile.setLineWidth(m_geraet.width());
            stuecke << text.mid(zeile.textStart(), zeile.textLength());
        }
        satz.endLayout();
        if (stuecke.isEmpty())
            stuecke << text;
        return stuecke;
    }

    QPainter& m_maler;
    QPagedPaintDevice& m_geraet;
    int m_y = 0;
};

// The printout itself could not be painted; no file was touched.
constexpr int Druck_misslungen = -1000;

// A printout is named after the window it comes from, as its caption says.
QString Auftragsname(QWidget* besitzer) {
    const QString titel = besitzer ? besitzer->window()->windowTitle() : QString();
    return titel.isEmpty() ? QStringLiteral("Ziru") : titel;
}

void Meldung(QWidget* besitzer, const QString& text) {
    QMessageBox::warning(besitzer, QStringLiteral("Ziru-Fehlermeldung"), text);
}

// Painted in memory first and written whole or not at all, so a failed printout never
// destroys an earlier one.
int Pdf_schreiben(const QString& datei, const QString& titel, const QPageLayout& seite,
                  const Druckvorgang& drucken) {
    QByteArray bytes;
    {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setCreator(QStringLiteral("Ziru"));
        pdf.setTitle(titel);
        pdf.setPageLayout(seite);
        if (!drucken(pdf))
            return Druck_misslungen;
    }
    return Datei_sichern(datei, bytes);
}

void Als_Pdf_speichern(const QString& datei, const Druckvorgang& drucken, QWidget* besitzer) {
    const int fehler =
        Pdf_schreiben(datei, Auftragsname(besitzer), Programmdrucker().pageLayout(), drucken);
    if (fehler == Druck_misslungen)
        Meldung(besitzer, QStringLiteral("Der Ausdruck konnte nicht erstellt werden."));
    else if (fehler)
        Meldung(besitzer,
                QStringLiteral("Der Ausdruck konnte nicht in %1 gespeichert werden: %2")
                    .arg(QDir::toNativeSeparators(datei), Dateigrund_Text(fehler, datei)));
}

// The save dialog, pre-filled with `vorschlag`'s name, in the folder of the last printout
// saved in this run, else in `vorschlag`'s folder; asks before replacing a file.
QString Pdf_Datei_waehlen(QWidget* besitzer, const QString& vorschlag) {
    const QFileInfo datei(vorschlag);
    const QString gewaehlt =
        Zieldatei_waehlen({besitzer,
                           QStringLiteral("Ausdruck als PDF-Datei speichern"),
                           Dialogordner(Dateiart::Ausdruck, datei.absolutePath()),
                           datei.fileName(),
                           {QStringLiteral("PDF-Dateien (*.pdf)")},
                           QStringLiteral("pdf"),
                           Modus_speichern,
                           QStringLiteral("drucken.html#pdf"),
                           {},
                           nullptr});
    if (!gewaehlt.isEmpty())
        Dialogordner_merken(Dateiart::Ausdruck, QFileInfo(gewaehlt).absolutePath());
    return gewaehlt;
}

// Asked only when there is no printer: the printout can go to a PDF file.
bool Pdf_statt_Drucker(QWidget* besitzer) {
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Ziru"),
                      QStringLiteral("Es ist kein Drucker eingerichtet.\n\n"
                                     "Möchten Sie den Ausdruck stattdessen als PDF-Datei "
                                     "speichern?"),
                      QMessageBox::Yes | QMessageBox::No, besitzer);
    frage.setDefaultButton(QMessageBox::Yes);
    Hilfeseite_setzen(&frage, QStringLiteral("drucken.html#pdf"));
    return frage.exec() == QMessageBox::Yes;
}

// The printer set-up chose printing into a PDF file.
bool In_Datei(const QPrinter& drucker) {
    return drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty();
}

void Kopf_schreiben(Seitenschreiber& schreiber) {
    for (const Druckzeile& kopf : Druckkopf())
        schreiber.schreiben(kopf.text, Festbreitenschrift(kopf.punkt, kopf.fett));
}

} // namespace

QList<Druckzeile> Druckkopf() {
    return {
        {QStringLiteral(" "), 10, true},
        {QStringLiteral("Auszug aus dem Programm Ziru - ") + Werbezeile(), 10, true},
        {QStringLiteral(" "), 10, true},
        {QString(15, u' ') + QStringLiteral("Ausdruck nur für nichtkommerzielle Zwecke!"), 8, true},
        {QString(63, u'-'), 10, true},
        {QStringLiteral(" "), 10, true},
    };
}

void Seitenraender_setzen(QPagedPaintDevice& geraet) {
    // A printer that cannot print this close to the edge keeps its own margins.
    geraet.setPageMargins(Seitenraender, QPageLayout::Millimeter);
}

QRectF Druckkopf_drucken(QPainter& maler, QPagedPaintDevice& geraet) {
    Seitenschreiber schreiber(maler, geraet);
    Kopf_schreiben(schreiber);
    return QRectF(0, schreiber.y(), geraet.width(), geraet.height() - schreiber.y());
}

bool Seiten_drucken(QPagedPaintDevice& geraet, const QStringList& zeilen) {
    Seitenraender_setzen(geraet);
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    Seitenschreiber schreiber(maler, geraet);
    Kopf_schreiben(schreiber);
    const QFont schrift = Festbreitenschrift(Textgroesse, false);
    for (const QString& zeile : zeilen)
        schreiber.schreiben(zeile, schrift);
    return maler.end();
}

// Printing into a file, as the set-up may have chosen or as offered when there
// is no printer, always goes through the save dialog: the user sees where the
// printout goes and no earlier one is replaced without a question.
void Ausdrucken(const QStringList& zeilen, QWidget* besitzer) {
    Druckauftrag_ausfuehren(
        [&zeilen](QPagedPaintDevice& geraet) { return Seiten_drucken(geraet, zeilen); }, besitzer);
}

void Druckauftrag_ausfuehren(const Druckvorgang& drucken, QWidget* besitzer) {
    QPrinter& drucker = Programmdrucker();
    QString datei;
    if (In_Datei(drucker)) {
        datei = Pdf_Datei_waehlen(besitzer, drucker.outputFileName());
    } else if (!QPrinterInfo::availablePrinters().isEmpty()) {
        if (const QString hindernis = Druckerhindernis(drucker.printerName());
            !hindernis.isEmpty()) {
            Meldung(besitzer, hindernis);
            return;
        }
        // The print queue and a PDF printer name the job after the window it came from.
        drucker.setDocName(Auftragsname(besitzer));
        const QPageLayout eingerichtet = drucker.pageLayout();
        const bool gedruckt = drucken(drucker);
        drucker.setPageLayout(eingerichtet);
        if (!gedruckt)
            Meldung(besitzer, QStringLiteral("Der Ausdruck konnte nicht erstellt werden."));
        else if (const QString grund = Druckauftrag_abgelehnt(drucker.printerName());
                 !grund.isEmpty())
            Meldung(besitzer, grund);
        return;
    } else if (Pdf_statt_Drucker(besitzer)) {
        datei = Pdf_Datei_waehlen(besitzer,
                                  QDir::current().filePath(QStringLiteral("Ziru-Ausdruck.pdf")));
    }
    if (!datei.isEmpty())
        Als_Pdf_speichern(datei, drucken, besitzer);
}

QString Zwischenablagetext(const QStringList& zeilen) {
    QString text;
    for (const QString& zeile : zeilen)
        text += zeile + QStringLiteral("\r\n");
    return text;
}

void In_Zwischenablage(const QStringList& zeilen) {
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setText(Zwischenablagetext(zeilen));
}

QStringList Textzeilen(const QString& text) {
    QString einheitlich = text;
    einheitlich.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    einheitlich.replace(u'\r', u'\n');
    QStringList zeilen = einheitlich.split(u'\n');
    if (einheitlich.endsWith(u'\n'))
        zeilen.removeLast();
    if (text.isEmpty())
        zeilen.clear();
    return zeilen;
}
