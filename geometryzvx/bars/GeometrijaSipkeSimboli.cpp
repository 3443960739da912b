// Symbols drawn on a bar as line polylines: the coupler thread and the layer triangles.
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <memory>

namespace
{
// The bar as a polyline: a ring or a spiral as its drawing.
CGeometrijaSipke KaoPoliLinija(CGeometrijaSipke const& g)
{
    // PoliLinearizuj changes its object, so it works on a copy and the const bar stays a ring or
    // spiral.
    CGeometrijaSipke kopija(g);
    if (kopija.GetTip() != tgsPoli) kopija.PoliLinearizuj();
    return kopija;
}

// Appends the line a-b as a polyline of its own; an empty one is left out.
void DodajLiniju(OCArray<CPoliLinija3d>& out, CTacka const& a, CTacka const& b, CToler const& tol)
{
    CPoliLinija3d p;
    if (p.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, tol)) out.Add(p);
}

// The segment handed out by GetSegment is owned by the temporary pointer and freed once its length
// is read.
double DuzinaSegmenta(CPoliLinija3d const& p, int i)
{
    ASegment3d* s = nullptr;
    p.GetSegment(i, s);
    return std::unique_ptr<ASegment3d>(s)->Duzina();
}
} // namespace

// Builds the symbol around T, a straight line from the bar's end inwards, with s pointing
// sideways. Each line becomes a polyline of its own. vrsta 0 gives a zigzag and other values give
// side lines, with 1, 2 and 3 each adding its own inner pair.
void CGeometrijaSipke::DajPoliLinijeZaCrtanjeNavojaSpojnice(int naPocetku, int vrsta, double duzinaNavoja,
                                                            double sirina, int brojNavoja,
                                                            OCArray<CPoliLinija3d>& out,
                                                            CToler const& tol) const
{
    out.RemoveAll();
    const CGeometrijaSipke g = KaoPoliLinija(*this);
    CPoliLinija3d const& p = g.GetPoliLinija3d();
    const int n = p.BrojSegmenata();
    if (n == 0) return;
    const int i = naPocetku ? 0 : n - 1;
    // The end segment from the bar's end point A into the bar.
    CDuz duz, T;
    CLuk luk;
    const bool jeLuk = p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D;
    // The last segment ends at the bar's end, so it is reversed; from here on both ends are
    // handled alike.
    if (!naPocetku) jeLuk ? luk.Obrni() : duz.Obrni();
    if (jeLuk)
    {
        const CTacka& A = luk.GetTeme1();
        const double d = luk.Duzina();
        // On an arc T is the chord to the point duzinaNavoja along the curve. A thread as long as
        // the segment or longer stops at the segment's end, and so it does on a line.
        T = CDuz(A, duzinaNavoja < d - tol.GetTackaToler() ? luk.Linear(duzinaNavoja / d) : luk.GetTeme2());
    }
    else
    {
        T = duz;
        if (duzinaNavoja < duz.Duzina() - tol.GetTackaToler())
            T.SetTeme2(T.GetTeme1() + T.GetVektor().Normal(tol) * duzinaNavoja);
    }
    if (T.IsEmpty(tol)) return;
    const CVektor u = T.GetVektor().Normal(tol);
    // Perpendicular to T in the plane of the segment. If the normal is parallel to T, no side can
    // be told and nothing is drawn.
    CVektor s = DajNormaluSegmenta(i, tol) * u;
    if (s.IsNull(tol)) return;
    s.Normalizuj(tol);
    // The side lines: K at the bar's end, U inside; 1 and 2 at the edges, 3 and 4 halfway in.
    CTacka K[5], U[5];
    // Entry 0 is a filler so that the indices match the line numbers. A width of 20 gives 10, -10,
    // 5 and -5.
    const double pomak[5] = {0, sirina / 2, -sirina / 2, sirina / 4, -sirina / 4};
    for (int j = 1; j <= 4; j++)
    {
        K[j] = T.GetTeme1() + s * pomak[j];
        U[j] = T.GetTeme2() + s * pomak[j];
    }
    auto linija = [&](CTacka const& a, CTacka const& b) { DodajLiniju(out, a, b, tol); };
    if (vrsta == 0)
    {
        // At least one stroke, which also keeps the divisions by c valid.
        const int c = brojNavoja > 1 ? brojNavoja : 1;
        auto tacka = [&](int j, double t) { return K[j] + (U[j] - K[j]) * t; };
        for (int k = 1; k <= c; k++)
        {
            // Odd strokes go from edge 1 to edge 2 and even ones back, each starting where the
            // last ended. With c = 3 they meet at 1/3 and 2/3 of the length.
            const int od = k % 2 == 1 ? 1 : 2, ka = 3 - od;
            linija(tacka(od, double(k - 1) / c), tacka(ka, double(k) / c));
        }
    }
    else
    {
        if (vrsta == 1)
        {
            linija(K[3], U[3]);
            linija(K[4], U[4]);
        }
        linija(K[1], U[1]);
        linija(K[2], U[2]);
    }
    // The lines across both ends close the symbol for every kind.
    linija(K[1], K[2]);
    linija(U[1], U[2]);
    if (vrsta == 2)
    {
        // The inner pair spreads from the quarter points at the bar's end to the edges inside;
        // kind 3 mirrors this.
        linija(K[3], U[1]);
        linija(K[4], U[2]);
    }
    else if (vrsta == 3)
    {
        linija(U[3], K[1]);
        linija(U[4], K[2]);
    }
}

