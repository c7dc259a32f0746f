#include "profile/Profildatei.h"

#include "engine/Regeln.h"

#include <cmath>

namespace {

// Unicode of the bytes 0x80..0x9F; 0 where the code page leaves a byte unassigned.
constexpr char16_t obereSteuerzeichen[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char nachByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (obereSteuerzeichen[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

QString zeile(const QString& text) {
    return QStringLiteral("\"") + text + QStringLiteral("\"\r\n");
}

bool zeilenende(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

QByteArray nachWindows1252(const QString& text) {
    // A pasted "u" + combining diaeresis is written as the one byte of "ü".
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    QByteArray bytes;
    bytes.reserve(nfc.size());
    for (const QChar c : nfc)
        bytes.append(nachByte(c.unicode()));
    return bytes;
}

QString ausWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        const char16_t c = (u >= 0x80 && u <= 0x9F) ? obereSteuerzeichen[u - 0x80] : u;
        text += QChar(c ? c : u);
    }
    return text;
}

QByteArray Profil_schreiben(const Profil& p) {
    QString text = zeile(p.name) + zeile(p.initialen) + zeile(p.tag) +
                   zeile(Zahl_als_Text(p.monat)) + zeile(p.jahr);
    for (const int wahl : p.auswahl)
        text += zeile(Zahl_als_Text(wahl));
    return nachWindows1252(text);
}

std::optional<QStringList> Profilfelder_lesen(const QByteArray& inhalt) {
    const QString text = ausWindows1252(inhalt);
    QStringList felder;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (felder.size() < Profilfeldzahl && i < n) {
        while (i < n && text[i] == u' ')
            ++i;
        QString feld;
        if (i < n && text[i] == u'"') {
            qsizetype ende = i + 1;
            // Up to the next quote, even past a line end.
            while (ende < n && text[ende] != u'"')
                ++ende;
            feld = text.mid(i + 1, ende - i - 1);
            i = ende < n ? ende + 1 : ende;
            while (i < n && text[i] != u',' && !zeilenende(text[i]))
                ++i;
        } else {
            const qsizetype anfang = i;
            while (i < n && text[i] != u',' && !zeilenende(text[i]))
                ++i;
            feld = text.mid(anfang, i - anfang);
            while (feld.endsWith(u' '))
                feld.chop(1);
        }
        felder << feld;
        if (i < n && text[i] == u',')
            ++i;
        else if (i < n && text[i] == u'\r')
            i += (i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        else if (i < n && text[i] == u'\n')
            ++i;
    }
    if (felder.size() < Profilfeldzahl)
        return std::nullopt;
    return felder;
}

int Profilzahl(const QString& feld) {
    const double wert = std::nearbyint(Fuehrende_Zahl(feld)); // ties to even
    return wert > 1e9 || wert < -1e9 ? -1 : static_cast<int>(wert);
}

std::optional<Profil> Profil_lesen(const QByteArray& inhalt) {
    const std::optional<QStringList> felder = Profilfelder_lesen(inhalt);
    if (!felder)
        return std::nullopt;
    Profil profil{
        (*felder)[0], (*felder)[1], (*felder)[2], Profilzahl((*felder)[3]), (*felder)[4], {}};
    if (profil.monat < 0 || profil.monat > 12)
        return std::nullopt;
    for (int i = 0; i < 8; ++i) {
        profil.auswahl[i] = Profilzahl((*felder)[5 + i]);
        if (profil.auswahl[i] < 0 || profil.auswahl[i] > 2)
            return std::nullopt;
    }
    return profil;
}
