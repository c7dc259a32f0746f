// "ziru --gesamtdeutung PROFIL.zru --pdf AUSGABE.pdf" run as a user runs it, on a
// machine without a display, and the document read back with poppler's tools.

#include "Beispielprofil.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Lauf {
    int code = -1;
    QString fehler; // standard error
};

// A display that cannot be reached, and the platform that would need it: the program
// has to do without.
// As a guest the program runs under the unprivileged user "nobody" when the test runs as
// root, who could read any file: a file without read permission has to stay unreadable.
Lauf ziru(const QStringList& argumente, const QString& ordner, bool alsGast = false) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(u"WAYLAND_DISPLAY"_qs);
    umgebung.insert(u"DISPLAY"_qs, u":99999"_qs);
    umgebung.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    if (alsGast && ::geteuid() == 0)
        programm.setChildProcessModifier([] {
            const passwd* gast = ::getpwnam("nobody");
            if (!gast || ::setgroups(0, nullptr) != 0 || ::setgid(gast->pw_gid) != 0 ||
                ::setuid(gast->pw_uid) != 0)
                ::_exit(126);
        });
    programm.setWorkingDirectory(ordner);
    programm.start(QStringLiteral(ZIRU_PROGRAMM), argumente);
    if (!programm.waitForFinished(-1) || programm.exitStatus() != QProcess::NormalExit)
        return {};
    return {programm.exitCode(), QString::fromUtf8(programm.readAllStandardError())};
}

QString Werkzeug(const QString& name, const QStringList& argumente) {
    QProcess werkzeug;
    werkzeug.start(name, argumente);
    werkzeug.waitForFinished(-1);
    return QString::fromUtf8(werkzeug.readAllStandardOutput());
}

// The text of every page, in reading order.
QStringList Seitentexte(const QString& pdf) {
    QStringList seiten = Werkzeug(u"pdftotext"_qs, {pdf, u"-"_qs}).split(u'\f');
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

// Bookmarks and contents links as qpdf reads them: titles with the page each leads to
// (counted from 1), and the link targets of one page.
struct Gliederung {
    QStringList titel;
    QList<int> seiten;
    QList<int> verweise_auf_seite2;
    QString sprache;
};

Gliederung Gliederung_lesen(const QString& datei) {
    Gliederung g;
    QPDF pdf;
    pdf.processFile(datei.toStdString().c_str());
    std::vector<QPDFObjectHandle> seiten = pdf.getAllPages();
    const auto seite = [&](QPDFObjectHandle ziel) {
        for (size_t i = 0; i < seiten.size(); ++i)
            if (seiten[i].getObjGen() == ziel.getArrayItem(0).getObjGen())
                return static_cast<int>(i) + 1;
        return 0;
    };
    for (QPDFObjectHandle e = pdf.getRoot().getKey("/Outlines").getKey("/First"); e.isDictionary();
         e = e.getKey("/Next")) {
        g.titel << QString::fromStdString(e.getKey("/Title").getUTF8Value());
        g.seiten << seite(e.getKey("/Dest"));
    }
    QPDFObjectHandle links = seiten.at(1).getKey("/Annots");
    for (int i = 0; links.isArray() && i < links.getArrayNItems(); ++i)
        g.verweise_auf_seite2 << seite(links.getArrayItem(i).getKey("/Dest"));
    g.sprache = QString::fromStdString(pdf.getRoot().getKey("/Lang").getUTF8Value());
    return g;
}

// How many pictures each page embeds, pages counted from 1.
QMap<int, int> Bilder_je_Seite(const QString& pdf) {
    QMap<int, int> bilder;
    const QStringList zeilen = Werkzeug(u"pdfimages"_qs, {u"-list"_qs, pdf}).split(u'\n');
    static const QRegularExpression zeile(u"^\\s*(\\d+)\\s+\\d+\\s+image\\s"_qs);
    for (const QString& z : zeilen)
        if (const auto treffer = zeile.match(z); treffer.hasMatch())
            ++bilder[treffer.captured(1).toInt()];
    return bilder;
}

QByteArray Profil(const QByteArray& name, const QByteArray& initialen, const QByteArray& haken) {
    QList<QByteArray> zeilen = Beispielzeilen;
    zeilen[0] = '"' + name + '"';
    zeilen[1] = '"' + initialen + '"';
    for (int i = 0; i < 8; ++i)
        zeilen[5 + i] = QByteArray("\" ") + haken[i] + '"';
    return Datei(zeilen);
}

bool Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

QByteArray Lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

struct Abschnittserwartung {
    QString titel;    // in the contents and at the top of its first page
    QStringList kopf; // the heading of its result window
    QString zahl;     // the line with the number of the reference example
};

// Anna, AB, 7 March 1968, date of interest 1 January 2000: name number 3, birth
// number 7, day number 5.
const QList<Abschnittserwartung> Anna = {
    {u"Die Deutung der Namenszahl"_qs,
     {u"Die Namenszahl für Anna"_qs},
     u"Die Namenszahl lautet *** 3 ***"_qs},
    {u"Die Deutung der Geburtszahl"_qs,
     {u"Die Geburtszahl für den 7. März 1968"_qs},
     u"*** 7 ***"_qs},
    {u"Die Deutung der Tageszahl"_qs,
     {u"Die Tageszahl für den Namen Anna"_qs, u"Geburtsdatum: 7. März 1968"_qs,
      u"Tagesdatum : 1. Januar 2000"_qs},
     u"***** 5 *****"_qs},
    {u"Die Buchstabendeutung"_qs, {u"Buchstabendeutung zu Anna"_qs}, QString()},
    {u"Die Initialendeutung"_qs, {u"Initialendeutung zu AB"_qs}, QString()},
    {u"Der Tag der Geburt"_qs, {u"Der 7.Tag des Geburtsmonats"_qs}, QString()},
    {u"Das verborgene Ich"_qs, {u"Das verborgene Ich für Anna"_qs}, QString()},
    {u"Das innere Ich"_qs, {u"Das innere Ich für Anna"_qs}, QString()},
};

// Runs of blanks count as one: text extraction does not keep them.
QString Einfach(const QString& text) {
    static const QRegularExpression leer(u"\\s+"_qs);
    return QString(text).replace(leer, u" "_qs);
}

} // namespace

