#include "engine/f_Buchstabenauswahl.h"

#include "common/Einzelfenster.h"
#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "common/Schrift.h"
#include "engine/Buchstaben.h"
#include "engine/Themenkopf.h"
#include "engine/f_Buchstabenausgabe.h"
#include "engine/f_Buchstabeneingabe.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// As wide as the topic windows, whose introduction it repeats.
constexpr int Fensterbreite = 600;
constexpr int Knoepfe_je_Reihe = 13;
constexpr QSize Buchstabenknopf(36, 32);

} // namespace

f_Buchstabenauswahl::f_Buchstabenauswahl(QWidget* eltern)
    : QDialog(eltern) {
    Hilfeseite_setzen(this, QStringLiteral("buchstabenuebersicht.html"));
    setWindowTitle(QStringLiteral("Die Buchstaben"));
    setFont(Fensterschrift(8.25));
    Steuerelemente_anlegen();
    Anordnen();
    Verbinden();
}

void f_Buchstabenauswahl::Steuerelemente_anlegen() {
    Label1 = Thementitel(this, QStringLiteral("Die Buchstaben"));
    Label2 = Einleitungskasten(this, Buchstabeneinleitung(), Label3);

    Frame1 =
        new QGroupBox(QStringLiteral("Bitte wählen Sie den gewünschten Buchstaben aus: "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    const QString tipp = QStringLiteral("Hiermit gelangen Sie zur Deutung des ausgewählten "
                                        "Buchstabens");
    for (int i = 0; i < int(Buchstabenknoepfe.size()); ++i) {
        const QChar buchstabe(u'A' + i);
        QPushButton* knopf = Knopf(Frame1, QStringLiteral("Command%1").arg(i + 1),
                                   QStringLiteral("&") + buchstabe, tipp);
        knopf->setFixedSize(Buchstabenknopf);
        knopf->setFont(Fensterschrift(9.75, true));
        Buchstabenknoepfe[i] = knopf;
    }

    Command27 = Knopf(this, QStringLiteral("Command27"), QStringLiteral("Schließen"),
                      QStringLiteral("Auswahlfenster schließen "));
    Command27->setFixedSize(Knopfgroesse);
}

void f_Buchstabenauswahl::Anordnen() {
    auto* raster = new QGridLayout(Frame1);
    raster->setContentsMargins(12, 12, 12, 12);
    raster->setSpacing(6);
    for (int i = 0; i < int(Buchstabenknoepfe.size()); ++i)
        raster->addWidget(Buchstabenknoepfe[i], i / Knoepfe_je_Reihe, i % Knoepfe_je_Reihe);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(Command27);
    unten->addStretch();

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(10, 10, 10, 10);
    spalte->setSpacing(10);
    spalte->addWidget(Label1);
    spalte->addWidget(Label2);
    spalte->addWidget(Frame1);
    spalte->addLayout(unten);

    // The wrapped paragraph decides the height once the width is fixed.
    const int breite = qMax(Fensterbreite, spalte->totalMinimumSize().width());
    setFixedSize(breite, hasHeightForWidth() ? heightForWidth(breite) : sizeHint().height());
}

void f_Buchstabenauswahl::Verbinden() {
    for (int i = 0; i < int(Buchstabenknoepfe.size()); ++i)
        connect(Buchstabenknoepfe[i], &QPushButton::clicked, this,
                [this, i] { Buchstabe_Click(i + 1); });
    connect(Command27, &QPushButton::clicked, this, &QDialog::close);
}

// An open letter window comes to the front showing the chosen letter.
void f_Buchstabenauswahl::Buchstabe_Click(int nummer) {
    Buchstabennummer() = nummer;
    if (f_Buchstabenausgabe* offen = Einzelfenster<f_Buchstabenausgabe>::offen())
        offen->Buchstaben_waehlen(nummer);
    Einzelfenster<f_Buchstabenausgabe>::zeigen();
}
