// Free 3D vector.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/AcDb.h"
#include "host/ge/AcGeVector3d.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class CDuz;
class CPrava;
class CRavan;
class CToler;
class CTransform;
class CTacka;
class CVektor2d;

class GEOMETRYZVX_API CVektor final
{
public:
    static const CVektor xVektor, yVektor, zVektor;

    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The coordinates, in their stored order.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CVektor() = default;
    CVektor(double x, double y, double z) : m_Vektor(x, y, z) {}
    CVektor(double const* const p) : m_Vektor(p[0], p[1], p[2]) {}
    // The position vector of p.
    CVektor(CTacka const& p);
    // From a to b.
    CVektor(CTacka const& a, CTacka const& b);
    CVektor(CVektor2d const& v);
    CVektor(AcGeVector3d const& v) : m_Vektor(v) {}
    CVektor(CVektor const& v) = default;
    CVektor& operator=(CVektor const& v) = default;
    void PomnoziSkalarom(double d) { m_Vektor *= d; }

    double GetX() const { return m_Vektor.x; }
    double GetY() const { return m_Vektor.y; }
    double GetZ() const { return m_Vektor.z; }
    void SetX(double x) { m_Vektor.x = x; }
    void SetY(double y) { m_Vektor.y = y; }
    void SetZ(double z) { m_Vektor.z = z; }
    void Set(double x, double y, double z) { m_Vektor = AcGeVector3d(x, y, z); }
    // From a to b.
    void Set(CTacka const& a, CTacka const& b);
    // i = 0, 1, 2 for x, y, z.
    double GetCoord(unsigned i) const;
    void SetCoord(unsigned i, double d);
    void SetCoords(double const* const p) { Set(p[0], p[1], p[2]); }
    void GetCoords(double* const p) const { p[0] = m_Vektor.x, p[1] = m_Vektor.y, p[2] = m_Vektor.z; }
    void SetNull() { m_Vektor = AcGeVector3d(); }
    void SetPolar(double r, double alfa, double beta);
    AcGeVector3d const& GetAcGeVector() const { return m_Vektor; }

    CVektor2d To2d() const;
    CTacka ToTacka() const;

    CVektor operator+(CVektor const& v) const { return CVektor(m_Vektor + v.m_Vektor); }
    CVektor operator-(CVektor const& v) const { return CVektor(m_Vektor - v.m_Vektor); }
    CVektor operator-() const { return CVektor(-m_Vektor); }
    CVektor& operator+=(CVektor const& v);
    CVektor& operator-=(CVektor const& v);
    CVektor operator*(double d) const { return CVektor(m_Vektor * d); }
    CVektor& operator*=(double d);
    // No check of the divisor.
    CVektor operator/(double d) const { return CVektor(m_Vektor / d); }
    // The divisor must not be 0.
    CVektor& operator/=(double d);
    // Cross product.
    CVektor operator*(CVektor const& v) const { return CVektor(m_Vektor.crossProduct(v.m_Vektor)); }
    CVektor& operator*=(CVektor const& v);

    double Duzina() const { return m_Vektor.length(); }
    double GetRadius() const { return m_Vektor.length(); }
    static double SkalarniProizvod(CVektor const& a, CVektor const& b);
    // Unsigned angle between a and b, 0 .. pi.
    static double Ugao(CVektor const& a, CVektor const& b);
    // Angle from a to b counter-clockwise about ref.
    static double UgaoRef(CVektor const& a, CVektor const& b, CVektor const& ref);
    // Angle of the XY projection from the x axis, -pi .. pi; false (and 0) when it is null.
    bool GetAlfa(double& alfa) const;
    // Elevation; false (and 0) for a null vector.
    bool GetBeta(double& beta) const;

    bool IsNull(CToler const& tol) const;
    bool IsUnit(CToler const& tol) const;
    bool IsEqual(CVektor const& v, CToler const& tol) const;
    bool IsNotEqual(CVektor const& v, CToler const& tol) const { return !IsEqual(v, tol); }
    // Equality within the default tolerance.
    int operator==(CVektor const& v) const;
    int operator!=(CVektor const& v) const { return !(*this == v); }
    // Parallel in either sense; parallel with the same sense; perpendicular.
    bool Kolinearan(CVektor const& v, CToler const& tol) const;
    bool Istosmeran(CVektor const& v, CToler const& tol) const;
    bool Ortogonalan(CVektor const& v, CToler const& tol) const;

    // A null vector stays as it is.
    void Normalizuj(CToler const& tol);
    CVektor Normal(CToler const& tol) const;
    // A unit copy; a null vector falls back to the direction perpendicular to a towards b,
    // then to b.
    CVektor Normalizovan(CVektor const& a, CVektor const& b, CToler const& tol) const;
    // A unit vector perpendicular to this one, by a fixed rule; null for a null vector.
    CVektor GetProizvoljnuNormalu(CToler const& tol) const;
    // The unit vector of a x b; null when a, b or their product is null.
    static CVektor CrossProductNorm(CVektor a, CVektor b);

    // Right-hand rotation about osa.
    void Rotiranje(double ugao, CVektor const& osa);
    // Snaps a nearly axis-parallel direction onto the axis, otherwise components near 0, 1
    // or -1.
    void IzbaciShumove(CToler const& tol);

    // Parallel to the line's direction, to the segment (end minus start), in the plane.
    bool PripadaPravi(CPrava const& p, CToler const& tol) const;
    bool PripadaDuzi(CDuz const& d, CToler const& tol) const;
    bool PripadaRavni(CRavan const& r, CToler const& tol) const;
    // Angles with the direction of a segment or line folded into 0 .. pi/2; with a plane the
    // angle between the vector and the plane, 0 .. pi/2.
    double UgaoSaDuzi(CDuz const& d) const;
    double UgaoSaPravom(CPrava const& p) const;
    double UgaoSaRavni(CRavan const& r) const;
    // Applies the transformation (a vector only its linear part).
    void Transformisi(CTransform const& t);
    // out := v turned by ugao out of the plane of v and w, about the axis in that plane
    // perpendicular to v (towards w x v for a positive angle); 0, out unchanged, when v and w
    // are parallel. out may be v.
    static int GetVektorIzRavniPodUglom(CVektor const& v, CVektor& out, CVektor const& w, double ugao,
                                        CToler const& tol);

    // Stored as the version and the coordinates; a failed read leaves the vector as it was
    // (an unknown drawing version answers eMakeMeProxy).
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

private:
    AcGeVector3d m_Vektor;
};
