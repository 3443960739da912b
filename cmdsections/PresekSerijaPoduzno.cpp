// Cut tests of series in longitudinal section, the series of one section, the order of the cut
// parameters and the default stacking of the sections.
#include "cmdsections/PresekSerijaPoduzno.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/engine/PruzanjaSipki.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/SegmentLinijeSerije.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The cutting line's and the other polyline's parameters of their first common point (first
// along the cutting line); false when they do not meet.
bool PrviPresek(const CPoliLinija3d& rez, const CPoliLinija3d& druga, double& naRezu, double& naDrugoj)
{
    CArray<double, double> r, d;
    CPoliLinija3d::Preseci(rez, druga, r, d, Tol(), 0);
    // Entry 0 of both arrays describes the same meeting point. On failure the outputs keep their
    // former values, so callers return before using them.
    if (r.GetSize() == 0 || d.GetSize() == 0) return false;
    naRezu = r[0];
    naDrugoj = d[0];
    return true;
}

// False when the cutting line runs at more than 20 degrees to the bar at its parameter c.
bool UzSipku(const CPoliLinija3d& rez, double c, bool imaSipku, const CDuz& sipka)
{
    int segment = 0;
    double u = 0;
    const CTacka x = rez.GetTackuOdParam(c, -1, segment, u, Tol());
    CVektor tangenta;
    // Without a bar or a tangent there is nothing to measure against, and the cut is accepted; a
    // bar of no length is treated likewise below.
    if (!imaSipku || !rez.TangentaUTacki(x, tangenta, Tol())) return true;
    const CVektor smer(sipka.GetTeme1(), sipka.GetTeme2());
    if (smer.IsNull(Tol())) return true;
    double ugao = CVektor::Ugao(tangenta, smer);
    // The bar has no sense of direction, so an obtuse angle is folded back: 170 degrees counts as
    // 10 and passes, 100 counts as 80 and fails.
    if (ugao > std::numbers::pi / 2) ugao = std::numbers::pi - ugao;
    return ugao <= std::numbers::pi / 9 + 1e-12;
}

CTacka TackaOdParam(const CPoliLinija3d& p, double t)
{
    int segment = 0;
    double u = 0;
    return p.GetTackuOdParam(t, -1, segment, u, Tol());
}

double RazmakSegmenta(const CLinijaSerije& ls, double t)
{
    const OCArray<CSegmentLinijeSerije>& segmenti = ls.GetSegmenteLS();
    const int i = ls.NadjiSegmentOdParamPoli(t, Tol());
    // A parameter that falls on no segment gives a spacing of 0.
    return i >= 0 && i < segmenti.GetSize() ? segmenti[i].GetRazmak() : 0;
}

// The variable position of a variable series; null when its parent is none.
const CVarPozicijaSipke* VarPozicija(CBaseManager& mgr, const S4Entity& e)
{
    // A position that is returned is still open, and the caller must close it with the same
    // manager; an object of another type is closed here.
    const S4Object* o = e.GetParent().IsNull() ? nullptr : mgr.getobjR(e.GetParent());
    auto* p = dynamic_cast<const CVarPozicijaSipke*>(o);
    if (o && !p) mgr.closeobj(o);
    return p;
}

// One side of the area contour as a one-segment polyline.
CPoliLinija3d Strana(const CPoliLinija3d& kontura, int i)
{
    // An index past the last segment yields an empty polyline.
    CPoliLinija3d strana;
    CDuz duz;
    CLuk luk;
    if (i < kontura.BrojSegmenata())
    {
        if (kontura.GetSegment(i, duz, luk, Tol()) == ASegment3d::SG_LUK3D)
            strana.DodajSegment(luk, TPL_KRAJ, 0, Tol());
        else
            strana.DodajSegment(duz, TPL_KRAJ, 0, Tol());
    }
    return strana;
}

