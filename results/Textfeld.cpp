#include "results/Textfeld.h"

#include <QPlainTextEdit>

QPlainTextEdit* Textfeld(QWidget* eltern, const QString& name, const QRect& ort,
                         const QFont& schrift) {
    auto* feld = new QPlainTextEdit(eltern);
    feld->setObjectName(name);
    feld->setAccessibleName(QStringLiteral("Deutung"));
    feld->setGeometry(ort);
    feld->setFont(schrift);
    feld->setReadOnly(true);
    feld->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feld->setTabChangesFocus(true);
    return feld;
}
