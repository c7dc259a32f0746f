#include "profile/Gesamtangaben.h"

#include "engine/Regeln.h"

#include <QRegularExpression>
#include <array>

Datumseingabe Datumseingabe_aus(const QDate& datum) {
    const int monat = datum.month();
    return {QString::number(datum.day()), monat, QString::number(datum.year()),
            monat >= 1 && monat <= 12 ? Monatsnamen()[monat - 1] : QString()};
}

std::optional<Datumseingabe> Tagesdatum_lesen(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch teile = form.match(text.trimmed());
    if (!teile.hasMatch())
        return std::nullopt;
    const int tag = teile.captured(1).toInt();
    const int monat = teile.captured(2).toInt();
    const int jahr = teile.captured(3).toInt();
    if (!Datum_pruefen(tag, monat, jahr))
        return std::nullopt;
    return Datumseingabe{QString::number(tag), monat, QString::number(jahr),
                         Monatsnamen()[monat - 1]};
}

Profileingabe Profileingabe_aus(const Profil& profil, const Datumseingabe& tagesdatum) {
    const int monat = profil.monat;
    Profileingabe eingabe{
        profil.name,
        profil.initialen,
        {profil.tag, monat, profil.jahr, monat >= 1 ? Monatsnamen()[monat - 1] : QString()},
        tagesdatum,
        {}};
    for (int i = 0; i < Abschnittszahl; ++i)
        eingabe.gewaehlt[i] = profil.auswahl[i] == 1;
    return eingabe;
}

QString Abschnittswahl(int abschnitt) {
    static const std::array<QString, Abschnittszahl> texte = {
        QStringLiteral("Bedeutung der &Namenszahl"), QStringLiteral("Bedeutung der &Geburtszahl"),
        QStringLiteral("Bedeutung der &Tageszahl"),  QStringLiteral("Bedeutung der &Buchstaben"),
        QStringLiteral("Bedeutung der &Initialen"),  QStringLiteral("Bedeutung des Geb&urtstages"),
        QStringLiteral("Das &verborgene Ich"),       QStringLiteral("Das inn&ere Ich")};
    return abschnitt >= 1 && abschnitt <= Abschnittszahl ? texte[abschnitt - 1] : QString();
}

QString Gesamtdeutung_pruefen(const Profileingabe& eingabe) {
    bool gewaehlt = false;
    for (int abschnitt = 1; abschnitt <= Abschnittszahl; ++abschnitt) {
        gewaehlt = gewaehlt || eingabe.gewaehlt[abschnitt - 1];
        if (Abschnitt_fuellen(abschnitt, eingabe) != Abschnittsfenster::Keines)
            return QString();
    }
    if (!gewaehlt)
        return QStringLiteral("Bitte wählen Sie zuerst mindestens eine Deutung aus!");
    return QStringLiteral("Keine der gewählten Deutungen ergibt mit diesen Angaben ein "
                          "Ergebnis.\nBitte überprüfen Sie Namen, Initialen und Daten.");
}
