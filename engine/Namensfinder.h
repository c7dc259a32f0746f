#pragma once
// The name finder: which first names give, together with a family name, the wished numbers.
//
//   Namenswunsch -> Namenssuche: every first name and the family name prepared and summed
//                   once by the letter rules
//                -> suchen() (any thread): each full name's sums reduced by the rules,
//                   the wishes compared -> Funde, indices and numbers only
//                -> Vollname() for the text of one, Fundzeilen() for copying and printing
//
// A full name is "Vorname Familienname", with "Doppelnamen" "Vorname Vorname Familienname"
// and "Vorname-Vorname Familienname". Preparing and counting go character by character and
// a blank or a hyphen counts nothing, so the sums of the parts add up to the sums of the
// whole name: the numbers are those the topic windows give for the full name.

#include "engine/Regeln.h"
#include "tables/Vornamen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

enum class Geschlechtswahl { weiblich, maennlich, alle };

// Found names a search keeps at most: about 50 MB. The built-in list gives at most about
// 850,000 for one name number; only a long list of own names with double names comes near.
inline constexpr std::size_t Treffer_max = 4'000'000;

// What the user asks for. A wish of 0 for the inner or the hidden self takes any number.
struct Namenswunsch {
    QString familienname;
    int namenszahl = 0;
    int inneresIch = 0;
    int verborgenesIch = 0;
    Geschlechtswahl geschlecht = Geschlechtswahl::alle;
    bool doppelnamen = false;
    QStringList eigeneNamen; // as Eigene_Vornamen_lesen() took them
    // A search that finds more stops with one name more than this, so that its caller can
    // tell that there are more.
    std::size_t hoechstens = Treffer_max;
};

// How two first names are joined.
enum class Verbindung : quint8 { keine, Leerzeichen, Bindestrich };

// One full name that fulfils the wishes: its first names as indices into the search's
// candidates (alphabetical, so a lower index sorts first), and its numbers (0 where nothing
// counted, such as the consonants of "Eia").
struct Fund {
    qint32 erster = 0;
    qint32 zweiter = -1; // -1: one first name only
    Verbindung verbindung = Verbindung::keine;
    quint8 namenszahl = 0;
    quint8 inneresIch = 0;
    quint8 verborgenesIch = 0;
};

// The three sums of a text by the letter rules.
struct Namenssummen {
    Summe name;
    Summe konsonanten;
    Summe vokale;
};
Namenssummen Namenssummen_von(const QString& text);

class Namenssuche {
public:
    explicit Namenssuche(Namenswunsch wunsch);

    const Namenswunsch& wunsch() const { return m_wunsch; }
    // The full names suchen() tries.
    qint64 Kandidatenzahl() const;

    // Tries every candidate and returns those that fulfil the wishes, ordered by their first
    // names, at most wunsch().hoechstens + 1 of them. Stops early, with what it found so far, once
    // `abbrechen` is set; `geprueft` counts the candidates tried. May run on any thread.
    std::vector<Fund> suchen(const std::atomic<bool>& abbrechen,
                             std::atomic<qint64>& geprueft) const;
    std::vector<Fund> suchen() const;

    QString Vollname(const Fund& fund) const;
    // A first name of a found name, by its index in Fund.
    QString Vorname_an(qint32 index) const { return m_kandidaten.value(index).name; }
    // Whether one of its first names comes from the user's own list.
    bool eigen(const Fund& fund) const;

private:
    struct Kandidat {
        QString name;
        bool eigen = false;
        Namenssummen summen;
    };
    void Kandidaten_sammeln();
    void Einzelnamen_suchen(std::vector<Fund>& funde, const std::atomic<bool>& abbrechen,
                            std::atomic<qint64>& geprueft) const;
    void Doppelnamen_suchen(std::vector<Fund>& funde, const std::atomic<bool>& abbrechen,
                            std::atomic<qint64>& geprueft) const;
    // The numbers of a full name with the sums of its first names; false when they miss a wish.
    bool pruefen(const Namenssummen& vornamen, Fund& fund) const;

    Namenswunsch m_wunsch;
    QList<Kandidat> m_kandidaten; // alphabetical
    Namenssummen m_rest;          // what follows the first names: " " and the family name
    Namenssummen m_leerzeichen;   // joining two first names
    Namenssummen m_bindestrich;
};

// The user's own first names, one a line: blanks around a name are dropped, empty lines and
// repeated names (in any case) skipped silently. A line that cannot be a first name is not
// taken and gets one German sentence in `hinweise`.
inline constexpr int Vornamenlaenge_max = 50;
struct Eigene_Vornamen {
    QStringList namen;
    QStringList hinweise;
};
Eigene_Vornamen Eigene_Vornamen_lesen(QStringView text);

// A number of a found name as shown: "1" .. "9", or "–" where nothing counted.
QString Fundzahl_Text(int zahl);

// One line per found name, in the given order: the full name, then name number, inner and
// hidden self, each after at least two blanks ("Anna Maria Müller  5  3  2"); "–" where a
// number has nothing to count.
QStringList Fundzeilen(const Namenssuche& suche, const std::vector<Fund>& funde);
// The same lines under a heading of the wishes and a column head, for printing; names from
// the user's own list end in " *".
QStringList Fundliste_zum_Drucken(const Namenssuche& suche, const std::vector<Fund>& funde);
