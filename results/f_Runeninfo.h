#pragma once
// Detail window: name, description and picture of one rune, numbered 1..18
// as Deutungszahl numbers them.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class f_Runeninfo : public QDialog {
    Q_OBJECT
public:
    explicit f_Runeninfo(int rune, QWidget* besitzer = nullptr);

private:
    void Steuerelemente_anlegen();
    void Rune_fuellen(int rune);

    QFrame* Label = nullptr;
    QLabel* Titelzeile1 = nullptr;
    QPlainTextEdit* Ausgabe = nullptr;
    QFrame* Label1 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;
};

// Lines 2 to 8 of the rune's block, each ended by CR LF (rune 1..18).
QString Runenbeschreibung(int rune);
