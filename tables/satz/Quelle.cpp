/*
 * Parses and checks a table source in one pass, adding every problem as a message to the caller's
 * list instead of stopping, and returns whatever table could be built. quelleLesen creates a fresh
 * Leser. lesen strips a byte order mark and line endings, skips '#' lines and hands each remaining
 * line to zeileLesen, which dispatches by its first character to the header, entry, blank,
 * fixed-line, paragraph or continuation step. The header is validated once, at the first "=="
 * line. After the last line, each collected entry is checked as a whole and appended to the table
 * in ascending number order.
 */
#include "Quelle.h"

#include "Zeichen.h"

#include <QMap>

#include <algorithm>
#include <array>

namespace satz {

namespace {

// Windows-1252 holds 0x20-0x7E, 0xA0-0xFF and these 27 characters in 0x80-0x9F.
bool inWindows1252(char16_t c) {
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return true;
    static constexpr char16_t zusatz[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                          0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                          0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return std::find(std::begin(zusatz), std::end(zusatz), c) != std::end(zusatz);
}

QString zeichenName(QChar c) {
    // Pads to at least four hex digits and upper-cases them, e.g. 0x1F gives "U+001F".
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

QString ortsangabe(int zeile) {
    return QStringLiteral("Quellzeile %1: ").arg(zeile);
}

// Reads "<zahl>" exactly; trailing text is an error.
bool ganzzahl(QStringView text, int& wert) {
    bool ok = false;
    const int z = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    wert = z;
    return true;
}

// Accepts only ASCII: a letter or '_' first, then letters, digits or '_'. The empty string fails,
// so an @tabelle line without a value is reported.
bool istBezeichner(const QString& s) {
    if (s.isEmpty() || !(s[0].isLetter() || s[0] == u'_') || s[0].unicode() > 0x7F)
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) {
        return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_');
    });
}

// The header lines, in the order a missing one is named.
constexpr std::array<const char16_t*, 4> kopfangaben = {u"@tabelle", u"@zeilen", u"@eintraege",
                                                        u"@breite"};

// Reads a source line by line; each kind of line has its own step.
class Leser {
public:
    explicit Leser(QStringList& fehler)
        : fehler(fehler) {}

    Tabelle lesen(const QString& inhalt);

private:
    void zeileLesen(int nr, const QString& zeile);
    void zeichenPruefen(int nr, const QString& zeile);
    void kopfzeile(int nr, const QString& zeile);
    void zahlAngabe(int nr, const QString& wort, const QString& wert);
    void eintragBeginnen(int nr, const QString& zeile);
    bool eintragsnummerPruefen(int nr, int n);
    void leerzeile(int nr);
    void festeZeile(int nr, const QString& zeile);
    void absatzBeginnen(int nr, const QString& zeile);
    void fortsetzung(int nr, const QString& zeile);
    void kopfPruefen(int nr);
    void eintragPruefen(Eintrag& e);
    void absatzTexteFassen(Eintrag& e);
    void doppelteLeerzeilenSuchen(const Eintrag& e);

    // Messages are appended to the caller's list, so that list must outlive the Leser.
    QStringList& fehler;
    Tabelle t;
    QStringList kopf; // header lines seen so far
    bool kopfFertig = false;
    Eintrag* eintrag = nullptr; // entry being read; `verworfen` after a bad "=="
    // Points into the current entry's teile. It stays valid because zeileLesen clears it before
    // any line that appends another piece, and only absatzBeginnen sets it, right after its own
    // append.
    Baustein* absatz = nullptr; // paragraph that an indented line continues
    int erwartet = 1;           // number of the next entry in order
    // Used to report duplicate numbers and, in lesen, numbers missing from 1..@eintraege.
    QMap<int, int> gesehen;     // entry number -> source line
    // Entries are collected by number; out-of-range numbers go nowhere.
    QMap<int, Eintrag> eintraege;
    // Receives the lines of an entry whose "==" line was rejected: they are still checked and
    // reported, but their pieces never reach the table.
    Eintrag verworfen;
};

Tabelle Leser::lesen(const QString& inhalt) {
    QString text = inhalt;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList zeilen = text.split(u'\n');
    // Without this, a final newline would add an empty line, which inside an entry becomes a blank
    // piece; "a\nb\n" splits into three parts and two are kept.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QString zeile = zeilen[i];
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        // Comment lines are skipped before any character check, so they may hold tabs or any
        // character. nr still counts them, so reported numbers match the source lines.
        if (!zeile.startsWith(u'#'))
            zeileLesen(int(i) + 1, zeile);
    }

