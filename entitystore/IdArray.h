// The accessor of one id list of a container: a new object the caller deletes. A write
// accessor changes the list of a container open for writing; a read accessor refuses every
// change.
#pragma once

#include "entitystore/IdLista.h"

#include <vector>

class CBaseManager;
class S4Object;

class ENTITYSTORE_API AIdArray
{
public:
    virtual ~AIdArray() = default;

    int BrojElemenata() const { return m_pLista->Broj(); }
    // The null id outside the list.
    CId DajId(int i) const { return m_pLista->Daj(i); }
    // Takes the id out of the list (the object stays); false when it is not there.
    bool UkloniId(const CId& id, CBaseManager& manager);
    // Takes out each id of the list that is there, in one pass, as UkloniId does one by one; the
    // ids taken out, in the order given.
    std::vector<CId> UkloniIdove(const std::vector<CId>& ids, CBaseManager& manager);
    // The same where no manager is at hand (an erase).
    bool IzbaciId(const CId& id) { return Promenjena(m_bUpis && m_pLista->Ukloni(id)); }
    void UkloniSve();
    // The room limit of the list.
    int Kapacitet() const { return m_pLista->Kapacitet(); }
    void PostaviKapacitet(int kapacitet);
    // Told of the owner after each change of the list made through this accessor.
    typedef void (*FnPosleIzmene)(S4Object* vlasnik);
    void PostaviPosleIzmene(FnPosleIzmene fn) { m_fnPosleIzmene = fn; }

protected:
    AIdArray(S4Object* vlasnik, CIdLista* lista, bool upis, const wchar_t* klasa)
        : m_pVlasnik(vlasnik), m_pLista(lista), m_bUpis(upis), m_strKlasa(klasa ? klasa : L"")
    {
    }
    // The list can take the object: a write accessor with room, and an object of the list's
    // class.
    bool MozeDaPrimi(const AcDbObject* objekat) const;
    // The change hook, when set; answers promenjena.
    bool Promenjena(bool promenjena) const
    {
        if (promenjena && m_fnPosleIzmene) m_fnPosleIzmene(m_pVlasnik);
        return promenjena;
    }

    S4Object* m_pVlasnik;
    CIdLista* m_pLista;
    bool m_bUpis;
    CString m_strKlasa;
    FnPosleIzmene m_fnPosleIzmene = nullptr;
};
