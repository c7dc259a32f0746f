// Any bytes as a profile file, and any text as a name to be saved.
//
// Reading never takes more than a profile can hold, and what it gives back is text a
// profile may hold. A profile that was read and can be written again reads back as the
// same profile, in the same bytes. A name that can be saved reads back as the name, in
// its composed form; one that cannot is refused with a message. The one exception: texts
// whose Windows-1252 bytes happen to form UTF-8 beyond ASCII are read back as UTF-8, as a
// profile from another program is (a name typed "Ã¼" comes back as "ü").
#include "profile/Profildatei.h"

#include <QStringDecoder>

#include <algorithm>

#include <cstdint>
#include <cstdlib>

namespace {

void pruefen(bool bedingung) {
    if (!bedingung)
        std::abort();
}

// Whether the texts a save writes (name, initials, day, year) read back as UTF-8.
bool alsUtf8Gelesen(const Profil& p) {
    bool hoch = false;
    for (const QString* text : {&p.name, &p.initialen, &p.tag, &p.jahr}) {
        QByteArray bytes;
        for (const char32_t c :
             QStringView(text->normalized(QString::NormalizationForm_C)).toUcs4())
            bytes += Windows1252_Byte(c).value_or('?');
        QStringDecoder pruefer(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString gelesen = pruefer.decode(bytes);
        if (pruefer.hasError() || gelesen.contains(QChar::ReplacementCharacter))
            return false;
        for (const char32_t c : QStringView(gelesen).toUcs4())
            if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
                return false;
        hoch = hoch || std::any_of(bytes.cbegin(), bytes.cend(),
                                   [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    }
    return hoch;
}

void Datei_lesen(const QByteArray& bytes) {
    const std::optional<QStringList> felder = Profilfelder_lesen(bytes);
    if (!felder)
        return;
    pruefen(felder->size() == Profilfeldzahl);
    for (const QString& feld : *felder) {
        pruefen(feld.size() <= Namenslaenge_max);
        for (const QChar c : feld)
            pruefen(c.unicode() >= 0x20 && c.unicode() != 0x7F);
    }
    const std::optional<Profil> profil = Profil_aus_Feldern(*felder);
    if (!profil)
        return;
    const std::optional<QByteArray> neu = Profil_schreiben(*profil);
    if (!neu) {
        pruefen(!Speicherhindernis_Text(*Profil_pruefen(*profil)).isEmpty());
        return;
    }
    const std::optional<QStringList> wieder = Profilfelder_lesen(*neu);
    pruefen(wieder.has_value());
    if (alsUtf8Gelesen(*profil))
        return;
    const std::optional<Profil> zurueck = Profil_aus_Feldern(*wieder);
    pruefen(zurueck == profil);
    pruefen(Profil_schreiben(*zurueck) == neu);
}

void Namen_speichern(const std::uint8_t* daten, std::size_t groesse) {
    const QString name =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(daten), qsizetype(groesse / 2));
    const Profil profil{name, QStringLiteral("AB"),   QStringLiteral("7"),
                        3,    QStringLiteral("1968"), {1, 0, 2, 0, 0, 0, 1, 0}};
    const std::optional<QByteArray> bytes = Profil_schreiben(profil);
    const std::optional<Speicherhindernis> hindernis = Profil_pruefen(profil);
    pruefen(bytes.has_value() != hindernis.has_value());
    if (hindernis) {
        pruefen(hindernis->feld == Profiltext::Name);
        pruefen(!Speicherhindernis_Text(*hindernis).isEmpty());
        return;
    }
    pruefen(bytes->size() <= Profilgroesse_max);
    const std::optional<QStringList> felder = Profilfelder_lesen(*bytes);
    pruefen(felder.has_value());
    pruefen(alsUtf8Gelesen(profil) ||
            felder->at(0) == name.normalized(QString::NormalizationForm_C));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Datei_lesen(QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    Namen_speichern(daten, groesse);
    return 0;
}
