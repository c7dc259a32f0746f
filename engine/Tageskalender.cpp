#include "engine/Tageskalender.h"

#include "engine/Tageszahl.h"

QList<Kalendertag> Tageskalender_berechnen(const QString& name, const Datumseingabe& geburt,
                                           int jahr, int monat) {
    const QDate erster(jahr, monat, 1);
    if (!erster.isValid())
        return {};
    QList<Kalendertag> tage;
    for (QDate tag = erster; tag.month() == monat; tag = tag.addDays(1)) {
        const Ergebnis ergebnis = Tageszahl_berechnen(name, geburt, Tagesdatum(tag));
        if (!ergebnis.gefunden)
            return {};
        tage.append({tag, ergebnis.zahl});
    }
    return tage;
}

Datumseingabe Tagesdatum(const QDate& tag) {
    return {QString::number(tag.day()), tag.month(), QString::number(tag.year()),
            Monatsnamen().value(tag.month() - 1)};
}

QString Tageszahl_Stichwort(int zahl) {
    // Drawn from the activities the day texts list for each number.
    static const QStringList stichworte = {
        QStringLiteral("Aufbruch"),  QStringLiteral("Miteinander"), QStringLiteral("Geselligkeit"),
        QStringLiteral("Ordnung"),   QStringLiteral("Wandel"),      QStringLiteral("Familie"),
        QStringLiteral("Besinnung"), QStringLiteral("Geld"),        QStringLiteral("Abschluss"),
    };
    return stichworte.value(zahl - 1);
}

QString Kalenderueberschrift(const QString& name, const Datumseingabe& geburt, int jahr,
                             int monat) {
    const QString geboren = geburt.tag.trimmed() + QStringLiteral(". ") + geburt.monatsname + u' ' +
                            geburt.jahr.trimmed();
    return QStringLiteral("Tageskalender für %1 (geboren am %2): %3 %4")
        .arg(name.trimmed(), geboren, Monatsnamen().value(monat - 1), QString::number(jahr));
}

QStringList Kalenderzeilen(const QString& name, const Datumseingabe& geburt, int jahr, int monat,
                           const QList<Kalendertag>& tage) {
    QStringList zeilen{Kalenderueberschrift(name, geburt, jahr, monat)};
    for (const Kalendertag& tag : tage)
        zeilen << tag.datum.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  ") +
                      QString::number(tag.zahl);
    return zeilen;
}
