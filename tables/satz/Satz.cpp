// ziru_satz: sets a table source into constant C++ data.
//   ziru_satz <quelle.txt> <ausgabe.cpp>
//   ziru_satz --vorschau <quelle.txt>

#include "Blocksatz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>

namespace {

// Writes the text as UTF-8 bytes exactly as given, so every caller supplies its own line endings.
void ausgeben(FILE* ziel, const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), ziel);
}

// Reads and decodes the whole file. On failure it appends exactly one message and returns false,
// so that main skips setting the table.
bool lesen(const QString& pfad, QString& inhalt, QStringList& fehler) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler << QStringLiteral("kann %1 nicht lesen: %2").arg(pfad, f.errorString());
        return false;
    }
    const QByteArray roh = f.readAll();
    QStringDecoder dekoder(QStringConverter::Utf8);
    inhalt = dekoder.decode(roh);
    if (dekoder.hasError()) {
        // Name the first line that does not decode.
        int zeile = 1;
        for (const QByteArray& z : roh.split('\n')) {
            QStringDecoder probe(QStringConverter::Utf8);
            const QString s = probe.decode(z);
            if (probe.hasError())
                break;
            ++zeile;
        }
        fehler << QStringLiteral("Quellzeile %1: kein gültiges UTF-8 (Datei als UTF-8 speichern)")
                      .arg(zeile);
        return false;
    }
    return true;
}

// Names the loosest justified lines, so that the text authors see where a
// division point or a reworded sentence would help.
QString lockereNennen(const satz::Ergebnis& erg, const QString& quellname, qsizetype hoechstens) {
    const satz::Satzbefund& b = erg.befund;
    const int L = erg.tabelle.zeilen;
    // An empty `lockere` or a table without lines per entry yields nothing, which also keeps the
    // division by L below from running on zero.
    if (b.lockere.isEmpty() || L < 1)
        return {};
    const qsizetype anzahl = std::min(hoechstens, b.lockere.size());
    QString text = QStringLiteral("%1: %2 von %3 Blocksatzzeilen locker (mindestens drei Viertel "
                                  "der Wortabstände doppelt)%4\n")
                       .arg(quellname)
                       .arg(b.lockere.size())
                       .arg(b.blocksatzzeilen)
                       .arg(anzahl < b.lockere.size() ? QStringLiteral(", die lockersten:")
                                                      : QStringLiteral(":"));
    for (qsizetype k = 0; k < anzahl; ++k) {
        const qsizetype i = b.lockere[k];
        text += QStringLiteral("  Eintrag %1, Zeile %2 (%3 %): |%4|\n")
                    .arg(i / L + 1)
                    .arg(i % L + 1)
                    .arg(qRound(100 * b.lockerheit.value(i)))
                    .arg(erg.zeilen[i]);
    }
    return text;
}

// Lists the set table with entry, line in entry and running number, then the messages.
int vorschauZeigen(const satz::Ergebnis& erg, const QStringList& fehler, const QString& quellname) {
    const satz::Tabelle& t = erg.tabelle;
    QString text;
    // When reading failed, `erg` stays default-constructed with zero lines per entry, so the
    // listing is empty and only the messages follow.
    for (qsizetype i = 0; i < erg.zeilen.size() && t.zeilen > 0; ++i) {
        const qsizetype e = i / t.zeilen + 1, z = i % t.zeilen + 1;
        if (z == 1)
            text += QStringLiteral("== %1 %2\n").arg(t.name).arg(e);
        // "!" marks the ragged lines of a paragraph that did not fit.
        text += QStringLiteral("%1 %2 %3 %4|%5|\n")
                    .arg(e, 2)
                    .arg(z, 3)
                    .arg(i + 1, 4)
                    .arg(erg.befund.problemzeilen.contains(i) ? QStringLiteral("!")
                                                              : QStringLiteral(" "))
                    .arg(erg.zeilen[i]);
    }
    // The preview names every loose line, whereas a normal run names at most five.
    text += lockereNennen(erg, quellname, erg.befund.lockere.size());
    for (const QString& f : fehler)
        text += QStringLiteral("FEHLER %1: %2\n").arg(quellname, f);
    if (fehler.isEmpty())
        text += QStringLiteral("%1: in Ordnung, %2 Zeilen\n").arg(quellname).arg(erg.zeilen.size());
    ausgeben(stdout, text);
    return fehler.isEmpty() ? 0 : 1;
}

// Returns 0 on success or when nothing changed, and 1 on a write error.
int schreiben(const QByteArray& neu, const QString& ziel) {
    {
        // Leave an unchanged file alone so that nothing is rebuilt.
        QFile alt(ziel);
        // If the target does not exist yet, the open fails and the new content is written.
        if (alt.open(QIODevice::ReadOnly) && alt.readAll() == neu)
            return 0;
    }
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves the old file in place.
    QSaveFile aus(ziel);
    if (!aus.open(QIODevice::WriteOnly) || aus.write(neu) != neu.size() || !aus.commit()) {
        ausgeben(
            stderr,
            QStringLiteral("%1: kann nicht geschrieben werden: %2\n").arg(ziel, aus.errorString()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Only the exact pair "--vorschau <quelle>" selects the preview; any other first argument
    // starting with '-' is a usage error with status 2.
    const bool vorschau = args.size() == 2 && args[0] == u"--vorschau";
    if (args.size() != 2 || (args[0].startsWith(u'-') && !vorschau)) {
        ausgeben(stderr, QStringLiteral("Aufruf: ziru_satz <quelle.txt> <ausgabe.cpp>\n"
                                        "        ziru_satz --vorschau <quelle.txt>\n"));
        return 2;
    }
    const QString quelle = vorschau ? args[1] : args[0];
    const QString quellname = QFileInfo(quelle).fileName();

    QString inhalt;
    QStringList fehler;
    satz::Ergebnis erg;
    if (lesen(quelle, inhalt, fehler)) {
        erg = satz::verarbeiten(inhalt);
        fehler << erg.fehler;
    }
    if (vorschau)
        return vorschauZeigen(erg, fehler, quellname);
    // In write mode any message stops the run before the output file is touched.
    if (!fehler.isEmpty()) {
        QString text;
        for (const QString& f : std::as_const(fehler))
            text += QStringLiteral("%1: %2\n").arg(quelle, f);
        ausgeben(stderr, text);
        return 1;
    }
    // Loose lines are only reported; they never make the run fail.
    ausgeben(stdout, lockereNennen(erg, quellname, 5));
    // args[1] is the output path here, because the preview case has already returned.
    return schreiben(satz::cppErzeugen(erg.tabelle, erg.zeilen, quellname).toUtf8(), args[1]);
}
