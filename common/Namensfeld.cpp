#include "common/Namensfeld.h"

#include "common/Schrift.h"

#include <QLineEdit>

#include <limits>

QLineEdit* Namensfeld(QWidget* eltern, const QString& name) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setFont(Fensterschrift(14.25));
    // Names of any length: the toolkit would cut them at 32767 characters.
    feld->setMaxLength(std::numeric_limits<int>::max());
    return feld;
}
