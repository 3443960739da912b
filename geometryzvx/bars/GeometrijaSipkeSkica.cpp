// Placements of a bar for its schematic sketch in the bar schedule.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
ASegment3d const& Segment(CPoliLinija3d const& p, int i, CDuz& duz, CLuk& luk, CToler const& tol)
{
    if (p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D) return luk;
    return duz;
}

CVektor Smer(ASegment3d const& s)
{
    return s.GetTeme2() - s.GetTeme1();
}

// The two legs of a five-segment U that stand out of its plane, cut to a third of its shortest
// side.
void SkratiKrakoveU(CPoliLinija3d& P, CToler const& tol)
{
    if (P.BrojSegmenata() != 5 || P.BrojLukova() != 0) return;
    CTacka p[6];
    for (int i = 0; i < 6; i++)
        p[i] = P.GetCvor(i);
    const CVektor V1 = p[2] - p[1], V2 = p[3] - p[2], V3 = p[4] - p[3];
    if (!V2.Ortogonalan(V1, tol) || !V3.Ortogonalan(V2, tol) || !V3.Istosmeran(-V1, tol)) return;
    const CVektor u1 = V1.Normal(tol), u2 = V2.Normal(tol);
    if (u1.IsNull(tol) || u2.IsNull(tol)) return;
    const CVektor F = u1 * u2;
    const CVektor L = p[1] - p[0], E = p[5] - p[4];
    if (!L.Kolinearan(F, tol) || !E.Kolinearan(F, tol)) return;
    const double ro = std::min({V1.Duzina(), V2.Duzina(), V3.Duzina()}) / 3.0;
    const CVektor uL = L.Normal(tol), uE = E.Normal(tol);
    if (uL.IsNull(tol) || uE.IsNull(tol)) return;
    if (L.Duzina() > ro) P.ZameniSegment(0, CDuz(p[1] - uL * ro, p[1]), tol);
    if (E.Duzina() > ro) P.ZameniSegment(4, CDuz(p[4], p[4] + uE * ro), tol);
}

// The plane holding the greatest length of a non-planar polyline: Tm takes the world into its
// frame with the origin at node 0, maska marks the segments that lie in it.
void GlavnaRavan(CPoliLinija3d const& P, CTransform& Tm, CArray<int, int>& maska, CToler const& tol)
{
    struct SRavan
    {
        CVektor N;
        CTransform uRavan;
    };
    std::vector<SRavan> ravni;
    const int n = P.BrojSegmenata();
    double najbolja = 0.0;
    bool imaNajbolje = false;
    CDuz duz, duzJ;
    CLuk luk, lukJ;
    for (int i = 0; i < n; i++)
    {
        ASegment3d const& s = Segment(P, i, duz, luk, tol);
        const CTacka O = s.GetTeme1();
        const CVektor D = Smer(s);
        CVektor N;
        int partner = -1;
        if (s.tip() == ASegment3d::SG_LUK3D)
            N = luk.Normala(tol);
        else
        {
            for (int j = i + 1; j < n && partner < 0; j++)
            {
                ASegment3d const& sj = Segment(P, j, duzJ, lukJ, tol);
                if (sj.tip() == ASegment3d::SG_LUK3D) continue;
                const CVektor Dj = Smer(sj), doJ = sj.GetTeme1() - O;
                if (!Dj.Kolinearan(D, tol))
                    N = D * Dj;
                else if (!doJ.IsNull(tol) && !doJ.Kolinearan(D, tol))
                    N = D * doJ;
                else
                    continue;
                if (!N.IsNull(tol)) partner = j;
            }
            if (partner < 0) continue;
        }
        N.Normalizuj(tol);
        const auto uRavni = [&](CTransform const& T, CTacka t)
        {
            t.Transformisi(T);
            return CToler::Jednaki(t.GetZ(), 0.0, tol);
        };
        if (std::any_of(ravni.begin(), ravni.end(),
                        [&](SRavan const& r) { return r.N.Kolinearan(N, tol) && uRavni(r.uRavan, O); }))
            continue;

        CVektor ose[3];
        ose[1] = D.Normal(tol);
        ose[0] = (ose[1] * N).Normal(tol);
        ose[2] = N;
        const CVektor svet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
        SRavan r{N, CTransform()};
        if (!r.uRavan.PrevediSistemUSistem(svet, CTacka(0, 0, 0), ose, O)) continue;
        ravni.push_back(r);

        CArray<int, int> m;
        m.SetSize(n);
        double zbir = 0.0;
        for (int k = 0; k < n; k++)
        {
            ASegment3d const& sk = Segment(P, k, duzJ, lukJ, tol);
            bool u = k == i || k == partner;
            if (!u && uRavni(r.uRavan, sk.GetTeme1()))
                u = sk.tip() == ASegment3d::SG_LUK3D ? lukJ.Normala(tol).Kolinearan(N, tol)
                                                     : Smer(sk).Ortogonalan(N, tol);
            m[k] = u ? 1 : 0;
            if (u) zbir += sk.Duzina();
        }
        if (!imaNajbolje || zbir > najbolja + tol.GetTackaToler())
        {
            imaNajbolje = true;
            najbolja = zbir;
            maska.Copy(m);
            Tm.SetJed();
            Tm.PrevediSistemUSistem(svet, CTacka(0, 0, 0), ose, P.GetCvor(0));
        }
    }
}

