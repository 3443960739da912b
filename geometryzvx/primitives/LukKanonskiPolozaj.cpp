// The canonical position of an arc and where a point lies with respect to it.
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
using std::numbers::pi;

// The arc moved into its canonical position as a 2D arc (the default arc and false when its
// points do not make one).
bool KanonskiLuk(CLuk const& luk, CTransform& T, CLuk2d& ravan, CToler const& tol)
{
    // With no reference vector the middle of the arc lands on the +Y axis, so the arc runs
    // clockwise from its start on the left to its end on the right. The angle formulas below rely
    // on this.
    CLuk::GetTransformToKanonskiPolozaj(luk, T, nullptr, tol);
    CLuk kopija(luk);
    kopija.Transformisi(T);
    int err = 0;
    ravan = CLuk2d(kopija, err);
    return err == 0;
}

// The point moved by T, in the XY plane.
CTacka2d URavan(CTacka p, CTransform const& T)
{
    // After T, z is the height above the plane of the arc; dropping it projects the point onto
    // that plane.
    p.Transformisi(T);
    return p.To2d();
}
} // namespace

// T takes the centre to the origin and the start-to-end chord direction to +X. With ref, Z is the
// plane normal turned to ref's side, so the middle may land on -Y.
void CLuk::GetTransformToKanonskiPolozaj(CLuk const& arc, CTransform& T, CVektor const* ref,
                                         CToler const& tol)
{
    T.SetJed();
    const CTacka C = arc.GetCentar();
    const CVektor X = (arc.m_Teme2 - arc.m_Teme1).Normal(tol);
    CVektor Z;
    if (ref)
    {
        CRavan ravan;
        arc.GetRavan(ravan);
        Z = ravan.GetNormal();
        if (CVektor::SkalarniProizvod(Z, *ref) < 0.0) Z = -Z;
        Z.Normalizuj(tol);
    }
    else
        Z = (X * (arc.m_Srednja - C).Normal(tol)).Normal(tol);
    const CVektor Y = (Z * X).Normal(tol);
    const CVektor svet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
    const CVektor luk[3] = {X, Y, Z};
    T.PrevediSistemUSistem(svet, CTacka(), luk, C);
}

// pos runs 0 to 1 along the arc and 1 to 2 along the rest of the circle back to the start; dr is
// the radial distance from the circle, negative inside.
void CLuk::GetRelativneKoordinateTacke(CTacka const& P, double& pos, double& dr, CToler const& tol) const
{
    CTransform T;
    CLuk2d luk;
    if (!KanonskiLuk(*this, T, luk, tol))
    {
        pos = 0.5;
        dr = 0.0;
        return;
    }
    const CTacka2d p = URavan(P, T);
    const double R = luk.GetRadius();
    double a = 0.0;
    if (!p.GetAlfa(a))
    {
        pos = 0.5;
        dr = -R;
        return;
    }
    // Angles are brought into -pi/2 .. 3pi/2, so the seam lies opposite the middle and never cuts
    // the arc's own span.
    if (a < -pi / 2) a += 2 * pi;
    if (a >= 3 * pi / 2) a -= 2 * pi;
    dr = p.GetRadius() - R;
    const double h = luk.UgaonaDuzinaLuka() / 2, lo = pi / 2 - h, hi = pi / 2 + h;
    if (CToler::VeciJednak(a, lo, tol) && CToler::ManjiJednak(a, hi, tol))
    {
        double t = 0.0;
        if (luk.ParamTacke(p, t, tol))
        {
            pos = t;
            dr = 0.0;
        }
        else
            pos = std::clamp((hi - a) / (hi - lo), 0.0, 1.0);
        return;
    }
    // Each side of the seam covers half of the remainder. For a half circle (lo = 0, hi = pi), a =
    // -pi/4 gives 0.25, hence pos 1.25.
    pos = a < pi / 2 ? (a - lo) / (-pi / 2 - lo) * 0.5 : 1 - (a - hi) / (3 * pi / 2 - hi) * 0.5;
    pos = std::clamp(pos, 0.0, 1.0) + 1;
    if (CToler::Jednaki(dr, 0.0, tol)) dr = 0.0;
}

// Inverse of GetRelativneKoordinateTacke; a pos outside 0 .. 2 is taken as 0.5.
CTacka CLuk::GetTackuRelativnihKoordinata(double pos, double dr, CToler const& tol) const
{
    if (pos < 0.0 || pos > 2.0) pos = 0.5;
    if (dr == 0.0)
    {
        if (pos <= 1.0) return Linear(pos);
        CLuk komplement;
        return GetKomplementarniLuk(komplement, tol) ? komplement.Linear(pos - 1) : m_Teme1;
    }
    CTransform T;
    CLuk2d luk;
    if (!KanonskiLuk(*this, T, luk, tol)) return m_Srednja;
    const double h = luk.UgaonaDuzinaLuka() / 2, lo = pi / 2 - h, hi = pi / 2 + h;
    const double e = pos <= 1.0   ? hi + (lo - hi) * pos
                     : pos <= 1.5 ? lo + 2 * (pos - 1) * (-pi / 2 - lo)
                                  : hi + 2 * (2 - pos) * (3 * pi / 2 - hi);
    const double r = luk.GetRadius() + dr;
    if (CToler::Jednaki(r, 0.0, tol)) return GetCentar();
    // When dr is below -R the point passes through the centre to the opposite side.
    const double ugao = r < 0.0 ? e + pi : e;
    CTacka q(std::fabs(r) * std::cos(ugao), std::fabs(r) * std::sin(ugao), 0.0);
    // T leads into the canonical position, so its inverse brings the point back.
    T.InvertujTransformaciju();
    q.Transformisi(T);
    return q;
}

// Only the direction from the centre counts: the point is projected radially onto the circle
// first.
double CLuk::GetParamTacke(CTacka const& P, CToler const& tol) const
{
    CTransform T;
    CLuk2d luk;
    KanonskiLuk(*this, T, luk, tol);
    const CTacka2d p = URavan(P, T);
    double a = 0.0;
    if (!p.GetAlfa(a)) return 0.5;
    const double R = luk.GetRadius();
    const CTacka2d Q(R * std::cos(a), R * std::sin(a));
    if (Q.IsEqual(luk.GetTeme1(), tol)) return 0.0;
    if (Q.IsEqual(luk.GetTeme2(), tol)) return 1.0;
    double b = 0.0;
    luk.GetTeme2().GetAlfa(b);
    // The canonical arc is symmetric about the Y axis, so the start angle follows from the end
    // angle b.
    double d = pi - b;
    if (CToler::Jednaki(b, d, tol)) return 0.5;
    if (b < a && a < d) return std::clamp(1 - (a - b) / (d - b), 0.0, 1.0);
    // The remainder runs from b down to the start one turn lower. For a half circle, a = 3pi/2
    // becomes -pi/2 and gives 1.5.
    d -= 2 * pi;
    if (a > b + tol.GetTackaToler())
        a -= 2 * pi;
    else if (a < d - tol.GetTackaToler())
        a += 2 * pi;
    return std::clamp(2 - (a - d) / (b - d), 1.0, 2.0);
}
