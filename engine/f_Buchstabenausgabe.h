#pragma once
// The letter window: the meaning of one letter, and a slider to step through
// all 26. It opens on Buchstabennummer() and sets it whenever the slider moves;
// a letter chosen in the overview while it is open is shown at once.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QSlider;

class f_Buchstabenausgabe : public QDialog {
    Q_OBJECT
public:
    explicit f_Buchstabenausgabe(QWidget* eltern = nullptr);

    // Shows the letter chosen in the overview at once, thumb included.
    void Buchstaben_waehlen(int buchstabe);
    // The lines of the text shown: the body of printout and clipboard.
    QStringList Textzeilen() const;

private:
    void Steuerelemente_anlegen();
    void Anordnen();
    void Verbinden();
    void Form_Load();

    void Text_aufbauen(int buchstabe);
    void Position_uebernehmen();
    void Buchstaben_zeigen(int position);

    QLabel* Ausgabe = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* Slider1 = nullptr;
    QPushButton* Drucken = nullptr;
    QPushButton* Clip = nullptr;
    QPushButton* Command1 = nullptr;
    QString m_text; // as built, with CR LF line breaks
};