class tst_Pdfbefehl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void jederAbschnitt();
    void fehlendeBilder();
    void fehler_data();
    void fehler();
    void ersetztFruehereDokumente();

private:
    QString m_start; // where the build put the program and its picture folder
};

void tst_Pdfbefehl::initTestCase() {
    m_start = QDir::currentPath();
    for (const QString& werkzeug : {u"pdftotext"_qs, u"pdfimages"_qs, u"pdfinfo"_qs, u"qpdf"_qs})
        QVERIFY2(!QStandardPaths::findExecutable(werkzeug).isEmpty(),
                 "poppler-utils fehlt: werkzeuge/einrichten.sh --tests");
    QVERIFY(QFileInfo::exists(m_start + u"/Bilder/A03.JPG"_qs));
}

// Every box ticked: title page, contents, then each section on the page the contents name.
void tst_Pdfbefehl::jederAbschnitt() {
    QTemporaryDir ordner;
    const QString profil = ordner.filePath(u"Anna.zru"_qs);
    const QString pdf = ordner.filePath(u"Anna.pdf"_qs);
    QVERIFY(Schreiben(profil, Profil("Anna", "AB", "11111111")));

    const Lauf lauf = ziru({u"--gesamtdeutung"_qs, profil, u"--pdf"_qs, pdf, u"--tagesdatum"_qs,
                            u"01.01.2000"_qs, u"--autor"_qs, u"Erika Muster"_qs},
                           m_start);
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);

    // The document's own running header, not the print header of the printouts; none on
    // the title page.
    const QStringList seiten = Seitentexte(pdf);
    QVERIFY(seiten.size() >= 2 + Anna.size());
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        QCOMPARE(seiten[i].contains(u"Numerologische Gesamtdeutung für Anna"_qs), i > 0);
        QVERIFY(!seiten[i].contains(u"nichtkommerzielle"_qs));
        QVERIFY(!seiten[i].contains(u"Bild fehlt"_qs));
        QVERIFY(seiten[i].contains(u"Seite %1 von %2"_qs.arg(i + 1).arg(seiten.size())));
    }
    QVERIFY(seiten[0].contains(u"Anna"_qs));
    QVERIFY(seiten[0].contains(u"Erstellt mit Ziru 5.1"_qs));

    QStringList titel{u"Titelseite"_qs, u"Inhalt"_qs};
    QList<int> anfaenge{1, 2};
    int letzteSeite = 2;
    qsizetype letzteStelle = -1;
    const QString inhalt = Einfach(seiten[1]);
    for (const Abschnittserwartung& a : Anna) {
        // The contents name the section and its page; the headings follow in order.
        const QRegularExpression eintrag(QRegularExpression::escape(a.titel) + u" (\\d+)"_qs);
        const auto treffer = eintrag.match(inhalt);
        QVERIFY2(treffer.hasMatch(), qPrintable(a.titel));
        QVERIFY2(treffer.capturedStart() > letzteStelle, qPrintable(a.titel));
        letzteStelle = treffer.capturedStart();
        const int seite = treffer.captured(1).toInt();
        QVERIFY2(seite > letzteSeite && seite <= seiten.size(), qPrintable(a.titel));
        letzteSeite = seite;

        const QString text = Einfach(seiten[seite - 1]);
        qsizetype stelle = text.indexOf(a.titel);
        QVERIFY2(stelle >= 0, qPrintable(a.titel));
        for (const QString& kopf : a.kopf) {
            const qsizetype hier = text.indexOf(kopf, stelle);
            QVERIFY2(hier > stelle, qPrintable(kopf));
            stelle = hier;
        }
        if (!a.zahl.isEmpty())
            QVERIFY2(text.contains(a.zahl), qPrintable(a.zahl));
        titel << a.titel;
        anfaenge << seite;
    }
    // Cards and runes are drawings, sharp at any zoom: nothing is embedded as a raster.
    QVERIFY(Bilder_je_Seite(pdf).isEmpty());

    // One bookmark per page of the contents and per section, each leading where the
    // contents say; every line of the contents a link to the same page.
    const Gliederung gliederung = Gliederung_lesen(pdf);
    QCOMPARE(gliederung.titel, titel);
    QCOMPARE(gliederung.seiten, anfaenge);
    QCOMPARE(gliederung.verweise_auf_seite2, anfaenge.mid(2));
    QCOMPARE(gliederung.sprache, u"de-DE"_qs);
    QProcess pruefung;
    pruefung.start(u"qpdf"_qs, {u"--check"_qs, pdf});
    QVERIFY(pruefung.waitForFinished(-1));
    QCOMPARE(pruefung.exitCode(), 0);

    const QString info = Werkzeug(u"pdfinfo"_qs, {pdf});
    QVERIFY2(info.contains(QRegularExpression(u"Title:\\s+Gesamtdeutung für Anna\\n"_qs)),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(u"Author:\\s+Erika Muster\\n"_qs)), qPrintable(info));
    QVERIFY2(info.contains(u"(A4)"_qs), qPrintable(info));
}

