#include "common/Kopfzeile.h"

#include <QPainter>
#include <QStyle>

Kopfzeile::Kopfzeile(QWidget* eltern)
    : QLabel(eltern) {
    setTextFormat(Qt::PlainText); // names typed by the user are shown as typed
    setAlignment(Qt::AlignCenter);
}

void Kopfzeile::Text_setzen(const QString& text) {
    setText(text);
    setToolTip(passt() ? QString() : text);
}

bool Kopfzeile::passt() const {
    return fontMetrics().horizontalAdvance(text()) <= contentsRect().width();
}

void Kopfzeile::paintEvent(QPaintEvent* ereignis) {
    if (passt()) {
        QLabel::paintEvent(ereignis);
        return;
    }
    QPainter maler(this);
    const QRect feld = contentsRect();
    const QString gekuerzt = fontMetrics().elidedText(text(), Qt::ElideRight, feld.width());
    style()->drawItemText(&maler, feld, int(alignment()), palette(), isEnabled(), gekuerzt,
                          foregroundRole());
}
