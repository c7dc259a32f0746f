// "ziru --gesamtdeutung PROFIL.zru --pdf AUSGABE.pdf" run as a user runs it, on a
// machine without a display, and the document read back with poppler's tools.

#include "Beispielprofil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Lauf {
    int code = -1;
    QString fehler; // standard error
};

// A display that cannot be reached, and the platform that would need it: the program
// has to do without.
Lauf ziru(const QStringList& argumente, const QString& ordner) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(u"WAYLAND_DISPLAY"_qs);
    umgebung.insert(u"DISPLAY"_qs, u":99999"_qs);
    umgebung.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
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
    int bilder = 0;   // pictures on its first page
};

// Anna, AB, 7 March 1968, date of interest 1 January 2000: name number 3, birth
// number 7, day number 5.
const QList<Abschnittserwartung> Anna = {
    {u"Die Deutung der Namenszahl"_qs,
     {u"Die Namenszahl für Anna"_qs},
     u"Die Namenszahl lautet *** 3 ***"_qs,
     2},
    {u"Die Deutung der Geburtszahl"_qs,
     {u"Die Geburtszahl für den 7. März 1968"_qs},
     u"*** 7 ***"_qs,
     2},
    {u"Die Deutung der Tageszahl"_qs,
     {u"Die Tageszahl für den Namen Anna"_qs, u"Geburtsdatum: 7. März 1968"_qs,
      u"Tagesdatum : 1. Januar 2000"_qs},
     u"***** 5 *****"_qs,
     0},
    {u"Die Buchstabendeutung"_qs, {u"Buchstabendeutung zu Anna"_qs}, QString(), 0},
    {u"Die Initialendeutung"_qs, {u"Initialendeutung zu AB"_qs}, QString(), 0},
    {u"Der Tag der Geburt"_qs, {u"Der 7.Tag des Geburtsmonats"_qs}, QString(), 0},
    {u"Das verborgene Ich"_qs, {u"Das verborgene Ich für Anna"_qs}, QString(), 0},
    {u"Das innere Ich"_qs, {u"Das innere Ich für Anna"_qs}, QString(), 0},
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

private:
    QString m_start; // where the build put the program and its picture folder
};

void tst_Pdfbefehl::initTestCase() {
    m_start = QDir::currentPath();
    for (const QString& werkzeug : {u"pdftotext"_qs, u"pdfimages"_qs, u"pdfinfo"_qs})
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

    const Lauf lauf = ziru(
        {u"--gesamtdeutung"_qs, profil, u"--pdf"_qs, pdf, u"--tagesdatum"_qs, u"01.01.2000"_qs},
        m_start);
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);

    const QStringList seiten = Seitentexte(pdf);
    QVERIFY(seiten.size() >= 2 + Anna.size());
    for (qsizetype i = 0; i < seiten.size(); ++i) {
        QVERIFY(seiten[i].contains(u"Auszug aus dem Programm Ziru"_qs));
        QVERIFY(seiten[i].contains(u"Seite %1 von %2"_qs.arg(i + 1).arg(seiten.size())));
    }
    QVERIFY(seiten[0].contains(u"Anna"_qs));
    QVERIFY(seiten[0].contains(u"Erstellt mit Ziru 5.1"_qs));

    const QMap<int, int> bilder = Bilder_je_Seite(pdf);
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
        QCOMPARE(bilder.value(seite), a.bilder);
    }
    int alleBilder = 0;
    for (const int anzahl : bilder)
        alleBilder += anzahl;
    QCOMPARE(alleBilder, 4);

    const QString info = Werkzeug(u"pdfinfo"_qs, {pdf});
    QVERIFY2(info.contains(QRegularExpression(u"Title:\\s+Gesamtdeutung für Anna\\n"_qs)),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(u"Author:\\s+Ziru 5.1\\n"_qs)), qPrintable(info));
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
    int alleBilder = 0;
    for (const int anzahl : Bilder_je_Seite(pdf))
        alleBilder += anzahl;
    QCOMPARE(alleBilder, 4);
}