// What a series of the section is compared by: its line's kind and radial flag, the arc centre
// (radial) or the first segment's direction, the plane normal and whether its bar is a circle.
struct SReferenca
{
    int tip = 0;
    int radijalno = 0;
    CTacka centar;
    CVektor smer{0, 0, 0};
    CVektor normala{0, 0, 1};
    bool jeCentar = false;
    bool krug = false;
    bool ispravna = false;
};

SReferenca Referenca(const CLinijaSerije& ls, const APozicijaSipke* pozicija)
{
    // ispravna stays false until a first segment has been read, and IstaRavan rejects a series
    // without it.
    SReferenca r;
    r.tip = ls.GetTipGeomLinije();
    r.radijalno = ls.GetRadijalno();
    r.normala = ls.GetNormaluNaRavan();
    r.krug = pozicija && pozicija->GetGeometrijuSipke().GetTip() == tgsKrug;
    CPoliLinija3d g;
    ls.GetGeometrijuZaCrtanje(g, Tol());
    CDuz duz;
    CLuk luk;
    if (g.BrojSegmenata() < 1) return r;
    const bool jeLuk = g.GetSegment(0, duz, luk, Tol()) == ASegment3d::SG_LUK3D;
    // The centre replaces the direction only when the line is radial and really starts with an
    // arc; a radial line that starts straight is compared by direction.
    r.jeCentar = r.radijalno && jeLuk;
    if (r.jeCentar)
        r.centar = luk.GetCentar();
    else
        r.smer = jeLuk ? CVektor(luk.GetTeme1(), luk.GetTeme2()) : CVektor(duz.GetTeme1(), duz.GetTeme2());
    r.ispravna = true;
    return r;
}

// Whether a cut series belongs to the section of the reference; kolinearno asks for collinear
// directions in place of the 5-degree test.
bool IstaRavan(const SReferenca& ref, const SReferenca& s, bool kolinearno)
{
    // Rejects circular bars only on the side of the candidate; the reference's own circle is
    // handled by SakupiSerijeIsteRavni before the search.
    if (!s.ispravna || s.krug || s.tip != ref.tip || s.radijalno != ref.radijalno) return false;
    if (!s.normala.Kolinearan(ref.normala, Tol())) return false;
    // Radial arcs belong together by a common centre, whatever their directions, so the angle
    // tests below are skipped for them.
    if (ref.jeCentar) return s.jeCentar && s.centar.IsEqual(ref.centar, Tol());
    if (kolinearno) return s.smer.Kolinearan(ref.smer, Tol());
    if (s.smer.IsNull(Tol()) || ref.smer.IsNull(Tol())) return false;
    return CVektor::Ugao(s.smer, ref.smer) <= std::numbers::pi / 36 + 1e-12;
}

// Takes back what one successful cut test appended, as each of them adds exactly two parameters.
void UkloniPoslednjaDva(CArray<double>& parametri)
{
    const int n = parametri.GetSize();
    if (n >= 2) parametri.RemoveAt(n - 2, 2);
}
} // namespace

int PresekKonstSerijePoduzno(const CKonstSerijaUpoduznomPreseku& serija, const CPoliLinija3d& rez,
                             CArray<double>& parametri, double& razmak)
{
    // The outputs are written only after the last test has passed. SakupiSerijeIsteRavni relies on
    // this: after a 0 it goes on without removing any parameters.
    const CLinijaSerije& ls = serija.GetLinijaSerije();
    CPoliLinija3d paralelna, linija;
    ls.GetLinijuParalelnuLS(paralelna, Tol());
    double a = 0, c = 0, t = 0, nebitno = 0;
    if (!PrviPresek(rez, paralelna, a, nebitno)) return 0;
    ls.GetGeometrijuZaCrtanje(linija, Tol());
    if (!PrviPresek(rez, linija, c, t)) return 0;
    CDuz sipka;
    double q = 0;
    // The bar is looked up at the point where the cut meets the series line, so the angle is
    // tested against the bar there.
    const bool imaSipku = ls.NadjiDuzSegmentaPodKursorom(TackaOdParam(linija, t), sipka, q, Tol()) != 0;
    if (!UzSipku(rez, c, imaSipku, sipka)) return 0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const S4Object* o = serija.GetParent().IsNull() ? nullptr : mgr.getobjR(serija.GetParent());
        // A constant series counts only under a constant position; the object is closed before the
        // result is acted on.
        const bool konstantna = dynamic_cast<const CPozicijaSipke*>(o) != nullptr;
        if (o) mgr.closeobj(o);
        if (!konstantna) return 0;
    }
    razmak = RazmakSegmenta(ls, t);
    // The pair is stored as parallel line, then series line, which need not be ascending;
    // UrediParametrePreseka sorts later.
    parametri.Add(a);
    parametri.Add(c);
    return 1;
}

