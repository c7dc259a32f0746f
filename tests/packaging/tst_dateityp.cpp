#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The file type of profiles as a desktop sees it: the installed definition compiled by
// update-mime-database into a data folder of its own, then asked about files there.

class tst_Dateityp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dateityp_data();
    void dateityp();
    void eintragOeffnetDenTyp();

private:
    QTemporaryDir m_daten;
};

// Before the first question to the database: it reads the data folders once.
void tst_Dateityp::initTestCase() {
    QVERIFY(m_daten.isValid());
    const QString pakete = m_daten.filePath(u"mime/packages"_qs);
    QVERIFY(QDir().mkpath(pakete));
    QVERIFY(
        QFile::copy(QStringLiteral(ZIRU_DATEITYP_XML),
                    pakete + u"/"_qs + QFileInfo(QStringLiteral(ZIRU_DATEITYP_XML)).fileName()));
    QProcess aufbau;
    aufbau.start(u"update-mime-database"_qs, {m_daten.filePath(u"mime"_qs)});
    QVERIFY2(aufbau.waitForFinished(60'000), "update-mime-database läuft nicht");
    QCOMPARE(aufbau.exitCode(), 0);
    QVERIFY(QFile::exists(m_daten.filePath(u"mime/mime.cache"_qs)));
    qputenv("XDG_DATA_HOME", m_daten.path().toUtf8());
    qputenv("XDG_DATA_DIRS", m_daten.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_Dateityp::dateityp_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("typ"); // empty: any type but the profiles'

    const QString profil = QStringLiteral(ZIRU_DATEITYP);
    QTest::newRow("Profil") << u"Anna.zru"_qs << profil;
    QTest::newRow("Endung groß geschrieben") << u"ANNA.ZRU"_qs << profil;
    QTest::newRow("Umlaute und Leerzeichen") << u"Jörg Müller.zru"_qs << profil;
    // Not a profile: the database then has no word for it, or another one.
    QTest::newRow("Profil als Textdatei gesichert") << u"Anna.zru.txt"_qs << QString();
    QTest::newRow("ohne Endung") << u"Anna"_qs << QString();
}

void tst_Dateityp::dateityp() {
    QFETCH(QString, datei);
    QFETCH(QString, typ);

    QFile profil(m_daten.filePath(datei));
    QVERIFY(profil.open(QIODevice::WriteOnly));
    profil.write("\"Anna\"\r\n");
    profil.close();
    const QMimeType gefunden = QMimeDatabase().mimeTypeForFile(profil.fileName());
    if (typ.isEmpty()) {
        QVERIFY(gefunden.name() != QStringLiteral(ZIRU_DATEITYP));
        return;
    }
    QCOMPARE(gefunden.name(), typ);
    QCOMPARE(gefunden.comment(), u"Ziru-Profil"_qs);
    QCOMPARE(gefunden.iconName(), u"ziru"_qs);
    QVERIFY(gefunden.inherits(u"text/plain"_qs));
}

// The menu entry names the type and its command takes the file.
void tst_Dateityp::eintragOeffnetDenTyp() {
    QFile eintrag(QStringLiteral(ZIRU_DESKTOP_EINTRAG));
    QVERIFY(eintrag.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList zeilen = QString::fromUtf8(eintrag.readAll()).split(u'\n');
    QVERIFY(zeilen.contains(u"MimeType="_qs + QStringLiteral(ZIRU_DATEITYP) + u';'));
    QVERIFY(zeilen.contains(u"Exec=ziru-starten %f"_qs));
}

QTEST_APPLESS_MAIN(tst_Dateityp)
#include "tst_dateityp.moc"
