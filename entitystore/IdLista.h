// A stored list of ids with a room limit: written as a count and the ids (soft pointers).
#pragma once

#include "entitystore/Id.h"

#include <set>
#include <vector>

class ENTITYSTORE_API CIdLista
{
public:
    // Room enough for any list a drawing holds.
    static constexpr int kBezGranice = 0x7fffffff;

    explicit CIdLista(int kapacitet = kBezGranice) : m_nKapacitet(kapacitet) {}

    int Broj() const { return (int)m_ids.size(); }
    // The null id outside the list.
    CId Daj(int i) const { return i >= 0 && i < Broj() ? m_ids[i] : CId(); }
    int Nadji(const CId& id) const;
    bool Puna() const { return Broj() >= m_nKapacitet; }
    // False for a null id or a full list.
    bool Dodaj(const CId& id);
    // False when the id is not in the list.
    bool Ukloni(const CId& id);
    // Takes out the first entry of each id of the set, in one pass; the ids taken out.
    std::set<CId> Ukloni(const std::set<CId>& ids);
    void UkloniSve() { m_ids.clear(); }
    int Kapacitet() const { return m_nKapacitet; }
    void PostaviKapacitet(int kapacitet) { m_nKapacitet = kapacitet; }

    // A 32-bit count (group 90 in DXF), then the ids. A read takes the list only whole: a count
    // below 0 or above what is left of the record answers 151, a wrong group 52.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

private:
    std::vector<CId> m_ids;
    int m_nKapacitet;
};
