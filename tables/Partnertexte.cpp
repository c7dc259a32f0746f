#include "tables/Partnertexte.h"

extern const QStringView Partnertexte_daten[Partnertexte_Tabelle::groesse];

namespace {
Partnertexte_Tabelle tabelle;
}

void Partnerzahlen::Texte_laden() {
    tabelle.fuellen(Partnertexte_daten);
}

const Partnertexte_Tabelle& Partnertexte() {
    return tabelle;
}
