#include "engine/Namensfinder.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace {

Summe operator+(const Summe& a, const Summe& b) {
    return {a.wert + b.wert, a.gefunden || b.gefunden};
}

Namenssummen operator+(const Namenssummen& a, const Namenssummen& b) {
    return {a.name + b.name, a.konsonanten + b.konsonanten, a.vokale + b.vokale};
}

bool passt(Geschlecht geschlecht, Geschlechtswahl wahl) {
    switch (wahl) {
    case Geschlechtswahl::weiblich:
        return geschlecht != Geschlecht::maennlich;
    case Geschlechtswahl::maennlich:
        return geschlecht != Geschlecht::weiblich;
    case Geschlechtswahl::alle:
        break;
    }
    return true;
}

// A wish of 0 takes any number, also none.
bool erfuellt(int wunsch, int zahl) {
    return wunsch == 0 || wunsch == zahl;
}

QCollator Deutsche_Sortierung() {
    QCollator sortierung{QLocale(QLocale::German, QLocale::Germany)};
    sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    return sortierung;
}

} // namespace

Namenssummen Namenssummen_von(const QString& text) {
    const QString aufbereitet = Name_aufbereiten(text);
    return {Namenssumme(aufbereitet), Konsonantensumme(aufbereitet), Vokalsumme(aufbereitet)};
}

Namenssuche::Namenssuche(Namenswunsch wunsch)
    : m_wunsch(std::move(wunsch)) {
    m_wunsch.familienname = m_wunsch.familienname.trimmed();
    if (!m_wunsch.familienname.isEmpty())
        m_rest = Namenssummen_von(QStringLiteral(" ")) + Namenssummen_von(m_wunsch.familienname);
    m_leerzeichen = Namenssummen_von(QStringLiteral(" "));
    m_bindestrich = Namenssummen_von(QStringLiteral("-"));
    Kandidaten_sammeln();
}

// The built-in names of the chosen sex and the user's own names, each once, alphabetical.
// A name that counts nothing is left out: it would only repeat the family name.
void Namenssuche::Kandidaten_sammeln() {
    QSet<QString> vorhanden;
    const auto aufnehmen = [&](const QString& name, bool eigen) {
        if (vorhanden.contains(name.toCaseFolded()))
            return;
        vorhanden.insert(name.toCaseFolded());
        const Namenssummen summen = Namenssummen_von(name);
        if (summen.name.gefunden)
            m_kandidaten.append({name, eigen, summen});
    };
    for (const Vorname& vorname : Eingebaute_Vornamen())
        if (passt(vorname.geschlecht, m_wunsch.geschlecht))
            aufnehmen(vorname.name, false);
    for (const QString& name : m_wunsch.eigeneNamen)
        aufnehmen(name, true);
    const QCollator sortierung = Deutsche_Sortierung();
    std::stable_sort(m_kandidaten.begin(), m_kandidaten.end(),
                     [&](const Kandidat& a, const Kandidat& b) {
                         return sortierung.compare(a.name, b.name) < 0;
                     });
}

qint64 Namenssuche::Kandidatenzahl() const {
    const qint64 n = m_kandidaten.size();
    return m_wunsch.doppelnamen ? 2 * n * (n - 1) : n;
}

bool Namenssuche::pruefen(const Namenssummen& vornamen, Fund& fund) const {
    const Namenssummen summen = vornamen + m_rest;
    const int namenszahl = Zahl_reduzieren(summen.name.wert);
    if (namenszahl != m_wunsch.namenszahl)
        return false;
    const int inneres = Zahl_reduzieren(summen.konsonanten.wert);
    const int verborgenes = Zahl_reduzieren(summen.vokale.wert);
    if (!erfuellt(m_wunsch.inneresIch, inneres) || !erfuellt(m_wunsch.verborgenesIch, verborgenes))
        return false;
    fund.namenszahl = static_cast<quint8>(namenszahl);
    fund.inneresIch = static_cast<quint8>(inneres);
    fund.verborgenesIch = static_cast<quint8>(verborgenes);
    return true;
}

