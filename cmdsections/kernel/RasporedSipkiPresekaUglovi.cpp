// The corner bars of a whole section: each corner cross carries one bar that lies inside the
// stirrup and touches it.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "cmdsections/kernel/SavijanjeUzengije.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// A zero vector stays zero instead of dividing by zero, so a shift along it leaves the point where
// it was.
CVektor2d Jedinicni(CVektor2d const& v)
{
    double const d = v.Duzina();
    return d > 0 ? v / d : CVektor2d(0, 0);
}

// The sign of a planar cross product, 0 within the vector tolerance.
int Znak(CVektor2d const& a, CVektor2d const& b, CToler const& tol)
{
    // With both vectors at unit length the tolerance applies to the sine of the angle, whatever
    // the length of the legs.
    double const z = Jedinicni(a).ZVektorskogProizvoda(Jedinicni(b));
    return z > tol.GetVektorToler() ? 1 : z < -tol.GetVektorToler() ? -1 : 0;
}

// Segment i of a 2D polyline as a line or an arc; false for an index outside it.
struct SSegment
{
    CDuz2d duz;
    CLuk2d luk;
    bool jeLuk = false;
    CSegment2d const& Seg() const
    {
        return jeLuk ? static_cast<CSegment2d const&>(luk) : static_cast<CSegment2d const&>(duz);
    }
};

// Only the member that jeLuk selects is filled for this segment, so read it through Seg() or check
// jeLuk first. On false, s is unchanged.
bool Segment(CPoliLinija2d const& p, int i, SSegment& s, CToler const& tol)
{
    if (i < 0 || i >= p.BrojSegmenata()) return false;
    s.jeLuk = p.GetSegment(i, s.duz, s.luk, tol) == CSegment2d::SG_LUK2D;
    return true;
}

// The index is checked against both the polyline and the map, so callers may pass a neighbour such
// as iB + 1 or iA - 1 without testing it.
bool JeDodatiLuk(CPoliLinija2d const& b, OCArray<int> const& mapa, int i)
{
    return i >= 0 && i < b.BrojSegmenata() && i < mapa.GetSize() && mapa[i] < 0 && !b.SegmentDuz(i);
}

// Searches from the back and gives -1 when the bending left nothing of the segment; with the map
// 0, -1, 1 segment 1 is found at index 2.
int PoslednjiOd(OCArray<int> const& mapa, int segment)
{
    for (int i = mapa.GetSize() - 1; i >= 0; --i)
        if (mapa[i] == segment) return i;
    return -1;
}

// The bar in a hook's bend: the middle of the arc it shares with another bend of the same roll
// (the closing overlap of two hooks), else the middle of the bend, moved G/2 inwards.
CTacka2d UHukuKuke(CPoliLinija2d const& b, int k, double g, CToler const& tol)
{
    SSegment K, L;
    Segment(b, k, K, tol);
    CTacka2d q = K.luk.SrednjaTacka();
    for (int i = 0; i < b.BrojSegmenata(); ++i)
    {
        // The bend itself and the straight segments are skipped; the first arc that shares exactly
        // one stretch with the bend decides the point.
        if (i == k || b.SegmentDuz(i)) continue;
        Segment(b, i, L, tol);
        int nO = 0, nD = 0, nZ = 0;
        CLuk2d o1, o2, d1, d2, z1, z2;
        if (K.luk.PresekIPreklapanje(L.luk, nO, o1, o2, nD, d1, d2, nZ, z1, z2, tol) && nZ == 1)
        {
            q = z1.SrednjaTacka();
            break;
        }
    }
    return q + Jedinicni(K.luk.GetCentar() - q) * (g / 2);
}
} // namespace

// An index outside the array counts as diameter 0, which puts the bar's centre half its own
// diameter from the stirrup axis.
double CRasporedSipkiPreseka::FiUzengije(int uzengija) const
{
    return uzengija >= 0 && uzengija < m_aFi.GetSize() ? m_aFi[uzengija] : 0;
}

// A cross with a node index sits at a corner of one stirrup; a negative index means it sits where
// two stirrups cross.
void CRasporedSipkiPreseka::PostaviUgaonuSipku(int krstic, double fi, CToler const& tol)
{
    if (krstic < 0 || krstic >= m_aKrstici.GetSize()) return;
    CUgaoniKrstic& k = m_aKrstici[krstic];
    if (k.GetCvor() >= 0)
        UgaonaSipkaUCvoru(k, fi, tol);
    else
        UgaonaSipkaUPreseku(k, fi, tol);
}

