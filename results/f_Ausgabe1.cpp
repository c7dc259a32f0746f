#include "results/f_Ausgabe1.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "results/Ausgabepuffer.h"
#include "results/Druckausgabe.h"
#include "results/Ergebnisliste.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

f_Ausgabe1::f_Ausgabe1(QWidget* besitzer)
    : QDialog(besitzer) {
    Hilfeseite_setzen(this, QStringLiteral("ergebnisfenster.html#liste"));
    setFont(Standardschrift(8.25, false));
    setFixedSize(Twips(9960), Twips(6495));
    Steuerelemente_anlegen();
    Verbinden();
    Ausgabe();
}

void f_Ausgabe1::Steuerelemente_anlegen() {
    Label = Band(this, QStringLiteral("Label"), Twipsrechteck(135, 90, 9690, 510),
                 QColor(192, 255, 255));
    Titelzeile = Titel(this, QStringLiteral("Titelzeile"), Twipsrechteck(225, 225, 9570, 255),
                       Standardschrift(9.75, true), Label);
    Listfeld =
        Ergebnisliste(this, Twipsrechteck(135, 720, 9705, 5190), Festbreitenschrift(12, true));
    Command2 = Knopf(this, QStringLiteral("Command2"), QStringLiteral("&Clipboard"),
                     QStringLiteral("Tagestransite in die Zwischenablage kopieren"),
                     Twipsrechteck(135, 6030, 1695, 375));
    Command3 =
        Knopf(this, QStringLiteral("Command3"), QStringLiteral("&Drucken"),
              QStringLiteral("Tragestransite ausdrucken"), Twipsrechteck(1935, 6030, 1695, 375));
    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("&Schließen"),
                     QStringLiteral("Das Fenster schließen"), Twipsrechteck(8145, 6030, 1695, 375));
    Command1->setDefault(true);
}

void f_Ausgabe1::Verbinden() {
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    connect(Command2, &QPushButton::clicked, this, [this] { In_Zwischenablage(Textzeilen()); });
    connect(Command3, &QPushButton::clicked, this, [this] { Ausdrucken(Textzeilen(), this); });
}

void f_Ausgabe1::Ausgabe() {
    const Puffer& puffer = Ausgabepuffer();
    Listfeld->clear();
    setWindowTitle(puffer.Fenstertitel);
    Titelzeile->Text_setzen(puffer.Kopfzeile);
    Listfeld->addItems(Pufferzeilen());
}

QStringList f_Ausgabe1::Textzeilen() const {
    return Listentext(*Titelzeile, *Listfeld);
}
