#pragma once
// The document information of a PDF file (title, author, ...). The toolkit's PDF
// writer sets only the title and the creator; the rest is added afterwards as an
// incremental update, the way PDF editors amend a file without rewriting it.

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct Pdfangaben {
    QString titel;
    QString verfasser;
    QString thema;
    QString ersteller;
    QDateTime erstellt;
};

// Appends a new information dictionary with every field above and points the
// trailer at it. Returns false and leaves `pdf` unchanged when its end is not the
// plain cross-reference table and trailer that it expects.
bool Pdfangaben_eintragen(QByteArray& pdf, const Pdfangaben& angaben);

// A text string of a PDF dictionary: UTF-16 with byte order mark, in hex.
QByteArray Pdftext(const QString& text);
