/*
 * Tests the recent-profiles list in memory and on disk. Zuletzt_vorne puts a path first, drops its
 * earlier copy and keeps at most eight entries; it refuses relative paths and names containing
 * line breaks. Zuletzt_lesen accepts a file only as a whole: the expected header, then distinct
 * absolute entries in valid UTF-8, with an empty list for anything else. Zuletzt_merken and
 * Zuletzt_vergessen read, change and write the file, creating missing folders on the way.
 */
#include "common/Zuletzt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The list of recent profiles: its order and limit, and its file, which Ziru alone writes
// and which it ignores when it finds it damaged.

namespace {

// Builds absolute profile paths in one folder from bare names; for example, a becomes a path
// ending in /a.zru.
QStringList pfade(std::initializer_list<const char*> namen) {
    QStringList liste;
    for (const char* name : namen)
        liste << u"/home/anna/Ziru/"_qs + QString::fromUtf8(name) + u".zru"_qs;
    return liste;
}

// The reader requires this as the first line; any other first line makes the file count as
// damaged.
const QByteArray Kopf = "# Ziru: zuletzt verwendete Profile\n";

} // namespace

class tst_Zuletzt : public QObject {
    Q_OBJECT

private slots:
    void vorne_data();
    void vorne();
    void lesen_data();
    void lesen();
    void merkenUndVergessen();
};

void tst_Zuletzt::vorne_data() {
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QStringList>("erwartet");

    QTest::newRow("in die leere Liste") << QStringList{} << pfade({"a"})[0] << pfade({"a"});
    QTest::newRow("neues Profil vorn")
        << pfade({"a", "b"}) << pfade({"c"})[0] << pfade({"c", "a", "b"});
    QTest::newRow("vorhandenes rückt nach vorn, einmal")
        << pfade({"a", "b", "c"}) << pfade({"c"})[0] << pfade({"c", "a", "b"});
    QTest::newRow("das neunte verdrängt das älteste")
        << pfade({"1", "2", "3", "4", "5", "6", "7", "8"}) << pfade({"9"})[0]
        << pfade({"9", "1", "2", "3", "4", "5", "6", "7"});
    // The path is normalised before comparing, so ../Ziru/./b.zru matches the listed b and moves
    // it to the front instead of adding it a second time.
    QTest::newRow("Umweg im Pfad zählt als derselbe")
        << pfade({"a", "b"}) << u"/home/anna/Ziru/../Ziru/./b.zru"_qs << pfade({"b", "a"});
    QTest::newRow("relativer Pfad bleibt draußen") << pfade({"a"}) << u"b.zru"_qs << pfade({"a"});
    QTest::newRow("Zeilenumbruch im Namen bleibt draußen")
        << pfade({"a"}) << u"/home/anna/zwei\nZeilen.zru"_qs << pfade({"a"});
}

void tst_Zuletzt::vorne() {
    QFETCH(QStringList, liste);
    QFETCH(QString, pfad);
    QFETCH(QStringList, erwartet);
    QCOMPARE(Zuletzt_vorne(liste, pfad), erwartet);
}

void tst_Zuletzt::lesen_data() {
    QTest::addColumn<QByteArray>("inhalt"); // null: no file
    QTest::addColumn<QStringList>("erwartet");

    const QByteArray zwei = "/home/anna/Ziru/a.zru\n/home/anna/Ziru/b.zru\n";
    QTest::newRow("keine Datei") << QByteArray() << QStringList{};
    QTest::newRow("leere Liste") << Kopf << QStringList{};
    QTest::newRow("zwei Profile") << Kopf + zwei << pfade({"a", "b"});
    // A missing final line break is still accepted.
    QTest::newRow("ohne letzten Zeilenumbruch") << Kopf + zwei.chopped(1) << pfade({"a", "b"});
    QTest::newRow("Umlaute") << Kopf + "/home/anna/Ziru/J\xc3\xb6rg.zru\n" << pfade({"Jörg"});
    // An existing but empty file reads like a missing one.
    QTest::newRow("leere Datei") << QByteArray("") << QStringList{};
    QTest::newRow("ohne Kopfzeile") << zwei << QStringList{};
    QTest::newRow("fremde Kopfzeile") << "[Recent]\n" + zwei << QStringList{};
    QTest::newRow("kein UTF-8") << Kopf + "/home/anna/J\xf6rg.zru\n" << QStringList{};
    QTest::newRow("relativer Pfad") << Kopf + "a.zru\n" << QStringList{};
    // One bad line, here an empty one, rejects the whole file, not just that line.
    QTest::newRow("leere Zeile dazwischen") << Kopf + "/home/anna/a.zru\n\n/home/anna/b.zru\n"
                                            << QStringList{};
    // The same two paths written twice make the file count as damaged.
    QTest::newRow("doppelter Eintrag") << Kopf + zwei + zwei << QStringList{};
    QByteArray neun = Kopf;
    for (int i = 1; i <= 9; ++i)
        neun += "/home/anna/" + QByteArray::number(i) + ".zru\n";
    // Nine entries exceed the eight that Zuletzt_vorne keeps, so such a file is rejected.
    QTest::newRow("neun Einträge") << neun << QStringList{};
    // A single line of more than 70,000 bytes is rejected.
    QTest::newRow("übergroß") << Kopf + "/" + QByteArray(70'000, 'x') + "\n" << QStringList{};
    // The explicit length keeps the null byte inside the QByteArray instead of ending the literal
    // there.
    QTest::newRow("Nullbyte") << Kopf + QByteArray("/home/a\0b.zru\n", 14) << QStringList{};
}

void tst_Zuletzt::lesen() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, erwartet);

    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"ziru/zuletzt-verwendet"_qs);
    // A null QByteArray means no file at all; an empty but non-null one writes an empty file.
    if (!inhalt.isNull()) {
        QVERIFY(QDir().mkpath(ordner.filePath(u"ziru"_qs)));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QCOMPARE(Zuletzt_lesen(datei), erwartet);
    // What was read is written back as it was.
    if (!erwartet.isEmpty()) {
        // Only non-empty results are written back; the written file must read as the same list.
        QVERIFY(Zuletzt_schreiben(erwartet, datei));
        QCOMPARE(Zuletzt_lesen(datei), erwartet);
    }
}

// A damaged list gives way to the next profile used; a vanished one is taken out.
void tst_Zuletzt::merkenUndVergessen() {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"neu/ziru/zuletzt-verwendet"_qs);
    // The folders neu/ziru do not exist yet, so merken has to create them.
    Zuletzt_merken(pfade({"a"})[0], datei);
    Zuletzt_merken(pfade({"b"})[0], datei);
    QCOMPARE(Zuletzt_lesen(datei), pfade({"b", "a"}));
    Zuletzt_vergessen(pfade({"a"})[0], datei);
    QCOMPARE(Zuletzt_lesen(datei), pfade({"b"}));

    QFile kaputt(datei);
    QVERIFY(kaputt.open(QIODevice::WriteOnly));
    // Replaces the file with content that lacks the header, which the reader rejects.
    kaputt.write("\xff\xfe kaputt");
    kaputt.close();
    // Remembering over a damaged file starts a fresh list instead of failing, so only c remains.
    Zuletzt_merken(pfade({"c"})[0], datei);
    QCOMPARE(Zuletzt_lesen(datei), pfade({"c"}));
}

QTEST_APPLESS_MAIN(tst_Zuletzt)
#include "tst_zuletzt.moc"
