// Full circle in the plane. Its radius is never 0 or negative: a negative radius is taken by
// its absolute value and 0 becomes 1.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/ge/AcGeCircArc2d.h"

class AFiler;
class CDuz2d;
class CGabarit2d;
class CLuk2d;
class CPrava2d;
class CTacka2d;
class CToler;
class CTransform2d;

class GEOMETRYZVX_API CKrug2d final
{
public:
    static const int Verzija = 1;
    // The centre and the radius.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CKrug2d& o, Op& citac, int verzija);

    // Centre (0, 0), radius 1.
    CKrug2d() = default;
    CKrug2d(CTacka2d const& c, double r) { Init(c, r); }
    // Centre c, through p.
    CKrug2d(CTacka2d const& c, CTacka2d const& p) { Init(c, p); }
    CKrug2d(CKrug2d const& k) { Copy(k); }
    CKrug2d& operator=(CKrug2d const& k);
    ~CKrug2d() = default;

    void Init();
    void Init(CTacka2d const& c, double r);
    void Init(CTacka2d const& c, CTacka2d const& p);

    CTacka2d GetCentar() const;
    AcGeCircArc2d const& GetAcGeCircArc2d() const { return m_Krug; }
    double GetRadius() const;
    void GetGabarit(CGabarit2d& g) const;
    void Transformisi(CTransform2d const& t);

    // Within the default tolerance.
    int operator==(CKrug2d const& k) const;
    int operator!=(CKrug2d const& k) const;
    bool IsEqual(CKrug2d const& k, CToler const& tol) const;
    bool IsNotEqual(CKrug2d const& k, CToler const& tol) const { return !IsEqual(k, tol); }

    // On the circle line.
    bool PripadaTackaKruznici(CTacka2d const& p, CToler const& tol) const;
    // In the disc.
    bool PripadaTackaKrugu(CTacka2d const& p, CToler const& tol) const;
    // The point of the circle in the direction of p from the centre; for the centre itself
    // the point along the x axis.
    CTacka2d ProjekcijaTackeNaKrug(CTacka2d const& p, CToler const& tol) const;
    // The tangent line at p; false when p is not on the circle.
    bool Tangenta(CTacka2d const& p, CPrava2d& prava, CToler const& tol) const;

    // Common points (0, 1 or 2).
    int PreseciSaDuzi(CDuz2d const& d, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const;
    int PreseciSaPravom(CPrava2d const& prava, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const;
    int PreseciSaLukom(CLuk2d const& luk, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const;
    static int PreseciKruznica(CKrug2d const& a, CKrug2d const& b, CTacka2d& p1, CTacka2d& p2,
                               CToler const& tol);
    // The circle lies inside g or meets one of its edges; a box inside the disc is not cut.
    bool SeceGabarit(CGabarit2d const& g, CToler const& tol) const;

    // The arc from p through the point of the circle right (bDesno) or left of the direction
    // p -> q, as seen from the centre, to q; false for p equal to q or no arc.
    bool GetLuk(CTacka2d const& p, CTacka2d const& q, bool bDesno, CLuk2d& out, CToler const& tol) const;

    // The version, centre x, centre y and radius; a record is read whole or not at all and a
    // failed write gives 0.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);

private:
    void Copy(CKrug2d const& k) { m_Krug = k.m_Krug; }

    AcGeCircArc2d m_Krug;
};
