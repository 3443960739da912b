// Free 2D vector.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/AcDb.h"
#include "host/ge/AcGeVector2d.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class CDuz2d;
class CPrava2d;
class CToler;
class CTransform2d;
class CTacka2d;
class CVektor;

class GEOMETRYZVX_API CVektor2d final
{
public:
    static const CVektor2d xVektor, yVektor;

    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The coordinates, in their stored order.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CVektor2d() = default;
    CVektor2d(double x, double y) : m_Vektor(x, y) {}
    CVektor2d(double const* const p) : m_Vektor(p[0], p[1]) {}
    // The position vector of p.
    CVektor2d(CTacka2d const& p);
    // From a to b.
    CVektor2d(CTacka2d const& a, CTacka2d const& b);
    CVektor2d(AcGeVector2d const& v) : m_Vektor(v) {}
    CVektor2d(CVektor2d const& v) = default;
    CVektor2d& operator=(CVektor2d const& v) = default;
    void Copy(CVektor2d const& v) { m_Vektor = v.m_Vektor; }
    void PomnoziSkalarom(double d) { m_Vektor *= d; }
    // The z component of the cross product with v.
    double ZVektorskogProizvoda(CVektor2d const& v) const { return GetX() * v.GetY() - GetY() * v.GetX(); }

    double GetX() const { return m_Vektor.x; }
    double GetY() const { return m_Vektor.y; }
    void SetX(double x) { m_Vektor.x = x; }
    void SetY(double y) { m_Vektor.y = y; }
    void Set(double x, double y) { m_Vektor = AcGeVector2d(x, y); }
    // From a to b.
    void Set(CTacka2d const& a, CTacka2d const& b);
    // i = 0 for x, 1 for y.
    double GetCoord(unsigned i) const { return i == 0 ? m_Vektor.x : m_Vektor.y; }
    void SetCoord(unsigned i, double d) { (i == 0 ? m_Vektor.x : m_Vektor.y) = d; }
    void SetCoords(double const* const p) { Set(p[0], p[1]); }
    void GetCoords(double* const p) const { p[0] = m_Vektor.x, p[1] = m_Vektor.y; }
    void SetNull() { m_Vektor = AcGeVector2d(); }
    void SetPolar(double r, double alfa);
    AcGeVector2d const& GetAcGeVector() const { return m_Vektor; }

    CTacka2d ToTacka() const;
    CVektor To3d() const;

    CVektor2d operator+(CVektor2d const& v) const { return CVektor2d(m_Vektor + v.m_Vektor); }
    CVektor2d operator-(CVektor2d const& v) const { return CVektor2d(m_Vektor - v.m_Vektor); }
    CVektor2d operator-() const { return CVektor2d(-m_Vektor); }
    CVektor2d& operator+=(CVektor2d const& v);
    CVektor2d& operator-=(CVektor2d const& v);
    CVektor2d operator*(double d) const { return CVektor2d(m_Vektor * d); }
    CVektor2d& operator*=(double d);
    // No check of the divisor.
    CVektor2d operator/(double d) const { return CVektor2d(m_Vektor / d); }
    // The divisor must not be 0.
    CVektor2d& operator/=(double d);

    double Duzina() const { return m_Vektor.length(); }
    double GetRadius() const { return m_Vektor.length(); }
    static double SkalarniProizvod(CVektor2d const& a, CVektor2d const& b);
    // Unsigned angle between a and b, 0 .. pi.
    static double Ugao(CVektor2d const& a, CVektor2d const& b);
    // Signed angle from a to b: positive clockwise, negative counter-clockwise; -pi for
    // opposite vectors.
    static double PunUgao(CVektor2d const& a, CVektor2d const& b);
    // Angle from the x axis, -pi .. pi; false (and 0) for a null vector.
    bool GetAlfa(double& alfa, CToler const& tol) const;

    // Angles with a line's or segment's direction, folded into 0 .. pi/2.
    double UgaoSaPravom(CPrava2d const& prava) const;
    double UgaoSaDuzi(CDuz2d const& duz) const;
    // Parallel to the direction of the line or segment.
    bool PripadaPravi(CPrava2d const& prava, CToler const& tol) const;
    bool PripadaDuzi(CDuz2d const& duz, CToler const& tol) const;

    bool IsNull(CToler const& tol) const;
    bool IsUnit(CToler const& tol) const;
    bool IsEqual(CVektor2d const& v, CToler const& tol) const;
    bool IsNotEqual(CVektor2d const& v, CToler const& tol) const { return !IsEqual(v, tol); }
    // Equality within the default tolerance.
    int operator==(CVektor2d const& v) const;
    int operator!=(CVektor2d const& v) const { return !(*this == v); }
    // Parallel in either sense; parallel with the same sense; perpendicular.
    bool Kolinearan(CVektor2d const& v, CToler const& tol) const;
    bool Istosmeran(CVektor2d const& v, CToler const& tol) const;
    bool Ortogonalni(CVektor2d const& v, CToler const& tol) const;

    // A null vector stays as it is.
    void Normalizuj(CToler const& tol);
    CVektor2d Normal(CToler const& tol) const;

    // Counter-clockwise rotation.
    void Rotacija(double ugao);

    // Applies the transformation (a vector only its linear part).
    void Transformisi(CTransform2d const& t);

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
    AcGeVector2d m_Vektor;
};