void tst_Pdfbefehl::fehler_data() {
    QTest::addColumn<QByteArray>("profil"); // empty: there is no profile file
    QTest::addColumn<QStringList>("weitere");
    QTest::addColumn<bool>("vorhanden"); // an older document of that name exists
    QTest::addColumn<QString>("meldung");

    const QByteArray alle = Profil("Anna", "AB", "11111111");
    const QString keineDatei =
        u"Fehler beim Versuch, die Datei zu öffnen!\nMöglicherweise keine Ziru-Datei!"_qs;
    QList<QByteArray> zwoelf = Beispielzeilen;
    zwoelf.removeLast();
    QList<QByteArray> monat13 = Beispielzeilen;
    monat13[3] = "\" 13\"";

    QTest::newRow("profile of 12 lines") << Datei(zwoelf) << QStringList() << true << keineDatei;
    QTest::newRow("month 13") << Datei(monat13) << QStringList() << false << keineDatei;
    QTest::newRow("no profile file") << QByteArray() << QStringList() << false << keineDatei;
    QTest::newRow("date of interest 31.13.2000")
        << alle << QStringList{u"--tagesdatum"_qs, u"31.13.2000"_qs} << true
        << u"Bitte geben Sie ein gültiges Tagesdatum ein!"_qs;
    QTest::newRow("date of interest in ISO form")
        << alle << QStringList{u"--tagesdatum"_qs, u"2000-01-01"_qs} << false
        << u"Bitte geben Sie ein gültiges Tagesdatum ein!"_qs;
    QTest::newRow("nothing ticked") << Profil("Anna", "AB", "00000000") << QStringList() << true
                                    << u"Bitte wählen Sie zuerst mindestens eine Deutung aus!"_qs;
    QTest::newRow("only the initials, left empty")
        << Profil("Anna", "", "00001000") << QStringList() << false
        << u"Keine der gewählten Deutungen ergibt mit diesen Angaben ein Ergebnis."_qs;
    QTest::newRow("picture folder missing")
        << alle << QStringList{u"--bilder"_qs, u"gibtsnicht"_qs} << false
        << u"Der Bilderordner „gibtsnicht“ ist nicht vorhanden."_qs;
    QTest::newRow("the document's folder missing")
        << alle << QStringList{u"--pdf"_qs, u"fehlt/Ausgabe.pdf"_qs} << false
        << u"Der Ordner ist nicht vorhanden."_qs;
    QTest::newRow("the document would replace the profile")
        << alle << QStringList{u"--pdf"_qs, u"Profil.zru"_qs} << false
        << u"Die PDF-Datei darf nicht die Profildatei selbst sein."_qs;
}

// Exit code 1, the message on standard error, and no file written or changed.
void tst_Pdfbefehl::fehler() {
    QFETCH(QByteArray, profil);
    QFETCH(QStringList, weitere);
    QFETCH(bool, vorhanden);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(u"Ausgabe.pdf"_qs);
    if (!profil.isEmpty())
        QVERIFY(Schreiben(ordner.filePath(u"Profil.zru"_qs), profil));
    const QByteArray alt = "ein älteres Dokument";
    if (vorhanden)
        QVERIFY(Schreiben(pdf, alt));
    const QStringList vorher = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden);

    const Lauf lauf =
        ziru(QStringList{u"--gesamtdeutung"_qs, u"Profil.zru"_qs, u"--pdf"_qs, u"Ausgabe.pdf"_qs} +
                 weitere,
             ordner.path());
    QCOMPARE(lauf.code, 1);
    QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
    QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden), vorher);
    if (!profil.isEmpty())
        QCOMPARE(Lesen(ordner.filePath(u"Profil.zru"_qs)), profil);
    if (vorhanden)
        QCOMPARE(Lesen(pdf), alt);
}

QTEST_GUILESS_MAIN(tst_Pdfbefehl)
#include "tst_pdfbefehl.moc"
