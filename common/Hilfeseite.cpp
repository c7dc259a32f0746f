#include "common/Hilfeseite.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* Eigenschaft = "ziru_hilfeseite";
}

void Hilfeseite_setzen(QWidget* fenster, const QString& seite) {
    fenster->setProperty(Eigenschaft, seite);
}

QString Hilfeseite(const QWidget* fenster) {
    for (const QWidget* w = fenster; w; w = w->parentWidget()) {
        const QVariant seite = w->property(Eigenschaft);
        if (seite.isValid())
            return seite.toString();
    }
    return QString();
}

void Meldung_zeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel,
                    const QString& text, const QString& hilfeseite) {
    QMessageBox meldung(symbol, titel, text, QMessageBox::Ok, eltern);
    Hilfeseite_setzen(&meldung, hilfeseite);
    meldung.exec();
}
