// Axis-aligned extents of planar geometry. The empty box is inverted on both axes
// (min 1e88, max -1e88), so that growing it by a first point gives that point.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Tacka2d.h"

class AFiler;
class CDuz2d;
class CToler;
class CTransform2d;
class CVektor2d;
template <class T> class OCArray;

class GEOMETRYZVX_API CGabarit2d final
{
public:
    static const int Verzija = 1;
    // The two corners.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CGabarit2d() { SetEmpty(); }
    CGabarit2d(CTacka2d const& a, CTacka2d const& b) { SetTemena(a, b); }
    CGabarit2d(CTacka2d const& p, double w, double h) { Set(p, w, h); }
    CGabarit2d(CGabarit2d const& g) { Copy(g); }
    CGabarit2d& operator=(CGabarit2d const& g);
    ~CGabarit2d() = default;

    // The box of the two points.
    void SetTemena(CTacka2d const& a, CTacka2d const& b);
    // From p by w along x and h along y; negative sizes go the other way.
    void Set(CTacka2d const& p, double w, double h);
    void SetEmpty();
    // The square p +- the default point tolerance.
    void NapraviEps(CTacka2d const& p);

    CTacka2d const& GetMinTeme() const { return m_Min; }
    CTacka2d const& GetMaxTeme() const { return m_Max; }
    void GetTemena(CTacka2d& min, CTacka2d& max) const;
    // Min into p[0], max into p[1].
    void GetTemena(CTacka2d* const p) const;
    CTacka2d GetCentar() const;
    CVektor2d GetVektor() const;
    double GetDeltaX() const { return m_Max.GetX() - m_Min.GetX(); }
    double GetDeltaY() const { return m_Max.GetY() - m_Min.GetY(); }
    // The diagonal from min to max.
    void ToDuz2d(CDuz2d& d) const;

    // Inverted on an axis; the tolerance is not used.
    bool IsEmpty(CToler const& tol) const;
    bool IsEmptyPoX() const { return m_Min.GetX() > m_Max.GetX(); }
    bool IsEmptyPoY() const { return m_Min.GetY() > m_Max.GetY(); }
    // Width or height within the point tolerance; an empty box is degenerate.
    bool Neispravan(CToler const& tol) const;
    // Widens by m at both ends every axis whose extent is within the point tolerance.
    void NapraviIspravan(double m, CToler const& tol);

    // Within the default tolerance.
    int operator==(CGabarit2d const& g) const;
    int operator!=(CGabarit2d const& g) const;
    bool IsEqual(CGabarit2d const& g, CToler const& tol) const;
    bool IsNotEqual(CGabarit2d const& g, CToler const& tol) const { return !IsEqual(g, tol); }

    // Inside the box widened by the point tolerance.
    bool PripadaTacka(CTacka2d const& p, CToler const& tol) const;
    // PripadaTacka within the default tolerance; the box does not change.
    int operator<<(CTacka2d const& p) const;
    bool PripadaPoX(double x, CToler const& tol) const;
    bool PripadaPoY(double y, CToler const& tol) const;
    bool PripadaDuz(CDuz2d const& d, CToler const& tol) const;
    // g lies inside this box widened by the point tolerance.
    bool Podskup(CGabarit2d const& g, CToler const& tol) const;

    void ProsiriZaTacku(CTacka2d const& p);
    // Grows one axis to take the coordinate.
    void ProsiriPoX(double x);
    void ProsiriPoY(double y);
    void ProsiriZaDuz(CDuz2d const& d);
    // By m at both ends of both axes (a negative m shrinks).
    void Prosiri(double m);
    // By the two corners of g as they are (an empty g spreads the box to +-1e88).
    void Prosiri(CGabarit2d const& g);
    // By the factor f about the centre; an inverted axis first becomes 0 .. 1. A factor of
    // one makes a flat box roughly square.
    void Skaliranje(double f);
    // The extents of the transformed box; false, unchanged, for a degenerate box.
    bool Transformisi(CTransform2d const& t);

    // The common part; false when the boxes are apart (touching boxes give a flat part).
    static bool Presek(CGabarit2d const& a, CGabarit2d const& b, CGabarit2d& out);
    static void Unija(CGabarit2d const& a, CGabarit2d const& b, CGabarit2d& out);
    // Apart by more than the point tolerance on at least one axis.
    static bool Disjunktni(CGabarit2d const& a, CGabarit2d const& b, CToler const& tol);
    // This box and b.
    bool Disjunktni(CGabarit2d const& b, CToler const& tol) const { return Disjunktni(*this, b, tol); }
    static bool DisjunktniPoX(CGabarit2d const& a, CGabarit2d const& b, CToler const& tol);
    static bool DisjunktniPoY(CGabarit2d const& a, CGabarit2d const& b, CToler const& tol);
    // Overlapping by at least the point tolerance on both axes; touching boxes neither overlap
    // nor are disjoint.
    static bool Preklapanje(CGabarit2d const& a, CGabarit2d const& b, CToler const& tol);
    // No box of the array overlaps g, so touching boxes count as disjoint here.
    static bool Disjunktni(CGabarit2d const& g, OCArray<CGabarit2d> const& niz, CToler const& tol);
    // a is not wider nor higher than b.
    static bool MozeDaStane(CGabarit2d const& a, CGabarit2d const& b, CToler const& tol);
    static double NajkraceOdstojanjeDvajuGabarita(CGabarit2d const& a, CGabarit2d const& b,
                                                  CToler const& tol);

    // The version and min x, min y, max x, max y; a record is read whole or not at all.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);

private:
    void Copy(CGabarit2d const& g);

    CTacka2d m_Min;
    CTacka2d m_Max;
};
