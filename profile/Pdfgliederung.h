#pragma once
// What the toolkit's PDF writer cannot give a document: its information (author, subject,
// creation date), its language, bookmarks and links. The finished file is read again and
// rewritten with these by qpdf, a maintained PDF library, so that no PDF structure is
// written here by hand.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>

struct Pdfangaben {
    QString titel;
    QString verfasser; // may be empty: then the file names no author
    QString thema;
    QString ersteller;
    QDateTime erstellt;
    QString sprache; // e.g. "de-DE"
};

struct Pdflesezeichen {
    QString titel;
    int seite = 0; // counted from 0
};

// A clickable area that leads to a page: `flaeche` in points, measured from the lower
// left corner of the page, as PDF measures.
struct Pdfverweis {
    int seite = 0;
    QRectF flaeche;
    int ziel = 0;
};

struct Pdfgliederung {
    Pdfangaben angaben;
    QList<Pdflesezeichen> lesezeichen; // in the order the reader's sidebar lists them
    QList<Pdfverweis> verweise;
};

// The document with all of the above; it opens with the bookmarks shown. Returns an
// empty array when the library cannot read the document or a page number is out of range.
QByteArray Pdf_gliedern(const QByteArray& pdf, const Pdfgliederung& gliederung);
