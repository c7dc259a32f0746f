#include "engine/Fundtabelle.h"

#include <algorithm>
#include <tuple>

namespace {

// Alphabetical: the candidates are, so their indices are; a single name before the double
// names it begins, the blank before the hyphen.
auto Namensschluessel(const Fund& fund) {
    return std::tuple(fund.erster, fund.zweiter, fund.verbindung);
}

int Spaltenwert(const Fund& fund, int spalte) {
    switch (spalte) {
    case Fundtabelle::Namenszahl:
        return fund.namenszahl;
    case Fundtabelle::InneresIch:
        return fund.inneresIch;
    case Fundtabelle::VerborgenesIch:
        return fund.verborgenesIch;
    default:
        return 0;
    }
}

} // namespace

void Fundtabelle::setzen(std::shared_ptr<const Namenssuche> suche, std::vector<Fund> funde) {
    beginResetModel();
    m_suche = std::move(suche);
    m_funde = std::move(funde);
    endResetModel();
}

void Fundtabelle::leeren() {
    setzen(nullptr, {});
}

int Fundtabelle::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(m_funde.size());
}

int Fundtabelle::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : Spaltenzahl;
}

QVariant Fundtabelle::data(const QModelIndex& index, int rolle) const {
    if (!m_suche || !index.isValid() || index.row() >= rowCount())
        return {};
    const Fund& fund = m_funde[static_cast<std::size_t>(index.row())];
    if (rolle == Qt::TextAlignmentRole)
        return index.column() == Name || index.column() == Liste
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignCenter);
    if (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case Name:
        return m_suche->Vollname(fund);
    case Liste:
        return m_suche->eigen(fund) ? QStringLiteral("eigene") : QString();
    default:
        return Fundzahl_Text(Spaltenwert(fund, index.column()));
    }
}

QVariant Fundtabelle::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    switch (abschnitt) {
    case Name:
        return QStringLiteral("Name");
    case Namenszahl:
        return QStringLiteral("Namenszahl");
    case InneresIch:
        return QStringLiteral("Inneres Ich");
    case VerborgenesIch:
        return QStringLiteral("Verborgenes Ich");
    case Liste:
        return QStringLiteral("Liste");
    default:
        return {};
    }
}

// Equal keys keep the alphabetical order of the names.
void Fundtabelle::sort(int spalte, Qt::SortOrder folge) {
    if (!m_suche)
        return;
    const auto kleiner = [&](const Fund& a, const Fund& b) {
        if (spalte == Liste)
            return m_suche->eigen(a) < m_suche->eigen(b);
        return Spaltenwert(a, spalte) < Spaltenwert(b, spalte);
    };
    beginResetModel();
    std::sort(m_funde.begin(), m_funde.end(), [](const Fund& a, const Fund& b) {
        return Namensschluessel(a) < Namensschluessel(b);
    });
    // No two names are alike: by name, descending is ascending reversed.
    if (spalte == Name && folge == Qt::DescendingOrder)
        std::reverse(m_funde.begin(), m_funde.end());
    else if (spalte != Name && folge == Qt::AscendingOrder)
        std::stable_sort(m_funde.begin(), m_funde.end(), kleiner);
    else if (spalte != Name)
        std::stable_sort(m_funde.begin(), m_funde.end(),
                         [&](const Fund& a, const Fund& b) { return kleiner(b, a); });
    endResetModel();
}
