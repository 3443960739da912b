// Plane in space: an origin, two axes and the normal they give.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/ge/AcGePlane.h"

class AFiler;
class CDuz;
class CPrava;
class CTacka;
class CToler;
class CTransform;
class CVektor;

class GEOMETRYZVX_API CRavan final
{
public:
    // The coordinate planes; their normals are +z, +x and -y.
    static const CRavan ravanxy, ravanyz, ravanxz;
    static const int Verzija = 1;
    // The origin and the two axes.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CRavan& o, Op& citac, int verzija);

    // The constructors with err set it to 0, or to 1 for degenerate input (tests with the
    // default tolerance); apart from the two-line form the plane is built from the input all
    // the same and is then not to be used.

    // The plane z = 0.
    CRavan();
    // Origin a, axes b - a and c - a; err = 1 when the points are collinear.
    CRavan(CTacka const& a, CTacka const& b, CTacka const& c, int& err);
    // Origin a, axes b - a and v; err = 1 when either is null or they are collinear.
    CRavan(CTacka const& a, CTacka const& b, CVektor const& v, int& err);
    // Origin p, axes u and w; err = 1 when either is null or they are collinear.
    CRavan(CTacka const& p, CVektor const& u, CVektor const& w, int& err);
    // Through p with the normal n; err = 1 when n is null.
    CRavan(CTacka const& p, CVektor const& n, int& err);
    // Origin the line's point, axes its direction and p - its point; err = 1 when p is on it.
    CRavan(CTacka const& p, CPrava const& l, int& err);
    // Origin the line's point, axes its direction and v; err = 1 when v is null or parallel
    // to it.
    CRavan(CVektor const& v, CPrava const& l, int& err);
    // The plane of two parallel or intersecting lines; for the same line or skew lines err = 1
    // and the plane z = 0.
    CRavan(CPrava const& l1, CPrava const& l2, int& err);
    // a x + b y + c z + d = 0 (the array holds a, b, c, d); err = 1 when (a, b, c) is null.
    CRavan(double a, double b, double c, double d, int& err);
    CRavan(double const* const koef, int& err);
    // The plane z = 0 transformed by t.
    explicit CRavan(CTransform const& t);
    CRavan(CRavan const& r) { Copy(r); }
    CRavan& operator=(CRavan const& r);

    // a x + b y + c z + d = 0; false, the plane unchanged, when (a, b, c) is null.
    bool SetKoef(double a, double b, double c, double d);

    // The origin.
    CTacka GetTacka() const;
    void GetVektore(CVektor& u, CVektor& w) const;
    // The unit normal.
    CVektor GetNormal() const;
    // With (a, b, c) the unit normal.
    void GetKoef(double& a, double& b, double& c, double& d) const;
    void GetKoef(double* const koef) const;
    AcGePlane const& GetAcGePlane() const { return m_Ravan; }

    // One plane; the operators with the default tolerance.
    int operator==(CRavan const& r) const;
    int operator!=(CRavan const& r) const { return !(*this == r); }
    bool IsEqual(CRavan const& r, CToler const& tol) const;
    bool IsNotEqual(CRavan const& r, CToler const& tol) const { return !IsEqual(r, tol); }
    bool PripadaTacka(CTacka const& p, CToler const& tol) const;
    // The vector is perpendicular to the normal.
    bool PripadaVektor(CVektor const& v, CToler const& tol) const;
    double OdstojanjeDoTacke(CTacka const& p, CToler const& tol) const;
    // The angle between the vector (line) and the plane, 0 .. pi/2.
    double UgaoSaVektorom(CVektor const& v) const;
    double UgaoSaPravom(CPrava const& p) const;
    // The angle between the normals folded into 0 .. pi/2.
    static double UgaoDveRavni(CRavan const& r1, CRavan const& r2);
    // The normals are parallel in either sense within the vector tolerance.
    static bool Paralelne(CRavan const& r1, CRavan const& r2, CToler const& tol);

    // The segment's own tests with this plane.
    bool PripadaDuz(CDuz const& d, CToler const& tol) const;
    double OdstojanjeDoDuzi(CDuz const& d) const;
    bool PresekSaDuzi(CDuz const& d, CTacka& presek, CToler const& tol) const;
    double UgaoSaDuzi(CDuz const& d) const;
    // 0 projected, 1 dir lies in the plane.
    int ProjekcijaDuzi(CDuz const& d, CDuz& out, CVektor const* dir, CToler const& tol) const;

    // p moved onto the plane along dir, or along the normal when dir is null; false, out
    // unchanged, when dir lies in the plane.
    bool ProjekcijaTacke(CTacka const& p, CTacka& out, CVektor const* dir, CToler const& tol) const;
    bool ProjekcijaVektora(CVektor const& v, CVektor& out, CVektor const* dir, CToler const& tol) const;
    // The mirror image of p in the plane.
    CTacka SimetricnaTacka(CTacka const& p, CToler const& tol) const;
    // 0 the line lies in the plane, 1 parallel to it, 3 crossing it at presek.
    int OdnosSaPravom(CPrava const& p, CTacka& presek, CToler const& tol) const;
    // 0 projected (along dir, else along the normal), 1 dir lies in the plane, 2 the line
    // projects to a point (out unchanged for 1 and 2).
    int ProjekcijaPrave(CPrava const& p, CPrava& out, CVektor const* dir, CToler const& tol) const;
    // The common line; false, out unchanged, when the planes do not meet in a line.
    static bool PresekRavni(CRavan const& r1, CRavan const& r2, CPrava& out, CToler const& tol);

    void Transformisi(CTransform const& t);
    // The transformation that takes o to the origin, u's direction to +x and the plane of u
    // and w onto z = 0 with w on the side of +y.
    static void GetTransformToKanonskiPolozaj(CTacka const& o, CVektor const& u, CVektor const& w,
                                              CTransform& t, CToler const& tol);

    // A message box with the origin and the axes, titled naslov or "Ravan".
    void PrintajSe(wchar_t const* naslov) const;

    // The origin and the two axes; a record of collinear or null axes is refused.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);

private:
    void Copy(CRavan const& r);

    AcGePlane m_Ravan;
};
