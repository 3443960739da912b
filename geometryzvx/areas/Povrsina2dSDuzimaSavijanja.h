// A 2D area with the lines along which the mesh or carpet that covers it is bent.
#pragma once

#include "classlib/CArray.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/areas/Povrsina2d.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class CToler;
class CTransform2d;

class GEOMETRYZVX_API CPovrsina2dSDuzimaSavijanja final
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The area and the bending lines.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CPovrsina2dSDuzimaSavijanja() = default;
    CPovrsina2dSDuzimaSavijanja(CPovrsina2dSDuzimaSavijanja const& p);
    // p is left empty.
    CPovrsina2dSDuzimaSavijanja(CPovrsina2dSDuzimaSavijanja&& p) noexcept;
    ~CPovrsina2dSDuzimaSavijanja() = default;
    CPovrsina2dSDuzimaSavijanja& operator=(CPovrsina2dSDuzimaSavijanja const& p);
    CPovrsina2dSDuzimaSavijanja& operator=(CPovrsina2dSDuzimaSavijanja&& p) noexcept;

    CPovrsina2d const& DajPovrsinu2d() const { return m_Povrsina2d; }
    CPovrsina2d& DajPovrsinu2dP() { return m_Povrsina2d; }
    CArray<CDuz2d, CDuz2d const&> const& DajNizDuzijSavijanja2d() const { return m_NizDuzijSavijanja2d; }
    void PostaviPovrsinu2d(CPovrsina2d const& p);
    void PostaviNizDuzijSavijanja2d(CArray<CDuz2d, CDuz2d const&> const& niz);
    void BrisiSve();
    void Transformisi(CTransform2d const& t);

    // Equal areas and the bend lines equal pair by pair, in order.
    int operator==(CPovrsina2dSDuzimaSavijanja const& p) const;
    int operator!=(CPovrsina2dSDuzimaSavijanja const& p) const;
    // The bend lines equal pair by pair, and the areas CPovrsina2d::Jednake.
    static int Jednake(CPovrsina2dSDuzimaSavijanja const& a, CPovrsina2dSDuzimaSavijanja const& b,
                       CToler const& tol);

    // Persistence: the version, the area, the bend-line count and the bend lines. A reader
    // changes the object only when the whole record was read.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

private:
    CPovrsina2d m_Povrsina2d;
    CArray<CDuz2d, CDuz2d const&> m_NizDuzijSavijanja2d;
};
