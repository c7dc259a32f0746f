// Heap growth of the Extras windows over many open-compute-close cycles.
// Not part of the test command:
//   cmake -B build -DZIRU_BENCHMARKS=ON && cmake --build build --target bench_speicher
//   cd build && QT_QPA_PLATFORM=offscreen bench/bench_speicher [cycles]
// Prints the bytes in use after 10 cycles and at the end, for each window.
#include "common/Startverzeichnis.h"
#include "engine/f_Rechenweg.h"
#include "engine/f_Tageskalender.h"
#include "profile/f_Partnervergleich.h"
#include "tables/Tabellen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <cstdio>
#include <functional>
#include <malloc.h>

namespace {

size_t Belegt() {
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void Eintragen(QWidget* fenster, const QString& name, const QString& text) {
    if (auto* zeile = fenster->findChild<QLineEdit*>(name))
        zeile->setText(text);
    else if (auto* liste = fenster->findChild<QComboBox*>(name))
        liste->setEditText(text);
}

void Datum(QWidget* fenster, const QString& vorsilbe, const QString& nachsilbe) {
    Eintragen(fenster, vorsilbe + QStringLiteral("Tag") + nachsilbe, QStringLiteral("5"));
    if (auto* monat = fenster->findChild<QComboBox*>(vorsilbe + QStringLiteral("Mon") + nachsilbe))
        monat->setCurrentIndex(4);
    Eintragen(fenster, vorsilbe + QStringLiteral("Jahr") + nachsilbe, QStringLiteral("1985"));
}

void Klicken(QWidget* fenster, const QString& name) {
    if (auto* knopf = fenster->findChild<QAbstractButton*>(name))
        knopf->click();
}

template <typename Fenster> void Einmal(const std::function<void(QWidget*)>& rechnen) {
    auto* fenster = new Fenster;
    fenster->show();
    rechnen(fenster);
    QApplication::processEvents();
    fenster->close();
    delete fenster;
    QApplication::processEvents();
}

template <typename Fenster>
void Messen(const char* name, int runden, const std::function<void(QWidget*)>& rechnen) {
    for (int i = 0; i < 10; ++i)
        Einmal<Fenster>(rechnen);
    const size_t anfang = Belegt();
    for (int i = 10; i < runden; ++i)
        Einmal<Fenster>(rechnen);
    const size_t ende = Belegt();
    std::printf("%-20s nach 10: %8.1f KB  nach %d: %8.1f KB  Zuwachs: %+8.1f KB\n", name,
                anfang / 1024.0, runden, ende / 1024.0, (double(ende) - double(anfang)) / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    QApplication programm(argc, argv);
    Startverzeichnis_setzen(QDir::currentPath());
    Tabellen_laden();
    const int runden = argc > 1 ? std::max(11, std::atoi(argv[1])) : 200;
    std::printf("Belegt nach dem Start: %.1f KB\n", Belegt() / 1024.0);

    Messen<f_Tageskalender>("Der Tageskalender", runden, [](QWidget* f) {
        Eintragen(f, QStringLiteral("Eingabe"), QStringLiteral("Anna Muster"));
        Datum(f, QStringLiteral("Geb"), QString());
        Klicken(f, QStringLiteral("Anzeigen"));
    });
    Messen<f_Rechenweg>("Der Rechenweg", runden, [](QWidget* f) {
        Eintragen(f, QStringLiteral("Eingabe"), QStringLiteral("Anna Muster"));
        Datum(f, QStringLiteral("Geb"), QString());
    });
    Messen<f_Partnervergleich>("Der Partnervergleich", runden, [](QWidget* f) {
        Eintragen(f, QStringLiteral("Name1"), QStringLiteral("Anna Muster"));
        Eintragen(f, QStringLiteral("Name2"), QStringLiteral("Bert Beispiel"));
        Datum(f, QStringLiteral("Geb"), QStringLiteral("1"));
        Datum(f, QStringLiteral("Geb"), QStringLiteral("2"));
        Klicken(f, QStringLiteral("Vergleichen"));
    });
    return 0;
}