// Returns a share of the bar's whole length, 30 percent into its longest segment. Segments of 200,
// 500 and 300 give (200 + 150) / 1000 = 0.35. A bar without length gives 0.
double CGeometrijaSipke::NagjiPodrazumevaniPolozajZaSimvolSloja(CToler const& tol) const
{
    const CGeometrijaSipke g = KaoPoliLinija(*this);
    CPoliLinija3d const& p = g.GetPoliLinija3d();
    double ukupno = 0.0, najduzi = 0.0, polozaj = 0.0;
    for (int i = 0; i < p.BrojSegmenata(); i++)
    {
        const double l = DuzinaSegmenta(p, i);
        // The first segment is always taken, and later ones must be clearly longer, so the first
        // of equals is kept.
        if (i == 0 || CToler::Veci(l, najduzi, tol))
        {
            najduzi = l;
            polozaj = ukupno + 0.3 * l;
        }
        ukupno += l;
    }
    return ukupno > 0.0 ? polozaj / ukupno : 0.0;
}

// Draws broj triangles in a row along the tangent at one point of the bar, each as three separate
// lines.
void CGeometrijaSipke::DajPoliLinijeZaCrtanjeSimvolovSlojev(int broj, double polozaj, int strana,
                                                            double osnova, double visina, double razmak,
                                                            OCArray<CPoliLinija3d>& out,
                                                            CToler const& tol) const
{
    // Half the gap, as the base stands that far from the bar's line. A negative gap counts as
    // none.
    const double e = razmak > 0 ? razmak / 2 : 0.0;
    out.RemoveAll();
    const CGeometrijaSipke g = KaoPoliLinija(*this);
    CPoliLinija3d const& p = g.GetPoliLinija3d();
    if (p.BrojSegmenata() == 0) return;
    int i = 0;
    double u = 0.0;
    // polozaj is a share of the whole length; i receives the segment that holds Q, and it is used
    // below for the tangent and the normal.
    const CTacka Q = p.GetTackuOdParam(polozaj, p.Duzina(), i, u, tol);
    CDuz duz;
    CLuk luk;
    CVektor t = p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D ? luk.TangentaNaTacku(Q, tol)
                                                                       : duz.GetVektor();
    if (t.IsNull(tol)) return;
    t.Normalizuj(tol);
    CVektor s = g.DajNormaluSegmenta(i, tol) * t;
    if (s.IsNull(tol)) return;
    s.Normalizuj(tol);
    // strana 0 puts the triangles on the opposite side of the bar from any other value.
    if (strana == 0) s = -s;
    // The extra tenth of the base keeps neighbouring triangles apart.
    const double korak = 1.1 * osnova;
    // Set back by half the row so that it is centred on Q. Three triangles with a base of 10 have
    // a step of 11, so the first centre lies 11 before Q.
    CTacka O = broj > 1 ? Q - t * ((broj - 1) / 2.0 * korak) : Q;
    for (int k = 0; k < broj; k++)
    {
        const CTacka L = O - t * (osnova / 2) + s * e, R = O + t * (osnova / 2) + s * e,
                     V = O + s * (visina + e);
        DodajLiniju(out, L, V, tol);
        DodajLiniju(out, V, R, tol);
        DodajLiniju(out, R, L, tol);
        // The row goes on straight along t, even where the bar itself is curved.
        O = O + t * korak;
    }
}