void Namenssuche::Einzelnamen_suchen(std::vector<Fund>& funde, const std::atomic<bool>& abbrechen,
                                     std::atomic<qint64>& geprueft) const {
    for (qint32 i = 0; i < m_kandidaten.size() && !abbrechen.load(std::memory_order_relaxed); ++i) {
        Fund fund{i, -1, Verbindung::keine};
        if (pruefen(m_kandidaten[i].summen, fund))
            funde.push_back(fund);
        geprueft.fetch_add(1, std::memory_order_relaxed);
        if (funde.size() > m_wunsch.hoechstens)
            return;
    }
}

// Row by row of first names; a row is at most a few thousand names, so cancelling and the
// progress follow within a fraction of a millisecond.
void Namenssuche::Doppelnamen_suchen(std::vector<Fund>& funde, const std::atomic<bool>& abbrechen,
                                     std::atomic<qint64>& geprueft) const {
    const qint32 n = static_cast<qint32>(m_kandidaten.size());
    for (qint32 i = 0; i < n && !abbrechen.load(std::memory_order_relaxed); ++i) {
        const Namenssummen& erster = m_kandidaten[i].summen;
        const Namenssummen mitLeerzeichen = erster + m_leerzeichen;
        const Namenssummen mitBindestrich = erster + m_bindestrich;
        for (qint32 j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const Namenssummen& zweiter = m_kandidaten[j].summen;
            Fund fund{i, j, Verbindung::Leerzeichen};
            if (pruefen(mitLeerzeichen + zweiter, fund))
                funde.push_back(fund);
            fund.verbindung = Verbindung::Bindestrich;
            if (pruefen(mitBindestrich + zweiter, fund))
                funde.push_back(fund);
            if (funde.size() > m_wunsch.hoechstens) {
                funde.resize(m_wunsch.hoechstens + 1);
                return;
            }
        }
        geprueft.fetch_add(2 * qint64(n - 1), std::memory_order_relaxed);
    }
}

std::vector<Fund> Namenssuche::suchen(const std::atomic<bool>& abbrechen,
                                      std::atomic<qint64>& geprueft) const {
    std::vector<Fund> funde;
    if (m_wunsch.doppelnamen)
        Doppelnamen_suchen(funde, abbrechen, geprueft);
    else
        Einzelnamen_suchen(funde, abbrechen, geprueft);
    funde.shrink_to_fit();
    return funde;
}

std::vector<Fund> Namenssuche::suchen() const {
    const std::atomic<bool> nie{false};
    std::atomic<qint64> geprueft{0};
    return suchen(nie, geprueft);
}

QString Namenssuche::Vollname(const Fund& fund) const {
    QString name = m_kandidaten.value(fund.erster).name;
    if (fund.zweiter >= 0) {
        name += fund.verbindung == Verbindung::Bindestrich ? u'-' : u' ';
        name += m_kandidaten.value(fund.zweiter).name;
    }
    if (!m_wunsch.familienname.isEmpty())
        name += u' ' + m_wunsch.familienname;
    return name;
}

bool Namenssuche::eigen(const Fund& fund) const {
    return m_kandidaten.value(fund.erster).eigen ||
           (fund.zweiter >= 0 && m_kandidaten.value(fund.zweiter).eigen);
}

