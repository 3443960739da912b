// One bar-shaping item of a steel grade: a bar diameter with its mass and the shaping values of
// hooks and bends. Lengths in metres, angles in radians.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "hostcadsvc/ZapisPolja.h"
#include "classlib/CString.h"

class ENTITYSTORE_API COblikovanjeArmatureItem
{
public:
    COblikovanjeArmatureItem() = default;
    COblikovanjeArmatureItem(const CString& naziv, double precnik, double masa)
        : m_strNaziv(naziv), m_dPrecnik(precnik), m_dMasa(masa)
    {
    }

    const CString& GetNaziv() const { return m_strNaziv; }
    void SetNaziv(const CString& naziv) { m_strNaziv = naziv; }
    double GetPrecnik() const { return m_dPrecnik; }
    void SetPrecnik(double precnik) { m_dPrecnik = precnik; }
    // kg/m
    double GetMasa() const { return m_dMasa; }
    void SetMasa(double masa) { m_dMasa = masa; }

    // Hook angles of bars and stirrups: 3π/4 for a stored value outside (0, π].
    double GetAlfa() const { return Zamena(m_dAlfa); }
    double GetAlfa_u() const { return Zamena(m_dAlfa_u); }
    double GetAlfaBezZamene() const { return m_dAlfa; }
    double GetAlfa_uBezZamene() const { return m_dAlfa_u; }
    void SetAlfa(double alfa) { m_dAlfa = alfa; }
    void SetAlfa_u(double alfa) { m_dAlfa_u = alfa; }

    // Straight hook lengths of bars (L1) and stirrups (L2); hook bending of bars (R1), bends of
    // bars (R2), bending of stirrups (R3).
    double GetL1() const { return m_dL1; }
    double GetL2() const { return m_dL2; }
    double GetR1() const { return m_dR1; }
    double GetR2() const { return m_dR2; }
    double GetR3() const { return m_dR3; }
    void SetL1(double v) { m_dL1 = v; }
    void SetL2(double v) { m_dL2 = v; }
    void SetR1(double v) { m_dR1 = v; }
    void SetR2(double v) { m_dR2 = v; }
    void SetR3(double v) { m_dR3 = v; }

    // Every field compared exactly.
    bool operator==(const COblikovanjeArmatureItem& other) const = default;

    // The stored fields (NivoKlase, hostcadsvc/ZapisPolja.h); a read diameter not above 0 refuses the record.
    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_strNaziv) && op(o.m_dPrecnik) && op(o.m_dMasa) && op(o.m_dAlfa) && op(o.m_dAlfa_u) &&
               op(o.m_dL1) && op(o.m_dL2) && op(o.m_dR1) && op(o.m_dR2) && op(o.m_dR3) &&
               op.Uslov(o.m_dPrecnik > 0);
    }

private:
    static double Zamena(double alfa);

    CString m_strNaziv;
    double m_dPrecnik = 0;
    double m_dMasa = 0;
    double m_dAlfa = 0;
    double m_dAlfa_u = 0;
    double m_dL1 = 0;
    double m_dL2 = 0;
    double m_dR1 = 0;
    double m_dR2 = 0;
    double m_dR3 = 0;
};
