// Planar polyline: nodes joined by line segments or by three-point circular arcs. Closed
// polylines are the contours of the system.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/Gabarit2d.h"
#include "geometryzvx/GeometryZVXApi.h"
#include "host/ge/AcGePoint2d.h"

class CDuz2d;
class CLuk2d;
class CTacka2d;
class CToler;
class CTransform2d;

// The angle step (radians) at which the arc-free copies of polylines replace arcs by chords.
GEOMETRYZVX_API double GetUgaoPodeleLukova();

class GEOMETRYZVX_API CPoliLinija2d
{
public:
    CPoliLinija2d();
    CPoliLinija2d(CPoliLinija2d const& p);
    ~CPoliLinija2d();
    CPoliLinija2d& operator=(CPoliLinija2d const& p);

    // 1 when a > e, -1 when a < -e, else 0.
    static int Sgn(double a, double e);

    int BrojCvorova() const { return m_Cvorovi.GetSize(); }
    int BrojSegmenata() const { return m_Cvorovi.GetSize() < 2 ? 0 : m_Cvorovi.GetSize() - 1; }
    int BrojLukova() const { return m_saLuka.GetSize(); }
    CTacka2d GetCvor(int n) const;
    // Segment n into duz (result 1) or luk (result 2); an arc whose points are collinear
    // within tol comes as a line.
    int GetSegment(int n, CDuz2d& duz, CLuk2d& luk, CToler const& tol) const;

    // Removes every node and arc; the cached arc-free copy stays, marked stale.
    void BrisiSve();
    // Adds the line at a matching end, without the self-intersection check; a refusal is
    // reported as an internal warning when prijavi is set.
    bool DodajDuzBezProvereSamopresec(CDuz2d const& duz, CToler const& tol, bool prijavi);
    void Transformisi(CTransform2d const& t);
    // Records whether the polyline crosses itself as a known answer.
    void ForceSamopresecanje(bool b) const;

protected:
    void Copy(CPoliLinija2d const& p);

private:
    friend struct PoliLinija2dStanje;

    // Every cache stale, tolerance code 0, parent map emptied.
    void setDirty();
    // The arc-free copy stale, parent map emptied.
    void setDirty2();

    OCArray<AcGePoint2d> m_Cvorovi;
    // Per node: -1, or for the segment ending at the node, the index of its arc point.
    CArray<int> m_IndeksiLukova;
    OCArray<AcGePoint2d> m_saLuka;
    // In an arc-free copy: the source segment of each segment.
    CArray<int> m_ParentSegmentIndex;
    mutable unsigned m_bDirtySamopresecanje : 1;
    mutable unsigned m_bSamopresecanje : 1;
    mutable unsigned m_bDirtyGab : 1;
    mutable unsigned m_bDirtyBezLukova : 1;
    // The point tolerance of the cached self-intersection answer, as a signed code.
    mutable int m_nTolSamopresecanja : 4;
    mutable CGabarit2d m_Gabarit;
    mutable CPoliLinija2d* m_pBezLukova;
    mutable double m_dUgaoBezLukova;
};