// Without the picture files the document is still written, with placeholders and a note.
void tst_Pdfbefehl::fehlendeBilder() {
    QTemporaryDir ordner;
    const QString profil = ordner.filePath(u"Anna.zru"_qs);
    const QString pdf = ordner.filePath(u"Anna.pdf"_qs);
    QVERIFY(Schreiben(profil, Profil("Anna", "AB", "11000000")));
    QVERIFY(QDir(ordner.path()).mkdir(u"leer"_qs));

    const Lauf lauf = ziru({u"--gesamtdeutung"_qs, u"Anna.zru"_qs, u"--pdf"_qs, u"Anna.pdf"_qs,
                            u"--bilder"_qs, u"leer"_qs},
                           ordner.path());
    QCOMPARE(lauf.code, 0);
    QVERIFY2(lauf.fehler.contains(u"Hinweis: Das Bild „A03.JPG“ fehlt"_qs),
             qPrintable(lauf.fehler));
    const QString alles = Seitentexte(pdf).join(u'\f');
    QCOMPARE(alles.count(u"Bild fehlt"_qs), 4);
    QVERIFY(alles.contains(u"Bild fehlt: A03.JPG"_qs));
    QVERIFY(Bilder_je_Seite(pdf).isEmpty()); // the placeholders are drawn, too
    // Nobody named as the author: the document names none.
    QVERIFY(!Werkzeug(u"pdfinfo"_qs, {pdf}).contains(u"Author:"_qs));
}

