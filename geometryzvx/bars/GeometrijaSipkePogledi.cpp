// Laying a bar out flat and the standard oblique 3D views of a bar.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/ge/AcGeMatrix3d.h"

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace
{
// Angles of the standard views in degrees: view i turns by g_UgloviY[i / 3] about y, then by
// g_UgloviX[i % 3] about x.
const double g_UgloviX[3] = {11.0, 20.0, 29.0};
const double g_UgloviY[3] = {21.0, 30.0, 39.0};

// i runs from 0 to 8. View 5 takes 5 / 3 = 1, so 30 degrees about y, and 5 % 3 = 2, so 29 degrees
// about x. In the product Ry stands on the right and therefore acts first.
AcGeMatrix3d Pogled(int i)
{
    const double stepen = M_PI / 180.0;
    const AcGeMatrix3d Ry = AcGeMatrix3d::rotation(g_UgloviY[i / 3] * stepen, AcGeVector3d(0, 1, 0));
    const AcGeMatrix3d Rx = AcGeMatrix3d::rotation(g_UgloviX[i % 3] * stepen, AcGeVector3d(1, 0, 0));
    return Rx * Ry;
}

// The extents of segment i: the box of its end points for a line, the arc's own for an arc.
CGabarit GabaritSegmenta(CPoliLinija3d const& p, int i, CToler const& tol)
{
    CDuz duz;
    CLuk luk;
    CGabarit g;
    if (p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D)
        luk.GetGabarit(g);
    else
        g.SetTemena(duz.GetTeme1(), duz.GetTeme2());
    return g;
}

// With uRavniXY the depth is dropped, which leaves the size as seen along z.
double Dijagonala(CGabarit const& g, bool uRavniXY)
{
    CTacka a = g.GetMinTeme(), b = g.GetMaxTeme();
    if (uRavniXY) a.SetZ(0), b.SetZ(0);
    return CTacka::OdstojanjeTacaka(a, b);
}

// Segments of p whose chords are nearly parallel to x or y.
int BrojOsnihSegmenata(CPoliLinija3d const& p, CToler const& tol)
{
    int r = 0;
    for (int k = 0; k < p.BrojSegmenata(); k++)
    {
        const CVektor tetiva = (p.GetCvor(k + 1) - p.GetCvor(k)).Normal(tol);
        // The chord has unit length, so a component below 0.01 means within about 0.6 degrees of
        // having no extent in that direction.
        if (std::fabs(tetiva.GetX()) < 0.01 || std::fabs(tetiva.GetY()) < 0.01) r++;
    }
    return r;
}
} // namespace

