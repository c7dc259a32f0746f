#pragma once
// The working of every number: name, initials and two dates in, and on "&Rechnen" the
// steps from each input to its number as a fixed-pitch text, to print or copy.
//
//   inputs -> Rechenweg() (core) -> Ausgabe; Drucken and Clip take the same lines

#include <QDialog>
#include <QStringList>

class Datumsfelder;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class f_Rechenweg : public QDialog {
    Q_OBJECT
public:
    explicit f_Rechenweg(QWidget* eltern = nullptr);

    // Puts `name` into the name box and shows its working; the other boxes stay as they are.
    void Namen_rechnen(const QString& name);

    // The lines shown: the body of printout and clipboard.
    QStringList Textzeilen() const { return m_zeilen; }

private:
    void steuerelementeAnlegen();
    void anordnen();
    void verbinden();
    void rechnen();

    QLineEdit* Eingabe = nullptr;
    QLineEdit* Initialen = nullptr;
    Datumsfelder* m_geburt = nullptr; // GebTag, Label1_2, GebMon, GebJahr
    Datumsfelder* m_tag = nullptr;    // RTag, Label1_3, RMon, RJahr
    QPushButton* Rechnen = nullptr;
    QPlainTextEdit* Ausgabe = nullptr;
    QPushButton* Drucken = nullptr;
    QPushButton* Clip = nullptr;
    QPushButton* Command1 = nullptr;
    QStringList m_zeilen;
};
