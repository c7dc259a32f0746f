#pragma once
// Fonts of the shell's windows. "Arial" and "MS Sans Serif" resolve to the metric-compatible
// Liberation Sans where they are not installed; the point sizes stay as designed.

#include <QFont>
#include <QStringList>

inline QFont Fensterschrift(qreal punkte, bool fett = false) {
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}
