// Canonical position and congruence of 3D polylines.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Matrica.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
// The target axis triples, the third axis being the product of the first two.
struct STrojka
{
    CVektor prva, druga;
};
const STrojka kTrojke[6] = {
    {CVektor::xVektor, CVektor::yVektor}, {CVektor::yVektor, CVektor::xVektor},
    {CVektor::xVektor, CVektor::zVektor}, {CVektor::zVektor, CVektor::xVektor},
    {CVektor::yVektor, CVektor::zVektor}, {CVektor::zVektor, CVektor::yVektor},
};

// The map that takes frame a at oa onto frame b at ob.
CTransform OkvirNaOkvir(CVektor const* a, CTacka const& oa, CVektor const* b, CTacka const& ob)
{
    CTransform T;
    T.PrevediSistemUSistem(b, ob, a, oa);
    return T;
}

// The sizes of the extents, each 0 below the point tolerance.
struct SVelicine
{
    double x, y, z;
};
SVelicine Velicine(double dx, double dy, double dz, CToler const& tol)
{
    auto nula = [&](double d) { return d < tol.GetTackaToler() ? 0.0 : d; };
    return {nula(dx), nula(dy), nula(dz)};
}

// Flatter first, then narrower, then longer.
bool Bolje(SVelicine const& d, SVelicine const& b, CToler const& tol)
{
    if (CToler::Manji(d.z, b.z, tol)) return true;
    if (!CToler::Jednaki(d.z, b.z, tol)) return false;
    if (CToler::Manji(d.y, b.y, tol)) return true;
    return CToler::Jednaki(d.y, b.y, tol) && CToler::Veci(d.x, b.x, tol);
}

// The rotation by pi about the y axis, after T.
void DodajPoluokret(CTransform& T)
{
    CMatrica m;
    m.SetKoef(0, 0, -1);
    m.SetKoef(2, 2, -1);
    T.DodajTransform(CTransform(m));
}

CPoliLinija3d Transformisana(CPoliLinija3d const& p, CTransform const& T)
{
    CPoliLinija3d kopija(p);
    kopija.Transformisi(T);
    return kopija;
}

// Under the map onto triple k output axis i is frame axis osa[i], negated when znak[i] < 0.
struct SRaspored
{
    int osa[3];
    double znak[3];
};
// Triple k takes frame axes 0 and 1 onto world axes a and b, axis 2 onto their product, which
// is world axis c, negated unless a, b, c run cyclically.
constexpr int kOseTrojki[6][2] = {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}};
constexpr std::array<SRaspored, 6> kRaspored = []
{
    std::array<SRaspored, 6> r{};
    for (int t = 0; t < 6; t++)
    {
        const int a = kOseTrojki[t][0], b = kOseTrojki[t][1], c = 3 - a - b;
        r[t].osa[a] = 0, r[t].znak[a] = 1;
        r[t].osa[b] = 1, r[t].znak[b] = 1;
        r[t].osa[c] = 2, r[t].znak[c] = (b - a + 3) % 3 == 1 ? 1 : -1;
    }
    return r;
}();
constexpr SRaspored const& Raspored(int k)
{
    return kRaspored[k];
}

// The map onto triple k after the inverse of a frame, as the identity's PrevediSistemUSistem onto
// the triple's axes at the origin makes it: the two products only reorder and negate the rows
// of a finite inverse, each sum keeping its one term or, when that is a zero, giving +0. False
// when an entry is not finite.
bool NaTrojku(CMatrica const& inverz, int k, CMatrica& C)
{
    SRaspored const& r = Raspored(k);
    for (int i = 0; i < 4; i++)
        for (int c = 0; c < 4; c++)
        {
            const double v = inverz.GetKoef(i == 3 ? 3 : r.osa[i], c);
            if (!std::isfinite(v)) return false;
            const double z = i == 3 ? v : r.znak[i] * v;
            C.SetKoef(i, c, z == 0 ? 0.0 : z);
        }
    return true;
}

