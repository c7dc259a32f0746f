#include "engine/f_Geburtszahl.h"

#include "common/Hilfeseite.h"
#include "engine/Datumsfelder.h"
#include "engine/Geburtszahl.h"
#include "results/Ergebnisfenster.h"

#include <QVBoxLayout>

namespace {

Themenfenstertexte Texte() {
    return {
        QStringLiteral("Die Geburtszahl"),
        QStringLiteral("Die Geburtszahl"),
        QStringLiteral(
            "Die Namenszahl zeigt, was ein Mensch aus sich gemacht hat. Die Geburtszahl dagegen "
            "verrät, welche Anlagen und Möglichkeiten ihm in die Wiege gelegt wurden, also das "
            "Rüstzeug, mit dem er seinen Weg beginnt. Nicht nur Menschen haben eine "
            "Geburtsstunde: Auch Dinge und Ideen erblicken an einem bestimmten Tag das Licht "
            "der Welt, etwa eine Firma bei ihrer Gründung oder ein Vorhaben an seinem ersten "
            "Tag."),
        QStringLiteral("Um das Wesen der Geburtszahl zu erfassen, geben Sie bitte das komplette "
                       "Datum ein:"),
    };
}

} // namespace

f_Geburtszahl::f_Geburtszahl(QWidget* eltern)
    : Themenfenster(Texte(), eltern) {
    Hilfeseite_setzen(this, QStringLiteral("geburtszahl.html"));
    m_geburt = Datumsfelder::Geburtsdatum(this);
    eingabebereich()->addWidget(m_geburt, 0, Qt::AlignHCenter);
    fertigstellen(m_geburt->tabfolge());
}

void f_Geburtszahl::deuten() {
    const Datumseingabe datum = m_geburt->eingabe();
    const Ergebnis ergebnis = Geburtszahl_berechnen(datum);
    if (!ergebnis.gefunden)
        return;
    Geburtszahl_ausgeben(ergebnis.zahl, datum);
    Ergebnis_zeigen(Ergebnisart::Ausgabe2);
}