// A folder as a user's might be: profiles good and bad, notes, an empty file, a folder, a
// pipe and a profile nobody may read.
void tst_Pdfbefehl::fehler_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("meldung"); // all of standard error

    const QString hilfe = u"„ziru --help“ zeigt, welche Optionen es gibt.\n"_qs;
    const QStringList anna = {u"--gesamtdeutung"_qs, u"Anna.zru"_qs};
    const QStringList ausgabe = {u"--pdf"_qs, u"Ausgabe.pdf"_qs};
    auto profil = [&](const QString& datei) {
        return QStringList{u"--gesamtdeutung"_qs, datei} + ausgabe;
    };
    auto tagesdatum = [&](const QString& datum) {
        return anna + ausgabe + QStringList{u"--tagesdatum"_qs, datum};
    };
    auto pdf = [&](const QString& datei) { return anna + QStringList{u"--pdf"_qs, datei}; };

    QTest::newRow("profile missing")
        << profil(u"Fehlt.zru"_qs) << 1
        << u"ziru: Die Profildatei „Fehlt.zru“ lässt sich nicht lesen: Die Datei ist "
           u"nicht vorhanden.\n"_qs;
    QTest::newRow("profile in a missing folder")
        << profil(u"Fehlt/Anna.zru"_qs) << 1
        << u"ziru: Die Profildatei „Fehlt/Anna.zru“ lässt sich nicht lesen: Der Ordner ist "
           u"nicht vorhanden.\n"_qs;
    QTest::newRow("profile is a folder")
        << profil(u"Ordner"_qs) << 1
        << u"ziru: Die Profildatei „Ordner“ lässt sich nicht lesen: Unter diesem Namen "
           u"steht ein Ordner, keine Datei.\n"_qs;
    QTest::newRow("profile unreadable")
        << profil(u"Gesperrt.zru"_qs) << 1
        << u"ziru: Die Profildatei „Gesperrt.zru“ lässt sich nicht lesen: Sie haben keine "
           u"Berechtigung für diese Datei oder ihren Ordner.\n"_qs;
    QTest::newRow("profile is a pipe")
        << profil(u"Rohr"_qs) << 1
        << u"ziru: Die Profildatei „Rohr“ lässt sich nicht lesen: Unter diesem Namen steht keine "
           u"gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.\n"_qs;
    QTest::newRow("profile name empty") << profil(QString()) << 2
                                        << u"ziru: Der Option „--gesamtdeutung“ fehlt ihr "
                                           u"Wert.\n"_qs +
                                               hilfe;
    QTest::newRow("profile of 12 lines")
        << profil(u"Zwoelf.zru"_qs) << 1 << u"ziru: „Zwoelf.zru“ ist keine Ziru-Profildatei.\n"_qs;
    QTest::newRow("profile with month 13")
        << profil(u"Monat13.zru"_qs) << 1
        << u"ziru: „Monat13.zru“ ist keine Ziru-Profildatei.\n"_qs;
    QTest::newRow("a note as profile")
        << profil(u"Notiz.txt"_qs) << 1 << u"ziru: „Notiz.txt“ ist keine Ziru-Profildatei.\n"_qs;
    QTest::newRow("31 February 2024")
        << tagesdatum(u"31.02.2024"_qs) << 1
        << u"ziru: Den 31.02.2024 gibt es nicht: Der Februar 2024 hat nur 29 Tage.\n"_qs;
    QTest::newRow("29 February 2023")
        << tagesdatum(u"29.2.2023"_qs) << 1
        << u"ziru: Den 29.02.2023 gibt es nicht: Der Februar 2023 hat nur 28 Tage.\n"_qs;
    QTest::newRow("31 April") << tagesdatum(u"31.04.2025"_qs) << 1
                              << u"ziru: Den 31.04.2025 gibt es nicht: Der April 2025 hat nur 30 "
                                 u"Tage.\n"_qs;
    QTest::newRow("month 13 as date of interest")
        << tagesdatum(u"31.13.2000"_qs) << 1
        << u"ziru: „31.13.2000“ ist kein gültiges Tagesdatum: Erwartet wird TT.MM.JJJJ ab dem "
           u"Jahr 1584.\n"_qs;
    QTest::newRow("date of interest in ISO form")
        << tagesdatum(u"2000-01-01"_qs) << 1
        << u"ziru: „2000-01-01“ ist kein gültiges Tagesdatum: Erwartet wird TT.MM.JJJJ ab dem "
           u"Jahr 1584.\n"_qs;
    QTest::newRow("date of interest empty")
        << tagesdatum(QString()) << 2
        << u"ziru: Der Option „--tagesdatum“ fehlt ihr Wert.\n"_qs + hilfe;
    QTest::newRow("nothing ticked")
        << profil(u"Leer.zru"_qs) << 1
        << u"ziru: Bitte wählen Sie zuerst mindestens eine Deutung aus!\n"_qs;
    QTest::newRow("only the initials, left empty")
        << profil(u"Initialen.zru"_qs) << 1
        << u"ziru: Keine der gewählten Deutungen ergibt mit diesen Angaben ein Ergebnis. Bitte "
           u"überprüfen Sie Namen, Initialen und Daten.\n"_qs;
    QTest::newRow("picture folder missing")
        << anna + ausgabe + QStringList{u"--bilder"_qs, u"gibtsnicht"_qs} << 1
        << u"ziru: Den Bilderordner „gibtsnicht“ gibt es nicht.\n"_qs;
    QTest::newRow("the document's folder missing")
        << pdf(u"Fehlt/Ausgabe.pdf"_qs) << 1
        << u"ziru: Die PDF-Datei „Fehlt/Ausgabe.pdf“ ließ sich nicht speichern: Der Ordner ist "
           u"nicht vorhanden.\n"_qs;
    QTest::newRow("the document would replace the profile")
        << pdf(u"Anna.zru"_qs) << 1
        << u"ziru: Die PDF-Datei darf nicht die Profildatei selbst sein.\n"_qs;
    const QString keinPdf = u"ziru: Die Datei „%1“ gibt es schon, und sie ist kein "
                            u"PDF-Dokument; Ziru ersetzt nur ein PDF-Dokument. Bitte wählen Sie "
                            u"einen anderen Namen.\n"_qs;
    QTest::newRow("the document would replace another profile")
        << pdf(u"Bert.zru"_qs) << 1 << keinPdf.arg(u"Bert.zru"_qs);
    QTest::newRow("the document would replace a note")
        << pdf(u"Notiz.pdf"_qs) << 1 << keinPdf.arg(u"Notiz.pdf"_qs);
    QTest::newRow("the document would replace an empty file")
        << pdf(u"Leer.pdf"_qs) << 1 << keinPdf.arg(u"Leer.pdf"_qs);
    QTest::newRow("the document is a pipe")
        << pdf(u"Rohr"_qs) << 1
        << u"ziru: Die Datei „Rohr“ gibt es schon, und Ziru kann nicht prüfen, ob sie ein "
           u"PDF-Dokument ist: Unter diesem Namen steht keine gewöhnliche Datei, sondern ein "
           u"Gerät, eine Pipe oder ein Socket.\n"_qs;
    QTest::newRow("the document is a folder")
        << pdf(u"Ordner"_qs) << 1
        << u"ziru: „Ordner“ ist ein Ordner; „--pdf“ braucht den Namen einer Datei.\n"_qs;
    QTest::newRow("the document's name empty")
        << pdf(QString()) << 2 << u"ziru: Der Option „--pdf“ fehlt ihr Wert.\n"_qs + hilfe;
    QTest::newRow("no document named")
        << anna << 2
        << u"ziru: Zur Option „--gesamtdeutung“ gehört „--pdf“ mit dem Namen der PDF-Datei.\n"_qs +
               hilfe;
    QTest::newRow("-version with one dash")
        << QStringList{u"-version"_qs} << 2
        << u"ziru: Unbekannte Option „-version“. Meinten Sie „--version“?\n"_qs + hilfe;
}

