#include "app/Befehlszeile.h"

#include "common/Produkt.h"

#include <QDir>

#include <algorithm>

namespace {

const QString Programm = QStringLiteral("ziru");

QString Schreibweise(const QCommandLineOption& option) {
    QStringList namen;
    for (const QString& name : option.names())
        namen << (name.size() == 1 ? u"-"_qs : u"--"_qs) + name;
    QString text = namen.join(u", "_qs);
    if (!option.valueName().isEmpty())
        text += u' ' + option.valueName();
    return text;
}

// The description after its option, wrapped at word boundaries into the lines of a
// terminal of 80 columns, further lines indented to the description's column.
QString Umbrochen(const QString& anfang, const QString& beschreibung) {
    constexpr qsizetype Breite = 80;
    QString text;
    QString zeile = anfang;
    for (const QString& wort : beschreibung.split(u' ', Qt::SkipEmptyParts)) {
        if (zeile.size() > anfang.size() && zeile.size() + 1 + wort.size() > Breite) {
            text += zeile + u'\n';
            zeile = QString(anfang.size(), u' ');
        }
        if (zeile.size() > anfang.size())
            zeile += u' ';
        zeile += wort;
    }
    return text + zeile + u'\n';
}

} // namespace

Befehlszeile::Befehlszeile() {
    m_leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    m_leser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    anmelden({{u"h"_qs, u"help"_qs}, u"Zeigt diese Übersicht und endet."_qs});
    anmelden({{u"v"_qs, u"version"_qs}, u"Zeigt die Versionsnummer und endet."_qs});
    anmelden({u"gesamtdeutung"_qs,
              u"Schreibt die Gesamtdeutung dieses Profils ohne Fenster als PDF-Datei."_qs,
              u"PROFIL"_qs});
    anmelden({u"pdf"_qs, u"Name der PDF-Datei, die --gesamtdeutung schreibt."_qs, u"DATEI"_qs});
    anmelden({u"tagesdatum"_qs, u"Tagesdatum für die Tageszahl; ohne Angabe gilt heute."_qs,
              u"TT.MM.JJJJ"_qs});
    anmelden({u"bilder"_qs, u"Ordner, in dem der Bilderordner „Bilder“ liegt."_qs, u"ORDNER"_qs});
    anmelden({u"autor"_qs, u"Wer das Dokument erstellt hat; ohne Angabe niemand."_qs, u"NAME"_qs});
}

void Befehlszeile::anmelden(const QCommandLineOption& option) {
    m_optionen << option;
    m_leser.addOption(option);
}

std::optional<int> Befehlszeile::auswerten(const QStringList& argumente) {
    m_ausgabe.clear();
    m_fehler.clear();
    m_profil.clear();
    if (!m_leser.parse(argumente)) {
        m_fehler = fehlerBeschreiben(argumente);
        return 2;
    }
    const QStringList uebrige = m_leser.positionalArguments();
    // One profile to open; the report names its profile with its option.
    const bool dokument = m_leser.isSet(u"gesamtdeutung"_qs);
    if (uebrige.size() > (dokument ? 0 : 1)) {
        m_fehler =
            u"%1: Unerwartetes Argument „%2“.\n"_qs.arg(Programm, uebrige[dokument ? 0 : 1]) +
            u"Ziru öffnet höchstens eine Profildatei; „%1 --help“ zeigt die Optionen.\n"_qs.arg(
                Programm);
        return 2;
    }
    // Taken now, against the folder the command was given in: the program changes its
    // working folder later, and a running Ziru that takes the profile over has its own.
    m_profil = uebrige.isEmpty() || uebrige.first().isEmpty()
                   ? QString()
                   : QDir::cleanPath(QDir::current().absoluteFilePath(uebrige.first()));
    if (m_leser.isSet(u"help"_qs)) {
        m_ausgabe = aufruf();
        return 0;
    }
    if (m_leser.isSet(u"version"_qs)) {
        m_ausgabe = Produktname() + u' ' + Versionsnummer() + u'\n';
        return 0;
    }
    if (const QString satz = leererWert(); !satz.isEmpty()) {
        m_fehler = u"%1: %2\n„%1 --help“ zeigt, welche Optionen es gibt.\n"_qs.arg(Programm, satz);
        return 2;
    }
    if (const QString satz = unvollstaendig(); !satz.isEmpty()) {
        m_fehler = u"%1: %2\n„%1 --help“ zeigt, welche Optionen es gibt.\n"_qs.arg(Programm, satz);
        return 2;
    }
    return std::nullopt;
}

// The document's options belong together: the profile and the file to write, and the
// date and the picture folder only with them.
QString Befehlszeile::unvollstaendig() const {
    const bool dokument = m_leser.isSet(u"gesamtdeutung"_qs);
    if (dokument && !m_leser.isSet(u"pdf"_qs))
        return u"Zur Option „--gesamtdeutung“ gehört „--pdf“ mit dem Namen der PDF-Datei."_qs;
    for (const QString& name : {u"pdf"_qs, u"tagesdatum"_qs, u"bilder"_qs, u"autor"_qs})
        if (!dokument && m_leser.isSet(name))
            return u"Die Option „--%1“ gilt nur zusammen mit „--gesamtdeutung“."_qs.arg(name);
    return QString();
}