void CRasporedSipkiPreseka::UgaonaSipkaUCvoru(CUgaoniKrstic& k, double fi, CToler const& tol) const
{
    int const u = k.GetUzengija(), cvor = k.GetCvor();
    if (u < 0 || u >= m_aUzengije.GetSize() || cvor >= m_aUzengije[u].BrojCvorova()) return;
    CPoliLinija3d const& P = m_aUzengije[u];
    CTacka2d const ugao(P.GetCvor(cvor).GetX(), P.GetCvor(cvor).GetY());
    // The bar is first put on the corner itself, so each later return that finds no better place
    // still leaves it with a valid position and the new diameter.
    k.SetSipka(ugao, fi);
    // Half of g is the distance between the bar's centre and the stirrup axis when they touch:
    // stirrup 8 and bar 20 give 14.
    double const g = FiUzengije(u) + fi;

    CPoliLinija2d p;
    P.GetProjektovanuPoli2dSaLukovima(p, tol);
    int const n = p.BrojSegmenata();
    bool const zatvorena = P.Zatvorena(tol) != 0;
    // Segment a leaves the node and b arrives at it. In a closed stirrup of 4 segments nodes 0 and
    // 4 both get a = 0 and b = 3; in an open one the missing side becomes -1.
    int a = cvor, b = cvor - 1;
    if (cvor == 0) b = zatvorena ? n - 1 : -1;
    if (cvor == n)
    {
        a = zatvorena ? 0 : -1;
        b = n - 1;
    }
    bool const imaPre = b >= 0, imaPosle = a >= 0 && a < n;

    CPoliLinija3d savijena;
    OCArray<int> mapa;
    CPoliLinija2d B;
    int iB = -1, iA = -1, K = -1;
    if (u < m_aPozicije.GetSize() && SaviUzengijuPozicijom(P, m_aPozicije[u], true, savijena, mapa))
    {
        savijena.GetProjektovanuPoli2dSaLukovima(B, tol);
        // A leg that has no piece in the bent stirrup gives nothing to place the bar against, so
        // it stays on the corner.
        if (imaPre && (iB = PoslednjiOd(mapa, b)) < 0) return;
        if (imaPosle && (iA = PoslednjiOd(mapa, a)) < 0) return;
        // An inner corner needs exactly one added arc between its two legs. At the closing corner
        // the arc before segment 0 is tried first, then the one after the last segment. If the map
        // is -1, 0, -1, 1, -1, 2, -1, 3, -1 with arcs at the negative entries, node 1 takes K = 2
        // and node 0 takes K = 0.
        if (imaPre)
        {
            if (!imaPosle)
                K = JeDodatiLuk(B, mapa, iB + 1) ? iB + 1 : -1;
            else if (a != 0)
                K = iA == iB + 2 && JeDodatiLuk(B, mapa, iB + 1) ? iB + 1 : -1;
            else
                K = JeDodatiLuk(B, mapa, iA - 1) ? iA - 1 : JeDodatiLuk(B, mapa, iB + 1) ? iB + 1 : -1;
        }
        else
            K = JeDodatiLuk(B, mapa, iA - 1) ? iA - 1 : -1;
    }

    if (K >= 0)
    {
        SSegment luk;
        Segment(B, K, luk, tol);
        // At the closing corner the chosen arc is not between the legs in index order, so it is
        // handled as a hook bend.
        bool const izmedju = imaPre && imaPosle && iB < K && K < iA;
        if (!izmedju)
        {
            k.SetSipka(UHukuKuke(B, K, g, tol), fi);
            return;
        }
        // The bar touches the inner face of the roll; a bar thicker than the roll cannot reach
        // it and touches both legs instead.
        double const teta = luk.luk.UgaonaDuzinaLuka(), R = luk.luk.GetRadius();
        // Both values are distances from the corner along the bisector. For a right angle with R
        // 20 and g 28 they are 22.28 and 19.80, so the roll decides; with g 60 they are 38.28 and
        // 42.43, so the legs do. The change comes where g / 2 exceeds R.
        double const uBend = R / std::sin(std::numbers::pi / 2 - std::fabs(teta) / 2) - R + g / 2;
        double const fi2 = std::numbers::pi - std::fabs(teta);
        double const uKraci = std::sin(fi2 / 2) > tol.GetVektorToler() ? g / (2 * std::sin(fi2 / 2)) : 0;
        k.SetSipka(ugao + Jedinicni(luk.luk.GetCentar() - ugao) * std::max(uBend, uKraci), fi);
        return;
    }

    SSegment pre, posle;
    if (!imaPre || !imaPosle)
    {
        // One leg at a free end without a bend: G/2 off the end, into the stirrup.
        int const l = imaPre ? b : a;
        SSegment L;
        if (!Segment(p, l, L, tol)) return;
        CVektor2d smer;
        if (L.jeLuk)
            smer = L.luk.GetCentar() - ugao;
        else
        {
            CVektor2d const v = L.duz.GetVektor();
            // The normal is the leg turned clockwise, then flipped by its neighbour. The segment
            // after the first leg must run to the bar's side, the one before the last leg must
            // come from it, hence the opposite signs. A single leg keeps the clockwise side.
            smer = CVektor2d(v.GetY(), -v.GetX());
            SSegment drugi;
            if (n > 1 && l == 0 && Segment(p, 1, drugi, tol) &&
                CVektor2d::SkalarniProizvod(smer, drugi.Seg().GetTeme2() - drugi.Seg().GetTeme1()) < 0)
                smer = -smer;
            else if (n > 1 && l == n - 1 && Segment(p, n - 2, drugi, tol) &&
                     CVektor2d::SkalarniProizvod(smer, drugi.Seg().GetTeme2() - drugi.Seg().GetTeme1()) > 0)
                smer = -smer;
        }
        k.SetSipka(ugao + Jedinicni(smer) * (g / 2), fi);
        return;
    }

    // Two legs without a bend: in the angle between them.
    if (!Segment(p, b, pre, tol) || !Segment(p, a, posle, tol)) return;
    // Reversing the first tangent makes both vectors point away from the corner, so their sum
    // points into the angle between the legs.
    CVektor2d const l = -pre.Seg().TangentaNaTacku(ugao, tol), m = posle.Seg().TangentaNaTacku(ugao, tol);
    double const fiUgao = CVektor2d::Ugao(l, m);
    CVektor2d const zbir = l + m;
    // Legs folded onto each other or running straight on have no usable bisector, and the bar
    // stays on the corner.
    if (std::fabs(fiUgao / 2) <= tol.GetVektorToler() || zbir.Duzina() <= tol.GetVektorToler()) return;
    k.SetSipka(ugao + Jedinicni(zbir) * ((g / 2) / std::sin(fiUgao / 2)), fi);
}

