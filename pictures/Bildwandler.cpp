// ziru_bildwandler: renders one SVG drawing to a raster picture of a fixed pixel size.
//
//   ziru_bildwandler <eingabe.svg> <ausgabe.(JPG|png|svg)> <breite> <hoehe> [--klein]
//                    [--ohne-namen] [--ausschnitt=x,y,breite,hoehe]
//
// Runs at build time and writes the card and rune pictures that the program loads.
// An output named *.svg gets the prepared drawing itself (the size is then ignored): the
// PDF document draws the pictures from it, so that they stay sharp at any zoom.
// JPEG files get a white background (JPEG has no transparency), PNG files keep it.
// Font-family lists are narrowed to their first installed family before rendering.
// With --klein every element whose class list contains "detail" is left out together
// with its children, so that small pictures stay calm; the enlarged card shows them.
// With --ohne-namen the elements of class "name" go too (where a caption beside the
// picture names it), and --ausschnitt renders only that part of the drawing, in the
// drawing's own units, so that its middle fills a very small picture.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// Pictures are drawn this many times larger and then scaled down: thin lines and small
// text come out cleaner than with direct anti-aliasing at the final size.
constexpr int Ueberabtastung = 4;

int fehler(const QString& text) {
    std::fprintf(stderr, "ziru_bildwandler: %s\n", qPrintable(text));
    return 1;
}

bool hatKlasse(const QXmlStreamAttributes& attribute, const QStringList& gesucht) {
    const auto klassen = attribute.value(QStringLiteral("class"))
                             .toString()
                             .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& klasse : klassen)
        if (gesucht.contains(klasse))
            return true;
    return false;
}

// "x,y,breite,hoehe" with a positive size; an empty rectangle otherwise.
QRectF ausschnittLesen(const QString& text) {
    const QStringList teile = text.split(QLatin1Char(','));
    if (teile.size() != 4)
        return {};
    qreal werte[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        werte[i] = teile.at(i).trimmed().toDouble(&ok);
        if (!ok)
            return {};
    }
    return werte[2] > 0 && werte[3] > 0 ? QRectF(werte[0], werte[1], werte[2], werte[3]) : QRectF();
}

// QtSvg takes a font-family list such as "DejaVu Serif, Liberation Serif, serif" as one
// unknown family name and falls back to the default sans font; so the list is narrowed
// to its first installed family here.
QString ersteSchrift(const QString& liste) {
    const auto namen = liste.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString name : namen) {
        name = name.trimmed();
        if (name.size() >= 2 &&
            (name.front() == QLatin1Char('\'') || name.front() == QLatin1Char('"')))
            name = name.mid(1, name.size() - 2);
        static const QStringList allgemein{QStringLiteral("serif"), QStringLiteral("sans-serif"),
                                           QStringLiteral("monospace")};
        if (QFontDatabase::hasFamily(name) || allgemein.contains(name))
            return name;
    }
    return liste;
}

QString schriftAnpassen(const QString& name, const QString& wert) {
    if (name == QLatin1String("font-family"))
        return ersteSchrift(wert);
    if (name != QLatin1String("style") || !wert.contains(QLatin1String("font-family")))
        return wert;
    QStringList teile = wert.split(QLatin1Char(';'));
    for (QString& teil : teile) {
        const qsizetype doppelpunkt = teil.indexOf(QLatin1Char(':'));
        if (doppelpunkt > 0 && teil.left(doppelpunkt).trimmed() == QLatin1String("font-family"))
            teil = QStringLiteral("font-family:") + ersteSchrift(teil.mid(doppelpunkt + 1));
    }
    return teile.join(QLatin1Char(';'));
}

// Copies the document token by token, adjusts font lists and, for small pictures, drops
// every "detail" element with its subtree. Elements are written by their qualified names
// with the namespace declarations as plain attributes, so the output keeps the prefixes of
// the input (the namespace-aware writer would invent its own).
QByteArray aufbereiten(const QByteArray& svg, const QStringList& weglassen, QString* meldung) {
    QXmlStreamReader leser(svg);
    QByteArray ergebnis;
    QXmlStreamWriter schreiber(&ergebnis);
    while (!leser.atEnd()) {
        switch (leser.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (hatKlasse(leser.attributes(), weglassen)) {
                leser.skipCurrentElement();
                break;
            }
            schreiber.writeStartElement(leser.qualifiedName().toString());
            for (const auto& deklaration : leser.namespaceDeclarations()) {
                const QString praefix = deklaration.prefix().toString();
                schreiber.writeAttribute(praefix.isEmpty() ? QStringLiteral("xmlns")
                                                           : QStringLiteral("xmlns:") + praefix,
                                         deklaration.namespaceUri().toString());
            }
            for (const auto& attribut : leser.attributes()) {
                const QString name = attribut.qualifiedName().toString();
                schreiber.writeAttribute(name, schriftAnpassen(name, attribut.value().toString()));
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            schreiber.writeEndElement();
            break;
        case QXmlStreamReader::DTD: // not needed, and it may name a remote DTD
        case QXmlStreamReader::Invalid:
            break;
        default:
            schreiber.writeCurrentToken(leser);
            break;
        }
    }
    if (leser.hasError()) {
        *meldung = leser.errorString();
        return {};
    }
    return ergebnis;
}

// The build runs without a desktop session; Qt's note about the missing runtime
// directory would otherwise appear once for every picture.
void meldungFiltern(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, kontext, text)));
}