// No candidate yet.
constexpr SVelicine kBezKandidata = {0, 1e30, 1e30};

// The candidates that map the frame ose at o onto the triples. C becomes the best when its
// sizes d are better; the half-turn puts node a (at x = xa under C) at x >= 0. The first phase
// also wants z no longer than y and compares with the default tolerance.
struct SKandidati
{
    CPoliLinija3d const& p;
    int a;
    bool prvaFaza;
    CTransform& T;
    SVelicine& najbolje;
    CToler const& tol;

    template <class Mapa> void Uzmi(SVelicine const& d, double xa, Mapa const& mapa) const
    {
        if (d.y > d.x || (prvaFaza && d.z > d.y)) return;
        CToler const& poredjenje = prvaFaza ? CToler::gDefltTol : tol;
        if (!Bolje(d, najbolje, poredjenje)) return;
        CTransform C = mapa();
        if (a > 0 && CToler::Manji(xa, 0, poredjenje)) DodajPoluokret(C);
        T = C;
        najbolje = d;
    }

    // Whether every candidate of an orthonormal frame is refused for certain: the coordinates
    // along the axes bound those of the inverse, which then need not be taken.
    bool SigurnoOdbijeni(CVektor const (&ose)[3], CTacka const& o, int broj) const
    {
        if (najbolje.z == kBezKandidata.z) return false;
        auto skalarni = [](CVektor const& u, CVektor const& v)
        { return u.GetX() * v.GetX() + u.GetY() * v.GetY() + u.GetZ() * v.GetZ(); };
        for (int j = 0; j < 3; j++)
            for (int k = j; k < 3; k++)
                if (!(std::fabs(skalarni(ose[j], ose[k]) - (j == k ? 1.0 : 0.0)) <= 1e-14)) return false;
        double lo[3] = {}, hi[3] = {},
               R = std::max({std::fabs(o.GetX()), std::fabs(o.GetY()), std::fabs(o.GetZ())});
        for (int i = 0; i < p.BrojCvorova(); i++)
        {
            CTacka const& c = p.GetCvor(i);
            R = std::max({R, std::fabs(c.GetX()), std::fabs(c.GetY()), std::fabs(c.GetZ())});
            const CVektor v = c - o;
            for (int j = 0; j < 3; j++)
            {
                const double u = skalarni(ose[j], v);
                if (i == 0 || u < lo[j]) lo[j] = u;
                if (i == 0 || u > hi[j]) hi[j] = u;
            }
        }
        // Far beyond the rounding of the inverse and of the coordinates under it.
        const double m = 1e-10 * (1 + R);
        if (!std::isfinite(m)) return false;
        CToler const& poredjenje = CToler::gDefltTol;
        // The predicates are monotone in their first argument.
        auto neManji = [&](double lo, double b) { return !CToler::Manji(lo, b, poredjenje); };
        auto neVeci = [&](double hi, double b) { return !CToler::Veci(hi, b, poredjenje); };
        auto neJednaki = [&](double lo, double hi, double b)
        { return CToler::Manji(hi, b, poredjenje) || CToler::Veci(lo, b, poredjenje); };
        for (int k = 0; k < broj; k++)
        {
            int const(&osa)[3] = Raspored(k).osa;
            double d0[3], d1[3];
            for (int i = 0; i < 3; i++)
            {
                const double e = hi[osa[i]] - lo[osa[i]];
                const SVelicine v = Velicine(std::max(e - m, 0.0), e + m, 0, tol);
                d0[i] = v.x;
                d1[i] = v.y;
            }
            const bool odbijen = d0[1] > d1[0] || d0[2] > d1[1] ||
                                 (neManji(d0[2], najbolje.z) &&
                                  (neJednaki(d0[2], d1[2], najbolje.z) ||
                                   (neManji(d0[1], najbolje.y) &&
                                    (neJednaki(d0[1], d1[1], najbolje.y) || neVeci(d1[0], najbolje.x)))));
            if (!odbijen) return false;
        }
        return true;
    }