int PresekPromSerijePoduzno(const CPromSerijaUpoduznomPreseku& serija, const CPoliLinija3d& rez,
                            int& indeksSipke, CArray<double>& parametri, double& razmak)
{
    if (!serija.GetOriginalna()) return 0;
    COblastSerije oblast;
    CLinijaSerije ls;
    {
        // The area and the line are copied into locals so that the position can be closed before
        // the geometry work starts.
        CBaseManager mgr(nullptr, etlLevel1);
        const CVarPozicijaSipke* p = VarPozicija(mgr, serija);
        if (!p) return 0;
        oblast = p->GetOblastSerije();
        ls = p->GetLinijaSerije();
        mgr.closeobj(p);
    }
    CPoliLinija3d okvir, linija;
    oblast.GetKaoPoli3d(okvir, Tol());
    double a = 0, b = 0, c = 0, t = 0, nebitno = 0;
    // Both opposite sides must be met, because their parameters bound the band of this series; a
    // cut that leaves through another side is not counted.
    if (!PrviPresek(rez, Strana(okvir, 0), a, nebitno) || !PrviPresek(rez, Strana(okvir, 2), b, nebitno))
        return 0;
    ls.GetGeometrijuZaCrtanje(linija, Tol());
    if (!PrviPresek(rez, linija, c, t)) return 0;
    // The bar line at the point: the nearest bar span of the area.
    const CTacka x = TackaOdParam(linija, t);
    const OCArray<CDuz> pruzanja = DajPruzanjaSipki(oblast, ls, Tol());
    int najbliza = -1;
    double najmanje = 0;
    for (int i = 0; i < pruzanja.GetSize(); ++i)
    {
        double u = 0;
        // Finds the point of the span that belongs to x and compares squared lengths from it; at
        // equal distance the earlier span stays.
        pruzanja[i].ParamTacke(x, u, Tol());
        const CVektor v(pruzanja[i].Linear(u), x);
        const double d2 = CVektor::SkalarniProizvod(v, v);
        if (najbliza < 0 || d2 < najmanje)
        {
            najbliza = i;
            najmanje = d2;
        }
    }
    // With no spans at all the direction test passes, and the cut is decided by the bar parameters
    // below.
    if (!UzSipku(rez, c, najbliza >= 0, najbliza >= 0 ? pruzanja[najbliza] : CDuz())) return 0;
    CArray<double, double> lsParam, poliParam;
    ls.GetParametrePresekaZaCrtanje(lsParam, 0, nullptr, 0);
    // The bar positions are given in the series line's own parameters and must be converted before
    // they can be compared with t, which is a parameter of the polyline.
    ls.ConvertParamLS_toParamPoli(lsParam, poliParam, Tol());
    int indeks = -1;
    // Picks the bar nearest along the line: with bars at 0, 10 and 20 and t = 13 the differences
    // are 13, 3 and 7, so index 1 wins. No bars means no cut.
    for (int i = 0; i < poliParam.GetSize(); ++i)
        if (indeks < 0 || std::fabs(poliParam[i] - t) < std::fabs(poliParam[indeks] - t)) indeks = i;
    if (indeks < 0) return 0;
    indeksSipke = indeks;
    // The spacing is read at the chosen bar's parameter, not at t, so index and spacing describe
    // the same bar even when the cut lies in a neighbouring segment.
    razmak = RazmakSegmenta(ls, poliParam[indeks]);
    parametri.Add(a);
    parametri.Add(b);
    return 1;
}

