// The profile file as bytes: what is written for a profile, what cannot be stored,
// which fields come back from given bytes, which bytes are no profile, and how number
// fields become whole numbers.

#include "Beispielprofil.h"
#include "profile/Profildatei.h"

#include <QTest>

namespace {

using Auswahl = std::array<int, 8>;

Profil profil(const QString& name, const QString& initialen, const QString& tag, int monat,
              const QString& jahr, const Auswahl& auswahl) {
    return {name, initialen, tag, monat, jahr, auswahl};
}

// The lines of a file without their CR LF; the part after the last CR LF comes last.
QList<QByteArray> Zeilen(const QByteArray& bytes) {
    QList<QByteArray> zeilen;
    qsizetype anfang = 0;
    for (qsizetype ende; (ende = bytes.indexOf("\r\n", anfang)) >= 0; anfang = ende + 2)
        zeilen << bytes.mid(anfang, ende - anfang);
    zeilen << bytes.mid(anfang);
    return zeilen;
}

const QStringList Beispielfelder = {u"Anna Beispiel"_qs,
                                    u"AB"_qs,
                                    u"7"_qs,
                                    u" 3"_qs,
                                    u"1968"_qs,
                                    u" 1"_qs,
                                    u" 1"_qs,
                                    u" 0"_qs,
                                    u" 0"_qs,
                                    u" 0"_qs,
                                    u" 0"_qs,
                                    u" 1"_qs,
                                    u" 0"_qs};

} // namespace

class tst_Profildatei : public QObject {
    Q_OBJECT

private slots:
    void schreiben_data();
    void schreiben();
    void lesen_data();
    void lesen();
    void verworfen_data();
    void verworfen();
    void hinUndZurueck_data();
    void hinUndZurueck();
    void hindernis_data();
    void hindernis();
    void ausFeldern_data();
    void ausFeldern();
    void profilzahl_data();
    void profilzahl();
};

void tst_Profildatei::schreiben_data() {
    QTest::addColumn<Profil>("eingabe");
    QTest::addColumn<QList<QByteArray>>("zeilen");

    QTest::newRow("7 März 1968, Wahl 1, 2 und 7")
        << profil(u"Anna Beispiel"_qs, u"AB"_qs, u"7"_qs, 3, u"1968"_qs, {1, 1, 0, 0, 0, 0, 1, 0})
        << Beispielzeilen;
    QTest::newRow("Mai ist Leerzeichen und 5")
        << profil(u"Eva"_qs, u"E"_qs, u"31"_qs, 5, u"2000"_qs, {})
        << QList<QByteArray>{"\"Eva\"", "\"E\"",  "\"31\"", "\" 5\"", "\"2000\"",
                             "\" 0\"",  "\" 0\"", "\" 0\"", "\" 0\"", "\" 0\"",
                             "\" 0\"",  "\" 0\"", "\" 0\""};
    QTest::newRow("kein Monat, graue Wahl, Texte wie getippt")
        << profil(u" Max "_qs, QString(), u""_qs, 0, u"19"_qs, {2, 0, 0, 0, 0, 0, 0, 1})
        << QList<QByteArray>{"\" Max \"", "\"\"",   "\"\"",   "\" 0\"", "\"19\"",
                             "\" 2\"",    "\" 0\"", "\" 0\"", "\" 0\"", "\" 0\"",
                             "\" 0\"",    "\" 0\"", "\" 1\""};
    QTest::newRow("Umlaute ein Byte je Zeichen")
        << profil(u"Jürgen Öß"_qs, u"JÖ"_qs, u"1"_qs, 12, u"1583"_qs, {})
        << QList<QByteArray>{"\"J\xFCrgen \xD6\xDF\"",
                             "\"J\xD6\"",
                             "\"1\"",
                             "\" 12\"",
                             "\"1583\"",
                             "\" 0\"",
                             "\" 0\"",
                             "\" 0\"",
                             "\" 0\"",
                             "\" 0\"",
                             "\" 0\"",
                             "\" 0\"",
                             "\" 0\""};
    QTest::newRow("zerlegtes ü wird ein Byte")
        << profil(u"Mu\u0308ller"_qs, u"M"_qs, u"1"_qs, 1, u"2000"_qs, {})
        << QList<QByteArray>{"\"M\xFCller\"", "\"M\"",  "\"1\"",  "\" 1\"", "\"2000\"",
                             "\" 0\"",        "\" 0\"", "\" 0\"", "\" 0\"", "\" 0\"",
                             "\" 0\"",        "\" 0\"", "\" 0\""};
    QTest::newRow("Komma bleibt im Namen")
        << profil(u"Meier, Anna"_qs, u"MA"_qs, u"2"_qs, 2, u"1990"_qs, {})
        << QList<QByteArray>{"\"Meier, Anna\"", "\"MA\"", "\"2\"",  "\" 2\"", "\"1990\"",
                             "\" 0\"",          "\" 0\"", "\" 0\"", "\" 0\"", "\" 0\"",
                             "\" 0\"",          "\" 0\"", "\" 0\""};
}