    // Each map takes the axes ose at o onto a triple at the origin (the identity for a
    // degenerate frame). Without arcs the triples only reorder and negate the frame's
    // coordinates, so one pass over the nodes gives the sizes under all of them exactly.
    void Okvir(CVektor const (&ose)[3], CTacka const& o, int broj) const
    {
        if (prvaFaza && p.BrojLukova() == 0 && SigurnoOdbijeni(ose, o, broj)) return;
        CMatrica inverz;
        const bool okvir = CTransform::InverzSistema(ose, o, inverz);
        auto naTrojku = [&](int k)
        {
            if (!okvir) return CTransform();
            CMatrica C;
            if (NaTrojku(inverz, k, C)) return CTransform(C);
            CTransform T;
            const CVektor cilj[3] = {kTrojke[k].prva, kTrojke[k].druga, kTrojke[k].prva * kTrojke[k].druga};
            T.PrevediSistemUSistem(cilj, CTacka::origin, inverz);
            return T;
        };
        if (p.BrojLukova() > 0)
        {
            for (int k = 0; k < broj; k++)
            {
                const CTransform C = naTrojku(k);
                const CPoliLinija3d kopija = Transformisana(p, C);
                CGabarit const& g = kopija.GetGabarit();
                Uzmi(Velicine(g.GetDeltaX(), g.GetDeltaY(), g.GetDeltaZ(), tol),
                     a > 0 ? kopija.GetCvor(a).GetX() : 0.0, [&] { return C; });
            }
            return;
        }
        // The frame's coordinates; a zero in them may differ in sign from the maps' own.
        if (!okvir) inverz.SetJed();
        double lo[3] = {}, hi[3] = {}, ua[3] = {};
        // The nodes mapped as AcGePoint3d::transformBy maps them.
        const auto& e = inverz.GetAcGeMatrix3d().entry;
        for (int i = 0; i < p.BrojCvorova(); i++)
        {
            CTacka const& c = p.GetCvor(i);
            const double x = c.GetX(), y = c.GetY(), z = c.GetZ();
            const double u[3] = {e[0][0] * x + e[0][1] * y + e[0][2] * z + e[0][3],
                                 e[1][0] * x + e[1][1] * y + e[1][2] * z + e[1][3],
                                 e[2][0] * x + e[2][1] * y + e[2][2] * z + e[2][3]};
            for (int j = 0; j < 3; j++)
            {
                if (i == 0 || u[j] < lo[j]) lo[j] = u[j];
                if (i == 0 || u[j] > hi[j]) hi[j] = u[j];
                if (i == a) ua[j] = u[j];
            }
        }
        for (int k = 0; k < broj; k++)
        {
            static const SRaspored kJednak = {{0, 1, 2}, {1, 1, 1}};
            int const(&osa)[3] = (okvir ? Raspored(k) : kJednak).osa;
            double const(&znak)[3] = (okvir ? Raspored(k) : kJednak).znak;
            auto delta = [&](int i) { return hi[osa[i]] - lo[osa[i]]; };
            Uzmi(Velicine(delta(0), delta(1), delta(2), tol), znak[0] * ua[osa[0]],
                 [&] { return naTrojku(k); });
        }
    }
};
} // namespace

