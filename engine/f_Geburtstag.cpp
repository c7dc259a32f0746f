#include "engine/f_Geburtstag.h"

#include "common/Funktionen.h"
#include "common/Hilfeseite.h"
#include "common/Schrift.h"
#include "engine/Geburtstag.h"
#include "results/Ergebnisfenster.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace {

Themenfenstertexte Texte() {
    return {
        QStringLiteral("Der Tag der Geburt"),
        QStringLiteral("Der Tag der Geburt"),
        QStringLiteral(
            "Wenn ein Datum als Ganzes eine eigene Schwingung besitzt, dann gilt das auch "
            "für jeden einzelnen Tag. Zu einem umfassenden numerologischen Bild gehört "
            "deshalb auch der Blick auf den Geburtstag allein, losgelöst von Monat und Jahr."),
        QStringLiteral(
            "Das Wesen des Geburtstages zeigt einen Menschen so, wie andere ihn von außen "
            "wahrnehmen. Dieses Bild gehört zu seiner Persönlichkeit, muss aber nicht "
            "unbedingt seinem wahren Ich entsprechen. Zur Analyse geben Sie bitte den "
            "eigentlichen Geburtstag ohne Monat- und Jahresangabe ein."),
    };
}

} // namespace

f_Geburtstag::f_Geburtstag(QWidget* eltern)
    : Themenfenster(Texte(), eltern) {
    Hilfeseite_setzen(this, QStringLiteral("geburtstag.html"));
    Eingabe = new QComboBox(this);
    Eingabe->setObjectName(QStringLiteral("Eingabe"));
    Eingabe->setAccessibleName(QStringLiteral("Geburtstag"));
    Eingabe->setFont(Fensterschrift(14.25));
    Eingabe->setEditable(true);
    // What is typed stays as typed: no completion, Enter adds nothing to the list.
    Eingabe->setCompleter(nullptr);
    Eingabe->setInsertPolicy(QComboBox::NoInsert);
    Eingabe->setMaxVisibleItems(12);
    for (int tag = 1; tag <= 31; ++tag)
        Eingabe->addItem(QString::number(tag));
    Eingabe->setCurrentIndex(0);
    // Room for two digits at the large size next to the arrow.
    Eingabe->setMinimumContentsLength(4);
    Eingabe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Ziffernfilter_einbauen(Eingabe);

    eingabebereich()->addWidget(Eingabe, 0, Qt::AlignHCenter);
    fertigstellen({Eingabe});
}

void f_Geburtstag::deuten() {
    const Ergebnis ergebnis = Geburtstag_berechnen(Eingabe->currentText());
    if (!ergebnis.gefunden)
        return;
    Geburtstag_ausgeben(ergebnis.zahl);
    Ergebnis_zeigen(Ergebnisart::Ausgabe1);
}
