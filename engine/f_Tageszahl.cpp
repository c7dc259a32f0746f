#include "engine/f_Tageszahl.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "common/Schrift.h"
#include "engine/Datumsfelder.h"
#include "engine/Tageszahl.h"
#include "results/Ergebnisfenster.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

Themenfenstertexte Texte() {
    return {
        QStringLiteral("Die Tageszahl"),
        QStringLiteral("Die Tageszahl"),
        QStringLiteral(
            "Jeder einzelne Tag hat für einen Menschen eine eigene Qualität. Sie ergibt sich "
            "aus dem Zusammenspiel seines Namens und seines Geburtsdatums, also seiner Namens- "
            "und Geburtszahl, mit dem Datum des Tages selbst. Die Tageszahl hilft Ihnen "
            "einzuschätzen, was ein bestimmter Tag für Sie bereithält und ob sich ein gewählter "
            "Termin für ein Vorhaben eignet."),
        QStringLiteral("Zur Berechnung der Tagesqualität werden Name, Geburtstag und Tagesdatum "
                       "nach eigener Wahl benötigt:"),
    };
}

} // namespace

f_Tageszahl::f_Tageszahl(QWidget* eltern)
    : Themenfenster(Texte(), eltern) {
    Hilfeseite_setzen(this, QStringLiteral("tageszahl.html"));
    eingabenAnordnen();
    QList<QWidget*> tabfolge{Eingabe};
    tabfolge << m_geburt->tabfolge() << m_tag->tabfolge();
    fertigstellen(tabfolge);
}

void f_Tageszahl::eingabenAnordnen() {
    Eingabe = Eingabefeld(Qt::AlignLeft | Qt::AlignVCenter);
    m_geburt = Datumsfelder::Geburtsdatum(this);
    // The "." of the date of interest is index 3 of the Label1 control array.
    m_tag = new Datumsfelder({QStringLiteral("RTag"), QStringLiteral("Label1_3"),
                              QStringLiteral("RMon"), QStringLiteral("RJahr")},
                             {}, this);
    m_tag->benennen(QStringLiteral("Tagesdatum"));

    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(8);
    raster->addWidget(
        Feldname(this, QStringLiteral("Name:"), Eingabe, 12, QStringLiteral("Label6")), 0, 0);
    raster->addWidget(Eingabe, 0, 1);
    raster->addWidget(Feldname(this, QStringLiteral("Geburtstag:"), m_geburt->tabfolge().first(),
                               12, QStringLiteral("Label7")),
                      1, 0);
    raster->addWidget(m_geburt, 1, 1);
    raster->addWidget(Feldname(this, QStringLiteral("Tagesdatum:"), m_tag->tabfolge().first(), 12,
                               QStringLiteral("Label8")),
                      2, 0);
    raster->addWidget(m_tag, 2, 1);
    raster->setColumnStretch(1, 1);
    eingabebereich()->addLayout(raster);
}

void f_Tageszahl::deuten() {
    const QString name = Eingabe->text();
    const Datumseingabe geburt = m_geburt->eingabe();
    const Datumseingabe tag = m_tag->eingabe();
    const Ergebnis ergebnis = Tageszahl_berechnen(name, geburt, tag);
    if (!ergebnis.gefunden) {
        fehlerMelden();
        return;
    }
    Tageszahl_ausgeben(ergebnis.zahl, name, geburt, tag);
    Ergebnis_zeigen(Ergebnisart::Ausgabe3);
}

void f_Tageszahl::fehlerMelden() {
    Tageszahl_Fehler_melden(this);
}

void Tageszahl_Fehler_melden(QWidget* eltern, const QString& hilfeseite) {
    Meldung_zeigen(eltern, QMessageBox::NoIcon, QStringLiteral("Ziru-Fehlermeldung"),
                   QStringLiteral("Falsches Datumsformat oder kein Name eingegeben!") + u'\n' +
                       QStringLiteral("Bitte Eingabe überprüfen..."),
                   hilfeseite);
}