void CPoliLinija3d::GetTransformacijuUkanonskiPolozaj(CTransform& T, CToler const& tol,
                                                      CTransform const* T0) const
{
    const int N = BrojCvorova(), S = BrojSegmenata();
    T.SetJed();
    int a = -1;
    for (int k = N - 1; k >= 1 && a < 0; k--)
        if (m_Cvorovi[k].IsNotEqual(m_Cvorovi[0], tol)) a = k;

    // Phase 1: frames along each segment onto the axis triples.
    SVelicine najbolje = kBezKandidata;
    CDuz duz;
    // The arc objects are made at the first arc.
    std::unique_ptr<CLuk> lukovi[2];
    auto luk1 = [&]() -> CLuk& { return *(lukovi[0] ? lukovi[0] : lukovi[0] = std::make_unique<CLuk>()); };
    auto luk2 = [&]() -> CLuk& { return *(lukovi[1] ? lukovi[1] : lukovi[1] = std::make_unique<CLuk>()); };
    // The direction of the next segment, when the one before has worked it out.
    CVektor sledeci;
    bool imaSledeci = false;
    for (int e = 0; e < S; e++)
    {
        const int f = e + 1;
        const CVektor X = imaSledeci ? sledeci : (m_Cvorovi[f] - m_Cvorovi[e]).Normal(tol);
        imaSledeci = false;
        CVektor Y, Z;
        bool nadjen = false;
        // Z from P off the line of X, seen from node o.
        auto probaj = [&](CTacka const& P, CTacka const& o)
        {
            const CVektor D = P - o;
            if (D.IsNull(tol)) return false;
            const CVektor Dn = D.Normal(tol);
            if (f + 1 < N && &P == &m_Cvorovi[f + 1] && &o == &m_Cvorovi[f])
            {
                sledeci = Dn;
                imaSledeci = true;
            }
            const CVektor z = X * Dn;
            if (z.IsNull(tol)) return false;
            Z = z.Normal(tol);
            Y = (Z * X).Normal(tol);
            return true;
        };
        if (m_IndeksiLukova[f] != -1 && GetSegment(e, duz, luk1(), tol) == ASegment3d::SG_LUK3D)
        {
            Z = luk1().Normala(tol);
            Y = (Z * X).Normal(tol);
            nadjen = true;
        }
        for (int m = f + 1; m < N && !nadjen; m++)
            nadjen = probaj(m_Cvorovi[m], m_Cvorovi[f]) ||
                     (m_IndeksiLukova[m] >= 0 && probaj(m_saLuka[m_IndeksiLukova[m]], m_Cvorovi[f]));
        for (int k = 1; k <= e && !nadjen; k++)
            nadjen = probaj(m_Cvorovi[e - k], m_Cvorovi[e]) ||
                     (m_IndeksiLukova[e - k + 1] >= 0 &&
                      probaj(m_saLuka[m_IndeksiLukova[e - k + 1]], m_Cvorovi[e]));
        if (!nadjen)
        {
            Y = X.GetProizvoljnuNormalu(tol);
            Z = (X * Y).Normal(tol);
            if (Z.GetZ() < 0)
            {
                Z = -Z;
                Y = -Y;
            }
        }
        const CVektor ose[3] = {X, Y, Z};
        SKandidati{*this, a, true, T, najbolje, tol}.Okvir(ose, m_Cvorovi[0], 6);
    }

    // Flat along a world axis: phase 1 decides. A polyline of lines takes its extents as
    // NadjiGabarit does, without its lock.
    CGabarit lokalni;
    if (S > 0 && BrojLukova() == 0)
    {
        lokalni.SetTemena(m_Cvorovi[0], m_Cvorovi[1]);
        for (int i = 2; i < N; i++)
            lokalni.ProsiriZaTacku(m_Cvorovi[i]);
    }
    CGabarit const& g = S > 0 && BrojLukova() == 0 ? lokalni : GetGabarit();
    if (!CToler::Razliciti(g.GetDeltaX(), 0, tol) || !CToler::Razliciti(g.GetDeltaY(), 0, tol) ||
        !CToler::Razliciti(g.GetDeltaZ(), 0, tol))
        return;

    if (T0)
    {
        T = *T0;
        CGabarit const& gT = Transformisana(*this, T).GetGabarit();
        const SVelicine d = Velicine(gT.GetDeltaX(), gT.GetDeltaY(), gT.GetDeltaZ(), tol);
        if (CToler::Veci(d.y, d.x, tol)) T.Rotiraj(CTacka::origin, CVektor::zVektor, -std::numbers::pi / 2);
        T.Transliraj(CTacka::origin - Transformisana(*this, T).GetCvor(0));
        const CPoliLinija3d kopija = Transformisana(*this, T);
        if (a > 0 && CToler::Manji(kopija.GetCvor(a).GetX(), kopija.GetCvor(0).GetX(), tol))
            DodajPoluokret(T);
        return;
    }

    // The plane that carries the most of the polyline.
    CVektor n;
    int broj = -1;
    double duzina = 0;
    OCArray<CVektor> normale;
    OCArray<CRavan> ravni;
    CDuz dj;
    for (int i = 0; i < S; i++)
    {
        if (m_IndeksiLukova[i + 1] != -1 && GetSegment(i, duz, luk1(), tol) == ASegment3d::SG_LUK3D)
        {
            ProveriJeLiPogodnaRavan(luk1().Normala(tol), luk1().GetTeme1(), i, -1, n, normale, ravni, broj,
                                    duzina, tol);
            continue;
        }
        duz = CDuz(m_Cvorovi[i], m_Cvorovi[i + 1]);
        for (int j = i + 1; j < S; j++)
        {
            if (m_IndeksiLukova[j + 1] == -1)
                dj = CDuz(m_Cvorovi[j], m_Cvorovi[j + 1]);
            else if (GetSegment(j, dj, luk2(), tol) != ASegment3d::SG_DUZ3D)
                continue;
            const CVektor c = duz.GetVektor().Normal(tol) * dj.GetVektor().Normal(tol);
            if (c.IsNull(tol)) continue;
            int e1 = 0, e2 = 0;
            const CPrava pi(duz.GetTeme1(), duz.GetTeme2(), e1), pj(dj.GetTeme1(), dj.GetTeme2(), e2);
            CTacka presek;
            if (e1 || e2 || pi.OdnosSaPravom(pj, presek, tol) != 3) continue;
            ProveriJeLiPogodnaRavan(c.Normal(tol), duz.GetTeme1(), i, j, n, normale, ravni, broj, duzina,
                                    tol);
        }
    }
    if (n.IsNull(tol)) return;
    najbolje = kBezKandidata;
    const CVektor Z = n.Normal(tol);
    for (int i = 0; i < S; i++)
    {
        const CVektor X = (m_Cvorovi[i + 1] - m_Cvorovi[i]).Normal(tol);
        if (!X.Ortogonalan(n, tol)) continue;
        const CVektor ose[3] = {X, Z * X, Z};
        SKandidati{*this, a, false, T, najbolje, tol}.Okvir(ose, m_Cvorovi[0], 2);
    }
}

