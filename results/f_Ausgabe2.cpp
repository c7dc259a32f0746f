#include "results/f_Ausgabe2.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "results/Ausgabepuffer.h"
#include "results/Bildflaeche.h"
#include "results/Bildlader.h"
#include "results/Druckausgabe.h"
#include "results/Ergebnisfenster.h"
#include "results/Ergebnisliste.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
Bildflaeche* Bildbereich(QWidget* eltern, const QString& name, const QRect& ort) {
    auto* bild = new Bildflaeche(eltern);
    bild->setObjectName(name);
    bild->setGeometry(ort);
    return bild;
}
} // namespace

f_Ausgabe2::f_Ausgabe2(QWidget* besitzer)
    : QDialog(besitzer) {
    Hilfeseite_setzen(this, QStringLiteral("ergebnisfenster.html#bilder"));
    setFont(Standardschrift(8.25, false));
    setFixedSize(Twips(11055), Twips(7290));
    Steuerelemente_anlegen();
    Verbinden();
    Ausgabe();
}

void f_Ausgabe2::Steuerelemente_anlegen() {
    Label = Band(this, QStringLiteral("Label"), Twipsrechteck(90, 90, 10860, 510),
                 QColor(192, 255, 255));
    Titelzeile1 = Titel(this, QStringLiteral("Titelzeile1"), Twipsrechteck(225, 225, 10650, 255),
                        Standardschrift(9.75, true), Label);
    Shape1 = Band(this, QStringLiteral("Shape1"), Twipsrechteck(90, 720, 8745, 510),
                  QColor(192, 192, 255));
    Untertitel = Titel(this, QStringLiteral("Untertitel"), Twipsrechteck(180, 855, 8535, 255),
                       Standardschrift(9.75, true), Shape1);
    Listfeld =
        Ergebnisliste(this, Twipsrechteck(90, 1305, 8760, 5415), Festbreitenschrift(11.25, true));
    Label1 = Beschriftung(this, QStringLiteral("Label1"), QStringLiteral("Tarotentsprechung:"),
                          Twipsrechteck(9045, 720, 1770, 195));
    Tarotbild =
        Bildbereich(this, QStringLiteral("Tarotbild"), Twipsrechteck(8955, 945, 1995, 2985));
    Tarotbild->setToolTip(QStringLiteral("Klicken Sie hier, um das Bild vergrößert anzuzeigen"));
    Tarotbild->setAccessibleDescription(QStringLiteral("Die Karte vergrößert anzeigen"));
    Titelzeile2 = Titel(this, QStringLiteral("Titelzeile2"), Twipsrechteck(8910, 3960, 2085, 240),
                        Standardschrift(8.25, true));
    Label2 = Beschriftung(this, QStringLiteral("Label2"), QStringLiteral("Runenentsprechung:"),
                          Twipsrechteck(9000, 4455, 1770, 195));
    Runenbild =
        Bildbereich(this, QStringLiteral("Runenbild"), Twipsrechteck(9270, 4680, 1245, 1650));
    Runenbild->setAccessibleDescription(QStringLiteral("Die Bedeutung der Rune anzeigen"));
    Titelzeile3 = Titel(this, QStringLiteral("Titelzeile3"), Twipsrechteck(8910, 6435, 2085, 240),
                        Standardschrift(8.25, true));
    Command2 = Knopf(this, QStringLiteral("Command2"), QStringLiteral("&Clipboard"),
                     QStringLiteral("Tagestransite in die Zwischenablage kopieren"),
                     Twipsrechteck(90, 6840, 1695, 375));
    Command3 =
        Knopf(this, QStringLiteral("Command3"), QStringLiteral("&Drucken"),
              QStringLiteral("Tragestransite ausdrucken"), Twipsrechteck(1890, 6840, 1695, 375));
    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("&Schließen"),
                     QStringLiteral("Das Fenster schließen"), Twipsrechteck(9270, 6795, 1695, 375));
    Command1->setDefault(true);
}

void f_Ausgabe2::Verbinden() {
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    connect(Command2, &QPushButton::clicked, this, [this] { In_Zwischenablage(Textzeilen()); });
    connect(Command3, &QPushButton::clicked, this, [this] { Ausdrucken(Textzeilen(), this); });
    connect(Tarotbild, &Bildflaeche::geklickt, this,
            [this] { Bildanzeige_zeigen(this, m_tarotbilddatei); });
    connect(Runenbild, &Bildflaeche::geklickt, this, [this] { Runeninfo_zeigen(this, m_rune); });
}

void f_Ausgabe2::Ausgabe() {
    const Puffer& puffer = Ausgabepuffer();
    Listfeld->clear();
    setWindowTitle(puffer.Fenstertitel);
    Titelzeile1->Text_setzen(puffer.Kopfzeile);
    Titelzeile2->Text_setzen(puffer.Tarotkarte);
    Titelzeile3->Text_setzen(puffer.Runenname);
    m_tarotbilddatei = puffer.Tarotbilddatei;
    m_rune = puffer.Deutungszahl;
    Bilder_laden();
    Untertitel->Text_setzen(puffer.zeile(2).trimmed());
    Listfeld->addItems(Pufferzeilen());
}

// Shown at their own size from the top left corner, not scaled.
void f_Ausgabe2::Bilder_laden() {
    const Puffer& puffer = Ausgabepuffer();
    Tarotbild->setPixmap(Bild_laden(Bildordner::Bilder, puffer.Tarotbilddatei, Tarotbild->size(),
                                    puffer.Tarotkarte));
    Runenbild->setPixmap(
        Bild_laden(Bildordner::Bilder, puffer.Runenbilddatei, Runenbild->size(), puffer.Runenname));
    Tarotbild->setAccessibleName(QStringLiteral("Tarotkarte: ") + puffer.Tarotkarte);
    Runenbild->setAccessibleName(QStringLiteral("Rune: ") + puffer.Runenname);
}

QStringList f_Ausgabe2::Textzeilen() const {
    return Listentext(*Titelzeile1, *Listfeld);
}
