#include "results/f_Ausgabe3.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "results/Ausgabepuffer.h"
#include "results/Druckausgabe.h"
#include "results/Textfeld.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

f_Ausgabe3::f_Ausgabe3(QWidget* besitzer)
    : QDialog(besitzer) {
    Hilfeseite_setzen(this, QStringLiteral("ergebnisfenster.html#text"));
    setFont(Standardschrift(8.25, false));
    setWindowTitle(QStringLiteral("Die Deutung der Tageszahl"));
    setFixedSize(Twips(7950), Twips(5715));
    Steuerelemente_anlegen();
    Verbinden();
    Ausgabe_fuellen();
}

void f_Ausgabe3::Steuerelemente_anlegen() {
    Label = Band(this, QStringLiteral("Label"), Twipsrechteck(135, 135, 7665, 1140),
                 QColor(192, 255, 255));
    const QFont titelschrift = Standardschrift(9.75, true);
    Titelzeile1 = Titel(this, QStringLiteral("Titelzeile1"), Twipsrechteck(225, 270, 7485, 255),
                        titelschrift, Label);
    Titelzeile2 = Titel(this, QStringLiteral("Titelzeile2"), Twipsrechteck(225, 585, 7485, 255),
                        titelschrift, Label);
    Titelzeile3 = Titel(this, QStringLiteral("Titelzeile3"), Twipsrechteck(225, 900, 7485, 255),
                        titelschrift, Label);
    Ausgabe = Textfeld(this, QStringLiteral("Ausgabe"), Twipsrechteck(120, 1380, 7695, 3765),
                       Festbreitenschrift(9.75, false));
    Klemmbrett = Knopf(this, QStringLiteral("Klemmbrett"), QStringLiteral("&Clipboard"),
                       QStringLiteral("Text in die Zwischenablage kopieren"),
                       Twipsrechteck(120, 5265, 1695, 375));
    Drucken = Knopf(this, QStringLiteral("Drucken"), QStringLiteral("&Drucken"),
                    QStringLiteral("Text ausdrucken"), Twipsrechteck(1980, 5265, 1695, 375));
    Command1 =
        Knopf(this, QStringLiteral("Command1"), QStringLiteral("&Schließen"),
              QStringLiteral("Dieses Fenster schließen"), Twipsrechteck(6120, 5265, 1695, 375));
    Command1->setDefault(true);
}

void f_Ausgabe3::Verbinden() {
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    connect(Klemmbrett, &QPushButton::clicked, this, [this] { In_Zwischenablage(Textzeilen()); });
    connect(Drucken, &QPushButton::clicked, this, [this] { Ausdrucken(Textzeilen(), this); });
}

void f_Ausgabe3::Ausgabe_fuellen() {
    const Puffer& puffer = Ausgabepuffer();
    Titelzeile1->Text_setzen(puffer.Titel1);
    Titelzeile2->Text_setzen(puffer.Titel2);
    Titelzeile3->Text_setzen(puffer.Titel3);
    m_text = puffer.Ausgabetext;
    Ausgabe->setPlainText(m_text);
}

QStringList f_Ausgabe3::Textzeilen() const {
    return QStringList{Titelzeile1->text(), Titelzeile2->text(), Titelzeile3->text()} +
           ::Textzeilen(m_text);
}
