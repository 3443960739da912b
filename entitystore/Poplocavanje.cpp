#include "entitystore/Poplocavanje.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/UdeliRazlomaka.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>

SUlazPoplocavanja CPoplocavanje::gm_poslednjePoplocavanje;
std::vector<SUlazPoplocavanja> CPoplocavanje::gm_svaPoplocavanja;

CPoplocavanje::CPoplocavanje(CMreza& mreza, const CPozicijaMreze& pozicija, double metaraPoJedinici,
                             const double& toler)
    : m_mreza(mreza), m_pozicija(pozicija), m_dMetaraPoJedinici(metaraPoJedinici), m_dToler(toler)
{
}

void SUlazPoplocavanja::ZabeleziPoplocavanje(const CId& mreza, const CPozicijaMreze& pozicija,
                                             double metaraPoJedinici, double toler, const OCArray<CTabla>* a,
                                             const OCArray<CTabla>* b, const OCArray<CTabla>* c)
{
    ++nBrojPoziva;
    idMreze = mreza;
    nRedniBrojPozicije = pozicija.GetRedniBroj();
    strNaziv = pozicija.GetKarakteristikeMreze1().GetNaziv();
    dB = pozicija.GetB();
    dL = pozicija.GetL();
    dMetaraPoJedinici = metaraPoJedinici;
    dToler = toler;
    nArgumenti[0] = a != nullptr;
    nArgumenti[1] = b != nullptr;
    nArgumenti[2] = c != nullptr;
}

namespace
{
constexpr double kNajviseTabli = 100000;

// One side of the sheets: the true size S, the plan size s = S·c, the plan pitch p.
struct SStrana
{
    double S, c, s, p;
};

// The cells along a side covering [a0, a1], cell i at o + i·p; an end cell goes when it would
// cover no more than m beyond its neighbour. (index, start) in order.
std::vector<std::pair<int, double>> Celije(double a0, double a1, const SStrana& st, double o, double m)
{
    constexpr double e = 1e-9;
    int i0 = (int)std::floor((a0 - o) / st.p + e);
    int i1 = std::max(i0, (int)std::ceil((a1 - o - st.s) / st.p - e));
    if (i1 > i0 && a1 - (o + (i1 - 1) * st.p + st.s) <= m) --i1;
    if (i1 > i0 && o + (i0 + 1) * st.p - a0 <= m) ++i0;
    std::vector<std::pair<int, double>> c;
    for (int i = i0; i <= i1; ++i)
        c.emplace_back(i, o + i * st.p);
    return c;
}

// Moves the end cells of a run of two or more whose true length inside [a0, a1] is below t
// inward until it is g. False when a lap would grow beyond S/2.
bool Automatski(std::vector<std::pair<int, double>>& c, double a0, double a1, const SStrana& st, double t,
                double g)
{
    const size_t n = c.size();
    if (n < 2) return true;
    constexpr double e = 1e-9;
    auto preklop = [&](size_t k) { return (c[k].second + st.s - c[k + 1].second) / st.c; };
    if ((a1 - c[n - 1].second) / st.c < t - e)
    {
        c[n - 1].second = a1 - g * st.c;
        if (preklop(n - 2) > st.S / 2 + e) return false;
    }
    if ((c[0].second + st.s - a0) / st.c < t - e)
    {
        c[0].second = a0 + g * st.c - st.s;
        if (preklop(0) > st.S / 2 + e) return false;
    }
    return true;
}

// The fraction list of automatic tiling entry k (1..6), as denominators.
CArray<int, int> RazlomciAutomatskog(int k)
{
    static const int d[7][2] = {{0, 0}, {4, 3}, {3, 2}, {4, 0}, {3, 0}, {2, 0}, {1, 0}};
    CArray<int, int> r;
    if (k >= 1 && k <= 6)
        for (int x : d[k])
            if (x) r.Add(x);
    return r;
}

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return CPoliLinija2d(CGabarit2d(CTacka2d(x0, y0), CTacka2d(x1, y1)));
}
} // namespace

