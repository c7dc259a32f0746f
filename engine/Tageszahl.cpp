#include "engine/Tageszahl.h"

#include "engine/Regeln.h"
#include "results/Ausgabepuffer.h"
#include "tables/Tagestexte.h"

Tageszahlteile Tageszahl_teile(const QString& name, const Datumseingabe& geburt,
                               const Datumseingabe& tagesdatum) {
    Tageszahlteile t;
    t.name = Namenssumme(Name_aufbereiten(name));
    t.geburtGueltig = Datum_pruefen(geburt.tag, geburt.monat, geburt.jahr);
    t.tagGueltig = Datum_pruefen(tagesdatum.tag, tagesdatum.monat, tagesdatum.jahr);
    if (t.geburtGueltig)
        t.geburt = Datumssumme(geburt.tag, geburt.monat, geburt.jahr);
    if (t.tagGueltig)
        t.tag = Datumssumme(tagesdatum.tag, tagesdatum.monat, tagesdatum.jahr);
    return t;
}

Ergebnis Tageszahl_berechnen(const QString& name, const Datumseingabe& geburt,
                             const Datumseingabe& tagesdatum) {
    const Tageszahlteile t = Tageszahl_teile(name, geburt, tagesdatum);
    if (!t.vollstaendig())
        return {};
    return {Zahl_reduzieren(t.summe()), true};
}

namespace {

QString Datumstext(const Datumseingabe& d) {
    return d.tag + QStringLiteral(". ") + d.monatsname + u' ' + d.jahr;
}

} // namespace

void Tageszahl_ausgeben(int n, const QString& name, const Datumseingabe& geburt,
                        const Datumseingabe& tagesdatum) {
    Puffer& p = Ausgabepuffer();
    p.Titel1 = QStringLiteral("Die Tageszahl für den Namen ") + name;
    p.Titel2 = QStringLiteral("Geburtsdatum: ") + Datumstext(geburt);
    p.Titel3 = QStringLiteral("Tagesdatum  : ") + Datumstext(tagesdatum);
    const QString zeilenende = QStringLiteral("\r\n");
    QString text = zeilenende;
    const int erste = Tagestexte_Tabelle::zeilen * (n - 1) + 1;
    for (int i = erste; i < erste + Tagestexte_Tabelle::zeilen; ++i)
        text += Tagestexte()(i) + zeilenende;
    p.Ausgabetext = text;
}
