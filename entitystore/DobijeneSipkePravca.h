// The bars obtained for one direction of a BAMTEC area: straight pieces in the area's plane
// (drawing units), each with the index of its band, and whether the direction's carpets are
// computed. A change of the bars leaves the carpets not computed.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "hostcadsvc/ZapisPolja.h"

class CNizkaOsaPravca;
class CPropis;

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
    // New bars; the carpets are no longer computed when they differ from the old ones.
    void PostaviSipke(const OCArray<SSipka>& sipke);
    int DajSracunatiBamTeci() const { return m_bSracunatiBamTeci; }
    void PostaviSracunatiBamTeci(int sracunati) { m_bSracunatiBamTeci = sracunati ? 1 : 0; }

    // The mass (kg) of all the bars: their lengths times u (metres per drawing unit) times the
    // mass per metre of their band's steel and diameter; a band the standard lacks weighs 0.
    double DajMasuSipaka(const CPropis& propis, const OCArray<CNizkaOsaPravca>& nizke, double u) const;

    bool operator==(const CDobijeneSipkePravca& d) const;
    bool operator!=(const CDobijeneSipkePravca& d) const { return !(*this == d); }

    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(UOpsegu(o.m_bSracunatiBamTeci, 0, 1)) &&
               NivoKlase::Niz(op, o.m_sipke,
                              [&op](auto& s) {
                                  return op(s.nizka) && op.Uslov(s.nizka >= 0) && op(s.pocetak) && op(s.kraj);
                              });
    }

private:
    OCArray<SSipka> m_sipke;
    int m_bSracunatiBamTeci = 0;
};
