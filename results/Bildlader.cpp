#include "results/Bildlader.h"

#include "common/Fensterbau.h"
#include "common/Startverzeichnis.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

namespace {

// The exact spelling wins; otherwise the first entry that differs only in case.
// Folders written "\Bilder\" and "\bilder\" thus reach the same folder.
QString Eintrag_finden(const QDir& ordner, const QString& name, QDir::Filters art) {
    if (QFileInfo::exists(ordner.filePath(name)))
        return name;
    const QStringList eintraege = ordner.entryList(art | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& eintrag : eintraege)
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0)
            return eintrag;
    return name;
}

QPixmap Ersatzbild(const QSize& flaeche, const QString& datei, const QString& bezeichnung) {
    QPixmap bild(flaeche.expandedTo(QSize(1, 1)));
    QPainter maler(&bild);
    Ersatzbild_zeichnen(maler, bild.rect(), datei, bezeichnung);
    return bild;
}

} // namespace

void Ersatzbild_zeichnen(QPainter& maler, const QRectF& flaeche, const QString& datei,
                         const QString& bezeichnung) {
    maler.save();
    maler.fillRect(flaeche, QColor(246, 244, 236));
    maler.setPen(QPen(QColor(150, 150, 150), 0)); // a hairline on every device
    maler.drawRect(flaeche.adjusted(0, 0, -1, -1));
    maler.setPen(QColor(70, 70, 70));
    maler.setFont(Standardschrift(8, false));
    QString text = QStringLiteral("Bild fehlt");
    if (!datei.isEmpty())
        text += QStringLiteral(": ") + datei;
    if (!bezeichnung.isEmpty())
        text += QStringLiteral("\n\n") + bezeichnung;
    const qreal rand = qMax(4.0, flaeche.width() * 0.03); // 4 pixels in a window
    maler.drawText(flaeche.adjusted(rand, rand, -rand, -rand), Qt::AlignCenter | Qt::TextWordWrap,
                   text);
    maler.restore();
}

QString Bildpfad(Bildordner ordner, const QString& datei) {
    const bool gross = ordner == Bildordner::BigBild;
    const QDir start(Startverzeichnis());
    const QString ordnername = gross ? QStringLiteral("BigBild") : QStringLiteral("Bilder");
    const QDir bildordner(start.filePath(Eintrag_finden(start, ordnername, QDir::Dirs)));
    const QString dateiname = gross ? QStringLiteral("G") + datei : datei;
    return bildordner.filePath(Eintrag_finden(bildordner, dateiname, QDir::Files));
}

QPixmap Bild_laden(Bildordner ordner, const QString& datei, const QSize& flaeche,
                   const QString& bezeichnung) {
    const QString pfad = Bildpfad(ordner, datei);
    QImageReader leser(pfad);
    leser.setDecideFormatFromContent(true); // a picture saved under the wrong extension still shows
    const QImage bild = datei.isEmpty() ? QImage() : leser.read();
    if (bild.isNull())
        return Ersatzbild(flaeche, datei.isEmpty() ? QString() : QFileInfo(pfad).fileName(),
                          bezeichnung);
    return QPixmap::fromImage(bild);
}
