#pragma once
// The command line. It is read before the application object exists, so that "--version",
// "--help" and a wrong option answer on the terminal without a display. Options that act on
// the windows are only recorded here and read after start-up (gesetzt(), wert(), profil());
// "--gesamtdeutung" starts no window at all (Pdfstart.h).
//
// A new option is one more entry in Befehlszeile::Befehlszeile(); the usage text lists it
// with its names, value name and description.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Befehlszeile {
public:
    Befehlszeile();

    // Reads the arguments, the program's name first. Returns the exit code when the program
    // ends here (0 after version or usage, 2 after a wrong argument), with ausgabe() for
    // standard output and fehler() for standard error; nothing when the windows start.
    std::optional<int> auswerten(const QStringList& argumente);

    const QString& ausgabe() const { return m_ausgabe; }
    const QString& fehler() const { return m_fehler; }

    // After auswerten(): whether an option was given, and its value.
    bool gesetzt(const QString& name) const { return m_leser.isSet(name); }
    QString wert(const QString& name) const { return m_leser.value(name); }

    // The profile named on the command line as an absolute path, or the empty text.
    const QString& profil() const { return m_profil; }

    // The German usage text of "--help".
    QString aufruf() const;

private:
    void anmelden(const QCommandLineOption& option);
    QString fehlerBeschreiben(const QStringList& argumente) const;
    QString unvollstaendig() const;
    QString leererWert() const;
    QString einfacherStrich(const QStringList& argumente) const;
    bool nimmtWert(const QString& argument) const;

    QList<QCommandLineOption> m_optionen;
    QCommandLineParser m_leser;
    QString m_ausgabe;
    QString m_fehler;
    QString m_profil;
};

// argv as texts, before QCoreApplication can convert it.
QStringList Befehlszeile_Argumente(int argc, char* argv[]);
