#include "engine/f_Verborgene.h"

#include "common/Hilfeseite.h"
#include "engine/Ich.h"

namespace {

Ichthema Thema(const QString& einleitung) {
    return {
        {
            QStringLiteral("Das verborgene Ich"),
            QStringLiteral("Das verborgene Ich"),
            einleitung,
            QStringLiteral(
                "Das verborgene Ich ist jener Teil des Wesens, den die Welt nicht sieht und den "
                "oft sogar der Mensch selbst kaum kennt. In ihm ruhen geheime Wünsche, "
                "Sehnsüchte und Hoffnungen, die selten ausgesprochen werden. Bitte geben Sie "
                "den vollständigen Namen ein:"),
        },
        &Verborgenes_Ich_berechnen,
        &Verborgenes_Ich_ausgeben,
    };
}

} // namespace

f_Verborgene::f_Verborgene(QWidget* eltern)
    : Ichfenster(Thema(Einleitung()), eltern) {
    Hilfeseite_setzen(this, QStringLiteral("verborgenes_ich.html"));
}
