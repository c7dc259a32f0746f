#include "engine/Partnervergleich.h"

#include "engine/Geburtszahl.h"
#include "engine/Namenszahl.h"
#include "tables/Partnertexte.h"

namespace {

const QString Ordnungswort[2] = {QStringLiteral("ersten"), QStringLiteral("zweiten")};

// One message for the first input that gives no number, in the order the window shows them.
QString Eingabefehler(const Partnerperson& person, int index, const Ergebnis& name,
                      const Ergebnis& geburt) {
    const QString& wer = Ordnungswort[index];
    if (person.name.trimmed().isEmpty())
        return QStringLiteral("Bitte geben Sie den Namen der %1 Person ein.").arg(wer);
    if (!name.gefunden)
        return QStringLiteral("Der Name der %1 Person ergibt keine Namenszahl: Er enthält "
                              "keinen Buchstaben und keine Ziffer von 1 bis 9.")
            .arg(wer);
    const Datumseingabe& d = person.geburt;
    if (d.tag.trimmed().isEmpty() && d.monat == 0 && d.jahr.trimmed().isEmpty())
        return QStringLiteral("Bitte geben Sie das Geburtsdatum der %1 Person ein.").arg(wer);
    if (!geburt.gefunden)
        return QStringLiteral("Das Geburtsdatum der %1 Person ergibt keine Geburtszahl: Bitte "
                              "wählen Sie einen Tag von 1 bis 31, einen Monat und ein Jahr nach "
                              "1583.")
            .arg(wer);
    return QString();
}

Zahlenpaar Paar(const QString& art, int links, int rechts) {
    return {art, links, rechts, Beziehung_aus_Sicht(links, rechts),
            Beziehung_aus_Sicht(rechts, links)};
}

void zaehlen(Partnervergleich& v, Beziehung b) {
    if (b == Beziehung::Harmonie)
        ++v.harmonisch;
    else if (b == Beziehung::Disharmonie)
        ++v.disharmonisch;
    else
        ++v.neutral;
}

void Unterstrichen(QStringList& zeilen, const QString& titel, QChar strich) {
    zeilen << titel << QString(titel.size(), strich);
}

QString Geburtstext(const Datumseingabe& d) {
    return d.tag + QStringLiteral(". ") + d.monatsname + u' ' + d.jahr;
}

void Personen_schreiben(QStringList& zeilen, const Partnervergleich& v) {
    const QString kopf[2] = {QStringLiteral("Erste Person:  "), QStringLiteral("Zweite Person: ")};
    const QString einzug(kopf[0].size(), u' ');
    for (int i = 0; i < 2; ++i) {
        const Partnerperson& p = v.personen[i];
        zeilen << kopf[i] + p.name;
        zeilen << einzug + QStringLiteral("geboren am ") + Geburtstext(p.geburt);
        zeilen << einzug + QStringLiteral("Namenszahl %1, Geburtszahl %2")
                               .arg(v.namenszahl[i])
                               .arg(v.geburtszahl[i]);
    }
}

void Paare_schreiben(QStringList& zeilen, const Partnervergleich& v) {
    for (const Zahlenpaar& paar : v.paare) {
        zeilen << QString();
        zeilen << paar.art + QStringLiteral(": %1 und %2").arg(paar.links).arg(paar.rechts);
        if (paar.links == paar.rechts) {
            zeilen << QStringLiteral("  Gleiche Zahlen: ") +
                          Sichtsatz(paar.links, paar.rechts, paar.linksSieht);
            continue;
        }
        zeilen << QStringLiteral("  ") + Sichtsatz(paar.links, paar.rechts, paar.linksSieht);
        zeilen << QStringLiteral("  ") + Sichtsatz(paar.rechts, paar.links, paar.rechtsSieht);
    }
    zeilen << QString();
    zeilen << QStringLiteral("Von acht Blickrichtungen: %1 in Harmonie, %2 neutral, "
                             "%3 in Disharmonie.")
                  .arg(v.harmonisch)
                  .arg(v.neutral)
                  .arg(v.disharmonisch);
}

// Each number's meeting once, in the order the relations name it.
QList<int> Begegnungen(const Partnervergleich& v) {
    QList<int> eintraege;
    const auto merken = [&](int zahl, Beziehung b) {
        const int eintrag = Partnertext_Eintrag(zahl, int(b));
        if (!eintraege.contains(eintrag))
            eintraege << eintrag;
    };
    for (const Zahlenpaar& paar : v.paare) {
        merken(paar.links, paar.linksSieht);
        merken(paar.rechts, paar.rechtsSieht);
    }
    return eintraege;
}

// The entry by the entry rule, without the blanks that fill its lines up to 62 columns.
void Eintrag_schreiben(QStringList& zeilen, int eintrag) {
    Eintrag_lesen(Partnertexte(), eintrag, Partnertexte_Tabelle::zeilen, [&](const QString& zeile) {
        qsizetype ende = zeile.size();
        while (ende > 0 && zeile[ende - 1] == u' ')
            --ende;
        zeilen << zeile.left(ende);
    });
}

} // namespace

