#pragma once
// The first names the name finder tries: a list of names given in Germany today, each with
// whether girls, boys or both are given it. Its source is tables/texte/Vornamen.txt, compiled
// into the program as it stands and read on first use.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

enum class Geschlecht : char { weiblich, maennlich, beide };

struct Vorname {
    QString name;
    Geschlecht geschlecht = Geschlecht::beide;
};

// The names of a list text, in its order, and a German description of every line that is
// neither a name nor a comment ("#" in the first column) nor empty.
struct Vornamenquelle {
    QList<Vorname> namen;
    QStringList fehler;
};

// A line: the name, one blank, "w", "m" or "b".
Vornamenquelle Vornamen_lesen(QStringView quelltext);

// The built-in list, read once.
const QList<Vorname>& Eingebaute_Vornamen();
// Its source text as compiled in (generated from the list file at build time).
QStringView Vornamen_quelltext();
