#pragma once
// The one way the program loads the pictures of cards and runes from the
// picture folders below the start directory.
//
//   Bildpfad()   start directory + folder + file; the folder and the file are
//                found whatever the case of their names on disk
//   Bild_laden() the picture, or a drawn placeholder when it cannot be read,
//                so that a window never opens half-built

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

enum class Bildordner {
    Bilder,  // cards and runes, "Bilder" (also written "bilder")
    BigBild, // enlarged cards; the file name gets the prefix "G"
};

QString Bildpfad(Bildordner ordner, const QString& datei);

// `flaeche` is the size of the picture area, used for the placeholder only;
// `bezeichnung` (card or rune name) is written on the placeholder.
QPixmap Bild_laden(Bildordner ordner, const QString& datei, const QSize& flaeche,
                   const QString& bezeichnung = QString());

// The placeholder itself, painted into `flaeche` of any device (a window or a document).
void Ersatzbild_zeichnen(QPainter& maler, const QRectF& flaeche, const QString& datei,
                         const QString& bezeichnung);
