// A planar area placed in space: a 2D area in the XY plane of its own system and the
// placement that carries that plane into the drawing. The inverse placement and the 3D
// extents are kept as caches.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Transform.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class CPoliLinija3d;
class CTacka;
class CToler;
class CVektor;

class GEOMETRYZVX_API CPovrsina3d final
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The plane area and its placement.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPovrsina3d& o, Op& citac, int verzija);

    CPovrsina3d();
    CPovrsina3d(CPovrsina2d const& p, CTransform const& t);
    CPovrsina3d(CPovrsina3d const& p);
    CPovrsina3d& operator=(CPovrsina3d const& p);

    // The empty area with the identity placement.
    void BrisiSve();
    void SetPovrsina2d(CPovrsina2d const& p);
    void SetTransform(CTransform const& t);
    CPovrsina2d const& GetPovrsina2d() const { return m_Povrsina2d; }
    CTransform const& GetTransform() const { return m_Transform; }
    CTransform const& GetInvTransform() const { return m_InvTransform; }
    // The placed contour's extents in drawing coordinates.
    CGabarit const& GetGabarit() const;
    void GetGabarit(CGabarit& g) const;

    // t after the placement; the 2D area stays.
    void Transformisi(CTransform const& t);
    // Boundary i (-1 the contour, else the hole) in drawing coordinates.
    void GetKaoPoli3d(int i, CPoliLinija3d& p, CToler const& tol) const;
    // The 2D area's grip points, placed.
    void GetGripTacke(OCArray<CTacka>& tacke, CToler const& tol) const;
    // Moves the grips by the in-plane part of v; the 2D area's result.
    int GripujTacke(CVektor const& v, CArray<int, int> const& indeksi, CToler const& tol);
    // For a placement whose plane is horizontal, moves its in-plane part into the 2D area,
    // leaving a pure lift.
    void IspraviRavanOsnoveAkoJeXY(CToler const& tol);
    // On the command line.
    void Dump(int uvlaka) const;

    // The version, the 2D area and the placement. A reader changes the area only when the
    // whole record was read.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

protected:
    void Copy(CPovrsina3d const& p);

private:
    void NadjiGabarit() const;

    CPovrsina2d m_Povrsina2d;
    CTransform m_Transform;
    CTransform m_InvTransform;
    mutable unsigned m_bDirtyGab : 1;
    mutable CGabarit m_Gabarit;
};
