#pragma once

// Compound words whose joints the division has to respect: "Rede|gewandtheit"
// is divided after "Rede", never inside "gewandtheit" ("Redege-wandtheit").

#include <QList>
#include <QString>
#include <QStringList>

namespace satz {

// The known compounds, '|' marking each joint where the word may be divided.
const QStringList& bekannteFugen();

// Where the known compounds stand in a word (without markers), case ignored.
struct Fugenlage {
    QList<int> fugen;    // indices before which a joint lies
    QList<int> gesperrt; // indices inside a part of a compound: no division there
};
Fugenlage fugenSuchen(const QString& wort, const QStringList& liste = bekannteFugen());

} // namespace satz