void CPoliLinija3d::ProveriJeLiPogodnaRavan(CVektor const& normala, CTacka const& p, int i1, int i2,
                                            CVektor& najbolja, OCArray<CVektor>& normale,
                                            OCArray<CRavan>& ravni, int& brojNajbolje, double& duzinaNajbolje,
                                            CToler const& tol) const
{
    for (int k = 0; k < normale.GetSize(); k++)
        if (normale[k].Kolinearan(normala, tol) && ravni[k].PripadaTacka(p, tol)) return;
    const CVektor u = normala.GetProizvoljnuNormalu(tol);
    int err = 0;
    const CRavan ravan(p, u, normala * u, err);
    normale.Add(normala);
    ravni.Add(ravan);
    int broj = 0;
    double duzina = 0;
    CDuz duz;
    CLuk luk;
    for (int s = 0; s < BrojSegmenata(); s++)
    {
        const bool jeLuk = GetSegment(s, duz, luk, tol) == ASegment3d::SG_LUK3D;
        bool u_ravni = s == i1 || s == i2;
        if (!u_ravni && jeLuk)
            u_ravni = luk.Normala(tol).Kolinearan(normala, tol) && ravan.PripadaTacka(m_Cvorovi[s], tol);
        else if (!u_ravni)
            u_ravni = duz.GetVektor().Ortogonalan(normala, tol) && ravan.PripadaTacka(m_Cvorovi[s], tol);
        if (!u_ravni) continue;
        broj++;
        duzina += jeLuk ? luk.Duzina() : duz.Duzina();
    }
    if (broj > brojNajbolje || (broj == brojNajbolje && CToler::Veci(duzina, duzinaNajbolje, tol)))
    {
        brojNajbolje = broj;
        najbolja = normala;
        duzinaNajbolje = duzina;
    }
}

