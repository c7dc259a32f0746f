#pragma once
// The found names as a table: full name, name number, inner self, hidden self, and whether a
// first name comes from the user's own list. Rows are made when the view asks for them, so
// half a million found names cost a few megabytes. Every column sorts.

#include "engine/Namensfinder.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

class Fundtabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { Name, Namenszahl, InneresIch, VerborgenesIch, Liste, Spaltenzahl };

    using QAbstractTableModel::QAbstractTableModel;

    // Shows the names found by `suche`, in the order they come.
    void setzen(std::shared_ptr<const Namenssuche> suche, std::vector<Fund> funde);
    void leeren();

    const Namenssuche* suche() const { return m_suche.get(); }
    // The found names in the order shown.
    const std::vector<Fund>& funde() const { return m_funde; }

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;
    void sort(int spalte, Qt::SortOrder folge = Qt::AscendingOrder) override;

private:
    std::shared_ptr<const Namenssuche> m_suche;
    std::vector<Fund> m_funde;
};
