// Any text through the letter and digit rules and every topic's computation.
//
// Input: two bytes for the months of the birth date and the date of interest, then the
// day and year texts of both dates and the name, separated by "|". The name is read as
// UTF-16 when the first byte's top bit is set, else as UTF-8. Every number found lies
// in its range: 1..9, and 1..31 for the birthday.
#include "engine/Geburtstag.h"
#include "engine/Geburtszahl.h"
#include "engine/Ich.h"
#include "engine/Initialen.h"
#include "engine/Namenszahl.h"
#include "engine/Regeln.h"
#include "engine/Tageszahl.h"

#include <cstdint>
#include <cstdlib>

namespace {

void pruefen(bool bedingung) {
    if (!bedingung)
        std::abort();
}

void imBereich(const Ergebnis& e, int bis = 9) {
    if (e.gefunden)
        pruefen(e.zahl >= 1 && e.zahl <= bis);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2)
        return 0;
    const bool utf16 = daten[0] & 0x80;
    const int monat1 = daten[0] % 14; // 0 for no month, 13 for one out of range
    const int monat2 = daten[1] % 14;
    const QByteArray rest(reinterpret_cast<const char*>(daten + 2), qsizetype(groesse - 2));
    const QList<QByteArray> teile = rest.split('|');
    auto teil = [&](qsizetype i) { return i < teile.size() ? teile[i] : QByteArray(); };
    const qsizetype namensanfang =
        qMin(rest.size(),
             qsizetype(teil(0).size() + teil(1).size() + teil(2).size() + teil(3).size() + 4));
    const QByteArray namensbytes = rest.mid(namensanfang);
    const QString name =
        utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(namensbytes.constData()),
                                   namensbytes.size() / 2)
              : QString::fromUtf8(namensbytes);
    const Datumseingabe geburt{QString::fromLatin1(teil(0)), monat1, QString::fromLatin1(teil(1)),
                               QString()};
    const Datumseingabe tag{QString::fromLatin1(teil(2)), monat2, QString::fromLatin1(teil(3)),
                            QString()};

    const QString aufbereitet = Name_aufbereiten(name);
    for (const QChar c : aufbereitet)
        pruefen(!(c >= u'a' && c <= u'z') && c != u'ä' && c != u'ö' && c != u'ü' && c != u'ß');
    const Summe summe = Namenssumme(aufbereitet);
    pruefen(summe.wert >= 0 && (summe.wert == 0 || summe.gefunden));

    imBereich(Namenszahl_berechnen(name));
    imBereich(Inneres_Ich_berechnen(name));
    imBereich(Verborgenes_Ich_berechnen(name));
    imBereich(Initialen_berechnen(name));
    imBereich(Geburtszahl_berechnen(geburt));
    imBereich(Tageszahl_berechnen(name, geburt, tag));
    imBereich(Geburtstag_berechnen(geburt.tag), 31);
    return 0;
}
