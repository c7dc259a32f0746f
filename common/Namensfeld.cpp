#include "common/Namensfeld.h"

#include "common/Hilfeseite.h"
#include "common/Schrift.h"

#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QValidator>

#include <utility>

namespace {

// Refuses every text longer than the limit. The box's own limit lies one character above
// it, so a long paste costs no more than that, and the cut text is then refused whole.
class Laengengrenze : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override {
        if (text.size() <= Namenslaenge_max)
            return Acceptable;
        m_zuLang = true;
        return Invalid;
    }

    // Whether a refusal since the last call was for the length.
    bool zuLangGewesen() const { return std::exchange(m_zuLang, false); }

private:
    mutable bool m_zuLang = false;
};

void melden(QLineEdit* feld, const QString& text) {
    Meldung_zeigen(feld->window(), QMessageBox::Critical, QStringLiteral("Daten-Eingabefehler"),
                   text, QStringLiteral("meldungen.html#meldungen"));
}

QString Deutsche_Zahl(int zahl) {
    return QLocale(QLocale::German, QLocale::Germany).toString(zahl);
}

} // namespace

QString Namensfeld_Laengenmeldung() {
    return QStringLiteral("Namen und Initialen dürfen höchstens %1 Zeichen lang sein.\n"
                          "Die Eingabe wurde nicht übernommen.")
        .arg(Deutsche_Zahl(Namenslaenge_max));
}

QString Datumsfeld_Laengenmeldung() {
    return QStringLiteral("Tag und Jahr dürfen höchstens %1 Zeichen lang sein.\n"
                          "Die Eingabe wurde nicht übernommen.")
        .arg(Deutsche_Zahl(Namenslaenge_max));
}

void Laengengrenze_einbauen(QLineEdit* feld, const QString& meldung) {
    auto* grenze = new Laengengrenze(feld);
    feld->setValidator(grenze);
    QObject::connect(feld, &QLineEdit::inputRejected, feld, [feld, grenze, meldung] {
        if (!grenze->zuLangGewesen())
            return;
        // The box takes its old text back once the refusing edit has finished; the message
        // comes after that, never in the middle of the edit.
        QMetaObject::invokeMethod(
            feld,
            [feld = QPointer<QLineEdit>(feld), meldung] {
                if (feld)
                    melden(feld, meldung);
            },
            Qt::QueuedConnection);
    });
}

QLineEdit* Namensfeld(QWidget* eltern, const QString& name) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setFont(Fensterschrift(14.25));
    feld->setMaxLength(Namenslaenge_max + 1);
    Laengengrenze_einbauen(feld, Namensfeld_Laengenmeldung());
    return feld;
}
