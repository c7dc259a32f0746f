#include "results/Ergebnisfenster.h"

#include "common/Einzelfenster.h"
#include "results/f_Ausgabe1.h"
#include "results/f_Ausgabe2.h"
#include "results/f_Ausgabe3.h"
#include "results/f_Bildanzeige.h"
#include "results/f_Runeninfo.h"

namespace {

template <typename Fenster> void Zeigen(QWidget* besitzer, bool modal) {
    if (!modal) {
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
        Zeigen<f_Ausgabe1>(besitzer, modal);
        break;
    case Ergebnisart::Ausgabe2:
        Zeigen<f_Ausgabe2>(besitzer, modal);
        break;
    case Ergebnisart::Ausgabe3:
        Zeigen<f_Ausgabe3>(besitzer, modal);
        break;
    }
}

void Bildanzeige_zeigen(QWidget* besitzer) {
    f_Bildanzeige fenster(besitzer);
    fenster.exec();
}

void Runeninfo_zeigen(QWidget* besitzer) {
    f_Runeninfo fenster(besitzer);
    fenster.exec();
}
