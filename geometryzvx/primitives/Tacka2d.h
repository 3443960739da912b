// 2D point in drawing units.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/AcDb.h"
#include "host/ge/AcGePoint2d.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class CDuz2d;
class CPoliLinija2d;
class CPrava2d;
class CToler;
class CTransform2d;
class CTacka;
class CVektor2d;
template <class T> class OCArray;

class GEOMETRYZVX_API CTacka2d final
{
public:
    static const CTacka2d origin;

    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The coordinates, in their stored order (the records of segments and arcs hold them too).
    template <class O, class Op> static bool Polja(O& o, Op& op, int)
    {
        return op(o.m_Tacka.x) && op(o.m_Tacka.y);
    }

    CTacka2d() = default;
    CTacka2d(double x, double y) : m_Tacka(x, y) {}
    CTacka2d(double const* const p) : m_Tacka(p[0], p[1]) {}
    CTacka2d(CTacka const& p);
    CTacka2d(AcGePoint2d const& p) : m_Tacka(p) {}
    CTacka2d(CTacka2d const& p) = default;
    CTacka2d& operator=(CTacka2d const& p) = default;
    void Copy(CTacka2d const& p) { m_Tacka = p.m_Tacka; }

    double GetX() const { return m_Tacka.x; }
    double GetY() const { return m_Tacka.y; }
    void SetX(double x) { m_Tacka.x = x; }
    void SetY(double y) { m_Tacka.y = y; }
    void Set(double x, double y) { m_Tacka = AcGePoint2d(x, y); }
    // i = 0 for x, 1 for y.
    double GetCoord(unsigned i) const { return i == 0 ? m_Tacka.x : m_Tacka.y; }
    void SetCoord(unsigned i, double d) { (i == 0 ? m_Tacka.x : m_Tacka.y) = d; }
    void SetCoords(double const* const p) { Set(p[0], p[1]); }
    void GetCoords(double* const p) const { p[0] = m_Tacka.x, p[1] = m_Tacka.y; }
    void SetPolar(double r, double alfa);
    AcGePoint2d const& GetAcGePoint() const { return m_Tacka; }

    CTacka To3d(double z) const;
    CVektor2d ToVektor2d() const;

    CTacka2d operator+(CVektor2d const& v) const;
    CTacka2d operator-(CVektor2d const& v) const;
    CTacka2d& operator+=(CVektor2d const& v);
    CTacka2d& operator-=(CVektor2d const& v);
    // The vector from q to this point.
    CVektor2d operator-(CTacka2d const& q) const;

    double GetRadius() const;
    static double OdstojanjeTacaka(CTacka2d const& a, CTacka2d const& b);
    static double KvadratOdstojanjaTacaka(CTacka2d const& a, CTacka2d const& b);

    bool IsEqual(CTacka2d const& q, CToler const& tol) const;
    bool IsNotEqual(CTacka2d const& q, CToler const& tol) const { return !IsEqual(q, tol); }
    // Equality within the default tolerance.
    int operator==(CTacka2d const& q) const;
    int operator!=(CTacka2d const& q) const { return !(*this == q); }
    // Equality on a developed cylinder whose x repeats with period dPeriod (two periods
    // are recognised).
    bool CilIsEqual(CTacka2d const& q, double dPeriod, CToler const& tol) const;

    // Angle from the x axis, -pi .. pi; false (and 0) at the origin.
    bool GetAlfa(double& alfa) const;
    // True when the three points do not lie on one line (tol); two equal points give false.
    static bool Nekolinearne(CTacka2d const& a, CTacka2d const& b, CTacka2d const& c, CToler const& tol);
    static bool Nekolinearne(CTacka2d const* const p, CToler const& tol);

    double OdstojanjeOdPrave(CPrava2d const& prava) const;
    double OdstojanjeOdDuzi(CDuz2d const& duz) const;
    void ProjekcijaNaPravu(CPrava2d const& prava, CTacka2d& out) const;
    // The foot of the perpendicular; false, out not to be used, when it is off the segment.
    bool ProjekcijaNaDuz(CDuz2d const& duz, CTacka2d& out) const;
    bool PripadaPravi(CPrava2d const& prava, CToler const& tol) const;
    bool PripadaDuzi(CDuz2d const& duz, CToler const& tol) const;
    // CPoliLinija2d::TackaPripadaKonturi and CPoliLinija2d::TackaPripadaPoliLiniji of this point.
    int PripadaKonturi(CPoliLinija2d const& kontura, CToler const& tol) const;
    bool PripadaPoliliniji(CPoliLinija2d const& p, int& segment, CToler const& tol) const;

    // The midpoint, the point at three quarters and the point at two thirds from a to b.
    static void Srediste(CTacka2d const& a, CTacka2d const& b, CTacka2d& out);
    static void Podela3_4(CTacka2d const& a, CTacka2d const& b, CTacka2d& out);
    static void Podela2_3(CTacka2d const& a, CTacka2d const& b, CTacka2d& out);

    // Applies the transformation.
    void Transformisi(CTransform2d const& t);
    // Stored as the version, the count and the coordinates (no version per point). A
    // negative count or one beyond the record is refused (0), the array unchanged.
    static int NizTacakaToFiler(OCArray<CTacka2d> const& niz, AFiler& filer);
    static int NizTacakaFromFiler(OCArray<CTacka2d>& niz, AFiler& filer);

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
    AcGePoint2d m_Tacka;
};
