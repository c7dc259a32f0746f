#pragma once
// Module Anfang: the file dialogs of the profile window.
//
//   Datei_oeffnen_Dialog / Datei_speichern_Dialog -> Dateidialog
//     -> the dialog itself (Dateiauswahl, replaceable for tests) -> full path
//     -> the chosen folder becomes the working directory and the new initial
//        folder; the caller gets the bare file name and opens it by that name.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Dialog kinds, as the callers number them.
inline constexpr qint16 Modus_oeffnen = 0;              // the file must exist
inline constexpr qint16 Modus_speichern = 1;            // asks before replacing a file
inline constexpr qint16 Modus_speichern_ohne_Frage = 2; // replaces without asking

// A line of its own in the dialog, below the file type: its label (with access key) and
// the text, shown first and, after a confirmed choice, what the user typed.
struct Dateizusatz {
    QString beschriftung;
    QString text;
};

// What the dialog is asked to show.
struct Dateidialogwunsch {
    QWidget* besitzer = nullptr;
    QString titel;
    QString ordner;           // folder shown first
    QString dateiname;        // name shown first, may be empty
    QStringList namensfilter; // "label (pattern)", the first one selected
    QString endung;           // added to a typed name without extension
    qint16 modus = Modus_oeffnen;
    QString hilfeseite;            // what F1 shows in the dialog; empty: the owner's page
    QStringList orte;              // folders listed as places beside the usual ones
    Dateizusatz* zusatz = nullptr; // an extra line, e.g. who prepared a document
};

// Shows a dialog and returns the chosen full path, or "" when it was cancelled.
using Dateiauswahl = std::function<QString(const Dateidialogwunsch&)>;

// Returns the bare name of the chosen file, or "" on cancel. After a confirmed
// choice `ordner` holds the chosen folder with a trailing "/" and that folder is
// the working directory; on cancel nothing changes. A confirmed choice that cannot
// be carried out (no ordinary file to open, a folder that is gone or may not be
// entered, a pipe or a device to save over) is never taken for a cancel: the dialog
// says why and stays open, or, when the dialog has already closed, a message
// "Fehler beim Versuch, die Datei zu öffnen/speichern!" with the reason follows;
// then "" is returned and nothing changes. F1 in the dialog shows `hilfeseite`, by
// default the help on loading or saving a profile.
QString Dateidialog(QWidget* besitzer, const QString& titel, QString& ordner,
                    const QString& dateiname, const QString& filter, const QString& endung,
                    qint16 modus, const QString& hilfeseite = QString(),
                    Dateizusatz* zusatz = nullptr);
QString Datei_oeffnen_Dialog(QWidget* besitzer, const QString& titel, QString& ordner,
                             const QString& dateiname, const QString& filter,
                             const QString& endung);
QString Datei_speichern_Dialog(QWidget* besitzer, const QString& titel, QString& ordner,
                               const QString& dateiname, const QString& filter,
                               const QString& endung, const QString& hilfeseite = QString(),
                               Dateizusatz* zusatz = nullptr);

// The save dialog for a file the program writes beside the profiles (a
// printout): the chosen full path, `endung` added to a name typed without one,
// or "" on cancel. An existing file is replaced only after the user agreed,
// also when the extension was added after the dialog had closed; declining
// shows the dialog again. The working directory stays as it is.
QString Zieldatei_waehlen(Dateidialogwunsch wunsch);

// The open dialog for a file the program only reads (a list of names): the chosen full path,
// or "" on cancel. The working directory stays as it is; reading it tells what went wrong.
QString Quelldatei_waehlen(Dateidialogwunsch wunsch);
// "label|pattern|label|pattern" as name filters "label (pattern)". Patterns
// separated by ";" are listed with blanks, and "*.*" means every file.
QStringList Namensfilter(const QString& filter);

// The kinds of file the dialogs choose. Within a run each kind's dialog opens where the
// last one of its kind saved or loaded.
enum class Dateiart { Profil, Ausdruck, Gesamtdokument, Namensliste };

// The folder where the last dialog of `art` saved or loaded, else `sonst`, else the working
// directory. With a trailing "/".
QString Dialogordner(Dateiart art, const QString& sonst = QString());
void Dialogordner_merken(Dateiart art, const QString& ordner);

// The places every dialog lists besides the usual ones: the user's profile folder in the
// documents folder, and the folder where earlier versions kept the profiles, while it still
// holds some, so that nothing has to be moved to stay reachable.
QStringList Dialogorte();

// Tests put their own choice in place of the dialog; an empty function brings
// back the real one.
void Dateiauswahl_ersetzen(Dateiauswahl auswahl);
