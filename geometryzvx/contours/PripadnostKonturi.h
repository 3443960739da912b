// Where many points lie against one contour (TackaPripadaKonturi of each), answered through the
// monotone runs of the contour's segments so that each point looks only at the segments near
// the ray it casts.
#pragma once

#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/MonotoniLanci.h"
#include "geometryzvx/primitives/StabloGabarita.h"

#include <vector>

class CPoliLinija2d;
class CTacka2d;
class CToler;

class GEOMETRYZVX_API CPripadnostKonturi
{
public:
    // The contour and the tolerance must outlive this object and stay unchanged. A contour the
    // caller has already found valid (ispravna) is not checked again.
    CPripadnostKonturi(CPoliLinija2d const& kontura, CToler const& tol);
    CPripadnostKonturi(CPoliLinija2d const& kontura, CToler const& tol, bool ispravna);

    // 0 outside, 1 on the contour, 2 inside; 0 for every point when it is no valid contour.
    int Polozaj(CTacka2d const& p) const;

    // The extents of every segment of p (of an arc's whole circle), grown by d, without building
    // the segments; a segment whose extents cannot be told gets a box that meets everything.
    static std::vector<CStabloGabarita::Okvir> Okviri(CPoliLinija2d const& p, double d);
    // The monotone runs of the segments of p, their boxes as Okviri gives them, with the tree of
    // their boxes or without; p must outlive them unchanged.
    static CMonotoniLanci LanciOd(CPoliLinija2d const& p, double d, bool stablo = true);

    // Segment s of the contour as GetSegment gives it: the arc, built when first asked for, or
    // null for a line.
    CLuk2d const* Luk(int s) const;

    // The runs of the segments, their extents grown by the tolerance.
    CMonotoniLanci const& Lanci() const { return m_Lanci; }

private:
    CPoliLinija2d const& m_Kontura;
    CToler const& m_Tol;
    bool m_bIspravna;
    CMonotoniLanci m_Lanci;
    CGabarit2d m_Gabarit;
    mutable std::vector<int> m_Kandidati;
    // Per segment the place of its arc in m_Lukovi; -1 for a line, -2 when not yet built.
    mutable std::vector<int> m_MestoLuka;
    mutable std::vector<CLuk2d> m_Lukovi;
};
