#include "results/Ergebnisfenster.h"

#include "common/Einzelfenster.h"
#include "results/f_Ausgabe1.h"
#include "results/f_Ausgabe2.h"
#include "results/f_Ausgabe3.h"
#include "results/f_Bildanzeige.h"
#include "results/f_Runeninfo.h"

namespace {

// `fuellen` reads the buffer into a window that is already open.
template <typename Fenster> void Zeigen(QWidget* besitzer, bool modal, void (Fenster::*fuellen)()) {
    if (!modal) {
        // A new result replaces what an open window of its kind shows.
        if (Fenster* offen = Einzelfenster<Fenster>::offen())
            (offen->*fuellen)();
        Einzelfenster<Fenster>::zeigen();
        return;
    }
    // A modeless window of the same kind would be a second copy beside the
    // modal one and would show an older result; the modal request wins, so
    // the open one is closed first.
    if (Fenster* offen = Einzelfenster<Fenster>::offen())
        offen->close();
    Fenster fenster(besitzer);
    fenster.exec();
}

} // namespace

void Ergebnis_zeigen(Ergebnisart art, QWidget* besitzer, bool modal) {
    switch (art) {
    case Ergebnisart::Ausgabe1:
        Zeigen(besitzer, modal, &f_Ausgabe1::Ausgabe);
        break;
    case Ergebnisart::Ausgabe2:
        Zeigen(besitzer, modal, &f_Ausgabe2::Ausgabe);
        break;
    case Ergebnisart::Ausgabe3:
        Zeigen(besitzer, modal, &f_Ausgabe3::Ausgabe_fuellen);
        break;
    }
}

void Bildanzeige_zeigen(QWidget* besitzer, const QString& tarotbilddatei) {
    f_Bildanzeige fenster(tarotbilddatei, besitzer);
    fenster.exec();
}

void Runeninfo_zeigen(QWidget* besitzer, int rune) {
    f_Runeninfo fenster(rune, besitzer);
    fenster.exec();
}
