// The bars obtained for one direction of a BAMTEC area: straight pieces in the area's plane
// (drawing units), each with the index of its band, the carpets made of them and whether the
// direction's carpets are computed. A change of the bars leaves the carpets not computed.
#pragma once

#include "entitystore/BamTecProstirka.h"
#include "entitystore/EntityStoreApi.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "hostcadsvc/ZapisPolja.h"

class CNizkaOsaPravca;
class CPropis;
class CToler;
class CTransform2d;

class ENTITYSTORE_API CDobijeneSipkePravca
{
public:
    struct SSipka
    {
        int nizka = 0;
        CTacka2d pocetak;
        CTacka2d kraj;
        bool operator==(const SSipka& s) const
        {
            return nizka == s.nizka && pocetak == s.pocetak && kraj == s.kraj;
        }
    };

    const OCArray<SSipka>& DajSipke() const { return m_sipke; }
    // New bars; when they differ from the old ones the carpets are no longer computed and those
    // naming a bar past the new ones are dropped.
    void PostaviSipke(const OCArray<SSipka>& sipke);
    int DajSracunatiBamTeci() const { return m_bSracunatiBamTeci; }
    void PostaviSracunatiBamTeci(int sracunati) { m_bSracunatiBamTeci = sracunati ? 1 : 0; }

    // The mass (kg) of all the bars: their lengths times u (metres per drawing unit) times the
    // mass per metre of their band's steel and diameter; a band the standard lacks weighs 0.
    double DajMasuSipaka(const CPropis& propis, const OCArray<CNizkaOsaPravca>& nizke, double u) const;
    // The mass (kg/m) of a band's item; 0 for a steel or item the standard lacks.
    static double DajMasuPoMetru(const CPropis& propis, const CNizkaOsaPravca& nizka);

    const OCArray<CBamTecProstirka>& DajNizDobijenihBamTecov() const { return m_bamteci; }
    void PostaviNizDobijenihBamTecov(const OCArray<CBamTecProstirka>& b) { m_bamteci = b; }
    // An index outside the carpets: false, nothing changed.
    bool PostaviDobijeniBamTec(int i, const CBamTecProstirka& b);
    // The centroid of each carpet: the mean of its bars' midpoints (the area's plane).
    void DajTezistaBamTecov(OCArray<CTacka2d>& tezista) const;
    // The mass (kg) of carpet i's bars as DajMasuSipaka weighs them; 0 for an index outside.
    double DajMasuSipakaBamTeca(int i, const CPropis& propis, const OCArray<CNizkaOsaPravca>& nizke,
                                double u) const;
    // Toggles the side carpet i unrolls from; false, nothing changed, for an index outside.
    bool ObrniSmerBamTeca(int i, double u, const CToler& tol);
    // Carries the area's plane into the direction's frame (bars along x, toward +x) with the
    // bars' lowest row on y = 0 and their leftmost end on x = 0; the rotation alone without bars.
    CTransform2d DajNormalizacionuZaOblast(const CTransform2d& uOsnovu) const;

    bool operator==(const CDobijeneSipkePravca& d) const;
    bool operator!=(const CDobijeneSipkePravca& d) const { return !(*this == d); }

    // The carpets are stored since the area's version 3 (read as none before). A carpet naming a
    // bar the direction does not have fails the record.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija)
    {
        if (!(op(UOpsegu(o.m_bSracunatiBamTeci, 0, 1)) &&
              NivoKlase::Niz(op, o.m_sipke,
                             [&op](auto& s) {
                                 return op(s.nizka) && op.Uslov(s.nizka >= 0) && op(s.pocetak) && op(s.kraj);
                             })))
            return false;
        if (verzija < 3)
        {
            if constexpr (!std::is_const_v<O>) o.m_bamteci.RemoveAll();
            return true;
        }
        const int sipaka = o.m_sipke.GetSize();
        return NivoKlase::Niz(op, o.m_bamteci,
                              [&op, sipaka](auto& b) {
                                  return CBamTecProstirka::Polja(b, op) &&
                                         op.Uslov(b.ImenujeSamoSipkeDo(sipaka));
                              });
    }

private:
    OCArray<SSipka> m_sipke;
    OCArray<CBamTecProstirka> m_bamteci;
    int m_bSracunatiBamTeci = 0;
};