namespace {

bool hatSteuerzeichen(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

QString Zeilenhinweis(qsizetype nummer, const QString& text) {
    return QStringLiteral("Zeile %1: %2").arg(QLocale(QLocale::German).toString(nummer), text);
}

} // namespace

Eigene_Vornamen Eigene_Vornamen_lesen(QStringView text) {
    Eigene_Vornamen eigene;
    QSet<QString> vorhanden;
    const QLocale deutsch(QLocale::German);
    qsizetype nummer = 0;
    for (QStringView zeile : text.split(u'\n')) {
        ++nummer;
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        const QString name = zeile.trimmed().toString().normalized(QString::NormalizationForm_C);
        if (name.isEmpty() || vorhanden.contains(name.toCaseFolded()))
            continue;
        if (name.size() > Vornamenlaenge_max) {
            eigene.hinweise << Zeilenhinweis(
                nummer,
                QStringLiteral("Mit %1 Zeichen zu lang für einen Vornamen (höchstens %2).")
                    .arg(deutsch.toString(name.size()), deutsch.toString(Vornamenlaenge_max)));
        } else if (hatSteuerzeichen(name)) {
            eigene.hinweise << Zeilenhinweis(
                nummer, QStringLiteral("Enthält Steuerzeichen (etwa einen Tabulator)."));
        } else if (Buchstabenmenge(Name_aufbereiten(name)).isEmpty()) {
            eigene.hinweise << Zeilenhinweis(
                nummer, QStringLiteral("„%1“ enthält keinen Buchstaben, der zählt.").arg(name));
        } else {
            vorhanden.insert(name.toCaseFolded());
            eigene.namen << name;
        }
    }
    return eigene;
}

QString Fundzahl_Text(int zahl) {
    return zahl > 0 ? QString::number(zahl) : QStringLiteral("–");
}

namespace {

qsizetype Namensbreite(const Namenssuche& suche, const std::vector<Fund>& funde) {
    qsizetype breite = 0;
    for (const Fund& fund : funde)
        breite = std::max(breite, suche.Vollname(fund).size());
    return breite;
}

QString Fundzeile(const Namenssuche& suche, const Fund& fund, qsizetype breite) {
    return suche.Vollname(fund).leftJustified(breite) + QStringLiteral("  ") +
           Fundzahl_Text(fund.namenszahl) + QStringLiteral("  ") + Fundzahl_Text(fund.inneresIch) +
           QStringLiteral("  ") + Fundzahl_Text(fund.verborgenesIch);
}

QString Wunschtext(int zahl) {
    return zahl > 0 ? QString::number(zahl) : QStringLiteral("beliebig");
}

QString Geschlechtstext(Geschlechtswahl wahl) {
    switch (wahl) {
    case Geschlechtswahl::weiblich:
        return QStringLiteral("weiblich");
    case Geschlechtswahl::maennlich:
        return QStringLiteral("männlich");
    case Geschlechtswahl::alle:
        break;
    }
    return QStringLiteral("alle");
}

} // namespace

QStringList Fundzeilen(const Namenssuche& suche, const std::vector<Fund>& funde) {
    const qsizetype breite = Namensbreite(suche, funde);
    QStringList zeilen;
    zeilen.reserve(static_cast<qsizetype>(funde.size()));
    for (const Fund& fund : funde)
        zeilen << Fundzeile(suche, fund, breite);
    return zeilen;
}

QStringList Fundliste_zum_Drucken(const Namenssuche& suche, const std::vector<Fund>& funde) {
    const Namenswunsch& wunsch = suche.wunsch();
    const QLocale deutsch(QLocale::German);
    const QString familie = wunsch.familienname.isEmpty()
                                ? QStringLiteral("ohne Familiennamen")
                                : QStringLiteral("zum Familiennamen „%1“").arg(wunsch.familienname);
    QStringList zeilen{
        QStringLiteral("Der Namensfinder: Namenszahl %1 %2").arg(wunsch.namenszahl).arg(familie),
        QStringLiteral("Inneres Ich: %1, verborgenes Ich: %2, Vornamen: %3%4")
            .arg(Wunschtext(wunsch.inneresIch), Wunschtext(wunsch.verborgenesIch),
                 Geschlechtstext(wunsch.geschlecht),
                 wunsch.doppelnamen ? QStringLiteral(", Doppelnamen") : QString()),
        funde.size() == 1
            ? QStringLiteral("1 Name gefunden")
            : QStringLiteral("%1 Namen gefunden").arg(deutsch.toString(qlonglong(funde.size()))),
        QString()};
    const qsizetype breite = std::max<qsizetype>(Namensbreite(suche, funde), 4);
    zeilen << QStringLiteral("Name").leftJustified(breite) + QStringLiteral("  N  I  V");
    for (const Fund& fund : funde)
        zeilen << Fundzeile(suche, fund, breite) +
                      (suche.eigen(fund) ? QStringLiteral("  *") : QString());
    zeilen << QString() << QStringLiteral("N = Namenszahl, I = inneres Ich, V = verborgenes Ich")
           << QStringLiteral("* = Vorname aus der eigenen Liste");
    return zeilen;
}