void SakupiSerijeIsteRavni(CEntityIterator& it, const CPoliLinija3d& rez,
                           OCArray<CPodaciSerijeZaPresek>& serije, CArray<double>& parametri)
{
    // The first record is the measure for all the others, so it must already be there; with none,
    // nothing is collected.
    if (serije.GetSize() < 1) return;
    SReferenca ref;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CId prva = serije[0].m_idSerije;
        const S4Entity* e = prva.IsNull() ? nullptr : mgr.getentR(prva);
        auto* s = dynamic_cast<const ASerija*>(e);
        if (!s)
        {
            if (e) mgr.closeent(e);
            return;
        }
        const S4Object* o = s->GetParent().IsNull() ? nullptr : mgr.getobjR(s->GetParent());
        auto* pozicija = dynamic_cast<const APozicijaSipke*>(o);
        auto* prom = dynamic_cast<const APromSerija*>(s);
        auto* var = dynamic_cast<const CVarPozicijaSipke*>(o);
        // For an original variable series the line comes from its position, as in
        // PresekPromSerijePoduzno; any other series brings its own.
        ref = Referenca(prom && prom->GetOriginalna() && var ? var->GetLinijaSerije() : s->GetLinijaSerije(),
                        pozicija);
        if (o) mgr.closeobj(o);
        mgr.closeent(e);
    }
    // A circular bar is never joined with other series, so the section keeps its first record
    // alone.
    if (ref.krug) return;
    // The iterator is advanced before the first read, so the entity it stands on at the call is
    // passed over.
    for (it.next(); !it.is_done(); it.next())
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CId id = it.getId();
        const S4Entity* e = mgr.getentR(id);
        auto* inst = dynamic_cast<const AInstanca*>(e);
        // Entities that are not instances, or are invisible or hidden, cannot take part in the
        // cut.
        if (!inst || !inst->GetVidljiv() || inst->GetSakriven())
        {
            if (e) mgr.closeent(e);
            continue;
        }
        CPodaciSerijeZaPresek zapis;
        zapis.m_idSerije = id;
        bool presek = false, kolinearno = false;
        CLinijaSerije ls;
        if (auto* k = dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(e))
        {
            presek = PresekKonstSerijePoduzno(*k, rez, parametri, zapis.m_dRazmak) != 0;
            ls = k->GetLinijaSerije();
        }
        else if (auto* p = dynamic_cast<const CPromSerijaUpoduznomPreseku*>(e))
        {
            presek = PresekPromSerijePoduzno(*p, rez, zapis.m_nIndeksSipke, parametri, zapis.m_dRazmak) != 0;
            // Variable series must run collinear with the reference, while constant ones are
            // allowed the 5-degree deviation.
            kolinearno = true;
        }
        // The parent id is taken while the entity is still open, as it is needed to open the
        // position afterwards.
        const CId roditelj = e->GetParent();
        mgr.closeent(e);
        if (!presek) continue;
        const S4Object* o = roditelj.IsNull() ? nullptr : mgr.getobjR(roditelj);
        auto* pozicija = dynamic_cast<const APozicijaSipke*>(o);
        // Replaces the still empty line of a variable series with that of its position, so both
        // sides of the comparison are built from the same kind of line.
        if (auto* var = dynamic_cast<const CVarPozicijaSipke*>(o); var && kolinearno)
            ls = var->GetLinijaSerije();
        const bool prihvacena = pozicija && IstaRavan(ref, Referenca(ls, pozicija), kolinearno);
        if (o) mgr.closeobj(o);
        // Records and parameter pairs must stay in step: pair k belongs to record k, provided the
        // caller passed the first record with its pair. A rejected series therefore loses the two
        // parameters its cut test has just added.
        if (prihvacena)
            serije.Add(zapis);
        else
            UkloniPoslednjaDva(parametri);
    }
}

