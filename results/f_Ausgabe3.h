#pragma once
// Result window for the day number: three title lines and the text.

#include <QDialog>
#include <QStringList>

class Kopfzeile;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class f_Ausgabe3 : public QDialog {
    Q_OBJECT
public:
    explicit f_Ausgabe3(QWidget* besitzer = nullptr);

    // Fills the window from the result buffer: while it opens, and again for a new result.
    void Ausgabe_fuellen();

    // The three title lines and the lines of the text: the body of printout and clipboard.
    QStringList Textzeilen() const;

private:
    void Steuerelemente_anlegen();
    void Verbinden();

    QFrame* Label = nullptr;
    Kopfzeile* Titelzeile1 = nullptr;
    Kopfzeile* Titelzeile2 = nullptr;
    Kopfzeile* Titelzeile3 = nullptr;
    QPlainTextEdit* Ausgabe = nullptr;
    QPushButton* Klemmbrett = nullptr;
    QPushButton* Drucken = nullptr;
    QPushButton* Command1 = nullptr;
    QString m_text; // the text as the buffer held it, line breaks included
};
