// Infinite 2D line.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/ge/AcGeLine2d.h"

class AFiler;
class CDuz2d;
class CGabarit2d;
class CKrug2d;
class CLuk2d;
class CTacka2d;
class CToler;
class CTransform2d;
class CVektor2d;

class GEOMETRYZVX_API CPrava2d final
{
public:
    // The coordinate axes.
    static const CPrava2d xOsa, yOsa;
    static const int Verzija = 1;
    // A point of the line and the point one unit along it.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPrava2d& o, Op& citac, int verzija);

    // The x axis.
    CPrava2d() = default;
    // Through a and b; for a equal to b (tol) the x axis and err = 1, else err = 0.
    CPrava2d(CTacka2d const& a, CTacka2d const& b, int& err, CToler const& tol);
    // Through p along v; for a null v (tol) the x axis and err = 1, else err = 0.
    CPrava2d(CTacka2d const& p, CVektor2d const& v, int& err, CToler const& tol);
    // a x + b y + c = 0; for a and b both zero the x axis and err = 1, else err = 0.
    CPrava2d(double a, double b, double c, int& err);
    CPrava2d(double const* const koef, int& err);
    CPrava2d(CPrava2d const& p) { Copy(p); }
    CPrava2d& operator=(CPrava2d const& p);

    // No check: equal points give a null direction.
    void Set(CTacka2d const& a, CTacka2d const& b);
    // False, the line unchanged, for a null v (default tolerance).
    bool Set(CTacka2d const& p, CVektor2d const& v);
    // a x + b y + c = 0; false, the line unchanged, when a and b are both zero.
    bool SetKoef(double a, double b, double c);

    CTacka2d GetTacka() const;
    CVektor2d GetVektor() const;
    // a x + b y + c = 0, with b = 1 for a line that is not steep and a = 1 otherwise.
    void GetKoef(double& a, double& b, double& c) const;
    void GetKoef(double* const koef) const;
    // The direction turned by +90 degrees.
    CVektor2d GetNormal() const;
    // The coordinate that solves the equation; false for a line parallel to that axis.
    bool GetX(double y, double& x, CToler const& tol) const;
    bool GetY(double x, double& y, CToler const& tol) const;
    AcGeLine2d const& GetAcGeLine2d() const { return m_Linija; }

    // Both lie on one line.
    bool IsEqual(CPrava2d const& p, CToler const& tol) const;
    bool IsNotEqual(CPrava2d const& p, CToler const& tol) const { return !IsEqual(p, tol); }
    int operator==(CPrava2d const& p) const;
    int operator!=(CPrava2d const& p) const { return !(*this == p); }
    bool PripadaTacka(CTacka2d const& p, CToler const& tol) const;
    bool PripadaVektor(CVektor2d const& v, CToler const& tol) const;
    bool PripadaDuz(CDuz2d const& d, CToler const& tol) const;
    double OdstojanjeDoTacke(CTacka2d const& p, CToler const& tol) const;
    static double OdstojanjeDvePrave(CPrava2d const& p1, CPrava2d const& p2, CToler const& tol);
    // Angles between directions, folded into 0 .. pi/2.
    double UgaoSaVektorom(CVektor2d const& v) const;
    static double UgaoDvePrave(CPrava2d const& p1, CPrava2d const& p2);
    double UgaoSaDuzi(CDuz2d const& d) const;

    // The foot of the perpendicular from p.
    CTacka2d ProjekcijaTacke(CTacka2d const& p, CToler const& tol) const;
    CTacka2d SimetricnaTacka(CTacka2d const& p, CToler const& tol) const;
    // 0 the same line, 1 parallel, 3 intersecting with the point in presek.
    int OdnosSaPravom(CPrava2d const& p, CTacka2d& presek, CToler const& tol) const;
    static bool PresekPrava(CPrava2d const& p1, CPrava2d const& p2, CTacka2d& presek, CToler const& tol);
    bool PresekSaDuzi(CDuz2d const& d, CTacka2d& presek, CToler const& tol) const;
    // The number of common points, 0 .. 2.
    unsigned int PresekSaLukom(CLuk2d const& l, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const;
    unsigned int PresekSaKrugom(CKrug2d const& k, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const;
    // The part of the line inside g, between two distinct points of its boundary; false when
    // the line misses g.
    bool PresekSaGabaritom(CGabarit2d const& g, CDuz2d& out, CToler const& tol) const;
    // From the projection of d's first vertex to that of its second.
    void ProjekcijaDuzi(CDuz2d const& d, CDuz2d& out) const;

    void Transformisi(CTransform2d const& t);

    // The point and the point one direction further; a record of two equal points is refused.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);

private:
    void Copy(CPrava2d const& p) { m_Linija = p.m_Linija; }

    AcGeLine2d m_Linija;
};
