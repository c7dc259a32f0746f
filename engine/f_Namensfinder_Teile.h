#pragma once
// What the parts of the window "Der Namensfinder" share; for its own source files only:
//   f_Namensfinder.cpp         building the window, its keys
//   f_Namensfinder_Suche.cpp   the wishes, the search on its thread, progress and result
//   f_Namensfinder_Listen.cpp  the own list from a file; the found names printed, copied and
//                              shown in Der Rechenweg

#include "engine/Namensfinder.h"
#include "engine/f_Namensfinder.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

class QThread;

// One search on its thread. The thread prepares the candidates too: with a long own list that
// takes a moment. `suche` and `funde` are read once the thread has finished.
struct f_Namensfinder::Suchlauf {
    quint64 nummer = 0;
    Namenswunsch wunsch;
    std::shared_ptr<const Namenssuche> suche;
    std::atomic<qint64> kandidaten{0}; // known once the candidates are prepared
    std::atomic<bool> abbrechen{false};
    std::atomic<qint64> geprueft{0};
    std::vector<Fund> funde;
    QElapsedTimer uhr;
    QThread* faden = nullptr;

    // On the thread: prepares the candidates, then searches.
    void ausfuehren();
};

// A number in German notation ("825.252").
QString Deutsche_Anzahl(qint64 zahl);
// The section `anker` of the window's help page.
QString Namensfinderhilfe(const char* anker);
// "Zeile 3: …" sentences, at most a dozen of them, and how many more there are.
QString Hinweisliste(const QStringList& hinweise);
