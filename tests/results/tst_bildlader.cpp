#include "common/Startverzeichnis.h"
#include "results/Bildlader.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QColor Testfarbe(20, 60, 200);

void Bild_ablegen(const QString& pfad, QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Testfarbe);
    QVERIFY(QDir().mkpath(QFileInfo(pfad).path()));
    QVERIFY(bild.save(pfad, "JPG"));
}

bool Farbe_nahe(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
           qAbs(a.blue() - b.blue()) < 24;
}
} // namespace

class tst_Bildlader : public QObject {
    Q_OBJECT

private slots:
    void ordnerInJederSchreibweise_data();
    void ordnerInJederSchreibweise();
    void fehlendesBildGibtErsatz_data();
    void fehlendesBildGibtErsatz();
};

void tst_Bildlader::ordnerInJederSchreibweise_data() {
    QTest::addColumn<QString>("aufDerPlatte");
    QTest::addColumn<int>("ordner");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QSize>("groesse");
    const int bilder = int(Bildordner::Bilder), gross = int(Bildordner::BigBild);
    QTest::newRow("Bilder as written for the result windows")
        << u"Bilder/A03.JPG"_qs << bilder << u"A03.JPG"_qs << QSize(133, 199);
    QTest::newRow("bilder in lower case as the rune windows write it")
        << u"bilder/R18.JPG"_qs << bilder << u"R18.JPG"_qs << QSize(83, 110);
    QTest::newRow("BILDER in capitals")
        << u"BILDER/R01.JPG"_qs << bilder << u"R01.JPG"_qs << QSize(83, 110);
    QTest::newRow("enlarged card gets the prefix G")
        << u"BigBild/GA12.JPG"_qs << gross << u"A12.JPG"_qs << QSize(259, 397);
    QTest::newRow("bigbild in lower case")
        << u"bigbild/GA20.JPG"_qs << gross << u"A20.JPG"_qs << QSize(259, 397);
    QTest::newRow("file extension in lower case on disk")
        << u"Bilder/A05.jpg"_qs << bilder << u"A05.JPG"_qs << QSize(133, 199);
}

void tst_Bildlader::ordnerInJederSchreibweise() {
    QFETCH(QString, aufDerPlatte);
    QFETCH(int, ordner);
    QFETCH(QString, datei);
    QFETCH(QSize, groesse);
    QTemporaryDir start;
    Bild_ablegen(start.filePath(aufDerPlatte), groesse);
    Startverzeichnis_setzen(start.path());

    QCOMPARE(QFileInfo(Bildpfad(Bildordner(ordner), datei)).canonicalFilePath(),
             QFileInfo(start.filePath(aufDerPlatte)).canonicalFilePath());
    const QPixmap bild = Bild_laden(Bildordner(ordner), datei, QSize(10, 10));
    QCOMPARE(bild.size(), groesse);
    QVERIFY(Farbe_nahe(bild.toImage().pixelColor(groesse.width() / 2, groesse.height() / 2),
                       Testfarbe));
}

void tst_Bildlader::fehlendesBildGibtErsatz_data() {
    QTest::addColumn<QString>("aufDerPlatte");
    QTest::addColumn<QString>("datei");
    QTest::newRow("no picture folder") << QString() << u"A03.JPG"_qs;
    QTest::newRow("file missing in the folder") << u"Bilder/A04.JPG"_qs << u"A03.JPG"_qs;
    QTest::newRow("file that is no picture") << u"Bilder/A03.JPG"_qs << u"A03.JPG"_qs;
    QTest::newRow("no file named") << u"Bilder/A03.JPG"_qs << QString();
}

void tst_Bildlader::fehlendesBildGibtErsatz() {
    QFETCH(QString, aufDerPlatte);
    QFETCH(QString, datei);
    QTemporaryDir start;
    if (!aufDerPlatte.isEmpty()) {
        QVERIFY(QDir(start.path()).mkpath(QFileInfo(aufDerPlatte).path()));
        QFile kaputt(start.filePath(aufDerPlatte));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("kein Bild");
    }
    Startverzeichnis_setzen(start.path());

    const QSize flaeche(133, 199);
    const QPixmap bild = Bild_laden(Bildordner::Bilder, datei, flaeche, u"Die Herrscherin"_qs);
    QCOMPARE(bild.size(), flaeche);
    QVERIFY(!Farbe_nahe(bild.toImage().pixelColor(5, 5), Testfarbe));
}

QTEST_MAIN(tst_Bildlader)
#include "tst_bildlader.moc"