// The placement that lays segment s along the target of variant v, the sketch from the origin.
bool Kandidat(CPoliLinija3d const& P, ASegment3d const& s, CLuk const& luk, int v, bool neravanska,
              CTransform& T, CToler const& tol)
{
    CVektor F[3];
    F[0] = Smer(s).Normal(tol);
    if (F[0].IsNull(tol)) return false;
    if (s.tip() == ASegment3d::SG_LUK3D)
    {
        F[1] = luk.SrednjaTacka() - (luk.GetTeme1() + (luk.GetTeme2() - luk.GetTeme1()) * 0.5);
        if (F[1].IsNull(tol)) return false;
    }
    else if (CToler::Jednaki(F[0].GetZ(), 0.0, tol))
        F[1] = CVektor(F[0].GetY(), -F[0].GetX(), 0);
    else
        F[1] = F[0].GetProizvoljnuNormalu(tol);
    F[1].Normalizuj(tol);
    F[2] = (F[0] * F[1]).Normal(tol);

    // Variants in pairs: the segment along +x, -x, +y, -y (planar) or +y, +x, -x, -y.
    static const CVektor ravanski[4] = {CVektor(1, 0, 0), CVektor(-1, 0, 0), CVektor(0, 1, 0),
                                        CVektor(0, -1, 0)};
    static const CVektor prostorni[4] = {CVektor(0, 1, 0), CVektor(1, 0, 0), CVektor(-1, 0, 0),
                                         CVektor(0, -1, 0)};
    CVektor G[3];
    G[0] = (neravanska ? prostorni : ravanski)[v / 2];
    G[1] = v % 2 == 0 ? CVektor(G[0].GetY(), -G[0].GetX(), 0) : CVektor(-G[0].GetY(), G[0].GetX(), 0);
    G[2] = G[0] * G[1];

    CTransform R;
    if (!R.PrevediSistemUSistem(G, CTacka(0, 0, 0), F, CTacka(0, 0, 0))) return false;
    CPoliLinija3d Q(P);
    Q.Transformisi(R);
    CGabarit g;
    Q.GetGabarit(g);
    T = R;
    T.Transliraj(CTacka(0, 0, 0) - g.GetMinTeme());
    return true;
}
} // namespace

int CGeometrijaSipke::DajTransfZaSpecifikaciju(int zeljeniBroj, OCArray<CTransform>& polozaji,
                                               CArray<int, int>& brojevi, int saKukama,
                                               CToler const& tol) const
{
    polozaji.RemoveAll();
    brojevi.RemoveAll();
    if (m_tip == tgsKrug || m_tip == tgsSpirala) return 0;
    CPoliLinija3d P(m_PoliLinija3d);
    SkratiKrakoveU(P, tol);
    const int n = P.BrojSegmenata();
    CTransform Tm, uRavan;
    CArray<int, int> maska;
    const bool neravanska = !P.Ravanska(uRavan, tol);
    if (neravanska)
    {
        GlavnaRavan(P, Tm, maska, tol);
        P.Transformisi(Tm);
    }
    CTransform okret;
    okret.Rotiraj(CTacka(0, 0, 0), CVektor(0, 1, 0), M_PI / 2.0);
    const bool samoDva = !saKukama && m_PoliLinija3d.BrojSegmenata() == 1 && m_PoliLinija3d.BrojLukova() == 0;

    int c = 0;
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < n; i++)
    {
        if (maska.GetSize() > 0 && !maska[i]) continue;
        for (int v = 0; v < 8; v++, c++)
        {
            if (zeljeniBroj >= 0 && zeljeniBroj != c) continue;
            if (samoDva && v != 0 && v != 4) continue;
            ASegment3d const& s = Segment(P, i, duz, luk, tol);
            CTransform T;
            if (!Kandidat(P, s, luk, v, neravanska, T, tol)) continue;
            if (neravanska)
            {
                CTransform uRavni(Tm);
                uRavni.DodajTransform(okret);
                uRavni.DodajTransform(T);
                T = uRavni;
            }
            bool ima = false;
            for (int k = 0; k < polozaji.GetSize() && !ima; k++)
                ima = polozaji[k].IsEqual(T, tol);
            if (ima) continue;
            polozaji.Add(T);
            brojevi.Add(c);
        }
    }
    return 1;
}
