#pragma once
// Detail window: the enlarged tarot card, named by its small picture's file
// (a Tarotbilddatei such as "A01.JPG").

#include <QDialog>

class QLabel;
class QPushButton;

class f_Bildanzeige : public QDialog {
    Q_OBJECT
public:
    explicit f_Bildanzeige(const QString& tarotbilddatei, QWidget* besitzer = nullptr);

private:
    void Steuerelemente_anlegen();
    void Bild_fuellen(const QString& tarotbilddatei);

    QLabel* Bild = nullptr;
    QPushButton* Command1 = nullptr;
};