void CPoplocavanje::PostaviPoliMrezeUPreseku(const CPoliLinija3d& linija, int upravno)
{
    m_bUpravno = upravno ? 1 : 0;
    m_savijanja.clear();
    m_linijaPreseka = linija;
    CTransform uRavan;
    if (linija.Ravanska(uRavan, CToler::gDefltTol)) m_linijaPreseka.Transformisi(uRavan);
    double duzina = 0;
    for (int i = 1; i + 1 < linija.BrojCvorova(); ++i)
    {
        duzina += (linija.GetCvor(i) - linija.GetCvor(i - 1)).Duzina();
        m_savijanja.push_back(duzina);
    }
}

int CPoplocavanje::Poplocaj(OCArray<CTabla>* a, OCArray<CTabla>* b, OCArray<CTabla>* c)
{
    gm_poslednjePoplocavanje.ZabeleziPoplocavanje(m_mreza.objectId(), m_pozicija, m_dMetaraPoJedinici,
                                                  m_dToler, a, b, c);
    gm_svaPoplocavanja.push_back(gm_poslednjePoplocavanje);
    m_tabli.RemoveAll();
    m_mreza.SetAuto(0);
    m_mreza.SetCikCak(0);
    const int stanje = Poplocaj();
    if (stanje != 1) m_tabli.RemoveAll();
    m_mreza.SetArrTabli(m_tabli);
    m_mreza.SetStanjePoplocanosti(stanje);
    return stanje == 1;
}

