// The project output data of a BAMTEC area, written into its carpets' machine files: a name and
// 34 texts of character codes up to 255, addressed by group and item (groups 0 to 3 with items 0
// to 7, group 4 with items 0 and 1). Named sets of it are kept in "Stavrix7.$btc" of the local
// folder.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "hostcadsvc/ZapisPolja.h"

class ENTITYSTORE_API CBamTecPodaciZaIspis
{
public:
    static constexpr int kBrojGrupa = 5;
    static constexpr int kBrojPodataka = 34;

    const CString& DajNaziv() const { return m_strNaziv; }
    void PostaviNaziv(const CString& naziv) { m_strNaziv = naziv; }
    // The number of items of a group (8, 8, 8, 8, 2; 0 outside).
    static int BrojStavki(int grupa);
    // Empty outside the items.
    CString DajPodatak(int grupa, int stavka) const;
    // False, unchanged, outside the items or for a character above 255.
    bool PostaviPodatak(int grupa, int stavka, const CString& tekst);
    // The label of an item, empty outside them.
    static CString DajNazivZaIspis(int grupa, int stavka);
    // The 34 texts are equal (the name aside).
    bool Jednaki(const CBamTecPodaciZaIspis& p) const;

    // The named sets of the local folder's file; a missing file gives an empty list. A file that
    // does not read leaves the list unchanged and is set aside (false).
    static bool Ucitaj(OCArray<CBamTecPodaciZaIspis>& lista);
    // Writes the whole list at once; false, nothing written, when a damaged file could not be
    // set aside.
    static bool Snimi(const OCArray<CBamTecPodaciZaIspis>& lista);
    static CString ImeFajla();
    // The same with a given path.
    static bool Ucitaj(OCArray<CBamTecPodaciZaIspis>& lista, const CString& path);
    static bool Snimi(const OCArray<CBamTecPodaciZaIspis>& lista, const CString& path);

    // Only ASCII text of codes up to 255 and exactly 34 items are read.
    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        int broj = kBrojPodataka;
        if (!op(o.m_strNaziv) || !op(broj) || !op.Uslov(broj == kBrojPodataka)) return false;
        for (int i = 0; i < kBrojPodataka; ++i)
            if (!op(o.m_podaci[i]) || !op.Uslov(DozvoljenTekst(o.m_podaci[i]))) return false;
        return true;
    }

    static bool DozvoljenTekst(const CString& tekst);

private:
    static int Indeks(int grupa, int stavka);

    CString m_strNaziv;
    CString m_podaci[kBrojPodataka];
};
