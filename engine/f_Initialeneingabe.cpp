#include "engine/f_Initialeneingabe.h"

#include "common/Hilfeseite.h"
#include "common/Schrift.h"
#include "engine/Initialen.h"
#include "results/Ergebnisfenster.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

Themenfenstertexte Texte() {
    return {
        QStringLiteral("Die Initialen"),
        QStringLiteral("Die Initialen"),
        QStringLiteral(
            "Die Anfangsbuchstaben eines Namens bilden keine eigene Schwingung, die das Wesen "
            "eines Menschen prägt. Sie wirken vielmehr als Impuls, als kleine Zugabe des "
            "Schicksals, aus der sich so manches Unerwartete ergeben kann."),
        QStringLiteral(
            "Dieser Impuls wird umso stärker, je mehr sich ein Mensch mit seinen Initialen "
            "umgibt, sei es auf Briefpapier, Wäsche oder Schmuck. Ändert sich das Monogramm, "
            "etwa durch einen weiteren Buchstaben, so schlägt auch der Impuls eine neue "
            "Richtung ein."),
    };
}

} // namespace

f_Initialeneingabe::f_Initialeneingabe(QWidget* eltern)
    : Themenfenster(Texte(), eltern) {
    Hilfeseite_setzen(this, QStringLiteral("initialen.html"));
    auto* Label6 = new QLabel(QStringLiteral("Ihre Initialen:"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(Fensterschrift(12));

    Eingabe = Eingabefeld(Qt::AlignLeft | Qt::AlignVCenter);
    Label6->setBuddy(Eingabe);
    // Short, but wide enough for four initials with full stops and blanks.
    Eingabe->setFixedWidth(QFontMetrics(Eingabe->font()).horizontalAdvance(u"W. W. W. W."_qs) + 12);

    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(12);
    zeile->addStretch();
    zeile->addWidget(Label6);
    zeile->addWidget(Eingabe);
    zeile->addStretch();
    eingabebereich()->addLayout(zeile);
    fertigstellen({Eingabe});
}

void f_Initialeneingabe::deuten() {
    const QString initialen = Eingabe->text();
    if (initialen.isEmpty())
        return;
    const Ergebnis ergebnis = Initialen_berechnen(initialen);
    if (!ergebnis.gefunden)
        return;
    Initialen_ausgeben(initialen, ergebnis.zahl);
    Ergebnis_zeigen(Ergebnisart::Ausgabe1);
}
