// Plane in space: an origin, two axes and the normal they give.
#pragma once

#include "geometryzvx/GeometryZVXApi.h"
#include "host/ge/AcGePlane.h"

class CTacka;
class CToler;
class CVektor;

class GEOMETRYZVX_API CRavan
{
public:
    // The coordinate planes; their normals are +z, +x and -y.
    static const CRavan ravanxy, ravanyz, ravanxz;

    // The plane z = 0.
    CRavan();
    // Through a, b and c; err = 1 when they are collinear within the default tolerance.
    CRavan(CTacka const& a, CTacka const& b, CTacka const& c, int& err);
    // Origin p, axes u and w; err = 1 when either is null or they are collinear.
    CRavan(CTacka const& p, CVektor const& u, CVektor const& w, int& err);
    CRavan(CRavan const& r) { Copy(r); }
    CRavan& operator=(CRavan const& r);

    // The origin.
    CTacka GetTacka() const;
    // The unit normal.
    CVektor GetNormal() const;

    bool PripadaTacka(CTacka const& p, CToler const& tol) const;
    // The vector is perpendicular to the normal.
    bool PripadaVektor(CVektor const& v, CToler const& tol) const;
    double OdstojanjeDoTacke(CTacka const& p, CToler const& tol) const;
    // The angle between the vector and the plane, 0 .. pi/2.
    double UgaoSaVektorom(CVektor const& v) const;

private:
    void Copy(CRavan const& r);

    AcGePlane m_Ravan;
};