    // For a source without any "==" line this is the first header check, reported at the last
    // line; otherwise it returns at once.
    kopfPruefen(int(zeilen.size()));
    // Skipped when @eintraege is missing or invalid, because its value is then 0.
    for (int n = 1; n <= t.eintraege; ++n)
        if (!gesehen.contains(n))
            fehler << QStringLiteral("Tabelle %1: Eintrag %2 fehlt").arg(t.name).arg(n);
    // QMap iterates in ascending key order, so entries written as 2, 1 in the source appear as 1,
    // 2 in t.liste.
    for (auto it = eintraege.begin(); it != eintraege.end(); ++it) {
        eintragPruefen(it.value());
        if (it->nummer >= 1)
            t.liste.append(it.value());
    }
    return t;
}

void Leser::zeileLesen(int nr, const QString& zeile) {
    zeichenPruefen(nr, zeile);
    const bool leer = zeile.trimmed().isEmpty();
    // A continuation is a nonblank line starting with a blank inside an entry; any other line ends
    // the paragraph it might have continued.
    const bool fortgesetzt = !leer && zeile.startsWith(u' ') && eintrag;
    if (!fortgesetzt)
        absatz = nullptr;

    // '@' and "==" are recognized even inside an entry, so a misplaced header line gets its own
    // message and a new entry always starts at "==". Blank lines before the first entry pass
    // without a message.
    if (zeile.startsWith(u'@'))
        kopfzeile(nr, zeile);
    else if (zeile.startsWith(QStringLiteral("==")))
        eintragBeginnen(nr, zeile);
    else if (!eintrag) {
        if (!leer)
            fehler << ortsangabe(nr) + QStringLiteral("vor dem ersten Eintrag („== 1“) stehen nur "
                                                      "Kopfangaben, Kommentare und Leerzeilen");
    } else if (leer)
        leerzeile(nr);
    else if (zeile.startsWith(u'|'))
        festeZeile(nr, zeile);
    else if (zeile.startsWith(u'['))
        absatzBeginnen(nr, zeile);
    else if (fortgesetzt)
        fortsetzung(nr, zeile);
    else
        fehler << ortsangabe(nr) + QStringLiteral("Zeile nicht erkannt; sie muss mit „|“, „[n]“, "
                                                  "„==“, „#“ oder Leerraum beginnen");
}

// One message per line, naming each bad character once.
void Leser::zeichenPruefen(int nr, const QString& zeile) {
    QString schlecht;
    bool tab = false;
    // Iteration is over UTF-16 units, so a character outside the BMP appears as two surrogate
    // units, each named separately. The soft hyphen passes here; only festeZeile rejects it.
    for (QChar c : zeile) {
        if (c == u'\t')
            tab = true;
        else if (!inWindows1252(c.unicode()) && c != weichesTrennzeichen && !schlecht.contains(c))
            schlecht += c;
    }
    // Tabs are reported once per line, however many there are.
    if (tab)
        fehler << ortsangabe(nr) + QStringLiteral("Tabulator; bitte Leerzeichen verwenden");
    if (schlecht.isEmpty())
        return;
    QStringList namen;
    for (QChar c : std::as_const(schlecht))
        namen << (c.isPrint() ? QStringLiteral("„%1“ (%2)").arg(c).arg(zeichenName(c))
                              : zeichenName(c));
    fehler << ortsangabe(nr) + QStringLiteral("Zeichen außerhalb von Windows-1252: %1")
                                   .arg(namen.join(QStringLiteral(", ")));
}

void Leser::kopfzeile(int nr, const QString& zeile) {
    // Once an entry has begun, a header line is only reported and its value is not taken.
    if (eintrag) {
        fehler << ortsangabe(nr) +
                      QStringLiteral("Kopfangaben (@…) gehören vor den ersten Eintrag");
        return;
    }
    // The keyword ends at the first blank. The trimmed rest is the value, which is empty when
    // there is no blank.
    const qsizetype trenn = zeile.indexOf(u' ');
    const QString wort = trenn < 0 ? zeile : zeile.left(trenn);
    const QString wert = trenn < 0 ? QString() : zeile.mid(trenn + 1).trimmed();
    if (std::none_of(kopfangaben.begin(), kopfangaben.end(),
                     [&wort](const char16_t* a) { return wort == QStringView(a); })) {
        fehler << ortsangabe(nr) + QStringLiteral("unbekannte Kopfangabe „%1“ (erlaubt: @tabelle, "
                                                  "@zeilen, @eintraege, @breite)")
                                       .arg(wort);
        return;
    }
    // Recording the keyword before its value is checked keeps a present but invalid line from also
    // counting as missing. A repeated keyword overwrites the earlier value without a message.
    kopf << wort;
    if (wort != u"@tabelle") {
        zahlAngabe(nr, wort, wert);
        return;
    }
    if (!istBezeichner(wert))
        fehler << ortsangabe(nr) + QStringLiteral("„%1“ taugt nicht als Tabellenname (nur "
                                                  "Buchstaben a–z, A–Z, Ziffern und _)")
                                       .arg(wert);
    // The name is stored even when invalid, so later messages can still name the table.
    t.name = wert;
}

// @zeilen, @eintraege, @breite; a bad value counts as 0.
void Leser::zahlAngabe(int nr, const QString& wort, const QString& wert) {
    const bool breite = wort == u"@breite";
    int zahl = 0;
    // @breite may be 0, the others must be at least 1. "@zeilen 0" and "@zeilen 5x" are both
    // reported and stored as 0, which turns off the later checks that depend on that value.
    if (!ganzzahl(wert, zahl) || zahl < (breite ? 0 : 1)) {
        fehler << ortsangabe(nr) +
                      QStringLiteral("%1 braucht eine ganze Zahl%2, nicht „%3“")
                          .arg(wort, breite ? QStringLiteral(" ab 0") : QStringLiteral(" ab 1"),
                               wert);
        zahl = 0;
    }
    if (wort == u"@zeilen")
        t.zeilen = zahl;
    else if (wort == u"@eintraege")
        t.eintraege = zahl;
    else
        t.breite = zahl;
}

void Leser::eintragBeginnen(int nr, const QString& zeile) {
    // The header is judged here, at the first "==", so every later entry step sees the final
    // header values.
    kopfPruefen(nr);
    int n = 0;
    // mid(2) and trimming accept both "== 3" and "==3" as entry 3.
    if (!ganzzahl(QStringView(zeile).mid(2), n)) {
        fehler << ortsangabe(nr) + QStringLiteral("nach „==“ gehört die Nummer des Eintrags");
        // A bad number sends the following lines to the discard entry and leaves erwartet
        // unchanged.
        eintrag = &verworfen;
        return;
    }
    const bool gut = eintragsnummerPruefen(nr, n);
    // Counting continues from n even when n is rejected: after "== 1", "== 3" is taken but
    // reported as out of order, and "== 4" is expected next.
    erwartet = n + 1;
    if (!gut) {
        eintrag = &verworfen;
        return;
    }
    gesehen.insert(n, nr);
    eintrag = &eintraege[n];
    eintrag->nummer = n;
    eintrag->quellzeile = nr;
}

// False when entry `n` cannot be taken; out of order is only reported.
bool Leser::eintragsnummerPruefen(int nr, int n) {
    // With @eintraege missing or invalid (0), only n < 1 is rejected, so any positive number is
    // taken.
    if (n < 1 || (t.eintraege > 0 && n > t.eintraege)) {
        fehler << ortsangabe(nr) + QStringLiteral("Eintrag %1 gibt es nicht (@eintraege %2)")
                                       .arg(n)
                                       .arg(t.eintraege);
        return false;
    }
    if (gesehen.contains(n)) {
        fehler << ortsangabe(nr) + QStringLiteral("Eintrag %1 steht schon in Quellzeile %2")
                                       .arg(n)
                                       .arg(gesehen.value(n));
        return false;
    }
    if (n != erwartet)
        fehler << ortsangabe(nr) +
                      QStringLiteral("Eintrag %1 steht außer der Reihe; hier gehört Eintrag %2 hin")
                          .arg(n)
                          .arg(erwartet);
    return true;
}

void Leser::leerzeile(int nr) {
    // Whitespace-only lines count as blank and become pieces of their own.
    Baustein b;
    b.art = Baustein::Art::Leer;
    b.quellzeile = nr;
    eintrag->teile.append(b);
}

void Leser::festeZeile(int nr, const QString& zeile) {
    Baustein b;
    b.art = Baustein::Art::Fest;
    b.quellzeile = nr;
    // Everything after the '|' is kept, including leading blanks, so a fixed line can be indented.
    b.text = zeile.mid(1);
    // With @breite 0 the text keeps its trailing blanks and has no length limit.
    if (t.breite > 0) {
        // Trailing blanks are added again by the padding anyway.
        while (b.text.endsWith(u' '))
            b.text.chop(1);
        // Example: with @breite 40, a line with 42 characters after '|', two of them trailing
        // blanks, is chopped to 40 and passes.
        if (b.text.size() > t.breite)
            fehler << ortsangabe(nr) +
                          QStringLiteral("feste Zeile ist %1 Zeichen lang, erlaubt sind %2")
                              .arg(b.text.size())
                              .arg(t.breite);
    }
    if (b.text.contains(weichesTrennzeichen))
        fehler << ortsangabe(nr) + QStringLiteral("weiches Trennzeichen (U+00AD) in fester Zeile");
    eintrag->teile.append(b);
}

void Leser::absatzBeginnen(int nr, const QString& zeile) {
    const qsizetype zu = zeile.indexOf(u']');
    int n = 0;
    // For "[3] Text", zu is 2 and the digits between the brackets give 3. "[]", "[0]" or a missing
    // ']' are rejected; absatz then stays null, so the indented lines that follow are reported as
    // having no paragraph.
    if (zu < 0 || !ganzzahl(QStringView(zeile).mid(1, zu - 1), n) || n < 1) {
        fehler << ortsangabe(nr) +
                      QStringLiteral("ein Absatz beginnt mit „[n]“, n ist seine Zeilenzahl");
        return;
    }
    if (t.breite == 0) {
        fehler << ortsangabe(nr) +
                      QStringLiteral("bei @breite 0 gibt es keine Absätze, nur feste Zeilen");
        return;
    }
    Baustein b;
    b.art = Baustein::Art::Absatz;
    b.quellzeile = nr;
    b.zeilen = n;
    b.text = zeile.mid(zu + 1);
    // Paragraphs are numbered from 1 within their entry by counting only earlier Absatz pieces, so
    // blank and fixed lines between them do not shift the number.
    b.absatz =
        1 + int(std::count_if(eintrag->teile.cbegin(), eintrag->teile.cend(),
                              [](const Baustein& x) { return x.art == Baustein::Art::Absatz; }));
    eintrag->teile.append(b);
    absatz = &eintrag->teile.last();
}

void Leser::fortsetzung(int nr, const QString& zeile) {
    if (!absatz) {
        fehler << ortsangabe(nr) + QStringLiteral("eingerückte Zeile ohne Absatz davor (feste "
                                                  "Zeilen beginnen mit „|“)");
        return;
    }
    // The line is appended with its indentation; absatzTexteFassen later collapses the extra
    // blanks.
    absatz->text += u' ' + zeile;
}

// Runs once: at the first entry, or at the end of a source without entries.
void Leser::kopfPruefen(int nr) {
    if (kopfFertig)
        return;
    kopfFertig = true;
    // Missing lines are listed in the order of kopfangaben, whatever order the source used.
    QStringList fehlend;
    for (const char16_t* angabe : kopfangaben)
        if (!kopf.contains(QStringView(angabe)))
            fehlend << QString::fromUtf16(angabe);
    if (!fehlend.isEmpty())
        fehler << ortsangabe(nr) + QStringLiteral("Kopf unvollständig, es fehlt %1")
                                       .arg(fehlend.join(QStringLiteral(", ")));
}

void Leser::eintragPruefen(Eintrag& e) {
    // Texts are normalized first, so an empty paragraph is reported before the line count.
    absatzTexteFassen(e);
    // The line budget sums zeilen over all pieces; for a paragraph this is the n of its "[n]".
    // @zeilen 0 means no limit.
    int summe = 0;
    for (const Baustein& b : std::as_const(e.teile))
        summe += b.zeilen;
    if (t.zeilen > 0 && summe > t.zeilen)
        fehler << QStringLiteral("Tabelle %1, Eintrag %2 (Quellzeile %3): %4 Zeilen, erlaubt "
                                 "sind %5")
                      .arg(t.name)
                      .arg(e.nummer)
                      .arg(e.quellzeile)
                      .arg(summe)
                      .arg(t.zeilen);
    if (t.breite > 0)
        doppelteLeerzeilenSuchen(e);
}

// Paragraph text: words joined by single blanks (no-break spaces are kept).
void Leser::absatzTexteFassen(Eintrag& e) {
    for (Baustein& b : e.teile) {
        if (b.art != Baustein::Art::Absatz)
            continue;
        // Splitting only at ' ' and dropping empty parts turns "  ein   Wort " into "ein Wort".
        // No-break spaces are not ' ', so they stay inside words.
        b.text = b.text.split(u' ', Qt::SkipEmptyParts).join(u' ');
        if (b.text.isEmpty())
            fehler << QStringLiteral("Tabelle %1, Eintrag %2, Absatz %3 (Quellzeile %4): "
                                     "Absatz ohne Text")
                          .arg(t.name)
                          .arg(e.nummer)
                          .arg(b.absatz)
                          .arg(b.quellzeile);
    }
}

// Two blank lines in a row may only stand after the last text line.
void Leser::doppelteLeerzeilenSuchen(const Eintrag& e) {
    // Index of the last non-blank piece, or -1 when every piece is blank, in which case nothing is
    // checked.
    qsizetype letzteMitText = -1;
    for (qsizetype k = 0; k < e.teile.size(); ++k)
        if (e.teile[k].art != Baustein::Art::Leer)
            letzteMitText = k;
    // k stops before that piece, so blank lines after the text may repeat: in [Fest, Leer, Leer,
    // Absatz, Leer, Leer] only index 2 is reported.
    for (qsizetype k = 1; k < letzteMitText; ++k)
        if (e.teile[k].art == Baustein::Art::Leer && e.teile[k - 1].art == Baustein::Art::Leer)
            fehler << QStringLiteral("Tabelle %1, Eintrag %2 (Quellzeile %3): zwei "
                                     "Leerzeilen hintereinander mitten im Eintrag")
                          .arg(t.name)
                          .arg(e.nummer)
                          .arg(e.teile[k].quellzeile);
}

} // namespace

Tabelle quelleLesen(const QString& inhalt, QStringList& fehler) {
    // The table is returned even when messages were added, so the caller must consult the error
    // list before using it. New messages are appended and earlier ones are kept.
    return Leser(fehler).lesen(inhalt);
}

} // namespace satz
