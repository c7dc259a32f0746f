#include "results/f_Tarot.h"

#include "EingebauteBilder.h"
#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "results/Ausgabepuffer.h"
#include "results/Bildlader.h"
#include "results/Ergebnisfenster.h"
#include "tables/Runenbezeichnungen.h"

#include <QPushButton>

namespace {
const QSize Kartenbildgroesse(75, 115);

// The small cards are built into the program; should one be missing, a drawn
// placeholder keeps the overview whole.
QPixmap Kleine_Karte(int knopf) {
    const QPixmap bild(Kleines_Kartenbild(Tarotbilddatei_Knopf(knopf)));
    if (!bild.isNull())
        return bild;
    return Bild_laden(Bildordner::Bilder, QString(), Kartenbildgroesse, Tarotkarte_Knopf(knopf));
}
} // namespace

f_Tarot::f_Tarot(QWidget* eltern)
    : QDialog(eltern) {
    Hilfeseite_setzen(this, QStringLiteral("uebersichten.html#tarot"));
    setFont(Standardschrift(8.25, false));
    setWindowTitle(QStringLiteral("Tarotübersicht"));
    setFixedSize(619, 455);
    Steuerelemente_anlegen();
    Verbinden();
    Form_Load();
}

void f_Tarot::Steuerelemente_anlegen() {
    // Created first so that it leads the tab order and has the focus on opening.
    Command2 = Knopf(this, QStringLiteral("Command2"), QStringLiteral("&Schließen"),
                     QStringLiteral("Das Fenster schließen"), QRect(252, 423, 113, 25));
    Command2->setDefault(true);
    Command1 = Knopfraster(this, Command2);
    for (int i = 0; i < Rasterknoepfe; ++i)
        Command1[i]->Bild_setzen(Kleine_Karte(i));
}

void f_Tarot::Verbinden() {
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    for (int i = 0; i < Rasterknoepfe; ++i)
        connect(Command1[i], &QToolButton::clicked, this, [this, i] { Command1_Click(i); });
}

void f_Tarot::Form_Load() {
    for (int i = 0; i < Rasterknoepfe; ++i)
        Command1[i]->setText(Tarotkarte_Knopf(i));
}

void f_Tarot::Command1_Click(int index) {
    if (index < 0 || index >= Rasterknoepfe)
        return;
    Ausgabepuffer().Tarotbilddatei = Tarotbilddatei_Knopf(index);
    Bildanzeige_zeigen(this, Ausgabepuffer().Tarotbilddatei);
}