// Turns each candidate direction of the bar to x and then to y, and keeps the rotation with the
// best score. The score favours a wide, low box and many segments along the axes. A bar that is
// not a polyline gets the identity.
AcGeMatrix3d CGeometrijaSipke::MakeMostHorizontalPolyline(CToler const& tol) const
{
    AcGeMatrix3d M;
    if (m_tip != tgsPoli) return M;
    CPoliLinija3d const& P = m_PoliLinija3d;
    const int n = P.BrojSegmenata();
    CDuz duz;
    CLuk luk;

    // Arc chords are no candidates when the straight segments clearly dominate.
    int lukova = 0, pravih = 0;
    double tetiveLukova = 0.0, duzinePravih = 0.0;
    for (int i = 0; i < n; i++)
        if (P.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D)
            lukova++, tetiveLukova += CTacka::OdstojanjeTacaka(luk.GetTeme1(), luk.GetTeme2());
        else
            pravih++, duzinePravih += duz.Duzina();
    // The chords of the arcs together are compared with the number of lines times their total
    // length. Three lines totalling 900 rule the arcs out while their chords stay below 2700.
    const bool bezLukova = n >= 3 && lukova > 0 && pravih > 0 && tetiveLukova < pravih * duzinePravih;

    CVektor osa(0, 0, 1);
    CTransform uRavan;
    // For a planar bar the axis becomes the normal of its plane, brought back from the canonical
    // position by the inverse; otherwise it stays z.
    if (P.Ravanska(uRavan, tol) && uRavan.InvertujTransformaciju()) osa.Transformisi(uRavan);

    // A straight bar laid along x has no height; this floor keeps the division by H finite.
    const double minVisina = tol.GetTackaToler() * tol.GetTackaToler();
    const CVektor ciljevi[2] = {CVektor(1, 0, 0), CVektor(0, 1, 0)};
    double najbolji = 0.0;
    // Each direction is tried once: a spiral's many segments have only a few.
    std::set<std::array<long long, 3>> probani;
    for (int i = 0; i < n; i++)
    {
        CVektor v;
        if (P.GetSegment(i, duz, luk, tol) != ASegment3d::SG_LUK3D)
            v = (duz.GetTeme2() - duz.GetTeme1()).Normal(tol);
        else if (!bezLukova)
            v = (luk.GetTeme1() - luk.GetTeme2()).Normal(tol);
        // Components are rounded to 1e-9, so that directions equal but for rounding share a key.
        const auto kljuc = [](double x) { return std::llround(x * 1e9); };
        if (!probani.insert({kljuc(v.GetX()), kljuc(v.GetY()), kljuc(v.GetZ())}).second) continue;
        for (CVektor const& d : ciljevi)
        {
            // The cosine between the direction as it stands and its target. Its weight of 1e-8
            // only settles near ties, in favour of the smaller turn.
            const double w = CVektor::SkalarniProizvod(v, d);
            const AcGeMatrix3d R = v.GetAcGeVector().rotateTo(d.GetAcGeVector(), osa.GetAcGeVector());
            CPoliLinija3d Q(P);
            Q.Transformisi(CTransform(R));
            CGabarit g;
            Q.GetGabarit(g);
            const double W = std::fabs(g.GetDeltaX());
            const double H = std::max(std::fabs(g.GetDeltaY()), minVisina);
            const int r = BrojOsnihSegmenata(Q, tol);
            const int m = Q.BrojSegmenata();
            // The bonus starts at two axial segments: r = 3 of m = 5 gives (1 + 3.3 / 4.5)
            // squared, about 3.
            const double t = r <= 1 ? 1.0 : std::pow(1.0 + 1.1 * r / (0.9 * m), 2);
            const double ocena = W / H * t * (1.0 + 1e-8 * w);
            if (ocena > najbolji) M = R, najbolji = ocena;
        }
    }
    return M;
}

// A valid index returns that standard view directly. Any other value, such as -1, searches all of
// them for the one that shortens the segments least.
void CGeometrijaSipke::JedanPogled3dSipke(int pogled, AcGeMatrix3d& out, CToler const& tol) const
{
    if (pogled >= 0 && pogled < BrojMogucihPogleda3dSipke())
    {
        out = Pogled(pogled);
        return;
    }
    CPoliLinija3d const& P = m_PoliLinija3d;
    const int n = P.BrojSegmenata();
    // The true sizes do not depend on the view, so they are measured once before the search.
    std::vector<double> velicine(n);
    for (int k = 0; k < n; k++)
        velicine[k] = Dijagonala(GabaritSegmenta(P, k, tol), false);

    const double granica = CToler::gDefltTol.GetTackaToler();
    double najbolja = 1e30;
    out.setToIdentity();
    for (int v = 0; v < BrojMogucihPogleda3dSipke(); v++)
    {
        const AcGeMatrix3d M = Pogled(v);
        CPoliLinija3d Q(P);
        Q.Transformisi(CTransform(M));
        double ocena = 0.0;
        for (int k = 0; k < n; k++)
        {
            // The seen size as a share of the true one. A line seen at half its length has e = 0.5
            // and costs 2; one seen end-on costs 1e8, so a view that hides a segment loses to one
            // that shows them all.
            const double e =
                velicine[k] > 0.0 ? Dijagonala(GabaritSegmenta(Q, k, tol), true) / velicine[k] : 0.0;
            ocena += e > granica ? 1.0 / e : 1e8;
        }
        // The lowest sum wins, and on a tie the earlier view stays.
        if (najbolja > ocena) out = M, najbolja = ocena;
    }
}