// With at most two of the eight relations on a side, neither side can be said to
// outweigh the other: the numbers mostly leave each other alone. Otherwise one side
// outweighs when it leads by two relations or more.
int Gesamtbild_waehlen(int harmonisch, int neutral, int disharmonisch) {
    if (neutral >= 6)
        return Gesamtbild_neutral;
    if (harmonisch - disharmonisch >= 2)
        return Gesamtbild_Harmonie;
    if (disharmonisch - harmonisch >= 2)
        return Gesamtbild_Spannung;
    return Gesamtbild_ausgeglichen;
}

QString Sichtsatz(int von, int zu, Beziehung beziehung) {
    const QString wie =
        beziehung == Beziehung::Harmonie      ? QStringLiteral("steht die %1 in Harmonie")
        : beziehung == Beziehung::Disharmonie ? QStringLiteral("steht die %1 in Disharmonie")
                                              : QStringLiteral("ist die %1 neutral");
    return QStringLiteral("Aus Sicht der %1 ").arg(von) + wie.arg(zu) + u'.';
}

Partnervergleich Partnervergleich_berechnen(const Partnerperson& erste,
                                            const Partnerperson& zweite) {
    Partnervergleich v;
    v.personen = {erste, zweite};
    for (int i = 0; i < 2; ++i) {
        const Partnerperson& p = v.personen[i];
        const Ergebnis name = Namenszahl_berechnen(p.name);
        const Ergebnis geburt = Geburtszahl_berechnen(p.geburt);
        v.fehler = Eingabefehler(p, i, name, geburt);
        if (!v.fehler.isEmpty())
            return v;
        v.namenszahl[i] = name.zahl;
        v.geburtszahl[i] = geburt.zahl;
    }
    v.paare = {
        Paar(QStringLiteral("Namenszahl (1. Person) und Namenszahl (2. Person)"), v.namenszahl[0],
             v.namenszahl[1]),
        Paar(QStringLiteral("Geburtszahl (1. Person) und Geburtszahl (2. Person)"),
             v.geburtszahl[0], v.geburtszahl[1]),
        Paar(QStringLiteral("Namenszahl (1. Person) und Geburtszahl (2. Person)"), v.namenszahl[0],
             v.geburtszahl[1]),
        Paar(QStringLiteral("Namenszahl (2. Person) und Geburtszahl (1. Person)"), v.namenszahl[1],
             v.geburtszahl[0]),
    };
    for (const Zahlenpaar& paar : v.paare) {
        zaehlen(v, paar.linksSieht);
        zaehlen(v, paar.rechtsSieht);
    }
    v.gesamtbild = Gesamtbild_waehlen(v.harmonisch, v.neutral, v.disharmonisch);
    return v;
}

QStringList Partnervergleich_Text(const Partnervergleich& v) {
    if (!v.fehler.isEmpty())
        return {};
    QStringList zeilen;
    Unterstrichen(zeilen, QStringLiteral("Der Partnervergleich"), u'=');
    zeilen << QString();
    Personen_schreiben(zeilen, v);
    zeilen << QString();
    Unterstrichen(zeilen, QStringLiteral("Wie die Zahlen einander sehen"), u'-');
    Paare_schreiben(zeilen, v);
    zeilen << QString();
    Unterstrichen(zeilen, QStringLiteral("Was die Begegnungen bedeuten"), u'-');
    zeilen << QString();
    for (int eintrag : Begegnungen(v))
        Eintrag_schreiben(zeilen, eintrag);
    Eintrag_schreiben(zeilen, v.gesamtbild);
    while (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}
