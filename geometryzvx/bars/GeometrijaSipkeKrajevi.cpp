// Bar ends: anchorage, the direction of a hook, and the segment cut when a bar is spliced.
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3dInterno.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
// Extends the end segment of p by L and puts the extension into out.
int Produzi(CPoliLinija3d& p, CPoliLinija3d& out, double L, bool naPocetku, CTacka const& P0)
{
    // The default tolerance applies here, not one handed in by the caller.
    CToler const& tol = CToler::gDefltTol;
    ASegment3d* s = nullptr;
    // GetSegment hands over a raw pointer; seg takes it at once, so the segment is freed on every
    // return below.
    p.GetSegment(naPocetku ? 0 : p.BrojSegmenata() - 1, s);
    std::unique_ptr<ASegment3d> seg(s);
    const double d = seg->Duzina();
    // A segment without length has no direction to extend along, and d is divided by next.
    if (!CToler::Veci(d, 0.0, tol)) return 0;
    // t is the new length as a share of the old. With d = 200 and L = 50, t is 1.25: an extension
    // at the end goes to parameter 1.25, one at the start to 1 - 1.25 = -0.25, which is 50 before
    // the first point.
    const double t = (d + L) / d;
    if (!seg->ProduziSegment(seg->Linear(naPocetku ? 1 - t : t), naPocetku, tol)) return 0;
    if (!ZameniKrajnji(p, *seg, naPocetku)) return 0;
    // The copy then covers the extension only.
    if (seg->ProduziSegment(P0, !naPocetku, tol)) out.DodajSegment(*seg, TPL_BILO_KOJI, 0, tol);
    return 1;
}

// The legs of an anchorage, each added to the bar at its end and to out.
struct SKraci
{
    // Both polylines are references to the caller's working copies, so each leg shows up there
    // immediately.
    CPoliLinija3d& p;
    CPoliLinija3d& out;
    bool naPocetku;
    CToler const& tol;

    // Adds to out first and touches p only when that succeeds. The legs follow one another in out
    // from the bar's end outwards, so they always go to its end, while in p they go to whichever
    // end is being anchored.
    bool Dodaj(ASegment3d const& seg)
    {
        return out.DodajSegment(seg, TPL_KRAJ, 0, tol) &&
               p.DodajSegment(seg, naPocetku ? TPL_POCETAK : TPL_KRAJ, 0, tol);
    }
    // Read from out and not from p, because the free end of p may be its first node. It needs at
    // least one leg in out.
    CTacka Kraj() const { return out.GetCvor(out.BrojCvorova() - 1); }
};

// The arc concentric with the end arc, from the end of the first leg a back along the bar.
bool KoncentricniLuk(CLuk const& krajnjiLuk, double a, bool obrni, double duzina, CToler const& tol,
                     CLuk& luk)
{
    // The first leg runs away from the centre, or towards it when obrni is set. An end arc of
    // radius 500 with a = 100 gives 600, or 400 with obrni.
    const double R = krajnjiLuk.GetRadius() + (obrni ? -a : a);
    // Turning inwards by nearly the whole radius leaves no arc, and a length of a full circle or
    // more would close on itself.
    if (R < 2 * tol.GetTackaToler() || CToler::VeciJednak(duzina, 2 * std::numbers::pi * R, tol))
        return false;
    // The copy keeps the centre and plane of the end arc. The caller has that arc ending at the
    // bar's end, so once reversed the copy starts beside it and runs back along the bar.
    luk = krajnjiLuk;
    if (!luk.PostaviPoluprecnik(R, tol)) return false;
    luk.Obrni();
    // The difference may be negative: a leg of 300 on an arc of 450 moves the arc's end by -150,
    // which shortens it.
    return luk.ProduziSegment(duzina - luk.Duzina(), 0, tol) != 0;
}
} // namespace

