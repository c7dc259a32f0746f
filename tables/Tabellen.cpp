#include "tables/Tabellen.h"

#include "tables/Buchstabentexte.h"
#include "tables/Geburtstagstexte.h"
#include "tables/Geburtszahltexte.h"
#include "tables/Initialentexte.h"
#include "tables/Konsonantentexte.h"
#include "tables/Namenszahltexte.h"
#include "tables/Partnertexte.h"
#include "tables/Runenbezeichnungen.h"
#include "tables/Runentextzeilen.h"
#include "tables/Tagestexte.h"
#include "tables/Vokaltexte.h"

void Tabellen_laden() {
    Runenbezeichnungen::Texte_laden();
    Namenszahl::Texte_laden();
    Geburtszahl::Texte_laden();
    Initialen::Texte_laden();
    Konsonantenschwingungen::Texte_laden();
    Vokalschwingungen::Texte_laden();
    Geburtstag::Texte_laden();
    Tagesdatum::Texte_laden();
    Buchstaben::Texte_laden();
    Runentexte::Texte_laden();
    // The additions' tables come after the ten of the start-up order.
    Partnerzahlen::Texte_laden();
}
