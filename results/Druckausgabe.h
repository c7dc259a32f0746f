#pragma once
// Printing and copying the text of a result window.
//
//   Druckkopf()          the header lines of every printout
//   Seiten_drucken()     header and body on any paged device, with page breaks
//   Ausdrucken()         the print command: the program's printer, or a PDF
//                        file chosen in the save dialog when the set-up chose
//                        one or no printer is set up
//   Zwischenablagetext() the body with CR LF after every line, as copied

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QWidget;

struct Druckzeile {
    QString text;
    qreal punkt = 10;
    bool fett = true;
};

QList<Druckzeile> Druckkopf();

// Body lines are printed in a fixed-pitch font so that 62-column lines keep
// their columns; a line wider than the page (a long heading) wraps. Margins are
// 20 mm left and right, 15 mm top and bottom. Returns false when the device
// cannot be printed on.
bool Seiten_drucken(QPagedPaintDevice& geraet, const QStringList& zeilen);

void Ausdrucken(const QStringList& zeilen, QWidget* besitzer);

QString Zwischenablagetext(const QStringList& zeilen);
void In_Zwischenablage(const QStringList& zeilen);

// The lines of a text with CR LF (or LF) breaks; a break at the very end
// closes the last line and opens no further one.
QStringList Textzeilen(const QString& text);
