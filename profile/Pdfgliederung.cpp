/*
 * Adds what the toolkit's PDF writer leaves out by reading the finished file with qpdf, editing
 * its objects and writing it out again. Pdf_gliedern first checks every page index against the
 * real page count, so nothing is changed when any index is out of range. It then sets the
 * information dictionary, the language and the title display, a flat list of bookmarks and link
 * annotations, in that order. Any exception from qpdf turns into an empty result.
 */
#include "profile/Pdfgliederung.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <QtGlobal>

#include <exception>

namespace {

using Objekt = QPDFObjectHandle;

Objekt Text(const QString& text) {
    // qpdf takes the text as UTF-8, which toStdString yields, and picks the PDF string encoding
    // itself.
    return Objekt::newUnicodeString(text.toStdString());
}

// D:YYYYMMDDHHmmSS+HH'mm'
Objekt Datum(const QDateTime& zeit) {
    const int versatz = zeit.offsetFromUtc() / 60;
    const QString zone =
        QString(versatz < 0 ? u'-' : u'+') + QStringLiteral("%1'%2'")
                                                 .arg(qAbs(versatz) / 60, 2, 10, QLatin1Char('0'))
                                                 .arg(qAbs(versatz) % 60, 2, 10, QLatin1Char('0'));
    return Objekt::newString(
        (QStringLiteral("D:") + zeit.toString(QStringLiteral("yyyyMMddHHmmss")) + zone)
            .toStdString());
}

void Angaben_setzen(QPDF& pdf, const Pdfangaben& angaben) {
    Objekt info = Objekt::newDictionary();
    info.replaceKey("/Title", Text(angaben.titel));
    // A blank or all-space author is left out entirely rather than written as an empty string.
    if (!angaben.verfasser.trimmed().isEmpty())
        info.replaceKey("/Author", Text(angaben.verfasser.trimmed()));
    info.replaceKey("/Subject", Text(angaben.thema));
    info.replaceKey("/Creator", Text(angaben.ersteller));
    info.replaceKey("/Producer", Text(QStringLiteral("Qt %1, qpdf %2")
                                          .arg(QString::fromLatin1(qVersion()),
                                               QString::fromStdString(QPDF::QPDFVersion()))));
    info.replaceKey("/CreationDate", Datum(angaben.erstellt));
    // The information dictionary becomes a new indirect object, and the trailer's /Info is pointed
    // at it.
    pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));

    Objekt wurzel = pdf.getRoot();
    wurzel.replaceKey("/Lang", Text(angaben.sprache));
    // /DisplayDocTitle makes viewers show /Title rather than the file name.
    wurzel.replaceKey("/ViewerPreferences", Objekt::parse("<< /DisplayDocTitle true >>"));
}

// The top of a page: a link or bookmark shows the page from there, at the reader's zoom.
Objekt Ziel(Objekt seite) {
    Objekt rahmen = seite.getKey("/MediaBox");
    // The top of the page is the fourth MediaBox number, or 842 when the page has no four-item box
    // of its own. Nulls for left and zoom keep the reader's current values.
    const double oben = rahmen.isArray() && rahmen.getArrayNItems() == 4
                            ? rahmen.getArrayItem(3).getNumericValue()
                            : 842.0;
    return Objekt::newArray({seite, Objekt::newName("/XYZ"), Objekt::newNull(),
                             Objekt::newReal(oben, 2), Objekt::newNull()});
}

