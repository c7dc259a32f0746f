#pragma once
// The profile window "Dateneingabe": every input of a person at once.
//
//   name, initials, birth date, date of interest, eight choices
//     "&Laden" / "S&peichern" -> file dialog -> profile file (Profildatei.h)
//     "&Deuten"               -> Abschnitt_fuellen(1..8) -> one modal result window each
//     Gesamtdeutung_als_PDF   -> the same sections as one PDF document (Gesamtdokument.h)
//   On opening, "Start.zru" in the working directory fills the inputs.

#include <QString>
#include <QWidget>
#include <array>

class Datumsfelder;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
struct Profil;
struct Profileingabe;

class f_Gesamt : public QWidget {
    Q_OBJECT
public:
    explicit f_Gesamt(QWidget* eltern = nullptr);

    // Validates what a profile file stores; shows a message per fault. Returns
    // the validation flag: true when an input is invalid.
    bool Check_it();
    // Remembers the working directory for the dialogs and applies "Start.zru" from it.
    void default_load();
    // Loads a profile named from outside the window (command line, another start, the
    // list of recent profiles) as "&Laden" loads a chosen one, with the same messages.
    // Returns false when the file is missing or holds no profile.
    bool Profil_oeffnen(const QString& pfad);
    // The sections "&Deuten" would show, written as one PDF file the user names.
    void Gesamtdeutung_als_PDF();

protected:
    // Enter anywhere but on another button acts as "&Deuten", the default button.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // Building the window.
    void steuerelementeAnlegen();
    QGroupBox* auswahlAnlegen();
    QGroupBox* sicherungAnlegen();
    void anordnen();
    void tabfolgeSetzen();
    void verbinden();

    // Commands.
    void Command1_Click(); // load
    void Command2_Click(); // save
    void Command4_Click(); // combined report

    // Profile files.
    bool profilLaden(const QString& datei, const QString& keinProfil);
    void profilAnwenden(const Profil& profil);
    Profil profil() const;
    bool speicherbar(const Profil& profil);
    void profilSchreiben(const QString& datei, const QByteArray& inhalt);
    Profileingabe eingabe() const;

    // Inputs.
    QLabel* Eingabefeld_0 = nullptr;
    QLineEdit* Eingabe = nullptr;
    QLabel* Eingabefeld2_5 = nullptr;
    QLineEdit* Eingabe2 = nullptr;
    QLabel* Label1_1 = nullptr;
    Datumsfelder* m_geburt = nullptr; // GebTag, Label1_2, GebMon, GebJahr
    QLabel* Label1_4 = nullptr;
    Datumsfelder* m_tag = nullptr; // RTag, Label1_3, RMon, RJahr
    QComboBox* GebTag = nullptr;
    QComboBox* GebMon = nullptr;
    QComboBox* GebJahr = nullptr;

    // Choices.
    QGroupBox* Frame2 = nullptr;
    std::array<QCheckBox*, 8> Check{}; // Check1 .. Check8

    // Buttons.
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

    bool m_eingabefehler = false;
};
