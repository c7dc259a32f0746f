/*
 * Turns a read table source into one flat list of lines and emits that list as a constant C++
 * array. verarbeiten reads the source and sets it only when the header gives both lines per entry
 * and entries. tabelleSetzen walks entry numbers 1 to eintraege; eintragSetzen expands each piece,
 * and a paragraph that cannot be justified is filled ragged and reported as an error. A single
 * Satzbefund collects problem and loose lines by table index and is sorted once all entries are
 * set.
 */
#include "Tabellensatz.h"

#include "Umbruch.h"
#include "Zeichen.h"

#include <algorithm>
#include <cstdlib>

namespace satz {

namespace {

QString absatzFehler(const Tabelle& t, int eintrag, const Baustein& b, const AbsatzSatz& s) {
    QString grund = s.hinweis;
    // A hint from the paragraph setter takes precedence. Otherwise the sign of abweichung chooses
    // the wording: -3 gives "etwa 3 Zeichen zu kurz".
    if (grund.isEmpty())
        grund = QStringLiteral("etwa %1 Zeichen %2")
                    .arg(std::abs(s.abweichung))
                    .arg(s.abweichung > 0 ? QStringLiteral("zu lang") : QStringLiteral("zu kurz"));
    return QStringLiteral("Tabelle %1, Eintrag %2, Absatz %3 (Quellzeile %4): %5")
        .arg(t.name)
        .arg(eintrag)
        .arg(b.absatz)
        .arg(b.quellzeile)
        .arg(grund);
}

// Ragged lines so that a preview shows how far the text reaches.
QStringList flattersatz(const QString& text, int anzahl, int breite) {
    QString rest = QString(text).remove(tilde).remove(weichesTrennzeichen);
    QStringList zeilen;
    for (int k = 0; k < anzahl; ++k) {
        qsizetype schnitt = rest.size();
        if (schnitt > breite) {
            // Cuts at the last blank at or before the width, or hard at the width when there is
            // none. With width 10, "Alpha Betagamma" gives "Alpha" padded to 10 characters, then
            // "Betagamma". Once the text is used up, the remaining lines are blank.
            schnitt = rest.lastIndexOf(u' ', breite);
            if (schnitt <= 0)
                schnitt = breite;
        }
        zeilen << rest.left(schnitt).leftJustified(breite, u' ');
        rest = rest.mid(schnitt).trimmed();
    }
    return zeilen;
}

// Notes the justified lines of a set paragraph that read loose.
void lockereSuchen(const AbsatzSatz& absatz, qsizetype erste, Satzbefund& befund) {
    // The last line of a set paragraph is left-aligned, not justified, so it is neither counted
    // nor checked.
    for (qsizetype k = 0; k + 1 < absatz.zeilen.size(); ++k) {
        ++befund.blocksatzzeilen;
        if (absatz.lockerheiten[k] >= lockereZeile) {
            befund.lockere.append(erste + k);
            befund.lockerheit.insert(erste + k, absatz.lockerheiten[k]);
        }
    }
}

// The lines of one entry as its pieces give them; `erste` is the table
// index of its first line, for `problemzeilen`.
QStringList eintragSetzen(const Tabelle& t, const Eintrag& e, qsizetype erste, QStringList& fehler,
                          Satzbefund& befund) {
    // A width of 0 means lines are stored as written, so a blank line is an empty string.
    const QString leer = t.breite > 0 ? QString(t.breite, u' ') : QString();
    QStringList zeilen;
    for (const Baustein& b : e.teile) {
        if (b.art == Baustein::Art::Leer) {
            zeilen << leer;
        } else if (b.art == Baustein::Art::Fest) {
            zeilen << (t.breite > 0 ? b.text.leftJustified(t.breite, u' ') : b.text);
        } else {
            const AbsatzSatz s = absatzSetzen(b.text, b.zeilen, t.breite);
            if (s.gelungen()) {
                // zeilen.size() counts the lines this entry already holds, so the sum is the table
                // index of the paragraph's first line.
                lockereSuchen(s, erste + zeilen.size(), befund);
                zeilen << s.zeilen;
                continue;
            }
            fehler << absatzFehler(t, e.nummer, b, s);
            for (int k = 0; k < b.zeilen; ++k)
                befund.problemzeilen.append(erste + zeilen.size() + k);
            // The ragged fill keeps the requested line count, so later pieces stay in their
            // positions.
            zeilen << flattersatz(b.text, b.zeilen, t.breite);
        }
    }
    return zeilen;
}

QString cppLiteral(const QString& z) {
    QString lit;
    for (QChar c : z) {
        if (c == u'\\' || c == u'"')
            lit += u'\\' + QString(c);
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            lit += c;
        else
            lit += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return lit;
}

} // namespace

QStringList tabelleSetzen(const Tabelle& t, QStringList& fehler, Satzbefund* befund) {
    Satzbefund eigener;
    Satzbefund& b = befund ? *befund : eigener;
    QStringList alle;
    const QString leer = t.breite > 0 ? QString(t.breite, u' ') : QString();
    for (int n = 1; n <= t.eintraege; ++n) {
        QStringList zeilen;
        // Entries are looked up by number. A missing number becomes a block of blank lines, and
        // for duplicate numbers only the first entry is used.
        const auto it = std::find_if(t.liste.cbegin(), t.liste.cend(),
                                     [n](const Eintrag& e) { return e.nummer == n; });
        if (it != t.liste.cend())
            zeilen = eintragSetzen(t, *it, alle.size(), fehler, b);
        while (zeilen.size() < t.zeilen)
            zeilen << leer;
        // Too many lines are reported while reading; keep the table's shape.
        alle << zeilen.mid(0, t.zeilen);
    }
    // A stable sort keeps equally loose lines in table order.
    std::stable_sort(b.lockere.begin(), b.lockere.end(), [&b](qsizetype x, qsizetype y) {
        return b.lockerheit.value(x) > b.lockerheit.value(y);
    });
    return alle;
}

QString cppErzeugen(const Tabelle& t, const QStringList& zeilen, const QString& quellname) {
    // The count comes from the header, not from zeilen.size(); any lines that are missing are
    // written as empty literals.
    const qsizetype anzahl = qsizetype(t.zeilen) * t.eintraege;
    QString aus;
    aus +=
        QStringLiteral("// Erzeugt von ziru_satz aus %1; nicht von Hand ändern.\n").arg(quellname);
    aus += QStringLiteral("#include <QStringView>\n\n");
    // A const array at namespace scope would otherwise have internal linkage; the extern
    // declaration makes the definition visible to other translation units.
    aus += QStringLiteral("extern const QStringView %1_daten[%2];\n\n").arg(t.name).arg(anzahl);
    aus += QStringLiteral("const QStringView %1_daten[%2] = {\n").arg(t.name).arg(anzahl);
    for (qsizetype i = 0; i < anzahl; ++i) {
        if (t.zeilen > 0 && i % t.zeilen == 0)
            aus += QStringLiteral("    // Eintrag %1\n").arg(i / t.zeilen + 1);
        aus += QStringLiteral("    u\"%1\",\n")
                   .arg(cppLiteral(i < zeilen.size() ? zeilen[i] : QString()));
    }
    aus += QStringLiteral("};\n");
    return aus;
}

Ergebnis verarbeiten(const QString& inhalt) {
    Ergebnis e;
    e.tabelle = quelleLesen(inhalt, e.fehler);
    // Without both counts, setting is skipped and zeilen stays empty.
    if (e.tabelle.zeilen > 0 && e.tabelle.eintraege > 0)
        e.zeilen = tabelleSetzen(e.tabelle, e.fehler, &e.befund);
    return e;
}

} // namespace satz
