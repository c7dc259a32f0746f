#include "engine/Datumsfelder.h"

#include "common/Funktionen.h"
#include "common/Schrift.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int Erstes_Jahr = 1583;
constexpr int Letztes_Jahr = 2100;

QStringList Zahlen(int von, int bis) {
    QStringList texte;
    for (int i = von; i <= bis; ++i)
        texte << QString::number(i);
    return texte;
}

QComboBox* Liste(QWidget* eltern, const QString& name, const QString& tipp, bool tippbar) {
    auto* liste = new QComboBox(eltern);
    liste->setObjectName(name);
    liste->setToolTip(tipp);
    liste->setFont(Fensterschrift(12));
    liste->setMaxVisibleItems(12);
    if (tippbar) {
        liste->setEditable(true);
        // What is typed stays as typed: no completion, Enter adds nothing to the list.
        liste->setCompleter(nullptr);
        liste->setInsertPolicy(QComboBox::NoInsert);
        Ziffernfilter_einbauen(liste);
    }
    return liste;
}

} // namespace

Datumsfelder* Datumsfelder::Geburtsdatum(QWidget* eltern) {
    // The "." is index 2 of the Label1 control array.
    auto* geburt = new Datumsfelder({QStringLiteral("GebTag"), QStringLiteral("Label1_2"),
                                     QStringLiteral("GebMon"), QStringLiteral("GebJahr")},
                                    {QStringLiteral("Wählen Sie den Geburtstag aus"),
                                     QStringLiteral("Wählen Sie den Geburtsmonat aus"),
                                     QStringLiteral("Wählen Sie das Geburtsjahr aus")},
                                    eltern);
    geburt->benennen(QStringLiteral("Geburtstag"));
    return geburt;
}

void Datumsfelder::benennen(const QString& datum) {
    m_tag->setAccessibleName(datum + QStringLiteral(", Tag"));
    m_monat->setAccessibleName(datum + QStringLiteral(", Monat"));
    m_jahr->setAccessibleName(datum + QStringLiteral(", Jahr"));
}

Datumsfelder::Datumsfelder(const Datumsfeldnamen& namen, const Datumsfeldtipps& tipps,
                           QWidget* eltern)
    : QWidget(eltern) {
    steuerelementeAnlegen(namen, tipps);
    anordnen();
    datumWaehlen(QDate::currentDate());
}

void Datumsfelder::steuerelementeAnlegen(const Datumsfeldnamen& namen,
                                         const Datumsfeldtipps& tipps) {
    m_tag = Liste(this, namen.tag, tipps.tag, true);
    m_tag->addItems(Zahlen(1, 31));

    m_punkt = new QLabel(QStringLiteral("."), this);
    m_punkt->setObjectName(namen.punkt);
    m_punkt->setFont(Fensterschrift(12, true));

    m_monat = Liste(this, namen.monat, tipps.monat, false);
    m_monat->addItems(Monatsnamen());

    m_jahr = Liste(this, namen.jahr, tipps.jahr, true);
    m_jahr->addItems(Zahlen(Erstes_Jahr, Letztes_Jahr));
}

void Datumsfelder::anordnen() {
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(6);
    zeile->addWidget(m_tag);
    zeile->addWidget(m_punkt);
    zeile->addWidget(m_monat);
    zeile->addWidget(m_jahr);
    zeile->addStretch();
}

void Datumsfelder::datumWaehlen(const QDate& datum) {
    m_tag->setCurrentIndex(datum.day() - 1);
    m_monat->setCurrentIndex(datum.month() - 1);
    const int jahr = datum.year();
    const bool inListe = jahr >= Erstes_Jahr && jahr <= Letztes_Jahr;
    m_jahr->setCurrentIndex(inListe ? jahr - Erstes_Jahr : -1);
    if (!inListe)
        m_jahr->setEditText(QString());
}

void Datumsfelder::eingabeSetzen(const QString& tag, int monat, const QString& jahr) {
    const auto setzen = [](QComboBox* liste, const QString& text) {
        const int eintrag = liste->findText(text);
        if (eintrag >= 0)
            liste->setCurrentIndex(eintrag);
        liste->setEditText(text);
    };
    setzen(m_tag, tag);
    m_monat->setCurrentIndex(monat - 1);
    setzen(m_jahr, jahr);
}

Datumseingabe Datumsfelder::eingabe() const {
    const int monat = m_monat->currentIndex() + 1;
    return {m_tag->currentText(), monat, m_jahr->currentText(),
            monat > 0 ? m_monat->currentText() : QString()};
}

QList<QWidget*> Datumsfelder::tabfolge() const {
    return {m_tag, m_monat, m_jahr};
}
