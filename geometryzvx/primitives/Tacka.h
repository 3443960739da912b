// 3D point in drawing units.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/AcDb.h"
#include "host/ge/AcGePoint3d.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class CToler;
class CTransform;
class CTacka2d;
class CVektor;

class GEOMETRYZVX_API CTacka final
{
public:
    static const CTacka origin;

    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The coordinates, in their stored order (the records of segments and arcs hold them too).
    template <class O, class Op> static bool Polja(O& o, Op& op, int)
    {
        return op(o.m_Tacka.x) && op(o.m_Tacka.y) && op(o.m_Tacka.z);
    }

    CTacka() = default;
    CTacka(double x, double y, double z) : m_Tacka(x, y, z) {}
    CTacka(CTacka2d const& p);
    CTacka(AcGePoint3d const& p) : m_Tacka(p) {}
    CTacka(CTacka const& p) = default;
    CTacka& operator=(CTacka const& p) = default;

    double GetX() const { return m_Tacka.x; }
    double GetY() const { return m_Tacka.y; }
    double GetZ() const { return m_Tacka.z; }
    void SetX(double x) { m_Tacka.x = x; }
    void SetY(double y) { m_Tacka.y = y; }
    void SetZ(double z) { m_Tacka.z = z; }
    void Set(double x, double y, double z) { m_Tacka = AcGePoint3d(x, y, z); }
    AcGePoint3d const& GetAcGePoint() const { return m_Tacka; }
    // Spherical coordinates: alfa from the x axis in the XY plane, beta the elevation.
    void SetPolar(double r, double alfa, double beta);

    CTacka2d To2d() const;
    CVektor ToVektor() const;

    CTacka operator+(CVektor const& v) const;
    CTacka operator-(CVektor const& v) const;
    CTacka& operator+=(CVektor const& v);
    CTacka& operator-=(CVektor const& v);
    // The vector from q to this point.
    CVektor operator-(CTacka const& q) const;

    double GetRadius() const;
    static double OdstojanjeTacaka(CTacka const& a, CTacka const& b);
    static double KvadratOdstojanjaTacaka(CTacka const& a, CTacka const& b);

    bool IsEqual(CTacka const& q, CToler const& tol) const;
    bool IsNotEqual(CTacka const& q, CToler const& tol) const { return !IsEqual(q, tol); }
    // Equality within the default tolerance.
    int operator==(CTacka const& q) const;
    int operator!=(CTacka const& q) const { return !(*this == q); }

    // Angle of the XY projection from the x axis, -pi .. pi; false (and 0) at the z axis.
    bool GetAlfa(double& alfa) const;
    // Elevation, -pi/2 .. pi/2; false (and 0) at the origin.
    bool GetBeta(double& beta) const;

    // Whether three points span a triangle: false when c or b coincides with a (as vectors
    // from a, within the vector tolerance), else whether the point off the longest side lies
    // off the line of that side.
    static bool Nekolinearne(CTacka const& a, CTacka const& b, CTacka const& c, CToler const& tol);
    static bool Nekolinearne(CTacka const* const p, CToler const& tol);
    // Whether the four points p[0] .. p[3] span a volume; three collinear points count as
    // coplanar.
    static bool Nekomplanarne(CTacka const* const p, CToler const& tol);

    // Applies the transformation.
    void Transformisi(CTransform const& t);

    // Stored as the version and the coordinates; a failed read leaves the point as it was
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
    AcGePoint3d m_Tacka;
};