// On success the bar includes the anchorage and out holds just the added pieces. On failure the
// result is 0, the bar is unchanged and out is empty, since both are assigned at the very end.
int CGeometrijaSipke::Sidrenje(CPoliLinija3d& out, eOblikSidrenja oblik, double L, double a, double b,
                               int obrni, int naPocetku, int uSvetskojRavni, CToler const& tol)
{
    out.BrisiSve();
    // A ring or a spiral is left as it is and counts as done.
    if (m_tip != tgsPoli) return 1;
    const double t2 = 2 * tol.GetTackaToler();
    // Extending by nothing is a success without effect, but a hook of no length is a failure.
    if (L <= t2) return oblik == eosProduzenje ? 1 : 0;
    if (m_PoliLinija3d.BrojSegmenata() == 0) return 0;
    const bool pocetak = naPocetku != 0;
    const CTacka P0 = m_PoliLinija3d.GetCvor(pocetak ? 0 : m_PoliLinija3d.BrojCvorova() - 1);
    // Built on copies, kept only when the whole anchorage is made.
    CPoliLinija3d p(m_PoliLinija3d), dodato;
    if (oblik == eosProduzenje)
    {
        if (!Produzi(p, dodato, L, pocetak, P0)) return 0;
    }
    else
    {
        // a may be as large as L, because the second leg is then dropped further down: L = 300
        // with a = 300 gives a single leg.
        if (oblik == eosDvaKraka && (a <= t2 || a > L + t2)) return 0;
        // With three legs L is shared out as a, the middle and b, and each must exceed t2. L = 500
        // with a = 100 and b = 80 leaves 320 for the middle.
        if (oblik != eosJedanKrak && oblik != eosDvaKraka && (a <= t2 || L - a - b <= t2 || b <= t2))
            return 0;
        // T along the bar out of its end, N the direction of the first leg.
        CDuz duz;
        CLuk luk;
        const bool jeLuk =
            p.GetSegment(pocetak ? 0 : p.BrojSegmenata() - 1, duz, luk, tol) == ASegment3d::SG_LUK3D;
        CVektor T, N;
        CTacka E;
        if (jeLuk)
        {
            // Reversed at the bar's start, so that in both cases the arc ends at E and its tangent
            // there points out of the bar.
            if (pocetak) luk.Obrni();
            E = luk.GetTeme2();
            T = luk.TangentaNaTacku(E, tol);
            // On an arc the first leg is radial, away from the centre.
            N = (E - luk.GetCentar()).Normal(tol);
        }
        else
        {
            E = pocetak ? duz.GetTeme1() : duz.GetTeme2();
            T = duz.GetVektor().Normal(tol);
            if (pocetak) T = -T;
            // A straight bar has no plane of its own, so its stored normal fixes the side, unless
            // the world plane is asked for.
            if (!uSvetskojRavni && p.DaLiJeLinija(tol)) N = (m_Normala * T).Normal(tol);
            // Without a usable normal the leg lies in the bar's plane.
            if (N.IsNull(tol))
            {
                CTransform X;
                // X takes the bar to its canonical position, where z is the normal of its plane.
                // For the world plane this step is skipped and the cross product uses z directly.
                if (!uSvetskojRavni) p.GetTransformacijuUkanonskiPolozaj(X, tol, nullptr);
                CVektor XT = T;
                XT.Transformisi(X);
                N = CVektor::zVektor * XT;
                // A bar running along z gives a null product; x then serves as the leg's
                // direction.
                N = N.IsNull(tol) ? CVektor::xVektor : N.Normal(tol);
                // N was found in the canonical position, so the inverse is needed to bring it back
                // to the bar.
                if (!X.InvertujTransformaciju()) return 0;
                N.Transformisi(X);
                N.Normalizuj(tol);
            }
        }
        // Done before any leg is built, so the first and the last leg turn over together.
        if (obrni) N = -N;
        SKraci k{p, dodato, pocetak, tol};
        if (!k.Dodaj(CDuz(E, E + N * (oblik == eosJedanKrak ? L : a)))) return 0;
        // Two legs whose second would be empty are one leg.
        if (oblik != eosJedanKrak && !(oblik == eosDvaKraka && L - a <= t2))
        {
            // What remains of L after the other legs: with L = 500, a = 100 and b = 80 it is 400
            // for two legs and 320 for three.
            const double krak2 = oblik == eosDvaKraka ? L - a : L - a - b;
            CLuk luk2;
            // On an arc the second leg follows the bar as a concentric arc; on a line it runs
            // parallel to it, against T.
            if (jeLuk ? !KoncentricniLuk(luk, a, obrni, krak2, tol, luk2) || !k.Dodaj(luk2)
                      : !k.Dodaj(CDuz(k.Kraj(), k.Kraj() - T * krak2)))
                return 0;
            if (oblik != eosDvaKraka)
            {
                CVektor nazad = -N;
                if (jeLuk)
                {
                    // The radial direction at the end of the second leg differs from the one at E,
                    // so it is taken anew from the centre. It points inwards, or outwards when the
                    // first leg went inwards.
                    nazad = (luk.GetCentar() - k.Kraj()).Normal(tol);
                    if (obrni) nazad = -nazad;
                }
                if (!k.Dodaj(CDuz(k.Kraj(), k.Kraj() + nazad * b))) return 0;
            }
        }
    }
    // An extension cut from the start segment runs towards the old end point. It is turned so that
    // out begins at P0.
    if (dodato.BrojCvorova() > 0 && !dodato.GetCvor(0).IsEqual(P0, CToler::gDefltTol)) dodato.Obrni();
    m_PoliLinija3d = p;
    out = dodato;
    return 1;
}