int UporediParametre(const void* a, const void* b)
{
    // Has the signature of a C library comparison, returning 1, 0 or -1; equality is exact, with
    // no tolerance.
    const double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
    return x == y ? 0 : (x > y ? 1 : -1);
}

int UrediParametrePreseka(const CArray<double>& parametri, const CDuz& rez, CArray<double>& sortirani,
                          CArray<int>& serije)
{
    // Two parameters make one series, so an odd one at the end is ignored.
    const int n = parametri.GetSize() / 2;
    std::vector<SParametarPreseka> zapisi(2 * n);
    // The series index is the pair's place: 0.2, 0.5, 0.4, 0.8 become series 0 from 0.2 to 0.5 and
    // series 1 from 0.4 to 0.8.
    for (int i = 0; i < 2 * n; ++i)
        zapisi[i] = {parametri[i], i / 2};
    std::sort(zapisi.begin(), zapisi.end(),
              [](const SParametarPreseka& a, const SParametarPreseka& b)
              { return UporediParametre(&a.m_dParametar, &b.m_dParametar) < 0; });
    const double duzina = rez.Duzina();
    // Turns the point tolerance, a length, into a step of the line's parameter; a line of no
    // length allows no slack.
    const double granica = duzina > 0 ? Tol().GetTackaToler() / duzina : 0;
    std::vector<char> otvorena(n, 0);
    int otvorenih = 0, rezultat = 1;
    for (int j = 0; j < 2 * n; ++j)
    {
        // A gap is a step made while no series is open. Bands 0.2 to 0.5 and 0.4 to 0.8 overlap
        // and give 1; bands 0.2 to 0.4 and 0.6 to 0.9 leave 0.2 uncovered and give 0. Bands that
        // just touch leave no gap.
        if (j > 0 && otvorenih == 0 && zapisi[j].m_dParametar - zapisi[j - 1].m_dParametar > granica)
            rezultat = 0;
        // The first occurrence of a series opens its band and the second closes it, so the order
        // within the original pair does not matter.
        char& o = otvorena[zapisi[j].m_nSerija];
        otvorenih += o ? -1 : 1;
        o = !o;
    }
    sortirani.RemoveAll();
    serije.RemoveAll();
    for (const SParametarPreseka& z : zapisi)
    {
        sortirani.Add(z.m_dParametar);
        serije.Add(z.m_nSerija);
    }
    return rezultat;
}

