/*
 * Checks which of three folders Startverzeichnis_waehlen picks, given which of them hold a picture
 * folder. The working folder wins first, then the program folder, then the data folder; if none
 * holds one, the working folder is used. A lower-case bilder counts, BigBild does not, and a plain
 * file named BILDER in the program folder is ignored.
 */
#include "common/Startverzeichnis.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Folders are named a (working folder), p (program folder), d (data folder); a row lists the
// picture folders that exist, as "a/Bilder".

class tst_Startverzeichnis : public QObject {
    Q_OBJECT

private slots:
    void waehlen_data();
    void waehlen();
};

void tst_Startverzeichnis::waehlen_data() {
    QTest::addColumn<QStringList>("bildordner");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("Bilder im Arbeitsordner")
        << QStringList{u"a/Bilder"_qs, u"d/Bilder"_qs} << u"a"_qs;
    QTest::newRow("bilder klein geschrieben im Arbeitsordner")
        << QStringList{u"a/bilder"_qs, u"d/Bilder"_qs} << u"a"_qs;
    QTest::newRow("nur BigBild im Arbeitsordner")
        << QStringList{u"a/BigBild"_qs, u"d/Bilder"_qs} << u"d"_qs;
    QTest::newRow("Bilder beim Programm") << QStringList{u"p/Bilder"_qs, u"d/Bilder"_qs} << u"p"_qs;
    QTest::newRow("Bilder im Datenordner") << QStringList{u"d/Bilder"_qs} << u"d"_qs;
    QTest::newRow("nirgends Bilder") << QStringList{} << u"a"_qs;
}

void tst_Startverzeichnis::waehlen() {
    QFETCH(QStringList, bildordner);
    QFETCH(QString, erwartet);
    QTemporaryDir wurzel;
    QVERIFY(wurzel.isValid());
    const QDir w(wurzel.path());
    for (const QString& ordner : QStringList{u"a"_qs, u"p"_qs, u"d"_qs} + bildordner)
        QVERIFY(w.mkpath(ordner));
    // "Bilder" as a file is no picture folder.
    QFile datei(w.filePath(u"p/BILDER"_qs));
    if (!bildordner.contains(u"p/Bilder"_qs))
        QVERIFY(datei.open(QIODevice::WriteOnly));

    const QString gewaehlt =
        Startverzeichnis_waehlen(w.filePath(u"a"_qs), {w.filePath(u"p"_qs), w.filePath(u"d/"_qs)});
    QCOMPARE(gewaehlt, w.filePath(erwartet));
}

QTEST_APPLESS_MAIN(tst_Startverzeichnis)
#include "tst_startverzeichnis.moc"
