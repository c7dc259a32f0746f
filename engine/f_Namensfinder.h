#pragma once
// The window "Der Namensfinder": a family name and the wished numbers in, and on "&Finden"
// every first name of the built-in list (and of the user's own) that gives them, in a
// sortable table. Enter or a double click on a row shows its working in Der Rechenweg.
//
//   inputs -> Namenswunsch -> Namenssuche on a worker thread (progress after 200 ms,
//          Esc cancels) -> Fundtabelle; "&Drucken" and "&Clipboard" take its rows

#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class Fundtabelle;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QThread;
class QTimer;
struct Fund;
class Namenssuche;
struct Namenswunsch;

class f_Namensfinder : public QWidget {
    Q_OBJECT
public:
    explicit f_Namensfinder(QWidget* eltern = nullptr);
    ~f_Namensfinder() override;

    // Whether a search is running.
    bool sucht() const { return m_lauf != nullptr; }

signals:
    // A search has ended, found or cancelled.
    void Suche_beendet();

protected:
    // Esc cancels a running search, else closes the window; Enter finds, except on a button
    // (which it presses) and in the table (where it opens the working of the row).
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    struct Suchlauf;

    // Building the window.
    void steuerelementeAnlegen();
    void wunschfelderAnlegen();
    void eigeneListeAnlegen();
    void ergebnisAnlegen();
    void anordnen();
    void tabfolgeSetzen();
    void verbinden();

    // Commands.
    void finden();
    void abbrechen();
    void hinzufuegen();
    void drucken();
    void kopieren();
    void Rechenweg_zeigen(int zeile);

    std::optional<Namenswunsch> wunsch();
    void Suche_starten(const Namenswunsch& wunsch);
    void Fortschritt_zeigen();
    void Suche_abschliessen();
    void Suche_anhalten();
    void Status_setzen(const QString& text);

    QLabel* m_titel = nullptr;
    QLineEdit* m_familienname = nullptr;
    QComboBox* m_namenszahl = nullptr;
    QComboBox* m_inneresIch = nullptr;
    QComboBox* m_verborgenesIch = nullptr;
    QRadioButton* m_weiblich = nullptr;
    QRadioButton* m_maennlich = nullptr;
    QRadioButton* m_alle = nullptr;
    QCheckBox* m_doppelnamen = nullptr;
    QPlainTextEdit* m_eigene = nullptr;
    QPushButton* m_hinzufuegen = nullptr;
    QPushButton* m_finden = nullptr;
    QProgressBar* m_fortschritt = nullptr;
    QPushButton* m_abbrechen = nullptr;
    QLabel* m_status = nullptr;
    QTableView* m_tabelle = nullptr;
    Fundtabelle* m_funde = nullptr;
    QPushButton* m_drucken = nullptr;
    QPushButton* m_clipboard = nullptr;
    QPushButton* m_schliessen = nullptr;

    std::unique_ptr<Suchlauf> m_lauf;
    quint64 m_laeufe = 0;        // searches started, to tell the current one from earlier ones
    QTimer* m_anzeige = nullptr; // progress while a search runs
};
