// One drawn instance of a bar as the dimensioning commands see it: the bar geometry plus the
// polylines and single points in which the instance is drawn. The entity model fills the arrays;
// the queries read only them.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"

class CCoordMapping;
class CDuz;
class CVektor;

class GEOMETRYZVX_API CGeometrijaInstance : public CGeometrijaSipke
{
public:
    CGeometrijaInstance() = default;
    CGeometrijaInstance(CGeometrijaInstance const& g);
    CGeometrijaInstance& operator=(CGeometrijaInstance const& g);
    ~CGeometrijaInstance() = default;

    // P itself for an instance without polylines and points; the first of equal ones wins.
    CTacka NajblizaTacka(CTacka const& P) const;
    bool PripadaTacka(CTacka const& P) const;
    // At a single point the tangent is the x axis.
    bool TangentaUTacki(CTacka const& P, CVektor& v) const;
    // With tacke (emptied first): the polyline crossings in polyline order, then the single
    // points on the line.
    bool PresecaDuz(CDuz const& d, OCArray<CTacka>* tacke = nullptr) const;
    // The point of the instance on the line through P across the first direction, else along
    // it, the nearer ones first; else the nearest point.
    CTacka OrtoTacka(CTacka const& P, CVektor const& v) const;
    CTacka OrtoTacka(CTacka const& P, CVektor const& u, CVektor const& w) const;

    OCArray<CTacka> m_NizTacaka;
    OCArray<CPoliLinija3d> m_NizPoliLinija;

private:
    CTacka _OrtoTacka(CTacka const& P, CCoordMapping const& m) const;
};