// The result is the cross product of the bending direction and the outward direction at the chosen
// end. An empty polyline gives a default vector.
CVektor CGeometrijaSipke::GetVektorKaKuki(CPoliLinija3d const& p, CVektor const& normala, int naPocetku,
                                          int prvaVrsta)
{
    if (p.BrojSegmenata() == 0) return CVektor();
    const CVektor B = CSavijanjePoliLinije3d::DajPravacSavijanja(p, normala, naPocetku != 0, prvaVrsta != 0);
    CDuz duz;
    CLuk luk;
    CTacka E;
    CVektor napolje;
    KrajPoliLinije(p, naPocetku != 0, duz, luk, E, napolje);
    return B * napolje;
}

// Returns the index of the longest segment, or -1 when none qualifies. A ring has no stored
// segments to compare, so krug alone decides between 0 and -1.
int CGeometrijaSipke::PogodnaZaNastavljanje(int lukovi, int krug) const
{
    if (m_tip == tgsKrug) return krug ? 0 : -1;
    if (m_tip != tgsPoli) return -1;
    CToler const& tol = CToler::gDefltTol;
    int najbolji = -1;
    double najduzi = 0.0;
    for (int i = 0; i < m_PoliLinija3d.BrojSegmenata(); i++)
    {
        const bool jeLuk = m_PoliLinija3d.GetTipSegmenta(i) == ASegment3d::SG_LUK3D;
        if (!lukovi && jeLuk) continue;
        // A line's length straight from its nodes, as its segment object measures it.
        double d = CTacka::OdstojanjeTacaka(m_PoliLinija3d.GetCvor(i), m_PoliLinija3d.GetCvor(i + 1));
        if (jeLuk)
        {
            CDuz duz;
            CLuk luk;
            d = m_PoliLinija3d.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D ? luk.Duzina()
                                                                                    : duz.Duzina();
        }
        // A later segment must be longer by more than the tolerance, so the first of equals wins:
        // 400, 400, 300 gives index 0.
        if (najbolji < 0 || CToler::Veci(d, najduzi, tol))
        {
            najbolji = i;
            najduzi = d;
        }
    }
    return najbolji;
}

// Picks the segment with the greatest extent along x, not the longest. Arcs get a turn only if no
// straight segment has any extent in x, so a line spanning 100 wins over an arc spanning 900.
int CGeometrijaSipke::PogodnaZaNastavljanje2() const
{
    if (m_tip != tgsPoli) return -1;
    CToler const& tol = CToler::gDefltTol;
    CPoliLinija3d const& p = m_PoliLinija3d;
    // Straight segments first, then the arcs.
    for (const bool luk : {false, true})
    {
        int najbolji = -1;
        double najvise = 0.0;
        for (int i = 0; i < p.BrojSegmenata(); i++)
        {
            if ((p.GetTipSegmenta(i) == ASegment3d::SG_LUK3D) != luk) continue;
            // For an arc this is the extent of its chord, not of its box.
            const double dx = std::fabs(p.GetCvor(i + 1).GetX() - p.GetCvor(i).GetX());
            if (CToler::Jednaki(dx, 0.0, tol)) continue;
            if (najbolji < 0 || CToler::Veci(dx, najvise, tol))
            {
                najbolji = i;
                najvise = dx;
            }
        }
        if (najbolji >= 0) return najbolji;
    }
    return -1;
}