void tst_Profildatei::schreiben() {
    QFETCH(Profil, eingabe);
    QFETCH(QList<QByteArray>, zeilen);
    const std::optional<QByteArray> geschriebeneBytes = Profil_schreiben(eingabe);
    QVERIFY(geschriebeneBytes);
    const QByteArray& bytes = *geschriebeneBytes;
    QVERIFY(bytes.endsWith("\"\r\n"));
    QList<QByteArray> geschrieben = Zeilen(bytes);
    QCOMPARE(geschrieben.takeLast(), QByteArray()); // nothing after the last CR LF
    QCOMPARE(geschrieben, zeilen);
    QCOMPARE(bytes, Datei(zeilen));
}

void tst_Profildatei::lesen_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("felder");

    QTest::newRow("7 März 1968, Wahl 1, 2 und 7") << Datei(Beispielzeilen) << Beispielfelder;

    QList<QByteArray> zeilen = Beispielzeilen;
    zeilen[0] = "\"Meier, Anna\"";
    QStringList felder = Beispielfelder;
    felder[0] = u"Meier, Anna"_qs;
    QTest::newRow("Komma im Namen") << Datei(zeilen) << felder;

    zeilen[0] = "\"Anna \"Nanni\" Meier\"";
    felder[0] = u"Anna "_qs;
    QTest::newRow("Anführungszeichen beendet das Feld") << Datei(zeilen) << felder;

    zeilen = Beispielzeilen;
    felder = Beispielfelder;
    zeilen[0] = "\"J\xFC\x72gen \x80\"";
    felder[0] = u"Jürgen €"_qs;
    QTest::newRow("Umlaut und Euro aus einem Byte") << Datei(zeilen) << felder;

    zeilen = Beispielzeilen;
    zeilen[0] = "   Anna Beispiel   ";
    zeilen[3] = " 3 ";
    felder = Beispielfelder;
    felder[3] = u"3"_qs;
    QTest::newRow("ohne Anführungszeichen gekürzt") << Datei(zeilen) << felder;

    zeilen = Beispielzeilen;
    zeilen[1] = "   \"  AB \"  ";
    felder = Beispielfelder;
    felder[1] = u"  AB "_qs;
    QTest::newRow("Leerzeichen vor dem Feld übersprungen, im Feld behalten")
        << Datei(zeilen) << felder;

    QByteArray mehrere = "\"Anna Beispiel\",\"AB\",\"7\"\r\n";
    for (qsizetype i = 3; i < Beispielzeilen.size(); ++i)
        mehrere += Beispielzeilen[i] + (i % 2 ? "," : "\r\n");
    QTest::newRow("Kommas trennen Felder in einer Zeile") << mehrere << Beispielfelder;

    QByteArray nurLf = Datei(Beispielzeilen);
    nurLf.replace("\r\n", "\n");
    QTest::newRow("Zeilenende nur LF") << nurLf << Beispielfelder;

    QTest::newRow("vierzehnte Zeile wird nicht gelesen") << Datei(Beispielzeilen) + "\"mehr\"\r\n"
                                                         << Beispielfelder;
    QTest::newRow("nach der dreizehnten Zeile wird nichts mehr angesehen")
        << Datei(Beispielzeilen) + QByteArray(3 * Profilgroesse_max, '\0') << Beispielfelder;

    zeilen = Beispielzeilen;
    zeilen[0] = '"' + QByteArray(Namenslaenge_max, 'x') + '"';
    felder = Beispielfelder;
    felder[0] = QString(Namenslaenge_max, u'x');
    QTest::newRow("Name so lang wie erlaubt") << Datei(zeilen) << felder;
    for (QByteArray& zeile : zeilen)
        zeile = '"' + QByteArray(Namenslaenge_max, '9') + "\"" + QByteArray(30, ' ');
    QTest::newRow("dreizehn Zeilen so lang wie erlaubt")
        << Datei(zeilen) << QStringList(Profilfeldzahl, QString(Namenslaenge_max, u'9'));

    QByteArray ohneLetztesEnde = Datei(Beispielzeilen);
    ohneLetztesEnde.chop(2);
    QTest::newRow("letzte Zeile ohne Zeilenende") << ohneLetztesEnde << Beispielfelder;
}

