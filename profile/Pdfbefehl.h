#pragma once
// The combined report of a profile file written as a PDF document, without a window:
// what "ziru --gesamtdeutung PROFIL.zru --pdf AUSGABE.pdf" does.
//
//   profile file (Profil_lesen) + date of interest -> Gesamtdeutung_pruefen
//     -> Gesamtdokument_erstellen -> Gesamtdokument_speichern

#include <QDateTime>
#include <QString>

struct Pdfauftrag {
    QString profil;     // the profile file
    QString pdf;        // the document to write; replaced when it exists
    QString tagesdatum; // "TT.MM.JJJJ"; empty for today
    QString bilder;     // the folder named for the pictures: it holds "Bilder", or is it
    QString start;      // where the pictures are found otherwise, as the windows find them
    QString verfasser;  // who prepared the document; empty: nobody is named
};

// Returns 0 when the document was written, 1 otherwise; then nothing has been
// written and `meldungen` holds why, in German. Notes on a written document (a
// missing picture, a section without a result) go to `meldungen` as well, a line each.
int Pdfauftrag_ausfuehren(const Pdfauftrag& auftrag, QString& meldungen,
                          const QDateTime& jetzt = QDateTime::currentDateTime());
