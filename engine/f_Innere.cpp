#include "engine/f_Innere.h"

#include "common/Hilfeseite.h"
#include "engine/Ich.h"

namespace {

Ichthema Thema(const QString& einleitung) {
    return {
        {
            QStringLiteral("Das innere Ich"),
            QStringLiteral("Das innere Ich"),
            einleitung,
            QStringLiteral(
                "Das innere Ich ist jener Teil der Persönlichkeit, der hervortritt, sobald ein "
                "Mensch mit sich allein ist. Es zeigt ihn so, wie er wirklich ist, frei von den "
                "Rollen, die er vor anderen spielt. Bitte geben Sie den vollständigen Namen ein:"),
        },
        &Inneres_Ich_berechnen,
        &Inneres_Ich_ausgeben,
    };
}

} // namespace

f_Innere::f_Innere(QWidget* eltern)
    : Ichfenster(Thema(Einleitung()), eltern) {
    Hilfeseite_setzen(this, QStringLiteral("inneres_ich.html"));
}
