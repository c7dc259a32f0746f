#include "results/Ergebnisliste.h"

#include "results/Ausgabepuffer.h"

#include <QLabel>
#include <QListWidget>

QListWidget* Ergebnisliste(QWidget* eltern, const QRect& ort, const QFont& schrift) {
    auto* liste = new QListWidget(eltern);
    liste->setObjectName(QStringLiteral("Listfeld"));
    // A screen reader reads the result line by line, one entry each.
    liste->setAccessibleName(QStringLiteral("Deutung"));
    liste->setGeometry(ort);
    liste->setFont(schrift);
    liste->setUniformItemSizes(true);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return liste;
}

QStringList Pufferzeilen() {
    const Puffer& puffer = Ausgabepuffer();
    QStringList zeilen;
    for (int i = 1; i <= puffer.zeilenzahl(); ++i)
        zeilen << puffer.zeile(i);
    return zeilen;
}

QStringList Listentext(const QLabel& kopf, const QListWidget& liste) {
    QStringList zeilen{kopf.text()};
    for (int i = 0; i < liste.count(); ++i)
        zeilen << liste.item(i)->text();
    return zeilen;
}
