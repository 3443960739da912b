// The mapping between model space and the 2D coordinates of a working plane, with an optional
// 2D transformation of the picture inside the plane (applied after projecting, undone before
// lifting).
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"

class ASegment3d;
class CPoliLinija2d;
class CPoliLinija3d;
class CSegment2d;
class CTacka;
class CTacka2d;
class CToler;
class CVektor;
class CVektor2d;
struct SApproxSegGeom;

class GEOMETRYZVX_API CCoordMapping
{
public:
    // The plane through p with normal n; err 1, and the identity mapping, for a null normal.
    CCoordMapping(CTacka const& p, CVektor const& n, int& err, CToler const& tol);
    // The plane through p with its x axis along x and v a second direction in it; err 1, and
    // the identity mapping, when x or v is null or they are parallel.
    CCoordMapping(CTacka const& p, CVektor const& x, CVektor const& v, int& err, CToler const& tol);
    // t maps plane coordinates (x, y, 0) to the model.
    CCoordMapping(CTransform const& t);
    CCoordMapping(CCoordMapping const& m) { Copy(m); }
    CCoordMapping& operator=(CCoordMapping const& m);

    CTacka2d To2d(CTacka const& p) const;
    CTacka To3d(CTacka2d const& p) const;
    CVektor2d To2d(CVektor const& v) const;
    CVektor To3d(CVektor2d const& v) const;
    // A new 3D line or arc that the caller owns; null for an arc whose lifted points are
    // collinear and for other kinds.
    ASegment3d* To3d(CSegment2d const* s) const;
    // A new 2D segment that the caller owns, or null when the projection is no exact segment:
    // g (when given) then gets the point a line or an edge-on arc shrinks to, or the chords of
    // an oblique arc.
    CSegment2d* To2d(ASegment3d const* s, SApproxSegGeom* g, CToler const& tol) const;
    void To3d(CPoliLinija2d const& p, CPoliLinija3d& out) const;
    // The plane's normal.
    CVektor GetNormal() const;

    // t after the transformation inside the plane.
    void DodajTransform2d(CTransform2d const& t);
    // The working plane moves with the model by t.
    void Transformisi(CTransform const& t);

private:
    void Copy(CCoordMapping const& m);
    // The plane through p with the axes x, y and z.
    void PostaviSistem(CTacka const& p, CVektor const& x, CVektor const& y, CVektor const& z);

    CTransform m_UModel;
    CTransform m_URavan;
    CTransform2d m_UnutarRavni;
    CTransform2d m_UnutarRavniInverzna;
};