void Lesezeichen_setzen(QPDF& pdf, const std::vector<Objekt>& seiten,
                        const QList<Pdflesezeichen>& lesezeichen) {
    if (lesezeichen.isEmpty())
        return;
    // All entries sit at one level under the outline root. They are chained by /Next and /Prev,
    // with /First and /Last set on the root, and /Count is the number of entries. An empty list
    // adds no outline and leaves /PageMode alone.
    Objekt gliederung = pdf.makeIndirectObject(Objekt::parse("<< /Type /Outlines >>"));
    Objekt vorige;
    for (const Pdflesezeichen& zeichen : lesezeichen) {
        Objekt eintrag = pdf.makeIndirectObject(Objekt::newDictionary());
        eintrag.replaceKey("/Title", Text(zeichen.titel));
        eintrag.replaceKey("/Parent", gliederung);
        // at() would throw out_of_range, which Pdf_gliedern catches, but Seiten_gueltig has
        // already excluded that.
        eintrag.replaceKey("/Dest", Ziel(seiten.at(zeichen.seite)));
        if (vorige.isInitialized()) {
            vorige.replaceKey("/Next", eintrag);
            eintrag.replaceKey("/Prev", vorige);
        } else {
            gliederung.replaceKey("/First", eintrag);
        }
        vorige = eintrag;
    }
    gliederung.replaceKey("/Last", vorige);
    gliederung.replaceKey("/Count", Objekt::newInteger(lesezeichen.size()));
    Objekt wurzel = pdf.getRoot();
    wurzel.replaceKey("/Outlines", gliederung);
    wurzel.replaceKey("/PageMode", Objekt::newName("/UseOutlines"));
}

void Verweise_setzen(QPDF& pdf, const std::vector<Objekt>& seiten,
                     const QList<Pdfverweis>& verweise) {
    for (const Pdfverweis& verweis : verweise) {
        Objekt seite = seiten.at(verweis.seite);
        const QRectF& f = verweis.flaeche;
        Objekt link = Objekt::newDictionary();
        link.replaceKey("/Type", Objekt::newName("/Annot"));
        link.replaceKey("/Subtype", Objekt::newName("/Link"));
        // Because flaeche already uses PDF's upward y, its top() is the lower edge. For example,
        // QRectF(50, 700, 100, 20) becomes [50 700 150 720].
        link.replaceKey(
            "/Rect", Objekt::newArray(Objekt::Rectangle(f.left(), f.top(), f.right(), f.bottom())));
        link.replaceKey("/Border", Objekt::parse("[0 0 0]"));
        link.replaceKey("/Dest", Ziel(seiten.at(verweis.ziel)));
        // A missing /Annots, or one that is not an array, is replaced by a new empty array before
        // the link is appended.
        if (!seite.hasKey("/Annots") || !seite.getKey("/Annots").isArray())
            seite.replaceKey("/Annots", Objekt::newArray());
        seite.getKey("/Annots").appendItem(pdf.makeIndirectObject(link));
    }
}

bool Seiten_gueltig(const Pdfgliederung& gliederung, qsizetype anzahl) {
    // Valid indices run from 0 to the page count minus one; with three pages, 3 is rejected. One
    // bad index in any bookmark or link rejects the whole outline.
    const auto gueltig = [anzahl](int seite) { return seite >= 0 && seite < anzahl; };
    for (const Pdflesezeichen& zeichen : gliederung.lesezeichen)
        if (!gueltig(zeichen.seite))
            return false;
    for (const Pdfverweis& verweis : gliederung.verweise)
        if (!gueltig(verweis.seite) || !gueltig(verweis.ziel))
            return false;
    return true;
}

} // namespace

QByteArray Pdf_gliedern(const QByteArray& eingabe, const Pdfgliederung& gliederung) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // The name is only a description that qpdf uses in its messages. Warnings are suppressed,
        // while errors still arrive as exceptions.
        pdf.processMemoryFile("Gesamtdeutung", eingabe.constData(),
                              static_cast<size_t>(eingabe.size()));
        const std::vector<Objekt> seiten = pdf.getAllPages();
        if (!Seiten_gueltig(gliederung, static_cast<qsizetype>(seiten.size())))
            return {};
        Angaben_setzen(pdf, gliederung.angaben);
        Lesezeichen_setzen(pdf, seiten, gliederung.lesezeichen);
        Verweise_setzen(pdf, seiten, gliederung.verweise);

        QPDFWriter schreiber(pdf);
        schreiber.setOutputMemory();
        // Generated object streams pack the non-stream objects together, which gives a smaller
        // file.
        schreiber.setObjectStreamMode(qpdf_o_generate);
        schreiber.write();
        const std::shared_ptr<Buffer> ergebnis = schreiber.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(ergebnis->getBuffer()),
                          static_cast<qsizetype>(ergebnis->getSize()));
    } catch (const std::exception&) {
        return {};
    }
}
