#include "profile/Profildatei.h"

#include "common/Dateizugriff.h"
#include "engine/Regeln.h"

#include <QLocale>
#include <QStringDecoder>
#include <QStringView>

#include <algorithm>
#include <cmath>

namespace {

// Unicode of the bytes 0x80..0x9F; 0 where the code page leaves a byte unassigned.
constexpr char16_t obereSteuerzeichen[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool steuerzeichen(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A text field in the form the file keeps: composed, so that a pasted "u" + combining
// diaeresis is the one byte of "ü".
QString Dateiform(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

std::optional<char32_t> erstesHindernis(const QString& text) {
    if (text.size() > Namenslaenge_max)
        return char32_t(0);
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (c == U'"' || steuerzeichen(c) || !Windows1252_Byte(c))
            return c;
    }
    return std::nullopt;
}

QByteArray Windows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : QStringView(text).toUcs4())
        bytes.append(*Windows1252_Byte(c));
    return bytes;
}

QString zeile(const QString& text) {
    return QStringLiteral("\"") + text + QStringLiteral("\"\r\n");
}

// Subject and verbs of a field in a sentence.
struct Feldwort {
    const char16_t* subjekt;
    const char16_t* enthaelt;
    const char16_t* ist;
};

Feldwort Feldwort_von(Profiltext feld) {
    switch (feld) {
    case Profiltext::Name:
        return {u"Der Name", u"enthält", u"ist"};
    case Profiltext::Initialen:
        return {u"Die Initialen", u"enthalten", u"sind"};
    case Profiltext::Geburtstag:
        return {u"Der Geburtstag", u"enthält", u"ist"};
    case Profiltext::Geburtsjahr:
        break;
    }
    return {u"Das Geburtsjahr", u"enthält", u"ist"};
}

// Letters that have no decomposition but an obvious plain form.
char32_t Grundbuchstabe(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> paare[] = {
        {U'Ł', U'L'}, {U'ł', U'l'}, {U'Đ', U'D'}, {U'đ', U'd'}, {U'Ħ', U'H'},
        {U'ħ', U'h'}, {U'ı', U'i'}, {U'Ŧ', U'T'}, {U'ŧ', U't'}, {U'ĸ', U'k'}};
    for (const auto& [von, nach] : paare)
        if (von == c)
            return nach;
    return 0;
}

// A substitute the file can hold, "" when there is none: the letter without its accents.
QString Ersatz(char32_t c) {
    if (c == U'"')
        return QStringLiteral("'");
    if (const char32_t grund = Grundbuchstabe(c))
        return QString::fromUcs4(&grund, 1);
    const QString zerlegt = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    QString ersatz;
    for (const char32_t teil : QStringView(zerlegt).toUcs4()) {
        const QChar::Category art = QChar::category(teil);
        if (art == QChar::Mark_NonSpacing || art == QChar::Mark_SpacingCombining ||
            art == QChar::Mark_Enclosing)
            continue;
        if (teil == c || steuerzeichen(teil) || !Windows1252_Byte(teil))
            return {};
        ersatz += QString::fromUcs4(&teil, 1);
    }
    return ersatz;
}

// Whether a character shows nothing of its own in a message.
bool unsichtbar(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

QString Codepunkt(char32_t c) {
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

std::optional<char> Windows1252_Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (obereSteuerzeichen[i] && obereSteuerzeichen[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

char16_t Windows1252_Zeichen(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? obereSteuerzeichen[byte - 0x80] : byte;
}

std::optional<Speicherhindernis> Profil_pruefen(const Profil& p) {
    const std::pair<Profiltext, const QString&> texte[] = {{Profiltext::Name, p.name},
                                                           {Profiltext::Initialen, p.initialen},
                                                           {Profiltext::Geburtstag, p.tag},
                                                           {Profiltext::Geburtsjahr, p.jahr}};
    for (const auto& [feld, text] : texte) {
        if (const std::optional<char32_t> c = erstesHindernis(Dateiform(text)))
            return Speicherhindernis{feld, *c};
    }
    return std::nullopt;
}

QString Speicherhindernis_Text(const Speicherhindernis& h) {
    const Feldwort wort = Feldwort_von(h.feld);
    const QString subjekt = QString::fromUtf16(wort.subjekt);
    const QString enthaelt = QString::fromUtf16(wort.enthaelt);
    const QString kann = QStringLiteral("eine Ziru-Datei nicht speichern kann.");
    if (h.zeichen == 0)
        return QStringLiteral("%1 %2 länger als %3 Zeichen. So lange Texte kann eine "
                              "Ziru-Datei nicht speichern. Bitte kürzen Sie den Text.")
            .arg(subjekt, QString::fromUtf16(wort.ist),
                 QLocale(QLocale::German, QLocale::Germany).toString(Namenslaenge_max));
    if (h.zeichen == U'\r' || h.zeichen == U'\n')
        return QStringLiteral("%1 %2 einen Zeilenumbruch, den %3 Bitte entfernen Sie ihn.")
            .arg(subjekt, enthaelt, kann);
    if (h.zeichen == U'\t')
        return QStringLiteral("%1 %2 einen Tabulator, den %3 Bitte ersetzen Sie ihn durch ein "
                              "Leerzeichen.")
            .arg(subjekt, enthaelt, kann);
    if (unsichtbar(h.zeichen))
        return QStringLiteral("%1 %2 das unsichtbare Zeichen %3, das %4 Bitte entfernen Sie es.")
            .arg(subjekt, enthaelt, Codepunkt(h.zeichen), kann);
    const QString ersatz = Ersatz(h.zeichen);
    const QString bitte =
        ersatz.isEmpty() ? QStringLiteral("Bitte ersetzen oder entfernen Sie es.")
                         : QStringLiteral("Bitte ersetzen Sie es, etwa durch „%1“.").arg(ersatz);
    return QStringLiteral("%1 %2 das Zeichen „%3“, das %4 %5")
        .arg(subjekt, enthaelt, QString::fromUcs4(&h.zeichen, 1), kann, bitte);
}

std::optional<QByteArray> Profil_schreiben(const Profil& p) {
    if (Profil_pruefen(p))
        return std::nullopt;
    QString text = zeile(Dateiform(p.name)) + zeile(Dateiform(p.initialen)) +
                   zeile(Dateiform(p.tag)) + zeile(Zahl_als_Text(p.monat)) +
                   zeile(Dateiform(p.jahr));
    for (const int wahl : p.auswahl)
        text += zeile(Zahl_als_Text(wahl));
    return Windows1252(text);
}

namespace {

// A leading UTF-8 byte-order mark, as some editors write it.
constexpr char Bytemarke[] = "\xEF\xBB\xBF";

// Whether the bytes are UTF-8 text: every byte from 0x80 up in a well-formed sequence, and
// no control character in what they mean. Ziru's own Windows-1252 bytes of "Â‡" or "Â…"
// form such a sequence (U+0087, U+0085); read as UTF-8, the profile could not be loaded.
bool Utf8(QByteArrayView bytes) {
    QStringDecoder pruefer(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = pruefer.decode(bytes);
    if (pruefer.hasError() || text.contains(QChar::ReplacementCharacter))
        return false;
    for (const char32_t c : QStringView(text).toUcs4())
        if (steuerzeichen(c))
            return false;
    return true;
}

// Reads the fields of a profile from its first bytes, one at a time, then decodes them:
// as UTF-8 when every field is UTF-8 text and one of them holds a character beyond ASCII,
// otherwise as Windows-1252, the form Ziru writes.
class Profilleser {
public:
    explicit Profilleser(QByteArrayView bytes)
        : m_bytes(bytes.first(qMin(bytes.size(), Profilgroesse_max))) {
        if (m_bytes.startsWith(QByteArrayView(Bytemarke)))
            m_i = m_zeilenanfang = 3;
    }

    std::optional<QStringList> felder() {
        while (m_felder.size() < Profilfeldzahl && m_i < m_bytes.size()) {
            if (!naechstesFeld())
                return std::nullopt;
        }
        if (m_felder.size() < Profilfeldzahl)
            return std::nullopt;
        // Decided by the texts a save writes back unchanged (name, initials, day, year), so
        // that a profile read and saved again reads back the same. Each field on its own:
        // a sequence must not run from one field into the next.
        const QByteArrayView texte[] = {m_felder[0], m_felder[1], m_felder[2], m_felder[4]};
        const auto hoch = [](QByteArrayView feld) {
            return std::any_of(feld.cbegin(), feld.cend(),
                               [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
        };
        const bool utf8 = std::all_of(std::cbegin(texte), std::cend(texte), Utf8) &&
                          std::any_of(std::cbegin(texte), std::cend(texte), hoch);
        QStringList felder;
        for (const QByteArrayView feld : std::as_const(m_felder)) {
            const std::optional<QString> text = utf8 ? Utf8_Text(feld) : Windows1252_Text(feld);
            if (!text)
                return std::nullopt;
            felder << *text;
        }
        for (const QByteArrayView rest : std::as_const(m_reste))
            if (!(utf8 ? Utf8_Text(rest) : Windows1252_Text(rest)))
                return std::nullopt;
        return felder;
    }

private:
    bool am(char c) const { return m_i < m_bytes.size() && m_bytes[m_i] == c; }
    bool amFeldende() const { return m_i >= m_bytes.size() || am(',') || am('\r') || am('\n'); }

    bool naechstesFeld() {
        while (am(' '))
            ++m_i;
        QByteArrayView feld;
        if (am('"')) {
            const qsizetype anfang = ++m_i;
            while (m_i < m_bytes.size() && !am('"') && !am('\r') && !am('\n'))
                ++m_i;
            if (!am('"')) // a quoted field ends on its own line
                return false;
            feld = m_bytes.sliced(anfang, m_i - anfang);
            const qsizetype rest = ++m_i;
            while (!amFeldende())
                ++m_i;
            m_reste << m_bytes.sliced(rest, m_i - rest);
        } else {
            const qsizetype anfang = m_i;
            while (!amFeldende())
                ++m_i;
            feld = m_bytes.sliced(anfang, m_i - anfang);
            while (feld.endsWith(' '))
                feld.chop(1);
        }
        if (feld.size() > Namenslaenge_max || m_i - m_zeilenanfang > Profilzeile_max)
            return false;
        m_felder << feld;
        trennerUeberspringen();
        return true;
    }

    void trennerUeberspringen() {
        if (am(',')) {
            ++m_i;
            return;
        }
        if (am('\r'))
            ++m_i;
        if (am('\n'))
            ++m_i;
        m_zeilenanfang = m_i;
    }

    // Every character read must be text: no control character but the line ends, and
    // none of the five bytes Windows-1252 leaves unused.
    static std::optional<QString> Windows1252_Text(QByteArrayView bytes) {
        QString text;
        text.reserve(bytes.size());
        for (const char b : bytes) {
            const auto u = static_cast<unsigned char>(b);
            if (u < 0x20 || u == 0x7F || !Windows1252_Zeichen(u))
                return std::nullopt;
            text += QChar(Windows1252_Zeichen(u));
        }
        return text;
    }

    // Composed, as text typed into a box is: a decomposed "ü" is the one letter.
    static std::optional<QString> Utf8_Text(QByteArrayView bytes) {
        const QString text = QString::fromUtf8(bytes).normalized(QString::NormalizationForm_C);
        if (text.size() > Namenslaenge_max)
            return std::nullopt;
        for (const char32_t c : QStringView(text).toUcs4())
            if (steuerzeichen(c))
                return std::nullopt;
        return text;
    }

    QByteArrayView m_bytes;
    qsizetype m_i = 0;
    qsizetype m_zeilenanfang = 0;
    QList<QByteArrayView> m_felder;
    QList<QByteArrayView> m_reste; // what follows a closing quote on its line
};

} // namespace

std::optional<QStringList> Profilfelder_lesen(const QByteArray& inhalt) {
    return Profilleser(inhalt).felder();
}

std::optional<Profil> Profil_aus_Feldern(const QStringList& f) {
    if (f.size() < Profilfeldzahl)
        return std::nullopt;
    Profil p{f[0], f[1], f[2], Profilzahl(f[3]), f[4], {}};
    if (p.monat < 0 || p.monat > 12)
        return std::nullopt;
    for (int i = 0; i < 8; ++i) {
        p.auswahl[i] = Profilzahl(f[5 + i]);
        if (p.auswahl[i] < 0 || p.auswahl[i] > 2)
            return std::nullopt;
    }
    return p;
}

int Profilzahl(const QString& feld) {
    const double wert = std::nearbyint(Fuehrende_Zahl(feld)); // ties to even
    return wert > 1e9 || wert < -1e9 ? -1 : static_cast<int>(wert);
}

std::optional<Profil> Profil_lesen(const QByteArray& inhalt) {
    const std::optional<QStringList> felder = Profilfelder_lesen(inhalt);
    return felder ? Profil_aus_Feldern(*felder) : std::nullopt;
}

std::optional<Profil> Profildatei_lesen(const QString& datei) {
    int fehler = 0;
    return Profildatei_lesen(datei, fehler);
}

std::optional<Profil> Profildatei_lesen(const QString& datei, int& fehler) {
    const Leseergebnis gelesen = Datei_lesen(datei, Profilgroesse_max);
    fehler = gelesen.fehler;
    return fehler ? std::nullopt : Profil_lesen(gelesen.inhalt);
}

QString Ladefehler_Text(int fehler, const QString& datei, const QString& keinProfil) {
    return QStringLiteral("Fehler beim Versuch, die Datei zu öffnen!\n") +
           (fehler ? Dateigrund_Text(fehler, datei) : keinProfil);
}
