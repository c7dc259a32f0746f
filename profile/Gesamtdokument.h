#pragma once
// The combined report as one PDF document.
//
//   Profileingabe -> Abschnitte_sammeln: the report's own fillers, one buffer per
//                    section, read as its result window reads it
//                 -> Gesamtdokument_erstellen: A4, title page, contents, one part per
//                    section (Dokumentsatz); the document's own running header on top,
//                    "Seite n von m" below; bookmarks, links and information (Pdfgliederung)
//                 -> Gesamtdokument_speichern: the file, written whole or not at all

#include "profile/Gesamtdeutung.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A picture of the folder "Bilder" and the name shown beneath it.
struct Abschnittsbild {
    QString datei;
    QString name;
};

struct Dokumentabschnitt {
    int nummer = 0;               // 1..8, as the check boxes count
    QString titel;                // caption of its result window
    QStringList kopf;             // heading; the day number has three title lines
    QString untertitel;           // name and birth number: line 2 without blanks around it
    QStringList zeilen;           // the lines as the window shows them
    QList<Abschnittsbild> bilder; // card and rune, where the window shows them
};

// Every ticked section that gives a result, in the report's order.
QList<Dokumentabschnitt> Abschnitte_sammeln(const Profileingabe& eingabe);

struct Gesamtdokument {
    QByteArray pdf;             // empty when nothing could be drawn
    QStringList fehlendeBilder; // picture files drawn as the placeholder
    QStringList ohneErgebnis;   // ticked sections left out, named as their check boxes
};

// `erstellt` is the moment named on the title page and in the file's information;
// `verfasser`, if given, names who prepared the document (its author).
Gesamtdokument Gesamtdokument_erstellen(const Profileingabe& eingabe, const QDateTime& erstellt,
                                        const QString& verfasser = QString());

// Writes the file whole or not at all: on failure an older file of that name stays
// as it was. Returns an empty text, or the reason in German.
QString Gesamtdokument_speichern(const QString& datei, const QByteArray& pdf);

// "Gesamtdeutung für <name>": the document's title, also offered as its file name.
QString Dokumenttitel(const QString& name);
