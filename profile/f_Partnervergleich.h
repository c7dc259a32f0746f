#pragma once
// The window "Der Partnervergleich": two people side by side, each with a name box,
// the birth date boxes and "&Laden …" of a profile file; "&Vergleichen" reads both
// through the harmony table and shows the result in a fixed-pitch text.
//
//   inputs -> Partnervergleich_berechnen -> message (fault) or Partnervergleich_Text
//          -> Ergebnis; "&Drucken" and "&Clipboard" take its lines

#include <QStringList>
#include <QWidget>
#include <array>

class Datumsfelder;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Partnerperson;

class f_Partnervergleich : public QWidget {
    Q_OBJECT
public:
    explicit f_Partnervergleich(QWidget* eltern = nullptr);

    // The lines that "&Vergleichen" showed last; empty before and after a fault.
    const QStringList& ergebniszeilen() const { return m_zeilen; }

protected:
    // Enter anywhere but on another button acts as "&Vergleichen", the default button.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // One side of the window: a person's inputs.
    struct Seite {
        QGroupBox* rahmen = nullptr;
        QLineEdit* name = nullptr;
        Datumsfelder* geburt = nullptr;
        QPushButton* laden = nullptr;
    };

    // Building the window.
    void steuerelementeAnlegen();
    Seite seiteAnlegen(int nummer, const QString& titel);
    void anordnen();
    void tabfolgeSetzen();
    void verbinden();

    // Commands.
    void vergleichen();
    void laden(int seite);

    Partnerperson person(int seite) const;

    QLabel* m_titel = nullptr;
    std::array<Seite, 2> m_seiten;
    QPushButton* m_vergleichen = nullptr;
    QPlainTextEdit* m_ergebnis = nullptr;
    QPushButton* m_drucken = nullptr;
    QPushButton* m_clipboard = nullptr;
    QPushButton* m_schliessen = nullptr;

    QStringList m_zeilen;
};
