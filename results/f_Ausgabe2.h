#pragma once
// Result window for the name and birth numbers: heading, subtitle, the result
// lines, and the tarot card and rune of the number as pictures. A click on a
// picture opens the enlarged card or the rune's description.

#include <QDialog>
#include <QString>
#include <QStringList>

class Bildflaeche;
class Kopfzeile;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class f_Ausgabe2 : public QDialog {
    Q_OBJECT
public:
    explicit f_Ausgabe2(QWidget* besitzer = nullptr);

    // Fills the window from the result buffer: while it opens, and again for a new result.
    void Ausgabe();
    // Heading and list lines as the window shows them: the body of printout and clipboard.
    QStringList Textzeilen() const;

private:
    void Steuerelemente_anlegen();
    void Verbinden();
    void Bilder_laden();

    QFrame* Label = nullptr;
    Kopfzeile* Titelzeile1 = nullptr;
    QFrame* Shape1 = nullptr;
    Kopfzeile* Untertitel = nullptr;
    QListWidget* Listfeld = nullptr;
    QLabel* Label1 = nullptr;
    Bildflaeche* Tarotbild = nullptr;
    Kopfzeile* Titelzeile2 = nullptr;
    QLabel* Label2 = nullptr;
    Bildflaeche* Runenbild = nullptr;
    Kopfzeile* Titelzeile3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    // What the pictures show, kept for their clicks: the buffer may hold another
    // card or rune by then.
    QString m_tarotbilddatei;
    int m_rune = 0;
};