// "--pdf ''" names no file; an empty name would only fail later with a less clear reason.
QString Befehlszeile::leererWert() const {
    for (const QCommandLineOption& option : m_optionen) {
        const QString name = option.names().constLast();
        if (option.valueName().isEmpty() || !m_leser.isSet(name))
            continue;
        for (const QString& wert : m_leser.values(name))
            if (wert.trimmed().isEmpty())
                return u"Der Option „--%1“ fehlt ihr Wert."_qs.arg(name);
    }
    return QString();
}

// An option that takes the next argument as its value ("--pdf -bericht.pdf").
bool Befehlszeile::nimmtWert(const QString& argument) const {
    if (!argument.startsWith(u"--"_qs) || argument.contains(u'='))
        return false;
    const QString name = argument.mid(2);
    return std::any_of(m_optionen.begin(), m_optionen.end(), [&name](const QCommandLineOption& o) {
        return !o.valueName().isEmpty() && o.names().contains(name);
    });
}

// "-version" is read as the short options -v, -e, ...: name the whole word the user typed,
// and the long option it was probably meant to be.
QString Befehlszeile::einfacherStrich(const QStringList& argumente) const {
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        if (argument == u"--"_qs)
            break;
        if (argument.size() < 3 || argument[0] != u'-' || argument[1] == u'-' ||
            nimmtWert(argumente[i - 1]))
            continue;
        const QString wort = argument.section(u'=', 0, 0).mid(1);
        const bool bekannt = std::all_of(wort.begin(), wort.end(), [this](QChar c) {
            return std::any_of(m_optionen.begin(), m_optionen.end(),
                               [c](const QCommandLineOption& o) { return o.names().contains(c); });
        });
        if (bekannt)
            continue;
        QString satz = u"Unbekannte Option „-%1“."_qs.arg(wort);
        const bool lang =
            std::any_of(m_optionen.begin(), m_optionen.end(),
                        [&wort](const QCommandLineOption& o) { return o.names().contains(wort); });
        if (lang)
            satz += u" Meinten Sie „--%1“?"_qs.arg(wort);
        return satz;
    }
    return QString();
}

QString Befehlszeile::fehlerBeschreiben(const QStringList& argumente) const {
    QString satz = u"Die Befehlszeile ist fehlerhaft."_qs;
    if (const QString wort = einfacherStrich(argumente); !wort.isEmpty()) {
        satz = wort;
    } else if (!m_leser.unknownOptionNames().isEmpty()) {
        const QString name = m_leser.unknownOptionNames().first();
        satz = u"Unbekannte Option „%1“."_qs.arg((name.size() == 1 ? u"-"_qs : u"--"_qs) + name);
    } else {
        // The parser's own messages are English: name the fault ourselves.
        for (qsizetype i = 1; i < argumente.size(); ++i) {
            const QString& argument = argumente[i];
            const QString name = argument.section(u'=', 0, 0);
            const QString bloss = name.mid(name.startsWith(u"--"_qs) ? 2 : 1);
            const auto option = std::find_if(
                m_optionen.begin(), m_optionen.end(),
                [&](const QCommandLineOption& o) { return o.names().contains(bloss); });
            if (option == m_optionen.end() || !name.startsWith(u'-'))
                continue;
            if (option->valueName().isEmpty() && argument.contains(u'='))
                satz = u"Die Option „%1“ nimmt keinen Wert an."_qs.arg(name);
            else if (!option->valueName().isEmpty() && i + 1 == argumente.size())
                satz = u"Der Option „%1“ fehlt ihr Wert."_qs.arg(name);
        }
    }
    return u"%1: %2\n„%1 --help“ zeigt, welche Optionen es gibt.\n"_qs.arg(Programm, satz);
}

QString Befehlszeile::aufruf() const {
    QStringList spalte;
    qsizetype breite = 0;
    for (const QCommandLineOption& option : m_optionen) {
        spalte << Schreibweise(option);
        breite = std::max(breite, spalte.last().size());
    }
    QString text = u"Aufruf: %1 [Optionen] [PROFIL.zru]\n\n"_qs.arg(Programm) +
                   u"Ziru deutet Namen, Geburtsdaten und Tage nach der Zahlenlehre.\n"
                   u"Ohne Optionen öffnet es sein Hauptfenster, mit einer Profildatei dazu die\n"
                   u"Dateneingabe mit diesem Profil. Läuft Ziru schon, übernimmt das laufende\n"
                   u"Programm die Profildatei.\n\nOptionen:\n"_qs;
    for (qsizetype i = 0; i < m_optionen.size(); ++i)
        text +=
            Umbrochen(u"  "_qs + spalte[i].leftJustified(breite + 2), m_optionen[i].description());
    text += u"\nBeispiel:\n"
            u"  %1 --gesamtdeutung Anna.zru --pdf Anna.pdf --tagesdatum 24.12.2026\n"
            u"\nRückgabewerte:\n"
            u"  0  ohne Fehler beendet\n"
            u"  1  die Gesamtdeutung ließ sich nicht schreiben; der Grund steht in der\n"
            u"     Fehlerausgabe, eine Datei entsteht nicht\n"
            u"  2  fehlerhafte Befehlszeile: unbekannte Option, fehlender Wert oder\n"
            u"     unerwartetes Argument\n"_qs.arg(Programm);
    return text;
}

QStringList Befehlszeile_Argumente(int argc, char* argv[]) {
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    return argumente;
}
