#pragma once

// Characters with a meaning of their own in the table sources.

#include <QChar>

namespace satz {

inline constexpr QChar weichesTrennzeichen(0x00AD);
inline constexpr QChar geschuetztesLeerzeichen(0x00A0);
inline constexpr QChar tilde(u'~');

// A division point marked by the author.
inline bool istMarke(QChar c) {
    return c == tilde || c == weichesTrennzeichen;
}

} // namespace satz