int zeichnungSchreiben(const QString& ausgabe, const QByteArray& svg) {
    QDir().mkpath(QFileInfo(ausgabe).absolutePath());
    QFile datei(ausgabe);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(svg) != svg.size() || !datei.flush())
        return fehler(QStringLiteral("%1 lässt sich nicht schreiben").arg(ausgabe));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Text needs a font database, hence a GUI application; no screen is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(meldungFiltern);
    QGuiApplication app(argc, argv);

    QStringList argumente = QCoreApplication::arguments().mid(1);
    QStringList weglassen;
    if (argumente.removeAll(QStringLiteral("--klein")) > 0)
        weglassen << QStringLiteral("detail");
    if (argumente.removeAll(QStringLiteral("--ohne-namen")) > 0)
        weglassen << QStringLiteral("name");
    QRectF ausschnitt;
    const QString ausschnittsvorsilbe = QStringLiteral("--ausschnitt=");
    for (qsizetype i = argumente.size() - 1; i >= 0; --i) {
        if (!argumente.at(i).startsWith(ausschnittsvorsilbe))
            continue;
        ausschnitt = ausschnittLesen(argumente.takeAt(i).mid(ausschnittsvorsilbe.size()));
        if (ausschnitt.isEmpty())
            return fehler(QStringLiteral("ungültiger Ausschnitt, erwartet x,y,breite,hoehe"));
    }
    if (argumente.size() != 4)
        return fehler(
            QStringLiteral("Aufruf: ziru_bildwandler <eingabe.svg> <ausgabe.(JPG|png|svg)> "
                           "<breite> <hoehe> [--klein] [--ohne-namen] "
                           "[--ausschnitt=x,y,breite,hoehe]"));

    const QString eingabe = argumente.at(0);
    const QString ausgabe = argumente.at(1);
    bool breiteOk = false;
    bool hoeheOk = false;
    const int breite = argumente.at(2).toInt(&breiteOk);
    const int hoehe = argumente.at(3).toInt(&hoeheOk);
    if (!breiteOk || !hoeheOk || breite < 1 || hoehe < 1 || breite > 4000 || hoehe > 4000)
        return fehler(
            QStringLiteral("ungültige Bildgröße %1 x %2").arg(argumente.at(2), argumente.at(3)));

    const QByteArray format = QFileInfo(ausgabe).suffix().toLower().toLatin1();
    const bool jpeg = format == "jpg" || format == "jpeg";
    if (!jpeg && format != "png" && format != "svg")
        return fehler(QStringLiteral("nur JPG, PNG und SVG werden geschrieben: %1").arg(ausgabe));

    QFile datei(eingabe);
    if (!datei.open(QIODevice::ReadOnly))
        return fehler(QStringLiteral("%1 lässt sich nicht lesen").arg(eingabe));
    QByteArray svg = datei.readAll();
    datei.close();
    QString meldung;
    svg = aufbereiten(svg, weglassen, &meldung);
    if (svg.isEmpty())
        return fehler(QStringLiteral("%1: %2").arg(eingabe, meldung));

    QSvgRenderer zeichner(svg);
    if (!zeichner.isValid())
        return fehler(QStringLiteral("%1 ist kein gültiges SVG").arg(eingabe));
    if (!ausschnitt.isEmpty())
        zeichner.setViewBox(ausschnitt);
    if (format == "svg")
        return zeichnungSchreiben(ausgabe, svg);

    QImage gross(breite * Ueberabtastung, hoehe * Ueberabtastung,
                 QImage::Format_ARGB32_Premultiplied);
    gross.fill(jpeg ? Qt::white : Qt::transparent);
    {
        QPainter maler(&gross);
        maler.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                             QPainter::SmoothPixmapTransform);
        // The drawing fills the whole picture; small differences in aspect are stretched.
        zeichner.render(&maler, QRectF(0, 0, gross.width(), gross.height()));
    }
    QImage bild = gross.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (jpeg)
        bild = bild.convertToFormat(QImage::Format_RGB32);

    // A cleaned build folder must not make the build fail.
    QDir().mkpath(QFileInfo(ausgabe).absolutePath());
    QImageWriter schreiber(ausgabe, jpeg ? QByteArray("jpeg") : QByteArray("png"));
    if (jpeg)
        schreiber.setQuality(92);
    if (!schreiber.write(bild))
        return fehler(QStringLiteral("%1 lässt sich nicht schreiben: %2")
                          .arg(ausgabe, schreiber.errorString()));
    return 0;
}
