#pragma once

// The table source as read: header values and, per entry, its pieces in
// source order. The format is described in tables/texte/LIESMICH.md.

#include <QList>
#include <QString>
#include <QStringList>

namespace satz {

// One piece of an entry, in source order.
struct Baustein {
    enum class Art { Fest, Leer, Absatz };
    Art art = Art::Leer;
    QString text;   // literal line, or paragraph text with markers, words joined by one blank
    int zeilen = 1; // lines this piece occupies (paragraph: the requested count)
    int quellzeile = 0;
    int absatz = 0; // paragraph number within its entry, counted from 1
};

struct Eintrag {
    int nummer = 0;
    int quellzeile = 0;
    QList<Baustein> teile;
};

struct Tabelle {
    QString name;
    int zeilen = 0;    // lines per entry (block length)
    int eintraege = 0; // number of entries
    int breite = 0;    // 0: lines are stored as written
    QList<Eintrag> liste;
};

// Reads a source text. Problems are appended to `fehler` as German messages
// with their source line; the returned table is only usable when none were added.
Tabelle quelleLesen(const QString& inhalt, QStringList& fehler);

} // namespace satz