void SlaganjePresekaPoMerama(const CArray<double>& p, const CArray<int>& s, const CArray<double>& h,
                             const CArray<double>& w, OCArray<CPodaciSerijeZaPresek>& podaci)
{
    // Surplus entries in the longer of the two arrays are ignored.
    const int m = std::min(p.GetSize(), s.GetSize());
    const int n = podaci.GetSize();
    auto gore = [&](int r, double dy)
    { podaci[r].m_translacija = podaci[r].m_translacija + CVektor(0, dy, 0); };
    auto ispravan = [&](int r) { return r >= 0 && r < n && r < h.GetSize(); };
    // All indices are checked before any translation changes, so a bad one leaves every record as
    // it was, centring included.
    for (int i = 0; i < m; ++i)
        if (!ispravan(s[i])) return;
    // Two series that start apart but end together are aligned at the top: the one that opens
    // second is raised by the difference in height. With heights 60 and 20 it moves up 40, and
    // both tops lie at 60 if neither was shifted before.
    if (m == 4 && CToler::Razliciti(p[0], p[1], Tol()) && CToler::Jednaki(p[2], p[3], Tol()) &&
        (s[0] == s[2] || s[0] == s[3]) && (s[1] == s[2] || s[1] == s[3]))
        gore(s[1], h[s[0]] - h[s[1]]);
    else
    {
        // The index of each series' occurrences in the sorted order.
        std::vector<int> prva(n, -1), druga(n, -1);
        // These positions let the walk below know, when a series opens inside another, where the
        // outer one starts and ends.
        for (int i = 0; i < m; ++i)
            if (prva[s[i]] < 0)
                prva[s[i]] = i;
            else if (druga[s[i]] < 0)
                druga[s[i]] = i;
        std::vector<char> otvorena(n, 0);
        std::vector<int> redosled; // opened series, the last opened on top
        double vrh = 0;
        for (int i = 0; i < m; ++i)
        {
            const int r = s[i];
            if (otvorena[r])
            {
                otvorena[r] = 0;
                // Remembers the top of the series just closed, with its own shift included, as the
                // base for the next one that opens outside all others.
                vrh = h[r] + podaci[r].m_translacija.GetY();
                continue;
            }
            // Series may close in another order than they opened, so closed ones are dropped only
            // when they reach the top; what remains there is the last opened series still open.
            while (!redosled.empty() && !otvorena[redosled.back()])
                redosled.pop_back();
            if (!redosled.empty())
            {
                const int e = redosled.back();
                // Without a later closing entry the outer band has no length to measure by, and
                // the inner series is not shifted.
                const int kraj = druga[e] > i ? druga[e] : -1;
                if (kraj >= 0)
                {
                    const double d = p[kraj] - p[prva[e]];
                    // The inner series is raised in proportion to how far into the outer band it
                    // opens. An outer band from 0.2 to 0.8 with height 40 and an inner start at
                    // 0.35 give 0.15 / 0.6 = 0.25, a rise of 10 above the outer shift. A band of
                    // no length gives 0.
                    const double udeo = d != 0 ? (p[i] - p[prva[e]]) / d : 0;
                    gore(r, podaci[e].m_translacija.GetY() + h[e] * udeo);
                }
            }
            else if (i > 0)
                gore(r, vrh);
            otvorena[r] = 1;
            redosled.push_back(r);
        }
    }
    // Centring follows either way of stacking and changes only x: widths of 50 and 30 shift the
    // records by 0 and 10. The widest keeps its x.
    double sirina = 0;
    for (int r = 0; r < n && r < w.GetSize(); ++r)
        sirina = std::max(sirina, w[r]);
    for (int r = 0; r < n && r < w.GetSize(); ++r)
        podaci[r].m_translacija = podaci[r].m_translacija + CVektor((sirina - w[r]) * 0.5, 0, 0);
}

void PodrazumevanoSlaganjePreseka(const CArray<double>& sortirani, const CArray<int>& serije,
                                  OCArray<CPodaciSerijeZaPresek>& podaci)
{
    OCArray<CPoliLinija3d> prave, savijene;
    // The sizes must be computed first, as the stacking works from the extents of the straight
    // stirrups.
    CPodaciSerijeZaPresek::GetIzracunatePodatke(podaci, prave, savijene, nullptr, nullptr, true);
    CArray<double> h, w;
    for (int r = 0; r < podaci.GetSize(); ++r)
    {
        // A record without straight geometry still gets an entry, of size 0, so that h and w keep
        // one value per record and the indices in serije stay valid.
        const bool ima = r < prave.GetSize() && prave[r].BrojCvorova() > 0;
        h.Add(ima ? prave[r].GetGabarit().GetDeltaY() : 0);
        w.Add(ima ? prave[r].GetGabarit().GetDeltaX() : 0);
    }
    SlaganjePresekaPoMerama(sortirani, serije, h, w, podaci);
    // Runs last because it works on the records with their final translations.
    CPodaciSerijeZaPresek::ProveriPovezanost(podaci, 1);
}
