// A concrete class of the design standard: its name and characteristic strength.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "hostcadsvc/ZapisPolja.h"
#include "classlib/CString.h"

class CPropis;

class ENTITYSTORE_API CBeton
{
public:
    CBeton() = default;
    CBeton(const CString& naziv, double fck) : m_strNaziv(naziv), m_dFck(fck) {}

    const CString& GetNaziv() const { return m_strNaziv; }
    // MPa
    double GetFck() const { return m_dFck; }
    // MPa: 0.21 fck^(2/3) to 0.1 MPa, the 5% fractile of the tensile strength of EN 1992-1-1
    // table 3.1 up to C50/60 (C25/30: 1.8).
    double GetFctk005() const;
    // The lengths of a bar of the grade and item of the standard (null: the built-in one), in
    // metres rounded up to whole cm, by EN 1992-1-1 with the basic length
    // l_b,rqd = d/4 (f_yk/1.15) / (2.25 eta1 f_ctk,0.05/1.5), eta1 1.0 in good bond (prianjanje
    // 1) and 0.7 in poor bond (0). Anchorage: a = b = max(l_b,rqd, 10d, 0.10 m), straight and
    // hooked alike (alpha1 1.0, the cover not above three diameters). With drugiPar the laps: a = 1.5 l_b,rqd
    // and b = l_b,rqd, each at least max(15d, 0.20 m). False with a and b unchanged for a grade or item the
    // standard lacks.
    bool GetDuzineSidrenja(const CString& celik, const CString& oblArm, double& a, double& b, int drugiPar,
                           int prianjanje, const CPropis* propis = nullptr) const;
    // The lap of a welded-fabric wire of diameter d (m), f_yk 500 MPa, good bond, all laps in one
    // line (alpha6 1.5): max(1.5 l_b,rqd, 15d, 0.20 m) up to whole cm; 0 for no wire.
    double GetPreklopZiceMreze(double d) const;

    template <class O, class Op> static bool Polja(O& o, Op& op) { return op(o.m_strNaziv) && op(o.m_dFck); }

    CString m_strNaziv;
    double m_dFck = 0;
};