// Only two straight segments are handled. Before the crossing is found a return leaves the cross
// unchanged; after that the bar is at least on the crossing point.
void CRasporedSipkiPreseka::UgaonaSipkaUPreseku(CUgaoniKrstic& k, double fi, CToler const& tol) const
{
    int const u1 = k.GetUzengija(), u2 = k.GetUzengija2(), s1 = k.GetSegment(), s2 = k.GetSegment2();
    if (u1 < 0 || u2 < 0 || u1 >= m_aUzengije.GetSize() || u2 >= m_aUzengije.GetSize()) return;
    CPoliLinija2d p1, p2;
    m_aUzengije[u1].GetProjektovanuPoli2dSaLukovima(p1, tol);
    m_aUzengije[u2].GetProjektovanuPoli2dSaLukovima(p2, tol);
    SSegment d1, d2;
    if (!Segment(p1, s1, d1, tol) || !Segment(p2, s2, d2, tol) || d1.jeLuk || d2.jeLuk) return;
    CTacka2d x;
    if (!d1.duz.PresekSaDuzi(d2.duz, x, tol)) return;
    k.SetSipka(x, fi);

    CVektor2d const a1 = Jedinicni(d1.duz.GetTeme1() - x), a2 = Jedinicni(d1.duz.GetTeme2() - x);
    CVektor2d const b1 = Jedinicni(d2.duz.GetTeme1() - x), b2 = Jedinicni(d2.duz.GetTeme2() - x);
    // From the segment's start to the start of the one before it, from its end to the end of
    // the one after it; a missing one takes the other.
    auto susedi = [&tol](CPoliLinija2d const& p, int s, CVektor2d& pre, CVektor2d& posle)
    {
        int const n = p.BrojSegmenata();
        bool const z = p.Zatvoren(tol);
        pre = posle = CVektor2d(0, 0);
        // In a closed polyline the first and last segments are neighbours; in an open one the
        // missing neighbour is -1.
        int const sp = s > 0 ? s - 1 : (z ? n - 1 : -1);
        int const ss = s < n - 1 ? s + 1 : (z ? 0 : -1);
        if (sp >= 0) pre = p.GetCvor(sp) - p.GetCvor(s);
        if (ss >= 0) posle = p.GetCvor(ss + 1) - p.GetCvor(s + 1);
        if (pre.Duzina() == 0) pre = posle;
        if (posle.Duzina() == 0) posle = pre;
    };
    CVektor2d pre1, posle1, pre2, posle2;
    susedi(p1, s1, pre1, posle1);
    susedi(p2, s2, pre2, posle2);

    // Tells whether q lies on the same side of the leg as the neighbouring segment, which marks
    // the inside of the stirrup. Without a neighbour the answer is false.
    auto isti = [&tol](CVektor2d const& q, CVektor2d const& krak, CVektor2d const& sused)
    { return sused.Duzina() > 0 && Znak(q, krak, tol) == Znak(sused, krak, tol); };
    // The quadrant between a1 and b1 is the default and is not tested. The other three replace it
    // when both stirrups have it inside, and the last match wins.
    CVektor2d q = Jedinicni(a1 + b1);
    double psi = CVektor2d::Ugao(q, b1);
    if (CVektor2d const q1 = Jedinicni(a2 + b1); isti(q1, a2, posle1) && isti(q1, b1, pre2))
    {
        q = q1;
        psi = CVektor2d::Ugao(q1, a2);
    }
    if (CVektor2d const q2 = Jedinicni(b2 + a2); isti(q2, b2, posle2) && isti(q2, a2, posle1))
    {
        q = q2;
        psi = CVektor2d::Ugao(q2, b2);
    }
    if (CVektor2d const q3 = Jedinicni(a1 + b2); isti(q3, a1, pre1) && isti(q3, b2, posle2))
    {
        q = q3;
        psi = CVektor2d::Ugao(q3, a1);
    }
    if (std::sin(psi) <= tol.GetVektorToler()) return;
    // Dividing by the sine makes the perpendicular distance to both segments half of the two
    // diameters: at a right angle, stirrup 10 and bar 20 give 15 / 0.7071 = 21.21 along the
    // bisector.
    k.SetSipka(x + q * ((FiUzengije(u1) + fi) / 2 / std::sin(psi)), fi);
}

