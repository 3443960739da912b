// Polyline in space: nodes joined by line segments or by three-point circular arcs.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/Gabarit.h"
#include "geometryzvx/GeometryZVXApi.h"
#include "geometryzvx/Tacka.h"

class ASegment3d;
class CDuz;
class CLuk;
class CPoliLinija2d;
class CToler;
class CTransform;

// The end at which a segment is attached.
enum ETemePoliLinije
{
    TPL_POCETAK = 0,
    TPL_KRAJ = 1,
    TPL_BILO_KOJI = 2, // either, the end tried first
};

class GEOMETRYZVX_API CPoliLinija3d
{
public:
    CPoliLinija3d();
    CPoliLinija3d(CPoliLinija3d const& p);
    // The 2D polyline in the plane z = 0; empty lines are skipped.
    CPoliLinija3d(CPoliLinija2d const& p2d, CToler const& tol);
    ~CPoliLinija3d();
    CPoliLinija3d& operator=(CPoliLinija3d const& p);

    int BrojCvorova() const { return m_Cvorovi.GetSize(); }
    int BrojSegmenata() const { return m_Cvorovi.GetSize() < 2 ? 0 : m_Cvorovi.GetSize() - 1; }
    int BrojLukova() const { return m_saLuka.GetSize(); }
    CTacka const& GetCvor(int i) const { return m_Cvorovi.GetData()[i]; }
    // Segment i into duz (result 1) or luk (result 2); an arc whose points are collinear
    // comes as a line.
    int GetSegment(int i, CDuz& duz, CLuk& luk, CToler const& tol) const;

    void BrisiSve();
    // Attaches a line or an arc at a matching end; 0 for an empty segment or one that
    // connects nowhere, reported as an internal warning when prijavi is not 0.
    int DodajSegment(ASegment3d const& seg, ETemePoliLinije kraj, int prijavi, CToler const& tol);
    void Transformisi(CTransform const& t);

    // p is this polyline when it has no arcs, else its cached copy with the arcs divided into
    // chords; valid until the next change of this polyline.
    void GetPoliLinijuBezLukova(CPoliLinija3d const*& p) const;
    // The arc-free version with z dropped, one 2D line per chord; empty chords are skipped.
    void GetProjektovanuPoli2d(CPoliLinija2d& out, CToler const& tol) const;

private:
    void Copy(CPoliLinija3d const& p);
    void setDirtyGab() { m_bDirtyGab = 1; }
    void setDirtyBezLukova() { m_bDirtyBezLukova = 1; }
    void setDirtySve() { m_bDirtyGab = m_bDirtyBezLukova = 1; }
    // Appends node p with the kind of seg.
    void DodajCvor(CTacka const& p, ASegment3d const& seg);

    OCArray<CTacka> m_Cvorovi;
    // Per node: -1, or for the segment ending at the node, the index of its arc point.
    CArray<int> m_IndeksiLukova;
    OCArray<CTacka> m_saLuka;
    mutable unsigned m_bDirtyGab : 1;
    mutable unsigned m_bDirtyBezLukova : 1;
    mutable CGabarit m_Gabarit;
    mutable CPoliLinija3d* m_pBezLukova;
    mutable double m_dUgaoBezLukova;
};
