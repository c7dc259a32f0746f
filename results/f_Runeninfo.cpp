#include "results/f_Runeninfo.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "results/Bildlader.h"
#include "results/Textfeld.h"
#include "tables/Runenbezeichnungen.h"
#include "tables/Runentextzeilen.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

QString Runenbeschreibung(int rune) {
    QString text;
    for (int k = 1; k <= 7; ++k)
        text += Runentextzeilen()(8 * rune - 7 + k) + QStringLiteral("\r\n");
    return text;
}

f_Runeninfo::f_Runeninfo(int rune, QWidget* besitzer)
    : QDialog(besitzer) {
    Hilfeseite_setzen(this, QStringLiteral("ergebnisfenster.html#runeninfo"));
    setFont(Standardschrift(8.25, false));
    setWindowTitle(QStringLiteral("Die Bedeutung einer Rune"));
    setFixedSize(Twips(7935), Twips(3585));
    Steuerelemente_anlegen();
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    Rune_fuellen(rune);
}

void f_Runeninfo::Steuerelemente_anlegen() {
    Label = Band(this, QStringLiteral("Label"), Twipsrechteck(135, 135, 7665, 510),
                 QColor(192, 255, 255), true);
    Titelzeile1 = Titel(this, QStringLiteral("Titelzeile1"), Twipsrechteck(225, 270, 7485, 255),
                        Standardschrift(9.75, true), Label);
    Ausgabe = Textfeld(this, QStringLiteral("Ausgabe"), Twipsrechteck(135, 720, 5895, 2280),
                       Festbreitenschrift(12, false));
    Label1 = new QFrame(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twipsrechteck(6120, 720, 1680, 2265));
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twipsrechteck(6165, 765, 1590, 2175));
    Picture1->setScaledContents(true);
    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("&Schließen"),
                     QStringLiteral("Das Fenster schließen"), Twipsrechteck(3120, 3105, 1695, 375));
    Command1->setDefault(true);
}

void f_Runeninfo::Rune_fuellen(int rune) {
    Ausgabe->clear();
    // Before any rune was chosen there is nothing to show, but the window still opens whole.
    if (rune < 1 || rune > 18 || !Runentextzeilen().gefuellt()) {
        Picture1->setPixmap(Bild_laden(Bildordner::Bilder, QString(), Picture1->size()));
        return;
    }
    Titelzeile1->setText(Runentextzeilen()(8 * rune - 7));
    Ausgabe->setPlainText(Runenbeschreibung(rune));
    Picture1->setPixmap(
        Bild_laden(Bildordner::Bilder, Runenbilddatei(rune), Picture1->size(), Runenname(rune)));
    Picture1->setAccessibleName(QStringLiteral("Rune: ") + Runenname(rune));
}