void tst_Profildatei::lesen() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, felder);
    const std::optional<QStringList> gelesen = Profilfelder_lesen(bytes);
    QVERIFY(gelesen);
    QCOMPARE(*gelesen, felder);
}

void tst_Profildatei::verworfen_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("leere Datei") << QByteArray();
    QTest::newRow("zwölf Zeilen") << Datei(Beispielzeilen.mid(0, 12));
    QTest::newRow("eine Zeile") << Datei({"\"Anna\""});
    QList<QByteArray> offen = Beispielzeilen;
    offen[0] = "\"Anna Beispiel";
    QTest::newRow("offenes Anführungszeichen") << Datei(offen);

    // Each row spoils line 1 or 2 of the example.
    const QList<std::pair<const char*, QByteArray>> erste = {
        {"Zeilenumbruch im Namen, 14 Zeilen", "\"Anna\r\nBeispiel\""},
        {"Zeilenvorschub im Namen", "\"Anna\nBeispiel\""},
        {"NUL im Namen", QByteArray("\"Anna\0Beispiel\"", 15)},
        {"Tabulator im Namen", "\"Anna\tBeispiel\""},
        {"Steuerzeichen ohne Anführungszeichen", "Anna\x07"},
        {"Steuerzeichen nach dem Anführungszeichen", "\"Anna\"\x1B"},
        {"DEL im Namen", "\"Anna\x7F\""},
        {"ungenutztes Byte 0x81", "\"Anna\x81\""},
        {"Name ein Zeichen zu lang", '"' + QByteArray(Namenslaenge_max + 1, 'x') + '"'},
        {"Zeile zu lang", "\"Anna\"" + QByteArray(Profilzeile_max, ' ')},
    };
    for (const auto& [name, zeile] : erste) {
        QList<QByteArray> zeilen = Beispielzeilen;
        zeilen[0] = zeile;
        QTest::newRow(name) << Datei(zeilen);
    }

    QByteArray bild("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    for (int i = 0; i < 4000; ++i)
        bild += char((i * 7919) % 256);
    QTest::newRow("Bilddatei") << bild;
    QTest::newRow("nur NUL-Bytes") << QByteArray(4096, '\0');

    QByteArray endlos = Datei(Beispielzeilen);
    endlos.chop(2); // line 13 runs on for ever
    endlos += QByteArray(2 * Profilgroesse_max, 'x');
    QTest::newRow("dreizehnte Zeile ohne Ende") << endlos;
}

void tst_Profildatei::verworfen() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!Profilfelder_lesen(bytes));
}

