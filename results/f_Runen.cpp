#include "results/f_Runen.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "results/Ausgabepuffer.h"
#include "results/Bildlader.h"
#include "results/Ergebnisfenster.h"
#include "tables/Runenbezeichnungen.h"

#include <QPushButton>

namespace {
const QSize Runenbildgroesse(83, 110);
}

f_Runen::f_Runen(QWidget* eltern)
    : QDialog(eltern) {
    Hilfeseite_setzen(this, QStringLiteral("uebersichten.html#runen"));
    setFont(Standardschrift(8.25, false));
    setWindowTitle(QStringLiteral("Runenübersicht"));
    setFixedSize(619, 454);
    Steuerelemente_anlegen();
    Verbinden();
    Form_Load();
}

void f_Runen::Steuerelemente_anlegen() {
    // Created first so that it leads the tab order and has the focus on opening.
    Command2 = Knopf(this, QStringLiteral("Command2"), QStringLiteral("&Schließen"),
                     QStringLiteral("Das Fenster schließen"), QRect(252, 423, 113, 25));
    Command2->setDefault(true);
    Command1 = Knopfraster(this, Command2);
}

void f_Runen::Verbinden() {
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    for (int i = 0; i < Rasterknoepfe; ++i)
        connect(Command1[i], &QToolButton::clicked, this, [this, i] { Command1_Click(i); });
}

// Pictures are read afresh each time the window opens; a missing one becomes a
// drawn placeholder with the rune's name, so the overview is always complete.
void f_Runen::Form_Load() {
    for (int i = 0; i < Rasterknoepfe; ++i) {
        const int rune = i + 1;
        Command1[i]->setText(Runenname(rune));
        Command1[i]->Bild_setzen(Bild_laden(Bildordner::Bilder, Runenbilddatei(rune),
                                            Runenbildgroesse, Runenname(rune)));
    }
}

void f_Runen::Command1_Click(int index) {
    if (index < 0 || index >= Rasterknoepfe)
        return;
    Ausgabepuffer().Deutungszahl = qint16(index + 1);
    Runeninfo_zeigen(this, index + 1);
}
