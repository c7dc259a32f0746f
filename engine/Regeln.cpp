#include "engine/Regeln.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The characters Windows-1252 places in 0x80..0x9F.
constexpr std::array<char16_t, 27> sonderzeichen1252 = {
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

// Upper case as the German 8-bit code page has it: a capital that the code page
// lacks (the long s, the dotless i, µ) is not produced, so no foreign letter can
// turn into a counted one. "ß" has no capital there and stays.
char16_t gross(char16_t c) {
    if (!inWindows1252(c))
        return c;
    const char16_t g = QChar::toUpper(c);
    return inWindows1252(g) ? g : c;
}

} // namespace

bool inWindows1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    return std::find(sonderzeichen1252.begin(), sonderzeichen1252.end(), c) !=
           sonderzeichen1252.end();
}

namespace {

// Room for the longest preparation of one character: two letters.
struct Aufbereitung {
    char16_t zeichen[2] = {};
    qsizetype laenge = 0;
    QStringView text() const { return QStringView(zeichen, laenge); }
};

Aufbereitung Zeichen_aufbereiten(char16_t zeichen) {
    const char16_t c = gross(zeichen);
    switch (c) {
    case u'Ä':
        return {{u'A', u'E'}, 2};
    case u'Ö':
        return {{u'O', u'E'}, 2};
    case u'Ü':
        return {{u'U', u'E'}, 2};
    case u'ß':
    case u'\u1E9E': // capital sharp s, outside the code page but typed as such
        return {{u'S', u'S'}, 2};
    default:
        return {{c, 0}, 1};
    }
}

QString normalisiert(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace

QString Name_aufbereiten(const QString& text) {
    const QString nfc = normalisiert(text);
    QString ergebnis;
    ergebnis.reserve(nfc.size() + 16);
    for (const QChar zeichen : nfc)
        ergebnis += Zeichen_aufbereiten(zeichen.unicode()).text();
    return ergebnis;
}

QList<Zeichenaufbereitung> Name_zeichenweise_aufbereiten(const QString& text) {
    const QString nfc = normalisiert(text);
    QList<Zeichenaufbereitung> zeichen;
    zeichen.reserve(nfc.size());
    for (qsizetype i = 0; i < nfc.size(); ++i) {
        const bool paar =
            nfc[i].isHighSurrogate() && i + 1 < nfc.size() && nfc[i + 1].isLowSurrogate();
        const qsizetype laenge = paar ? 2 : 1;
        Zeichenaufbereitung z{nfc.sliced(i, laenge), QString()};
        for (const QChar teil : z.zeichen)
            z.aufbereitet += Zeichen_aufbereiten(teil.unicode()).text();
        zeichen.append(z);
        i += laenge - 1;
    }
    return zeichen;
}

int Buchstabenwert(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? u - u'A' + 1 : 0;
}

int Ziffernwert(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'1' && u <= u'9') ? u - u'0' : 0;
}

bool istVokal(QChar c) {
    switch (c.unicode()) {
    case u'A':
    case u'E':
    case u'I':
    case u'O':
    case u'U':
        return true;
    default:
        return false;
    }
}

namespace {

template <typename Wert> Summe summieren(QStringView text, Wert wert) {
    Summe s;
    for (const QChar c : text) {
        const int w = wert(c);
        if (w > 0) {
            s.wert += w;
            s.gefunden = true;
        }
    }
    return s;
}

} // namespace

int Namenswert(QChar c) {
    return Buchstabenwert(c) + Ziffernwert(c);
}

int Konsonantenwert(QChar c) {
    return istVokal(c) ? 0 : Buchstabenwert(c);
}

int Vokalwert(QChar c) {
    return istVokal(c) ? Buchstabenwert(c) : 0;
}

Summe Namenssumme(QStringView aufbereitet) {
    return summieren(aufbereitet, Namenswert);
}

Summe Konsonantensumme(QStringView aufbereitet) {
    return summieren(aufbereitet, Konsonantenwert);
}

Summe Vokalsumme(QStringView aufbereitet) {
    return summieren(aufbereitet, Vokalwert);
}

QList<int> Buchstabenmenge(QStringView aufbereitet) {
    std::array<bool, 27> kommtVor{};
    for (const QChar c : aufbereitet)
        kommtVor[Buchstabenwert(c)] = true;
    QList<int> menge;
    for (int k = 1; k <= 26; ++k)
        if (kommtVor[k])
            menge.append(k);
    return menge;
}

Zahl Quersumme(Zahl n) {
    Zahl summe = 0;
    for (; n > 0; n /= 10)
        summe += n % 10;
    return summe;
}

namespace {

// Calls `schritt` with n and with each digit sum after it; returns the last one.
template <typename Schritt> Zahl reduzieren(Zahl n, Schritt schritt) {
    schritt(n);
    while (n > 9) {
        n = Quersumme(n);
        schritt(n);
    }
    return n;
}

} // namespace

int Zahl_reduzieren(Zahl n) {
    if (n < 0)
        return 0;
    return static_cast<int>(reduzieren(n, [](Zahl) {}));
}

QList<Zahl> Reduktionsschritte(Zahl n) {
    QList<Zahl> schritte;
    if (n >= 0)
        reduzieren(n, [&](Zahl schritt) { schritte.append(schritt); });
    return schritte;
}

namespace {

// Calls `ziffer` with the value of each decimal digit of the text, "0" included.
template <typename Ziffer> void Ziffern_durchgehen(QStringView text, Ziffer ziffer) {
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            ziffer(c.unicode() - u'0');
}

template <typename Ziffer>
void Datumsziffern_durchgehen(QStringView tagText, int monat, QStringView jahrText, Ziffer ziffer) {
    Ziffern_durchgehen(tagText, ziffer);
    Ziffern_durchgehen(QString::number(std::max(monat, 0)), ziffer);
    Ziffern_durchgehen(jahrText, ziffer);
}

} // namespace

Zahl Datumssumme(QStringView tagText, int monat, QStringView jahrText) {
    Zahl summe = 0;
    Datumsziffern_durchgehen(tagText, monat, jahrText, [&](int z) { summe += z; });
    return summe;
}

QList<int> Datumsziffern(QStringView tagText, int monat, QStringView jahrText) {
    QList<int> ziffern;
    Datumsziffern_durchgehen(tagText, monat, jahrText, [&](int z) { ziffern.append(z); });
    return ziffern;
}

bool Datum_pruefen(Zahl tag, int monat, Zahl jahr) {
    return tag > 0 && tag < 32 && monat > 0 && monat < 13 && jahr > 1583;
}

bool Datum_pruefen(QStringView tagText, int monat, QStringView jahrText) {
    return Datum_pruefen(Datumszahl(tagText), monat, Datumszahl(jahrText));
}

namespace {

qsizetype blanksUeberspringen(QStringView text, qsizetype i) {
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

bool istZiffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

Zahl Datumszahl(QStringView text) {
    constexpr Zahl groesste = std::numeric_limits<Zahl>::max();
    Zahl wert = 0;
    for (qsizetype i = blanksUeberspringen(text, 0); i < text.size() && istZiffer(text[i]); ++i) {
        const int ziffer = text[i].unicode() - u'0';
        wert = wert > (groesste - ziffer) / 10 ? groesste : wert * 10 + ziffer;
    }
    return wert;
}

std::optional<Zahl> Ganzzahltext(QStringView text) {
    qsizetype i = blanksUeberspringen(text, 0);
    const qsizetype anfang = i;
    while (i < text.size() && istZiffer(text[i]))
        ++i;
    if (i == anfang || blanksUeberspringen(text, i) != text.size())
        return std::nullopt;
    return Datumszahl(text);
}

double Fuehrende_Zahl(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const qsizetype anfang = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const auto ziffern = [&] {
        const qsizetype vorher = i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80)
            ++i;
        return i - vorher;
    };
    qsizetype anzahl = ziffern();
    const QStringView ganzzahl = text.sliced(anfang, i - anfang);
    if (i < text.size() && text[i] == u'.') {
        ++i;
        anzahl += ziffern();
    }
    if (anzahl == 0)
        return 0;
    bool ok = false;
    const double wert = text.sliced(anfang, i - anfang).toString().toDouble(&ok);
    if (ok)
        return wert;
    // Too many digits for a double: a year typed that long is still after 1583.
    const bool gross = std::any_of(ganzzahl.begin(), ganzzahl.end(),
                                   [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (!gross)
        return 0;
    const double unendlich = std::numeric_limits<double>::infinity();
    return text[anfang] == u'-' ? -unendlich : unendlich;
}

QString Zahl_als_Text(Zahl n) {
    return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n);
}
