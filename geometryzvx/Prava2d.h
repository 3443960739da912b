// Infinite 2D line.
#pragma once

#include "geometryzvx/GeometryZVXApi.h"
#include "host/ge/AcGeLine2d.h"

class CDuz2d;
class CGabarit2d;
class CTacka2d;
class CToler;
class CVektor2d;

class GEOMETRYZVX_API CPrava2d
{
public:
    // The coordinate axes.
    static const CPrava2d xOsa, yOsa;

    // The x axis.
    CPrava2d() = default;
    // Through a and b; for a equal to b (tol) the x axis and err = 1, else err = 0.
    CPrava2d(CTacka2d const& a, CTacka2d const& b, int& err, CToler const& tol);
    CPrava2d(CPrava2d const& p) { Copy(p); }
    CPrava2d& operator=(CPrava2d const& p);

    // No check: a null direction stays.
    void Set(CTacka2d const& a, CTacka2d const& b);
    void Set(CTacka2d const& p, CVektor2d const& v);

    CTacka2d GetTacka() const;
    CVektor2d GetVektor() const;
    // a x + b y + c = 0, with b = 1 for a line that is not steep and a = 1 otherwise.
    void GetKoef(double& a, double& b, double& c) const;
    AcGeLine2d const& GetAcGeLine2d() const { return m_Linija; }

    // Both lie on one line.
    bool IsEqual(CPrava2d const& p, CToler const& tol) const;
    bool IsNotEqual(CPrava2d const& p, CToler const& tol) const { return !IsEqual(p, tol); }
    bool PripadaTacka(CTacka2d const& p, CToler const& tol) const;
    double OdstojanjeDoTacke(CTacka2d const& p, CToler const& tol) const;
    // The part of the line inside g, between two distinct points of its boundary; false when
    // the line misses g.
    bool PresekSaGabaritom(CGabarit2d const& g, CDuz2d& out, CToler const& tol) const;

private:
    void Copy(CPrava2d const& p) { m_Linija = p.m_Linija; }

    AcGeLine2d m_Linija;
};
