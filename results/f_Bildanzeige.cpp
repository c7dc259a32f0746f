#include "results/f_Bildanzeige.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "results/Bildlader.h"
#include "tables/Runenbezeichnungen.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The buffer names only the file; the card's name comes from the lists.
QString Kartenname(const QString& datei) {
    for (int n = 1; n <= 9; ++n) {
        if (Bilder1()(n) == datei)
            return Tarotnamen1()(n);
        if (Bilder2()(n) == datei)
            return Tarotnamen2()(n);
    }
    return QString();
}
} // namespace

f_Bildanzeige::f_Bildanzeige(const QString& tarotbilddatei, QWidget* besitzer)
    : QDialog(besitzer) {
    Hilfeseite_setzen(this, QStringLiteral("ergebnisfenster.html#bildanzeige"));
    setFont(Standardschrift(8.25, false));
    setWindowTitle(QStringLiteral("Bild anzeigen"));
    setFixedSize(Twips(4080), Twips(6690));
    Steuerelemente_anlegen();
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    Bild_fuellen(tarotbilddatei);
}

void f_Bildanzeige::Steuerelemente_anlegen() {
    Bild = new QLabel(this);
    Bild->setObjectName(QStringLiteral("Bild"));
    Bild->setGeometry(Twipsrechteck(90, 135, 3885, 5955));
    Bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("&Schließen"),
                     QStringLiteral("Das Fenster schließen"), Twipsrechteck(1215, 6210, 1695, 375));
    Command1->setDefault(true);
}

void f_Bildanzeige::Bild_fuellen(const QString& datei) {
    Bild->setPixmap(Bild_laden(Bildordner::BigBild, datei, Bild->size(), Kartenname(datei)));
    Bild->setAccessibleName(QStringLiteral("Tarotkarte: ") + Kartenname(datei));
}
