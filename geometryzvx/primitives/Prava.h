// Infinite straight line in space: a point and a direction.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/ge/AcGeLine3d.h"

class AFiler;
class ASegment3d;
class CDuz;
class CRavan;
class CTacka;
class CToler;
class CTransform;
class CVektor;
template <class T> class OCArray;

class GEOMETRYZVX_API CPrava final
{
public:
    // The coordinate axes.
    static const CPrava xOsa, yOsa, zOsa;
    static const int Verzija = 1;
    // A point of the line and the point one unit along it.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPrava& o, Op& citac, int verzija);

    // The x axis.
    CPrava() = default;
    // Through a and b, directed from a to b; err = 1 when they coincide within the default
    // tolerance (the line is built from them all the same).
    CPrava(CTacka const& a, CTacka const& b, int& err);
    // Through p along v; err = 1 when v is null within the default tolerance (the line is
    // built all the same).
    CPrava(CTacka const& p, CVektor const& v, int& err);
    // The line where two planes meet; err = 1 (the x axis) when they do not meet in a line.
    CPrava(CRavan& r1, CRavan& r2, int& err);
    CPrava(CPrava const& p) { Copy(p); }
    CPrava& operator=(CPrava const& p);

    // No check.
    void Set(CTacka const& a, CTacka const& b);
    void Set(CTacka const& p, CVektor const& v);

    CTacka GetTacka() const;
    // The unit direction.
    CVektor GetVektor() const;
    AcGeLine3d const& GetAcGeLine3d() const { return m_Linija; }

    // The two lines are one line; the operators with the default tolerance.
    int operator==(CPrava const& p) const;
    int operator!=(CPrava const& p) const { return !(*this == p); }
    bool IsEqual(CPrava const& p, CToler const& tol) const;
    bool IsNotEqual(CPrava const& p, CToler const& tol) const { return !IsEqual(p, tol); }
    bool PripadaTacka(CTacka const& p, CToler const& tol) const;
    // The vector is parallel to the line.
    bool PripadaVektor(CVektor const& v, CToler const& tol) const;
    bool PripadaDuz(CDuz const& d, CToler const& tol) const;

    double OdstojanjeDoTacke(CTacka const& p, CToler const& tol) const;
    double OdstojanjeDoPrave(CPrava const& p) const;
    // False when the line is not parallel to the plane; else its distance from the plane.
    bool OdstojanjeDoRavni(CRavan const& r, double& d, CToler const& tol) const;
    // Angles between directions, folded into 0 .. pi/2.
    double UgaoSaVektorom(CVektor const& v) const;
    double UgaoSaPravom(CPrava const& p) const;
    double UgaoSaDuzi(CDuz const& d) const;

    // The foot of the perpendicular from p.
    CTacka ProjekcijaTacke(CTacka const& p, CToler const& tol) const;
    // The mirror image of p about the line.
    CTacka SimetricnaTacka(CTacka const& p, CToler const& tol) const;
    // 0 the same line, 1 parallel, 2 skew, 3 intersecting with the point in presek (written
    // only then).
    int OdnosSaPravom(CPrava const& p, CTacka& presek, CToler const& tol) const;
    // 0 the line lies in the plane, 1 parallel to it, 3 crossing it at presek.
    int OdnosSaRavni(CRavan const& r, CTacka& presek, CToler const& tol) const;
    bool PresekSaPravom(CPrava const& p, CTacka& presek, CToler const& tol) const;
    bool PresekSaDuzi(CDuz const& d, CTacka& presek, CToler const& tol) const;

    // The segment's projection when it is parallel to the line; false otherwise.
    bool ProjekcijaDuzi(CDuz const& d, CDuz& out, CToler const& tol) const;
    // The stretch of the line that a line or arc segment covers: a segment's orthogonal
    // projection; an arc's extent along the line, measured in the plane through the line
    // perpendicular to the arc's plane. An arc whose plane is perpendicular to the line gives
    // the zero-length segment at the foot of the perpendicular from its centre.
    CDuz ProjekcijaSegmenta(ASegment3d const& s, CToler const& tol) const;
    // The stretch of the line between the extreme projections of the points (the first of
    // equal ones wins). An empty array has no projection: a default segment.
    CDuz ProjekcijaNizaTacaka(OCArray<CTacka> const& tacke, CToler const& tol) const;
    // The same with the refusal told: false, out unchanged, for an empty array.
    bool ProjekcijaNizaTacaka(OCArray<CTacka> const& tacke, CDuz& out, CToler const& tol) const;
    // Each point moved along v onto the plane through the line that holds v's normal to the
    // line (points of the plane of the line and v land on the line). False, out unchanged, for a
    // null v or a v parallel to the line.
    bool KosaProjekcijaNizaTacaka(OCArray<CTacka> const& tacke, CVektor const& v, OCArray<CTacka>& out,
                                  CToler const& tol) const;
    // 0 projected (along dir, else along the normal), 1 dir lies in the plane, 2 the line
    // projects to a point.
    int ProjekcijaNaRavan(CRavan const& r, CPrava& out, CVektor const* dir, CToler const& tol) const;

    void Transformisi(CTransform const& t);

    // The point and the point one direction further; a record of two equal points is refused.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);

private:
    void Copy(CPrava const& p);

    AcGeLine3d m_Linija;
};
