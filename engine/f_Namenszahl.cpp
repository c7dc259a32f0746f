#include "engine/f_Namenszahl.h"

#include "common/Hilfeseite.h"
#include "engine/Namenszahl.h"
#include "results/Ergebnisfenster.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

Themenfenstertexte Texte() {
    return {
        QStringLiteral("Die Namenszahl"),
        QStringLiteral("Die Namenszahl"),
        QStringLiteral(
            "Jeder Name trägt ein eigenes Programm in sich: In seinen Buchstaben schwingt ein "
            "Charakter, der den Träger des Namens begleitet und prägt. Das gilt für Menschen "
            "ebenso wie für Tiere, für Dinge und für Orte, ob Vor-, Familien- oder Kosename, "
            "ob Name einer Firma oder einer Stadt."),
        QStringLiteral("Um die Eigenschaften des von Ihnen gewünschten Namens zu erfahren, geben "
                       "Sie bitte diesen Namen ein:"),
    };
}

} // namespace

f_Namenszahl::f_Namenszahl(QWidget* eltern)
    : Themenfenster(Texte(), eltern) {
    Hilfeseite_setzen(this, QStringLiteral("namenszahl.html"));
    Eingabe = nurEingabefeld();
}

void f_Namenszahl::deuten() {
    const QString name = Eingabe->text();
    if (name.isEmpty())
        return;
    const Ergebnis ergebnis = Namenszahl_berechnen(name);
    if (!ergebnis.gefunden)
        return;
    Namenszahl_ausgeben(name, ergebnis.zahl);
    Ergebnis_zeigen(Ergebnisart::Ausgabe2);
}
