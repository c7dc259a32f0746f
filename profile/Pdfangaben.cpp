/*
 * Amends a finished PDF in memory by appending an incremental update that adds an information
 * dictionary, leaving every earlier byte in place. Schluss_lesen first reads the last trailer to
 * get the object count, the root reference, the optional file identifier and the offset of the
 * previous cross-reference table. Pdfangaben_eintragen then appends one new object, a one-entry
 * cross-reference section and a trailer that chains back through /Prev.
 */
#include "profile/Pdfangaben.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

struct Schluss {
    qint64 querverweis = -1; // offset of the last cross-reference table
    int groesse = 0;         // /Size: the next free object number
    QByteArray wurzel;       // "/Root n g R"
    QByteArray kennung;      // "/ID [...]", may be empty
};

// Only the text from the last "trailer" before the last "startxref" is parsed. The start pattern
// must reach the end of the buffer through %%EOF, so bytes after that marker make the read fail. A
// table offset of zero, or one at or past the trailer, is refused.
std::optional<Schluss> Schluss_lesen(const QByteArray& pdf) {
    const qsizetype verweis = pdf.lastIndexOf("startxref");
    const qsizetype anhang = pdf.lastIndexOf("trailer", verweis);
    if (verweis < 0 || anhang < 0)
        return std::nullopt;
    const QString ende = QString::fromLatin1(pdf.mid(anhang));
    static const QRegularExpression groesse(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression wurzel(QStringLiteral("/Root\\s+\\d+\\s+\\d+\\s+R"));
    static const QRegularExpression kennung(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"));
    static const QRegularExpression start(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const auto g = groesse.match(ende);
    const auto w = wurzel.match(ende);
    const auto s = start.match(ende);
    if (!g.hasMatch() || !w.hasMatch() || !s.hasMatch())
        return std::nullopt;
    Schluss schluss;
    schluss.querverweis = s.captured(1).toLongLong();
    schluss.groesse = g.captured(1).toInt();
    schluss.wurzel = w.captured(0).toLatin1();
    schluss.kennung = kennung.match(ende).captured(0).toLatin1();
    if (schluss.groesse < 1 || schluss.querverweis <= 0 || schluss.querverweis >= anhang)
        return std::nullopt;
    return schluss;
}

// D:YYYYMMDDHHmmSS+HH'mm'
QByteArray Pdfdatum(const QDateTime& zeit) {
    // The offset is counted in minutes. For example, UTC-05:30 gives -330, written as "-05'30'",
    // and UTC+1 gives 60, written as "+01'00'".
    const int versatz = zeit.offsetFromUtc() / 60;
    const QString zone =
        QString(versatz < 0 ? u'-' : u'+') + QStringLiteral("%1'%2'")
                                                 .arg(qAbs(versatz) / 60, 2, 10, QLatin1Char('0'))
                                                 .arg(qAbs(versatz) % 60, 2, 10, QLatin1Char('0'));
    return "(D:" + zeit.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + zone.toLatin1() +
           ")";
}

} // namespace

QByteArray Pdftext(const QString& text) {
    QByteArray hex = "<FEFF";
    // Each UTF-16 code unit becomes four upper-case hex digits, so "Ä" yields <FEFF00C4>. A
    // character beyond the basic plane gives its two surrogates in turn.
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

bool Pdfangaben_eintragen(QByteArray& pdf, const Pdfangaben& angaben) {
    const std::optional<Schluss> schluss = Schluss_lesen(pdf);
    if (!schluss)
        return false;
    // The new object must start on its own line, so a newline is added only when the file lacks
    // one; the object's offset counts that byte.
    QByteArray zusatz = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    // The old /Size is the first unused object number, so the dictionary takes it. For example,
    // /Size 12 gives object 12 and a new /Size of 13.
    const int nummer = schluss->groesse;
    const qint64 objekt = pdf.size() + zusatz.size();
    zusatz += QByteArray::number(nummer) + " 0 obj\n<<\n";
    zusatz += "/Title " + Pdftext(angaben.titel) + '\n';
    zusatz += "/Author " + Pdftext(angaben.verfasser) + '\n';
    zusatz += "/Subject " + Pdftext(angaben.thema) + '\n';
    zusatz += "/Creator " + Pdftext(angaben.ersteller) + '\n';
    zusatz +=
        "/Producer " + Pdftext(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())) + '\n';
    zusatz += "/CreationDate " + Pdfdatum(angaben.erstellt) + '\n';
    zusatz += ">>\nendobj\n";
    const qint64 tabelle = pdf.size() + zusatz.size();
    // Entries are exactly 20 bytes each: ten digits, five digits, the kind, blank, newline.
    zusatz += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(nummer) + " 1\n" +
              QByteArray::number(objekt).rightJustified(10, '0') + " 00000 n \n";
    zusatz += "trailer\n<<\n/Size " + QByteArray::number(nummer + 1) + '\n' + schluss->wurzel +
              "\n/Info " + QByteArray::number(nummer) + " 0 R\n/Prev " +
              QByteArray::number(schluss->querverweis) + '\n';
    if (!schluss->kennung.isEmpty())
        zusatz += schluss->kennung + '\n';
    zusatz += ">>\nstartxref\n" + QByteArray::number(tabelle) + "\n%%EOF\n";
    pdf += zusatz;
    return true;
}
