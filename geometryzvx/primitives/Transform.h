// Affine 3D transformation. Each composing operation applies after what the transformation
// already does (M := X * M), so a sequence of calls acts on geometry in the order of the calls.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Matrica.h"

class CPrava;
class CRavan;
class CTacka;
class CToler;
class CTransform2d;
class CVektor;

class GEOMETRYZVX_API CTransform final
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The record of the matrix.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    // The identity.
    CTransform() = default;
    CTransform(CMatrica const& m) : m_Matrica(m) {}
    CTransform(AcGeMatrix3d const& m) : m_Matrica(m) {}
    CTransform(CTransform const& t) { Copy(t); }
    // The 2D transformation acting on x and y; z stays.
    CTransform(CTransform2d const& t);
    // The host's map from the plane's coordinate system (origin, axes, normal) to the world.
    explicit CTransform(CRavan const& r);
    CTransform& operator=(CTransform const& t);

    void SetJed();
    // Replaces the part acting on x and y; the z translation and the last row stay.
    void Set(CTransform2d const& t);

    // Right-hand rotation by ugao about the axis osa through p.
    void Rotiraj(CTacka const& p, CVektor const& osa, double ugao);
    void Transliraj(CVektor const& v);
    // Uniform scaling about p.
    void Skaliraj(CTacka const& p, double faktor);
    // Reflection through the point p.
    void Simetrija(CTacka const& p);
    // Reflection about the line: the half-turn about it.
    void Simetrija(CPrava const& l);
    // Reflection in the plane.
    void Simetrija(CRavan const& r);
    // t after this transformation.
    void DodajTransform(CTransform const& t);

    // A system is three axes and an origin; its matrix maps coordinates in it to the world.
    // Adds the map that takes the point with coordinates c in system 2 to the point with
    // coordinates c in system 1. False when system 2 is degenerate (unchanged), when system 1
    // is (system 2 already taken out) or when the result is.
    bool PrevediSistemUSistem(CVektor const* const ose1, CTacka o1, CVektor const* const ose2, CTacka o2);
    // The same with system 2 given by its inverse matrix, for many maps out of one system.
    bool PrevediSistemUSistem(CVektor const* const ose1, CTacka o1, CMatrica const& inverz2);
    // The inverse of the system's matrix; false for a degenerate system.
    static bool InverzSistema(CVektor const* const ose, CTacka const& o, CMatrica& inverz);
    // Adds the change of coordinates from system 1 to system 2; false as above, system 1
    // tested first.
    bool DodajKonverzijuBazeUBazu(CVektor const* const ose1, CTacka o1, CVektor const* const ose2, CTacka o2);
    // Becomes the map from the world to the host's display system, whose axes and origin in
    // the world it returns.
    void DajKoordSistemPrikaza(CVektor* const ose, CTacka& o);
    // The host's current user coordinate system to the world, and back.
    void SetToConvert2dTo3d();
    void SetToConvert3dTo2d();
    static CTransform const GetConvert2dTo3d();
    static CTransform const GetConvert3dTo2d();

    // False, unchanged, for a singular transformation (see CMatrica::GetInverzna).
    bool InvertujTransformaciju();
    bool Invertibilna() const;
    // Within the default tolerance.
    int operator==(CTransform const& t) const;
    int operator!=(CTransform const& t) const { return !(*this == t); }
    bool IsEqual(CTransform const& t, CToler const& tol) const;
    bool IsNotEqual(CTransform const& t, CToler const& tol) const { return !IsEqual(t, tol); }
    // Rows 0 to 2 all zero; the last row stays.
    void SetNull();
    bool IsNull() const;
    // Whether the z axis leaves its direction.
    bool DaLiRotiraZ(CToler const& tol) const;
    // The four rows on the command line, each after 2 * uvlaka blanks and "naslov[i]: "
    // ("Tr" when naslov is null).
    void Dump(int uvlaka, wchar_t const* naslov) const;

    double GetKoef(int r, int c) const { return m_Matrica.GetKoef(r, c); }
    void SetKoef(int r, int c, double d) { m_Matrica.SetKoef(r, c, d); }
    double Determinanta() const { return m_Matrica.Determinanta(); }
    double GetScale() const { return m_Matrica.GetScale(); }
    AcGeMatrix3d const& GetAcGeMatrix3d() const { return m_Matrica.GetAcGeMatrix3d(); }

    // Stored as the version and the matrix's own record.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

private:
    void Copy(CTransform const& t);
    // M := x * M.
    void Dodaj(AcGeMatrix3d const& x);

    CMatrica m_Matrica;
};