int CPoplocavanje::Poplocaj()
{
    const CPodaciPoplocavanja& podaci = m_mreza.GetPoplocavanje();
    const CReferentnaTabla& ref = m_mreza.GetRefTablaR();
    const double u = m_dMetaraPoJedinici;
    const double B = m_pozicija.GetB(), L = m_pozicija.GetL();
    const CPovrsina2d& oblast = m_mreza.GetOblast().GetPovrsinaPO().GetPovrsina2d();
    if (!(u > 0) || !(B > 0) || !(L > 0) || !(podaci.GetDB() < B) || !(podaci.GetDL() < L) ||
        oblast.GetKontura()->BrojCvorova() == 0)
        return 2;
    const double cos = std::cos(ref.GetUgaoNagiba());
    if (!(cos > 1e-9)) return 2;
    const double cB = ref.GetPravacNagiba() == 0 ? cos : 1, cL = ref.GetPravacNagiba() == 1 ? cos : 1;
    const SStrana sb{B / u, cB, B / u * cB, (B - podaci.GetDB()) / u * cB};
    const SStrana sl{L / u, cL, L / u * cL, (L - podaci.GetDL()) / u * cL};

    // The frame: origin the reference point, axes the unit orientation and perpendicular.
    const CVektor& o = ref.GetOrijentacija();
    const CVektor& t = ref.GetUpravan();
    const double dO = std::hypot(o.GetX(), o.GetY()), dT = std::hypot(t.GetX(), t.GetY());
    if (!(dO > 0) || !(dT > 0)) return 2;
    CTransform2d uRavan;
    uRavan.SetKoef(0, 0, o.GetX() / dO);
    uRavan.SetKoef(1, 0, o.GetY() / dO);
    uRavan.SetKoef(0, 1, t.GetX() / dT);
    uRavan.SetKoef(1, 1, t.GetY() / dT);
    uRavan.SetKoef(0, 2, ref.GetRefTacka().GetX());
    uRavan.SetKoef(1, 2, ref.GetRefTacka().GetY());
    CTransform2d uOkvir = uRavan;
    if (!uOkvir.InvertujTransformaciju()) return 2;
    CPovrsina2d uOkviru = oblast;
    uOkviru.Transformisi(uOkvir);
    const CGabarit2d g = uOkviru.GetGabarit();
    const double x0 = g.GetMinTeme().GetX(), x1 = g.GetMaxTeme().GetX();
    const double y0 = g.GetMinTeme().GetY(), y1 = g.GetMaxTeme().GetY();
    if (!(x1 > x0) || !(y1 > y0)) return 2;
    // Cell indices are ints and every sheet is kept: an area far from its reference point or of
    // more sheets than kNajviseTabli is not tiled.
    auto uOpsegu = [](double a, double p) { return std::abs(a / p) < 1e9; };
    if (!uOpsegu(x0, sb.p) || !uOpsegu(x1, sb.p) || !uOpsegu(y0, sl.p) || !uOpsegu(y1, sl.p) ||
        !(((x1 - x0) / sb.p + 2) * ((y1 - y0) / sl.p + 2) <= kNajviseTabli))
        return 2;

    const double traka = std::max({0.0, podaci.GetToler(), std::max(0.0, m_dToler) / u});
    const bool cikCak = podaci.GetCikCakPop() != 0;
    const int strana = podaci.GetCikCakStrana();
    // Along the side that does not zig-zag the edge strip is always covered.
    const double mB = cikCak && strana != 0 ? 0 : traka, mL = cikCak && strana != 1 ? 0 : traka;
    std::vector<std::pair<int, double>> kolone[2], redovi[2];
    kolone[0] = kolone[1] = Celije(x0, x1, sb, 0, mB);
    redovi[0] = redovi[1] = Celije(y0, y1, sl, 0, mL);
    if (cikCak && strana == 0 && kolone[0].size() > 1)
    {
        kolone[1] = Celije(x0, x1, sb, sb.p / 2, mB);
        m_mreza.SetCikCak(1);
    }
    if (cikCak && strana == 1 && redovi[0].size() > 1)
    {
        redovi[1] = Celije(y0, y1, sl, sl.p / 2, mL);
        m_mreza.SetCikCak(1);
    }
    if (podaci.GetAutoPop())
    {
        auto kolone2 = kolone[0], kolone3 = kolone[1], redovi2 = redovi[0], redovi3 = redovi[1];
        double tB = 0, gB = 0, tL = 0, gL = 0;
        bool ok = true;
        if (UdeliRazlomaka(RazlomciAutomatskog(podaci.GetAutoB()), sb.S, tB, gB))
            ok = Automatski(kolone2, x0, x1, sb, tB, gB) && Automatski(kolone3, x0, x1, sb, tB, gB);
        if (ok && UdeliRazlomaka(RazlomciAutomatskog(podaci.GetAutoL()), sl.S, tL, gL))
            ok = Automatski(redovi2, y0, y1, sl, tL, gL) && Automatski(redovi3, y0, y1, sl, tL, gL);
        if (ok)
        {
            kolone[0] = kolone2;
            kolone[1] = kolone3;
            redovi[0] = redovi2;
            redovi[1] = redovi3;
            m_mreza.SetAuto(1);
        }
    }

    // The cells row by row, columns ascending; a zig-zag along L gives every second column its
    // own rows.
    struct SCelija
    {
        int red, kolona;
        double x, y;
    };
    std::vector<SCelija> celije;
    auto neparan = [](int i) { return (i % 2) != 0; };
    for (const auto& r : redovi[0])
        for (const auto& k : kolone[neparan(r.first) ? 1 : 0])
            if (!neparan(k.first) || redovi[1] == redovi[0])
                celije.push_back({r.first, k.first, k.second, r.second});
    if (redovi[1] != redovi[0])
        for (const auto& r : redovi[1])
            for (const auto& k : kolone[0])
                if (neparan(k.first)) celije.push_back({r.first, k.first, k.second, r.second});
    std::stable_sort(celije.begin(), celije.end(),
                     [](const SCelija& a, const SCelija& b)
                     { return a.red != b.red ? a.red < b.red : a.kolona < b.kolona; });

    const CToler& tol = CToler::gDefltTol;
    const double najmanja = (0.001 / u) * (0.001 / u);
    // A cell is cut with the outline and only the holes that reach it.
    std::vector<CGabarit2d> gabaritiRupa;
    for (int r = 0; r < uOkviru.BrojRupa(); ++r)
        gabaritiRupa.push_back(uOkviru.GetRupu(r)->GetGabarit());
    CPovrsina2d samoKontura = uOkviru;
    samoKontura.BrisiSveRupe();
    const double e = tol.GetTackaToler();
    for (const SCelija& c : celije)
    {
        const CPoliLinija2d celija = Pravougaonik(c.x, c.y, c.x + sb.s, c.y + sl.s);
        CPovrsina2d deoOblasti = samoKontura;
        for (size_t r = 0; r < gabaritiRupa.size(); ++r)
        {
            const CGabarit2d& gr = gabaritiRupa[r];
            if (gr.GetMaxTeme().GetX() > c.x - e && gr.GetMinTeme().GetX() < c.x + sb.s + e &&
                gr.GetMaxTeme().GetY() > c.y - e && gr.GetMinTeme().GetY() < c.y + sl.s + e)
                deoOblasti.DodajRupu(*uOkviru.GetRupu((int)r));
        }
        OCArray<CPovrsina2d> delovi;
        OdnosPoliLinija odnos;
        if (!CPovrsina2d::NadjiPresek(deoOblasti, celija, delovi, odnos, tol) &&
            !CPovrsina2d::SafePreseci(deoOblasti, celija, delovi, odnos, tol))
            continue;
        // Into the sheet's frame: its corner at the origin, in true size.
        CTransform2d uTablu;
        uTablu.SetKoef(0, 0, 1 / sb.c);
        uTablu.SetKoef(1, 1, 1 / sl.c);
        uTablu.SetKoef(0, 2, -c.x / sb.c);
        uTablu.SetKoef(1, 2, -c.y / sl.c);
        CTacka2d ugao(c.x, c.y);
        ugao.Transformisi(uRavan);
        for (int i = 0; i < delovi.GetSize(); ++i)
        {
            const double povrsina = delovi[i].Povrsina(tol);
            if (!(povrsina > najmanja)) continue;
            const bool cela =
                delovi[i].BrojRupa() == 0 && std::fabs(povrsina - sb.s * sl.s) <= 1e-9 * sb.s * sl.s;
            CPovrsina2dSDuzimaSavijanja komad;
            if (cela)
            {
                int greska = 0;
                komad.PostaviPovrsinu2d(CPovrsina2d(Pravougaonik(0, 0, sb.S, sl.S), greska));
            }
            else
            {
                CPovrsina2d deo = delovi[i];
                deo.Transformisi(uTablu);
                komad.PostaviPovrsinu2d(deo);
            }
            CTabla tabla;
            tabla.SetRefTacka(ugao);
            if (!m_savijanja.empty())
            {
                // Across the piece where the line bends, from the area's plane into the sheet's
                // frame.
                CPovrsina2d uRavni = delovi[i];
                uRavni.Transformisi(uRavan);
                const CGabarit2d gd = uRavni.GetGabarit();
                CTransform2d nazad = tabla.UOblast(ref);
                CArray<CDuz2d, CDuz2d const&> duzi;
                if (nazad.InvertujTransformaciju())
                    for (double v : m_savijanja)
                        if (v > gd.GetMinTeme().GetX() + e && v < gd.GetMaxTeme().GetX() - e)
                        {
                            CTacka2d d1(v, gd.GetMinTeme().GetY()), d2(v, gd.GetMaxTeme().GetY());
                            d1.Transformisi(nazad);
                            d2.Transformisi(nazad);
                            duzi.Add(CDuz2d(d1, d2));
                        }
                komad.PostaviNizDuzijSavijanja2d(duzi);
                // A piece bent with the line keeps the stretch of the line it covers.
                CPoliLinija3d profil;
                if (duzi.GetSize() > 0 && m_linijaPreseka.DajPodPoliLiniju3d(
                                              gd.GetMinTeme().GetX(), gd.GetMaxTeme().GetX(), profil, tol))
                {
                    CPoliLinija2d ravan;
                    profil.GetProjektovanuPoli2dSaLukovima(ravan, tol);
                    tabla.PostaviPoliMrezeUPreseku(ravan);
                }
            }
            tabla.SetPovrsina(komad);
            tabla.SetCela(cela);
            tabla.SetDijagonala(m_mreza.GetDijagonala());
            tabla.SetIndexSecenja(-1);
            m_tabli.Add(tabla);
        }
    }
    return m_tabli.GetSize() > 0 ? 1 : 2;
}
