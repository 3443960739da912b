// Infinite straight line in space: a point and a direction.
#pragma once

#include "geometryzvx/GeometryZVXApi.h"
#include "host/ge/AcGeLine3d.h"

class AFiler;
class CTacka;
class CToler;
class CVektor;

class GEOMETRYZVX_API CPrava
{
public:
    // The coordinate axes.
    static const CPrava xOsa, yOsa, zOsa;
    static const int Verzija = 1;

    // The x axis.
    CPrava() = default;
    // Through a and b, directed from a to b; err = 1 when they coincide within the default
    // tolerance.
    CPrava(CTacka const& a, CTacka const& b, int& err);
    CPrava(CPrava const& p) { Copy(p); }
    CPrava& operator=(CPrava const& p);

    // Through p with the direction v; no check.
    void Set(CTacka const& p, CVektor const& v);

    CTacka GetTacka() const;
    // The unit direction.
    CVektor GetVektor() const;

    // The two lines are one line.
    bool IsEqual(CPrava const& p, CToler const& tol) const;
    bool PripadaTacka(CTacka const& p, CToler const& tol) const;
    // 0 the same line, 1 parallel, 2 skew, 3 intersecting with the point in presek.
    int OdnosSaPravom(CPrava const& p, CTacka& presek, CToler const& tol) const;

    // The point and the point one direction further; a record of two equal points is refused.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);

private:
    void Copy(CPrava const& p);

    AcGeLine3d m_Linija;
};