void tst_Profildatei::hinUndZurueck_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("hindernis"); // -1: stored and read back exactly

    QTest::newRow("Meier, Hans") << u"Meier, Hans"_qs << -1;
    QTest::newRow("Zoë") << u"Zoë"_qs << -1;
    QTest::newRow("Umlaute und ß") << u"Jürgen Äßler-Öz"_qs << -1;
    QTest::newRow("Euro und deutsche Anführungszeichen") << u"„Mo“ 5 €"_qs << -1;
    QTest::newRow("so lang wie erlaubt") << QString(Namenslaenge_max, u'a') << -1;
    QTest::newRow("O\"Brien") << u"O\"Brien"_qs << int(u'"');
    QTest::newRow("Łukasz") << u"Łukasz"_qs << int(u'Ł');
    QTest::newRow("Tabulator") << u"Anna\tBeispiel"_qs << int(u'\t');
    QTest::newRow("Zeilenumbruch") << u"Anna\r\nBeispiel"_qs << int(u'\r');
    QTest::newRow("Zeichen außerhalb der Grundebene") << u"Anna 😀"_qs << 0x1F600;
    QTest::newRow("ein Zeichen zu lang") << QString(Namenslaenge_max + 1, u'a') << 0;
}

void tst_Profildatei::hinUndZurueck() {
    QFETCH(QString, name);
    QFETCH(int, hindernis);
    const Profil eingabe = profil(name, u"AB"_qs, u"7"_qs, 3, u"1968"_qs, {1, 1, 0, 0, 0, 0, 2, 0});
    const std::optional<QByteArray> bytes = Profil_schreiben(eingabe);
    const std::optional<Speicherhindernis> gefunden = Profil_pruefen(eingabe);
    if (hindernis >= 0) {
        QVERIFY(!bytes);
        QVERIFY(gefunden);
        QCOMPARE(gefunden->feld, Profiltext::Name);
        QCOMPARE(int(gefunden->zeichen), hindernis);
        return;
    }
    QVERIFY(!gefunden);
    QVERIFY(bytes);
    const std::optional<QStringList> felder = Profilfelder_lesen(*bytes);
    QVERIFY(felder);
    QCOMPARE(Profil_aus_Feldern(*felder), eingabe);
}

void tst_Profildatei::hindernis_data() {
    QTest::addColumn<Profil>("eingabe");
    QTest::addColumn<QString>("meldung");

    auto mit = [](const QString& name, const QString& initialen, const QString& tag = u"7"_qs,
                  const QString& jahr = u"1968"_qs) {
        return profil(name, initialen, tag, 3, jahr, {});
    };
    QTest::newRow("Ł im Namen, mit Ersatz")
        << mit(u"Łukasz"_qs, u"Ł"_qs)
        << u"Der Name enthält das Zeichen „Ł“, das eine Ziru-Datei nicht speichern kann. "
           u"Bitte ersetzen Sie es, etwa durch „L“."_qs;
    QTest::newRow("Anführungszeichen in den Initialen")
        << mit(u"Max Müller"_qs, u"M\"M"_qs)
        << u"Die Initialen enthalten das Zeichen „\"“, das eine Ziru-Datei nicht speichern "
           u"kann. Bitte ersetzen Sie es, etwa durch „'“."_qs;
    QTest::newRow("Ğ ohne Akzent ersetzt")
        << mit(u"Ğül"_qs, u"G"_qs)
        << u"Der Name enthält das Zeichen „Ğ“, das eine Ziru-Datei nicht speichern kann. "
           u"Bitte ersetzen Sie es, etwa durch „G“."_qs;
    QTest::newRow("Zeichen ohne Ersatz")
        << mit(u"Anna 😀"_qs, u"A"_qs)
        << u"Der Name enthält das Zeichen „😀“, das eine Ziru-Datei nicht speichern kann. "
           u"Bitte ersetzen oder entfernen Sie es."_qs;
    QTest::newRow("Tabulator")
        << mit(u"Anna\tBeispiel"_qs, u"AB"_qs)
        << u"Der Name enthält einen Tabulator, den eine Ziru-Datei nicht speichern kann. "
           u"Bitte ersetzen Sie ihn durch ein Leerzeichen."_qs;
    QTest::newRow("Zeilenumbruch in den Initialen")
        << mit(u"Anna"_qs, u"A\nB"_qs)
        << u"Die Initialen enthalten einen Zeilenumbruch, den eine Ziru-Datei nicht speichern "
           u"kann. Bitte entfernen Sie ihn."_qs;
    QTest::newRow("unsichtbares Zeichen")
        << mit(u"An\u200Bna"_qs, u"A"_qs)
        << u"Der Name enthält das unsichtbare Zeichen U+200B, das eine Ziru-Datei nicht "
           u"speichern kann. Bitte entfernen Sie es."_qs;
    QTest::newRow("Geburtstag mit Steuerzeichen")
        << mit(u"Anna"_qs, u"A"_qs, u"7\u0007"_qs)
        << u"Der Geburtstag enthält das unsichtbare Zeichen U+0007, das eine Ziru-Datei nicht "
           u"speichern kann. Bitte entfernen Sie es."_qs;
    QTest::newRow("Geburtsjahr zu lang")
        << mit(u"Anna"_qs, u"A"_qs, u"7"_qs, u" "_qs.repeated(Namenslaenge_max) + u"1968"_qs)
        << u"Das Geburtsjahr ist länger als 1.000 Zeichen. So lange Texte kann eine Ziru-Datei "
           u"nicht speichern. Bitte kürzen Sie den Text."_qs;
    QTest::newRow("der Name kommt vor den Initialen")
        << mit(u"O\"Brien"_qs, u"Ł"_qs)
        << u"Der Name enthält das Zeichen „\"“, das eine Ziru-Datei nicht speichern kann. "
           u"Bitte ersetzen Sie es, etwa durch „'“."_qs;
}

