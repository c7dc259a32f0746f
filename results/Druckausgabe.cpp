#include "results/Druckausgabe.h"

#include "common/Drucker.h"
#include "common/Fensterbau.h"
#include "common/Produkt.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr qreal Textgroesse = 10; // points, body of the printout

// Writes line after line from the top of the page; a line that no longer fits
// starts a new page.
class Seitenschreiber {
public:
    Seitenschreiber(QPainter& maler, QPagedPaintDevice& geraet)
        : m_maler(maler)
        , m_geraet(geraet) {}

    void schreiben(const QString& text, const QFont& schrift) {
        m_maler.setFont(schrift);
        const QFontMetrics masse = m_maler.fontMetrics();
        if (m_y > 0 && m_y + masse.height() > m_geraet.height()) {
            m_geraet.newPage();
            m_y = 0;
        }
        m_maler.drawText(0, m_y + masse.ascent(), text);
        m_y += masse.lineSpacing();
    }

private:
    QPainter& m_maler;
    QPagedPaintDevice& m_geraet;
    int m_y = 0;
};

void Nicht_gedruckt(QWidget* besitzer) {
    QMessageBox::warning(besitzer, QStringLiteral("Ziru-Fehlermeldung"),
                         QStringLiteral("Der Ausdruck konnte nicht erstellt werden."));
}

// Asked only when there is no printer: the printout can go to a PDF file.
QString Pdf_Datei_erfragen(QWidget* besitzer) {
    const auto antwort = QMessageBox::question(
        besitzer, QStringLiteral("Ziru"),
        QStringLiteral("Es ist kein Drucker eingerichtet.\n\n"
                       "Möchten Sie den Ausdruck stattdessen als PDF-Datei speichern?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (antwort != QMessageBox::Yes)
        return QString();
    QString datei =
        QFileDialog::getSaveFileName(besitzer, QStringLiteral("Ausdruck als PDF-Datei speichern"),
                                     QDir::home().filePath(QStringLiteral("Ziru-Ausdruck.pdf")),
                                     QStringLiteral("PDF-Dateien (*.pdf)"));
    if (!datei.isEmpty() && !datei.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        datei += QStringLiteral(".pdf");
    return datei;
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

bool Seiten_drucken(QPagedPaintDevice& geraet, const QStringList& zeilen) {
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    Seitenschreiber schreiber(maler, geraet);
    for (const Druckzeile& kopf : Druckkopf())
        schreiber.schreiben(kopf.text, Festbreitenschrift(kopf.punkt, kopf.fett));
    const QFont schrift = Festbreitenschrift(Textgroesse, false);
    for (const QString& zeile : zeilen)
        schreiber.schreiben(zeile, schrift);
    return maler.end();
}

void Ausdrucken(const QStringList& zeilen, QWidget* besitzer) {
    QPrinter& drucker = Programmdrucker();
    const bool inDatei =
        drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty();
    if (inDatei || !QPrinterInfo::availablePrinters().isEmpty()) {
        if (!Seiten_drucken(drucker, zeilen))
            Nicht_gedruckt(besitzer);
        return;
    }
    const QString datei = Pdf_Datei_erfragen(besitzer);
    if (datei.isEmpty())
        return;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(datei);
    pdf.setPageLayout(drucker.pageLayout());
    if (!Seiten_drucken(pdf, zeilen))
        Nicht_gedruckt(besitzer);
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
