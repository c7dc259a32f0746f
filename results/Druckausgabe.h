#pragma once
// Printing and copying the text of a result window.
//
//   Druckkopf()          the header lines of every printout
//   Seiten_drucken()     header and body on any paged device, with page breaks
//   Ausdrucken()         the print command: the program's printer, or a PDF
//                        file chosen in the save dialog when the set-up chose
//                        one or no printer is set up
//   Druckauftrag_ausfuehren()  the same for a printout its caller paints
//   Zwischenablagetext() the body with CR LF after every line, as copied

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPainter;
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

// Gives the device the margins of every printout. Call before painting begins.
void Seitenraender_setzen(QPagedPaintDevice& geraet);
// Prints the header at the top of the current page and returns the area below it.
QRectF Druckkopf_drucken(QPainter& maler, QPagedPaintDevice& geraet);

// The print command for a printout painted by `drucken`: the program's printer, or a
// PDF file as Ausdrucken() offers it. Whatever page set-up `drucken` changes on the
// program's printer (such as the orientation) is undone afterwards, so the next
// printout finds the printer as the user set it up.
using Druckvorgang = std::function<bool(QPagedPaintDevice&)>;
void Druckauftrag_ausfuehren(const Druckvorgang& drucken, QWidget* besitzer);

QString Zwischenablagetext(const QStringList& zeilen);
void In_Zwischenablage(const QStringList& zeilen);

// The lines of a text with CR LF (or LF) breaks; a break at the very end
// closes the last line and opens no further one.
QStringList Textzeilen(const QString& text);
