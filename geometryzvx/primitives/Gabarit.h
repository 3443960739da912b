// Axis-aligned box in space: a min and a max corner. A box is empty when its min x exceeds
// its max x.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Tacka.h"

class CDuz;
class CToler;
class CTransform;
class CVektor;

class GEOMETRYZVX_API CGabarit
{
public:
    // The largest extents of a model.
    static const CGabarit gMaxModelGabarit;

    // Empty: min (0, 0, 0), max (-1, 0, 0).
    CGabarit();
    CGabarit(CTacka const& a, CTacka const& b) { SetTemena(a, b); }
    CGabarit(CTacka const& p, double dx, double dy, double dz) { Set(p, dx, dy, dz); }
    CGabarit(CTacka const& p, CVektor const& v) { Set(p, v); }
    CGabarit(CGabarit const& g) = default;
    CGabarit& operator=(CGabarit const& g) = default;
    void Copy(CGabarit const& g) { *this = g; }

    void SetEmpty();
    // Only the x coordinates decide; the tolerance is not used.
    bool IsEmpty(CToler const& tol) const;
    // The box of the two points.
    void SetTemena(CTacka const& a, CTacka const& b);
    // From p by the offsets, each way.
    void Set(CTacka const& p, double dx, double dy, double dz);
    void Set(CTacka const& p, CVektor const& v);
    void GetTemena(CTacka t[2]) const;
    void GetTemena(CTacka& min, CTacka& max) const;
    CTacka const& GetMinTeme() const { return m_Min; }
    CTacka const& GetMaxTeme() const { return m_Max; }
    CTacka GetCentar() const;
    CVektor GetVektor() const;
    double GetDeltaX() const { return m_Max.GetX() - m_Min.GetX(); }
    double GetDeltaY() const { return m_Max.GetY() - m_Min.GetY(); }
    double GetDeltaZ() const { return m_Max.GetZ() - m_Min.GetZ(); }
    // The diagonal from min to max.
    void ToDuz(CDuz& d) const;

    // Both corners within the default tolerance.
    int operator==(CGabarit const& g) const;
    int operator!=(CGabarit const& g) const;
    bool IsEqual(CGabarit const& g, CToler const& tol) const;
    bool IsNotEqual(CGabarit const& g, CToler const& tol) const { return !IsEqual(g, tol); }

    // Tests within the point tolerance.
    bool PripadaPoX(double x, CToler const& tol) const;
    bool PripadaPoY(double y, CToler const& tol) const;
    bool PripadaPoZ(double z, CToler const& tol) const;
    bool PripadaTacka(CTacka const& p, CToler const& tol) const;
    // Both vertices, within the default tolerance whatever tol is.
    bool PripadaDuz(CDuz const& d, CToler const& tol) const;
    // g lies in this box.
    bool Podskup(CGabarit const& g, CToler const& tol) const;
    static bool Disjunktni(CGabarit const& a, CGabarit const& b, CToler const& tol);

    // Grows to hold p; an empty box becomes the box of p.
    void ProsiriZaTacku(CTacka const& p);
    void ProsiriZaDuz(CDuz const& d);
    void Prosiri(CGabarit const& g);
    // By the margin on every side.
    void Prosiri(double m);
    static void Unija(CGabarit const& a, CGabarit const& b, CGabarit& out);
    // The common box (flat for boxes that touch); false, out unchanged, for boxes apart.
    static bool Presek(CGabarit const& a, CGabarit const& b, CGabarit& out);
    // The box of the transformed corners; false, unchanged, for an empty box.
    bool Transformisi(CTransform const& t);

    static void SetPrekoracenMaxGabarit(int b) { gbPrekoracenMaxGabarit = b; }
    static int GetPrekoracenMaxGabarit() { return gbPrekoracenMaxGabarit; }

private:
    static int gbPrekoracenMaxGabarit;

    CTacka m_Min;
    CTacka m_Max;
};