int CPoliLinija3d::Podudarne(CPoliLinija3d const& A, CPoliLinija3d const& B, CTransform& T, CToler const& tol)
{
    T.SetJed();
    const int S = A.BrojSegmenata();
    if (S != B.BrojSegmenata()) return 0;
    if (S == 0) return 1;
    const bool linijaA = A.DaLiJeLinija(tol) != 0, linijaB = B.DaLiJeLinija(tol) != 0;
    if (linijaA != linijaB) return 0;
    CVektor okvirA[3], okvirB[3];
    if (linijaA)
    {
        const CVektor a = A.m_Cvorovi[1] - A.m_Cvorovi[0], b = B.m_Cvorovi[1] - B.m_Cvorovi[0];
        if (CToler::Razliciti(a.Duzina(), b.Duzina(), tol)) return 0;
        for (auto [v, okvir] : {std::pair{a, okvirA}, std::pair{b, okvirB}})
        {
            okvir[0] = v.Normal(tol);
            okvir[1] = okvir[0].GetProizvoljnuNormalu(tol);
            okvir[2] = (okvir[0] * okvir[1]).Normal(tol);
        }
        T = OkvirNaOkvir(okvirA, A.m_Cvorovi[0], okvirB, B.m_Cvorovi[0]);
        return Transformisana(A, T) == B;
    }
    // Three points that span the plane of the start, found by one walk over both.
    CTacka pa[3], pb[3];
    int broj = 0;
    CDuz da, db;
    CLuk la, lb;
    for (int i = 0; i < S && broj < 3; i++)
    {
        const ASegment3d::tip_seg3d tip = A.GetSegment(i, da, la, tol);
        if (tip != B.GetSegment(i, db, lb, tol)) return 0;
        ASegment3d const& sa = tip == ASegment3d::SG_LUK3D ? static_cast<ASegment3d const&>(la) : da;
        ASegment3d const& sb = tip == ASegment3d::SG_LUK3D ? static_cast<ASegment3d const&>(lb) : db;
        if (i == 0)
        {
            pa[0] = sa.GetTeme1(), pb[0] = sb.GetTeme1();
            if (tip == ASegment3d::SG_LUK3D)
            {
                pa[1] = sa.SrednjaTacka(), pb[1] = sb.SrednjaTacka();
                pa[2] = sa.GetTeme2(), pb[2] = sb.GetTeme2();
                broj = 3;
            }
            else
            {
                pa[1] = sa.GetTeme2(), pb[1] = sb.GetTeme2();
                broj = 2;
            }
            continue;
        }
        const int ponuda = tip == ASegment3d::SG_LUK3D ? 2 : 1;
        for (int k = 0; k < ponuda && broj < 3; k++)
        {
            const CTacka qa = k == 0 ? sa.GetTeme2() : sa.SrednjaTacka();
            const CTacka qb = k == 0 ? sb.GetTeme2() : sb.SrednjaTacka();
            const bool uzmiA = CTacka::Nekolinearne(pa[0], pa[1], qa, tol);
            if (uzmiA != CTacka::Nekolinearne(pb[0], pb[1], qb, tol)) return 0;
            if (!uzmiA) continue;
            pa[2] = qa, pb[2] = qb;
            broj = 3;
        }
    }
    if (broj < 3) return 0;
    for (auto [p, okvir] : {std::pair{pa, okvirA}, std::pair{pb, okvirB}})
    {
        okvir[0] = (p[1] - p[0]).Normal(tol);
        okvir[2] = (okvir[0] * (p[2] - p[0]).Normal(tol)).Normal(tol);
        okvir[1] = (okvir[2] * okvir[0]).Normal(tol);
    }
    T = OkvirNaOkvir(okvirA, A.m_Cvorovi[0], okvirB, B.m_Cvorovi[0]);
    return Transformisana(A, T).PodudarniCvorovi(B, tol);
}
