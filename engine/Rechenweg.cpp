#include "engine/Rechenweg.h"

#include "engine/Geburtszahl.h"
#include "engine/Ich.h"
#include "engine/Initialen.h"
#include "engine/Namenszahl.h"
#include "engine/Tageszahl.h"
#include "tables/Runenbezeichnungen.h"

namespace {

const QString Einzug = QStringLiteral("  ");
// What counts for the name number and the initials; a zero or an accented letter does not.
const QString Buchstaben_und_Ziffern =
    QStringLiteral("Es zählen die Buchstaben A bis Z und die Ziffern 1 bis 9.");
const QString Pfeil = QStringLiteral(" → ");

// Puts the parts one after another, joined by `trenner`, into lines of at most
// Rechenwegbreite characters; a part never breaks unless it is wider than a line itself.
// The lines begin with `einzug`; a line that breaks off keeps its separator's visible
// part at its end ("1 + 2 +").
QStringList umbrechen(const QStringList& teile, const QString& trenner,
                      const QString& einzug = Einzug) {
    const qsizetype platz = qMax<qsizetype>(Rechenwegbreite - einzug.size(), 8);
    const QString zeilenende = trenner.trimmed();
    QStringList zeilen;
    QString zeile;
    const auto zeileAbschliessen = [&](bool mitTrenner) {
        zeilen << einzug + zeile +
                      (mitTrenner && !zeilenende.isEmpty() ? u' ' + zeilenende : QString());
        zeile.clear();
    };
    for (qsizetype i = 0; i < teile.size(); ++i) {
        QString teil = teile[i];
        if (!zeile.isEmpty()) {
            // Room for the separator's mark in case the line has to break after this part.
            const qsizetype rest =
                i + 1 < teile.size() && !zeilenende.isEmpty() ? zeilenende.size() + 1 : 0;
            if (zeile.size() + trenner.size() + teil.size() + rest <= platz) {
                zeile += trenner + teil;
                continue;
            }
            zeileAbschliessen(true);
        }
        while (teil.size() > platz) {
            zeile = teil.left(platz);
            teil.remove(0, platz);
            zeileAbschliessen(false);
        }
        zeile = teil;
    }
    if (!zeile.isEmpty() || zeilen.isEmpty())
        zeileAbschliessen(false);
    return zeilen;
}

// A sentence or a labelled value, wrapped at blanks.
QStringList absatz(const QString& text) {
    return umbrechen(text.split(u' '), QStringLiteral(" "));
}

QStringList ueberschrift(const QString& text) {
    return {text, QString(text.size(), u'-')};
}

QString zahl(Zahl n) {
    return QString::number(n);
}

// "M 13  U 21  E 5 ...": every prepared character that counts for the sum, with its value.
template <typename Wert> QStringList einzelwerte(QStringView aufbereitet, Wert wert) {
    QStringList teile;
    for (const QChar c : aufbereitet) {
        if (const int w = wert(c); w > 0)
            teile << QString(c) + u' ' + zahl(w);
    }
    return umbrechen(teile, QStringLiteral("  "));
}

// The values, the sum and the chain of one sum of a prepared name, or the sentence
// saying why there is no number.
template <typename Wert>
QStringList summenweg(const QString& name, Summe (*summe)(QStringView), Wert wert,
                      const QString& wasZaehlt, const QString& zahlname, int zahlDerRegel,
                      const QString& keineZahl) {
    const QString aufbereitet = Name_aufbereiten(name);
    const Summe s = summe(aufbereitet);
    if (!s.gefunden)
        return absatz(keineZahl);
    QStringList zeilen = absatz(wasZaehlt);
    zeilen << einzelwerte(aufbereitet, wert);
    zeilen << Einzug + QStringLiteral("Summe: ") + zahl(s.wert);
    const QString kette = Reduktionskette(s.wert);
    Q_ASSERT(kette.endsWith(zahl(zahlDerRegel)));
    zeilen << absatz(zahlname + QStringLiteral(": ") + kette);
    return zeilen;
}

QStringList entsprechung(const Entsprechung& e) {
    return {Einzug + QStringLiteral("Tarotkarte: ") + e.tarotkarte,
            Einzug + QStringLiteral("Rune: ") + e.runenname};
}

// "ü → UE" for each character written out, "é zählt nicht" for each that counts nothing;
// every character once, in the order of the name. A character that counts nothing is named
// once whatever its case ("é" and "É"), as it was first written. What does count is said by
// the section of the sum that follows.
QStringList zeichenhinweise(const QString& name) {
    QStringList ausgeschrieben;
    QStringList zaehltNicht;
    for (const Zeichenaufbereitung& z : Name_zeichenweise_aufbereiten(name)) {
        if (z.zeichen.trimmed().isEmpty())
            continue;
        if (z.aufbereitet.size() > 1) {
            const QString hinweis = z.zeichen + Pfeil + z.aufbereitet;
            if (!ausgeschrieben.contains(hinweis))
                ausgeschrieben << hinweis;
        }
        const bool zaehlt = std::any_of(z.aufbereitet.begin(), z.aufbereitet.end(),
                                        [](QChar c) { return Namenswert(c) > 0; });
        const QString hinweis = z.zeichen + QStringLiteral(" zählt nicht");
        if (!zaehlt && !zaehltNicht.contains(hinweis, Qt::CaseInsensitive))
            zaehltNicht << hinweis;
    }
    QStringList zeilen;
    for (const QString& hinweis : ausgeschrieben)
        zeilen << absatz(hinweis);
    for (const QString& hinweis : zaehltNicht)
        zeilen << absatz(hinweis);
    return zeilen;
}

QStringList eingabeUndAufbereitung(const QString& text) {
    QStringList zeilen = absatz(QStringLiteral("Eingegeben: ") + text);
    zeilen << absatz(QStringLiteral("Aufbereitet: ") + Name_aufbereiten(text));
    zeilen << zeichenhinweise(text);
    return zeilen;
}

// The date as its digits are counted: day text, month number, year text.
QString datumInZiffern(const Datumseingabe& d) {
    return d.tag + u'.' + zahl(d.monat) + u'.' + d.jahr;
}

// "1 + 2 + 1 + 9 + 8 + 4 = 25"
QStringList ziffernsumme(const Datumseingabe& d) {
    QStringList teile;
    for (const int ziffer : Datumsziffern(d.tag, d.monat, d.jahr))
        teile << zahl(ziffer);
    teile.last() += QStringLiteral(" = ") + zahl(Datumssumme(d.tag, d.monat, d.jahr));
    return umbrechen(teile, QStringLiteral(" + "));
}

QString aufzaehlen(const QStringList& teile) {
    if (teile.size() < 2)
        return teile.join(QString());
    return teile.first(teile.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           teile.last();
}

QString Ungueltiges_Datum(const QString& datum, const QString& zahlname) {
    return datum +
           QStringLiteral(" ist kein gültiges Datum (Tag 1 bis 31, ein Monat, "
                          "Jahr nach 1583), daher gibt es keine ") +
           zahlname + u'.';
}

} // namespace

QString Reduktionskette(Zahl summe) {
    QStringList schritte;
    for (const Zahl schritt : Reduktionsschritte(summe))
        schritte << zahl(schritt);
    return schritte.join(Pfeil);
}

bool Datum_ausgefuellt(const Datumseingabe& d) {
    return !d.tag.trimmed().isEmpty() || d.monat > 0 || !d.jahr.trimmed().isEmpty();
}

QStringList Rechenweg_Name(const QString& name) {
    return ueberschrift(QStringLiteral("Der Name")) + eingabeUndAufbereitung(name);
}

QStringList Rechenweg_Namenszahl(const QString& name) {
    const Ergebnis e = Namenszahl_berechnen(name);
    QStringList zeilen = ueberschrift(QStringLiteral("Die Namenszahl"));
    zeilen << summenweg(name, Namenssumme, Namenswert, Buchstaben_und_Ziffern,
                        QStringLiteral("Namenszahl"), e.zahl,
                        QStringLiteral("Der Name enthält keinen Buchstaben von A bis Z und keine "
                                       "Ziffer von 1 bis 9, daher gibt es keine Namenszahl."));
    if (e.gefunden)
        zeilen << entsprechung(Entsprechung_Namenszahl(e.zahl));
    return zeilen;
}

QStringList Rechenweg_Inneres_Ich(const QString& name) {
    return ueberschrift(QStringLiteral("Das innere Ich")) +
           summenweg(name, Konsonantensumme, Konsonantenwert,
                     QStringLiteral("Es zählen nur die Konsonanten, auch das Y, keine Ziffern."),
                     QStringLiteral("Inneres Ich"), Inneres_Ich_berechnen(name).zahl,
                     QStringLiteral("Der Name enthält keinen Konsonanten, daher gibt es kein "
                                    "inneres Ich."));
}

QStringList Rechenweg_Verborgenes_Ich(const QString& name) {
    return ueberschrift(QStringLiteral("Das verborgene Ich")) +
           summenweg(name, Vokalsumme, Vokalwert,
                     QStringLiteral("Es zählen nur die Vokale A, E, I, O und U."),
                     QStringLiteral("Verborgenes Ich"), Verborgenes_Ich_berechnen(name).zahl,
                     QStringLiteral("Der Name enthält keinen Vokal, daher gibt es kein "
                                    "verborgenes Ich."));
}

QStringList Rechenweg_Initialen(const QString& initialen) {
    return ueberschrift(QStringLiteral("Die Initialen")) + eingabeUndAufbereitung(initialen) +
           summenweg(initialen, Namenssumme, Namenswert, Buchstaben_und_Ziffern,
                     QStringLiteral("Initialenzahl"), Initialen_berechnen(initialen).zahl,
                     QStringLiteral("Die Initialen enthalten keinen Buchstaben von A bis Z und "
                                    "keine Ziffer von 1 bis 9, daher ergeben sie keine Zahl."));
}

QStringList Rechenweg_Geburtszahl(const Datumseingabe& geburt) {
    QStringList zeilen = ueberschrift(QStringLiteral("Die Geburtszahl"));
    const Ergebnis e = Geburtszahl_berechnen(geburt);
    if (!e.gefunden)
        return zeilen + absatz(Ungueltiges_Datum(QStringLiteral("Das Geburtsdatum"),
                                                 QStringLiteral("Geburtszahl")));
    const Zahl summe = Datumssumme(geburt.tag, geburt.monat, geburt.jahr);
    zeilen << absatz(QStringLiteral("Geburtsdatum: ") + datumInZiffern(geburt));
    zeilen << absatz(QStringLiteral("Es zählen alle Ziffern von Tag, Monat und Jahr."));
    zeilen << ziffernsumme(geburt);
    const QString kette = Reduktionskette(summe);
    Q_ASSERT(kette.endsWith(zahl(e.zahl)));
    zeilen << absatz(QStringLiteral("Geburtszahl: ") + kette);
    zeilen << entsprechung(Entsprechung_Geburtszahl(e.zahl));
    return zeilen;
}

QStringList Rechenweg_Tageszahl(const QString& name, const Datumseingabe& geburt,
                                const Datumseingabe& tagesdatum) {
    QStringList zeilen = ueberschrift(QStringLiteral("Die Tageszahl"));
    const Tageszahlteile t = Tageszahl_teile(name, geburt, tagesdatum);
    if (!t.tagGueltig)
        return zeilen + absatz(Ungueltiges_Datum(QStringLiteral("Das Tagesdatum"),
                                                 QStringLiteral("Tageszahl")));
    QStringList fehlt;
    if (!t.name.gefunden)
        fehlt << QStringLiteral("ein Name mit Buchstaben oder Ziffern");
    if (!t.geburtGueltig)
        fehlt << QStringLiteral("ein gültiges Geburtsdatum");
    if (!fehlt.isEmpty())
        return zeilen +
               absatz(QStringLiteral("Für die Tageszahl ") +
                      (fehlt.size() > 1 ? QStringLiteral("fehlen ") : QStringLiteral("fehlt ")) +
                      aufzaehlen(fehlt) + u'.');
    const Ergebnis e = Tageszahl_berechnen(name, geburt, tagesdatum);
    zeilen << absatz(QStringLiteral("Tagesdatum: ") + datumInZiffern(tagesdatum));
    zeilen << ziffernsumme(tagesdatum);
    zeilen << absatz(QStringLiteral("Die Summe des Namens und die Ziffernsummen beider Daten "
                                    "werden zusammengezählt; reduziert wird erst das Ergebnis."));
    zeilen << absatz(QStringLiteral("Name ") + zahl(t.name.wert) +
                     QStringLiteral(" + Geburtsdatum ") + zahl(t.geburt) +
                     QStringLiteral(" + Tagesdatum ") + zahl(t.tag) + QStringLiteral(" = ") +
                     zahl(t.summe()));
    const QString kette = Reduktionskette(t.summe());
    Q_ASSERT(kette.endsWith(zahl(e.zahl)));
    zeilen << absatz(QStringLiteral("Tageszahl: ") + kette);
    return zeilen;
}

QStringList Rechenweg(const Rechenwegeingabe& e) {
    QList<QStringList> abschnitte;
    const bool mitName = !e.name.isEmpty();
    if (mitName) {
        abschnitte << Rechenweg_Name(e.name) << Rechenweg_Namenszahl(e.name)
                   << Rechenweg_Inneres_Ich(e.name) << Rechenweg_Verborgenes_Ich(e.name);
    }
    if (!e.initialen.isEmpty())
        abschnitte << Rechenweg_Initialen(e.initialen);
    const bool mitGeburt = Datum_ausgefuellt(e.geburt);
    if (mitGeburt)
        abschnitte << Rechenweg_Geburtszahl(e.geburt);
    if (Datum_ausgefuellt(e.tagesdatum) && (mitName || mitGeburt))
        abschnitte << Rechenweg_Tageszahl(e.name, e.geburt, e.tagesdatum);
    if (abschnitte.isEmpty()) {
        abschnitte << absatz(QStringLiteral("Geben Sie einen Namen, Initialen oder ein "
                                            "Geburtsdatum ein und wählen Sie „Rechnen“."));
    }

    QStringList zeilen{QStringLiteral("Der Rechenweg"), QString(13, u'=')};
    for (const QStringList& abschnitt : abschnitte)
        zeilen << QString() << abschnitt;
    return zeilen;
}