// The main diameter must be set before the loop, which places the unassigned corners with it. An
// assigned corner is placed again with its own diameter if zadrziDodeljene is set, and otherwise
// left as it stands.
void CRasporedSipkiPreseka::PostaviPozicijuUglova(CId const& pozicija, CToler const& tol,
                                                  bool zadrziDodeljene)
{
    m_idGlavna = pozicija;
    m_dFiGlavne = CPreseciSipkiSaUzengijom::GetFiPozicije(pozicija);
    {
        CBaseManager mgr;
        S4Object const* o = mgr.getobjR(pozicija);
        if (auto const* p = dynamic_cast<APozicijaSipke const*>(o)) m_bUzengija = p->GetUzengija();
        if (o) mgr.closeobj(o);
    }
    for (int i = 0; i < m_aKrstici.GetSize(); ++i)
    {
        CId id;
        double fi = 0;
        int uz = 0;
        if (!m_Dodela.Daj(KljucMesta::Ugao(i), id, fi, uz))
            PostaviUgaonuSipku(i, m_dFiGlavne, tol);
        else if (zadrziDodeljene)
            PostaviUgaonuSipku(i, fi, tol);
    }
}

// A corner bar's place is stored and depends on its diameter, so it is recomputed at once; the
// other bars look up their assignment when the points are produced.
void CRasporedSipkiPreseka::UkloniDodelu(int kljuc, CToler const& tol)
{
    m_Dodela.Ukloni(kljuc);
    if (KljucMesta::Linija(kljuc) == KljucMesta::kUgao)
        PostaviUgaonuSipku(KljucMesta::Sipka(kljuc), m_dFiGlavne, tol);
}