void tst_Profildatei::hindernis() {
    QFETCH(Profil, eingabe);
    QFETCH(QString, meldung);
    const std::optional<Speicherhindernis> gefunden = Profil_pruefen(eingabe);
    QVERIFY(gefunden);
    QCOMPARE(Speicherhindernis_Text(*gefunden), meldung);
}

void tst_Profildatei::ausFeldern_data() {
    QTest::addColumn<int>("feld"); // 0-based
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("Monat 0") << 3 << u" 0"_qs << true;
    QTest::newRow("Monat ohne Zahl") << 3 << u"abc"_qs << true;
    QTest::newRow("Monat 12") << 3 << u" 12"_qs << true;
    QTest::newRow("Monat 13") << 3 << u" 13"_qs << false;
    QTest::newRow("Monat -1") << 3 << u"-1"_qs << false;
    QTest::newRow("erste Wahl 2") << 5 << u" 2"_qs << true;
    QTest::newRow("letzte Wahl 3") << 12 << u" 3"_qs << false;
    QTest::newRow("Wahl -1") << 8 << u"-1"_qs << false;
}

void tst_Profildatei::ausFeldern() {
    QFETCH(int, feld);
    QFETCH(QString, text);
    QFETCH(bool, gueltig);
    QStringList felder = Beispielfelder;
    felder[feld] = text;
    const std::optional<Profil> p = Profil_aus_Feldern(felder);
    QCOMPARE(bool(p), gueltig);
    if (p)
        QCOMPARE(p->name, u"Anna Beispiel"_qs);
}

void tst_Profildatei::profilzahl_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("zahl");
    QTest::newRow("mit Leerzeichen") << u" 3"_qs << 3;
    QTest::newRow("Buchstaben danach") << u"12abc"_qs << 12;
    QTest::newRow("keine Zahl") << u"abc"_qs << 0;
    QTest::newRow("leer") << u""_qs << 0;
    QTest::newRow("5.5 zur geraden 6") << u"5.5"_qs << 6;
    QTest::newRow("2.5 zur geraden 2") << u"2.5"_qs << 2;
    QTest::newRow("0.5 zur geraden 0") << u"0.5"_qs << 0;
    QTest::newRow("1.5 zur geraden 2") << u"1.5"_qs << 2;
    QTest::newRow("2.6 aufgerundet") << u"2.6"_qs << 3;
    QTest::newRow("negativ") << u"-1"_qs << -1;
    QTest::newRow("Komma beendet die Zahl") << u"1,9"_qs << 1;
    QTest::newRow("dreizehn") << u" 13"_qs << 13;
}

void tst_Profildatei::profilzahl() {
    QFETCH(QString, feld);
    QFETCH(int, zahl);
    QCOMPARE(Profilzahl(feld), zahl);
}

QTEST_APPLESS_MAIN(tst_Profildatei)
#include "tst_profildatei.moc"
