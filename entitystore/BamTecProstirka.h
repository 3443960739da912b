// One carpet of a BAMTEC direction: the indices of its bars (into the direction's bars, row by
// row from its first row), its serial element number, its errors, the side it unrolls from and
// whether it is drawn.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "hostcadsvc/ZapisPolja.h"

class ENTITYSTORE_API CBamTecProstirka
{
public:
    // Error flags.
    enum EGreska : int
    {
        egSipkaPreduga = 1,
        egMaliRazmak = 2,
        egPrevelikaMasa = 4,
        egSveGreske = 7,
    };

    const CArray<int, int>& DajNizIndeksovSipaka() const { return m_indeksi; }
    void PostaviNizIndeksovSipaka(const CArray<int, int>& indeksi) { m_indeksi = indeksi; }
    // Every bar index below n.
    bool ImenujeSamoSipkeDo(int n) const
    {
        for (int i = 0; i < m_indeksi.GetSize(); ++i)
            if (m_indeksi[i] >= n) return false;
        return true;
    }
    int DajSerialElementNo() const { return m_nSerialElementNo; }
    void PostaviSerialElementNo(int n) { m_nSerialElementNo = n; }
    int DajGresku() const { return m_nGreska; }
    void PostaviGresku(int greska) { m_nGreska = greska & egSveGreske; }
    // The texts of its errors joined by "; ", empty without errors.
    CString DajOpisGresakaZaIspis() const;
    int DajPocetnaTackaDole() const { return m_bPocetnaTackaDole; }
    void PostaviPocetnaTackaDole(int dole) { m_bPocetnaTackaDole = dole ? 1 : 0; }
    int DajCrtaSe() const { return m_bCrtaSe; }
    void PostaviCrtaSe(int crta) { m_bCrtaSe = crta ? 1 : 0; }

    bool operator==(const CBamTecProstirka& p) const;
    bool operator!=(const CBamTecProstirka& p) const { return !(*this == p); }

    // A bar index below 0 or flags outside their range refuse the record.
    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return NivoKlase::Niz(op, o.m_indeksi, [&op](auto& i) { return op(i) && op.Uslov(i >= 0); }) &&
               op(o.m_nSerialElementNo) && op(UOpsegu(o.m_nGreska, 0, (int)egSveGreske)) &&
               op(UOpsegu(o.m_bPocetnaTackaDole, 0, 1)) && op(UOpsegu(o.m_bCrtaSe, 0, 1));
    }

private:
    CArray<int, int> m_indeksi;
    int m_nSerialElementNo = 0;
    int m_nGreska = 0;
    int m_bPocetnaTackaDole = 1;
    int m_bCrtaSe = 1;
};
