#include "engine/f_Buchstabeneingabe.h"

#include "common/Hilfeseite.h"
#include "engine/Buchstaben.h"
#include "engine/Regeln.h"
#include "results/Ergebnisfenster.h"

#include <QLineEdit>
#include <QVBoxLayout>

QString Buchstabeneinleitung() {
    return QStringLiteral(
        "Jeder Buchstabe des Alphabets hat eine eigene Bedeutung und eine eigene Schwingung. "
        "Je häufiger ein Buchstabe in einem Namen vorkommt, desto stärker fällt seine "
        "Bedeutung für den Träger dieses Namens ins Gewicht.");
}

namespace {

Themenfenstertexte Texte() {
    return {
        QStringLiteral("Die Buchstaben"),
        QStringLiteral("Die Buchstaben"),
        Buchstabeneinleitung(),
        QStringLiteral("Um die Bedeutung der einzelnen Buchstaben zu erfahren, geben Sie bitte "
                       "den gesamten Namen ein:"),
    };
}

} // namespace

f_Buchstabeneingabe::f_Buchstabeneingabe(QWidget* eltern)
    : Themenfenster(Texte(), eltern) {
    Hilfeseite_setzen(this, QStringLiteral("buchstaben.html"));
    Eingabe = nurEingabefeld();
}

void f_Buchstabeneingabe::deuten() {
    const QString name = Eingabe->text();
    if (name.isEmpty())
        return;
    const QList<int> menge = Buchstabenmenge(Name_aufbereiten(name));
    // A name without any letter A to Z has nothing to show, and says so by doing nothing.
    if (menge.isEmpty())
        return;
    Buchstaben_ausgeben(name, menge);
    Ergebnis_zeigen(Ergebnisart::Ausgabe1);
}