// The exit code, the whole message on standard error with the program's name in front, and
// no file written or changed.
void tst_Pdfbefehl::fehler() {
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    const QDir dir(ordner.path());
    QList<QByteArray> zwoelf = Beispielzeilen;
    zwoelf.removeLast();
    QList<QByteArray> monat13 = Beispielzeilen;
    monat13[3] = "\" 13\"";
    const QMap<QString, QByteArray> dateien = {
        {u"Anna.zru"_qs, Profil("Anna", "AB", "11111111")},
        {u"Bert.zru"_qs, Profil("Bert", "BC", "11000000")},
        {u"Leer.zru"_qs, Profil("Anna", "AB", "00000000")},
        {u"Initialen.zru"_qs, Profil("Anna", "", "00001000")},
        {u"Zwoelf.zru"_qs, Datei(zwoelf)},
        {u"Monat13.zru"_qs, Datei(monat13)},
        {u"Gesperrt.zru"_qs, Profil("Anna", "AB", "11111111")},
        {u"Notiz.txt"_qs, "Einkaufen: Brot, Milch\n"},
        {u"Notiz.pdf"_qs, "Kein PDF, nur ein Name\n"},
        {u"Leer.pdf"_qs, QByteArray()},
    };
    for (auto datei = dateien.begin(); datei != dateien.end(); ++datei)
        QVERIFY(Schreiben(dir.filePath(datei.key()), datei.value()));
    QVERIFY(dir.mkdir(u"Ordner"_qs));
    // Opening a pipe would wait for a writer: the program must not open it.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"Rohr"_qs)).constData(), 0644), 0);
    QVERIFY(QFile::setPermissions(dir.filePath(u"Gesperrt.zru"_qs), QFileDevice::WriteOwner));
    // The guest has to reach the folder; what it may read there is the point of the test.
    QVERIFY(QFile::setPermissions(
        ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                           QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QStringList vorher = dir.entryList(QDir::AllEntries | QDir::Hidden);

    const Lauf lauf = ziru(argumente, ordner.path(), true);
    QCOMPARE(lauf.fehler, meldung);
    QCOMPARE(lauf.code, code);
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden), vorher);
    QVERIFY(QDir(dir.filePath(u"Ordner"_qs)).isEmpty());
    for (auto datei = dateien.begin(); datei != dateien.end(); ++datei) {
        QFile::setPermissions(dir.filePath(datei.key()),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(Lesen(dir.filePath(datei.key())), datei.value());
    }
}

// An earlier document of the same name is replaced by the new one.
void tst_Pdfbefehl::ersetztFruehereDokumente() {
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(u"Anna.pdf"_qs);
    QVERIFY(Schreiben(ordner.filePath(u"Anna.zru"_qs), Profil("Anna", "AB", "10000000")));
    QVERIFY(Schreiben(pdf, "%PDF-1.4\nein älteres Dokument\n%%EOF\n"));

    const Lauf lauf =
        ziru({u"--gesamtdeutung"_qs, u"Anna.zru"_qs, u"--pdf"_qs, u"Anna.pdf"_qs}, ordner.path());
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);
    QVERIFY(Seitentexte(pdf).join(u'\f').contains(u"Die Deutung der Namenszahl"_qs));
}

QTEST_GUILESS_MAIN(tst_Pdfbefehl)
#include "tst_pdfbefehl.moc"
