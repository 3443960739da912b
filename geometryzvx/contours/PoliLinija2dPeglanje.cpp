// Smoothing of the 2D polyline, its subdivision at the points it shares with another one,
// and the list of their crossings.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/MrezaTacaka.h"
#include "geometryzvx/primitives/StabloGabarita.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/contours/MonotoniLanci.h"
#include "geometryzvx/contours/PripadnostKonturi.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
// A crossing found on one segment of the first polyline.
struct ZaSortPres
{
    double ta;
    double tb;
    int tacka;
    int segment;
};

// Segment i as an object, with its extents.
struct Komad
{
    std::unique_ptr<CSegment2d> seg;
    CGabarit2d gabarit;
};

std::vector<Komad> Komadi(CPoliLinija2d const& p)
{
    std::vector<Komad> komadi(p.BrojSegmenata());
    for (int i = 0; i < p.BrojSegmenata(); i++)
    {
        CSegment2d* s = nullptr;
        p.GetSegment(i, s);
        komadi[i].seg.reset(s);
        s->GetGabarit(komadi[i].gabarit);
    }
    return komadi;
}

CStabloGabarita StabloKomada(std::vector<Komad> const& komadi, double d)
{
    std::vector<CStabloGabarita::Okvir> okviri;
    okviri.reserve(komadi.size());
    for (auto const& k : komadi)
        okviri.push_back(CStabloGabarita::Okvir::Iz(k.gabarit, d));
    return CStabloGabarita(std::move(okviri), CStabloGabarita::Redosled::KaoDati);
}

// The pieces of a polyline near a box, each built the first time it is asked for. The boxes
// told from the nodes (an arc's whole circle) pick the candidates, through the polyline's
// monotone runs; a candidate is found when its own extents, grown by d, meet the box.
class KomadiBlizu
{
public:
    // Without a tree of its runs, it is for ParoviSa with one that has it only.
    KomadiBlizu(CPoliLinija2d const& p, double d, bool stablo = true)
        : m_P(p), m_D(d), m_Lanci(CPripadnostKonturi::LanciOd(p, d, stablo)), m_Mesto(p.BrojSegmenata(), -1)
    {
    }
    int Broj() const { return (int)m_Mesto.size(); }
    CMonotoniLanci const& Lanci() const { return m_Lanci; }
    // The box of piece j told from its nodes, grown by d; it holds the piece's own extents.
    CStabloGabarita::Okvir Okvir(int j) const { return m_Lanci.OkvirSegmenta(j); }
    Komad const& operator[](int j)
    {
        int& k = m_Mesto[j];
        if (k < 0)
        {
            k = (int)m_Komadi.size();
            m_Komadi.push_back(std::make_unique<Komad>());
            Komad& novi = *m_Komadi.back();
            CSegment2d* s = nullptr;
            m_P.GetSegment(j, s);
            novi.seg.reset(s);
            s->GetGabarit(novi.gabarit);
        }
        return *m_Komadi[k];
    }
    // In increasing order. For a line, the pieces whose boxes lie wholly to one side of its
    // infinite line are left out as well: they stay apart from it by more than d.
    void Pretrazi(CSegment2d const& deo, CGabarit2d const& g, std::vector<int>& nadjeni)
    {
        m_Lanci.Pretrazi(CStabloGabarita::Okvir::Iz(g, 0), m_Kandidati);
        Izaberi(deo, g, m_Kandidati, nadjeni);
    }
    // Those of the candidates, in their order, that Pretrazi would find.
    void Izaberi(CSegment2d const& deo, CGabarit2d const& g, std::vector<int> const& kandidati,
                 std::vector<int>& nadjeni)
    {
        const CStabloGabarita::Okvir q = CStabloGabarita::Okvir::Iz(g, 0);
        const bool duz = deo.tip() == CSegment2d::SG_DUZ2D;
        const double ax = deo.GetTeme1().GetX(), ay = deo.GetTeme1().GetY();
        const double ux = deo.GetTeme2().GetX() - ax, uy = deo.GetTeme2().GetY() - ay;
        // The sign of the side of a corner of the box.
        auto strana = [&](double x, double y)
        {
            const double z = ux * (y - ay) - uy * (x - ax);
            return z > 0 ? 1 : z < 0 ? -1 : 0;
        };
        nadjeni.clear();
        for (int j : kandidati)
        {
            const CStabloGabarita::Okvir o = Okvir(j);
            if (!o.Sece(q)) continue;
            if (duz)
            {
                const int s = strana(o.x0, o.y0);
                if (s != 0 && strana(o.x1, o.y0) == s && strana(o.x0, o.y1) == s && strana(o.x1, o.y1) == s)
                    continue;
            }
            if (CStabloGabarita::Okvir::Iz((*this)[j].gabarit, m_D).Sece(q)) nadjeni.push_back(j);
        }
    }

private:
    CPoliLinija2d const& m_P;
    double m_D;
    CMonotoniLanci m_Lanci;
    // Built when first asked for, in m_Komadi at m_Mesto (-1 before): most pieces of a long
    // polyline never are.
    std::vector<int> m_Mesto;
    std::vector<std::unique_ptr<Komad>> m_Komadi;
    std::vector<int> m_Kandidati;
};

CDuz2d const& Duz(CSegment2d const& s)
{
    return static_cast<CDuz2d const&>(s);
}

CLuk2d const& Luk(CSegment2d const& s)
{
    return static_cast<CLuk2d const&>(s);
}

bool JeDuz(CSegment2d const& s)
{
    return s.tip() == CSegment2d::SG_DUZ2D;
}

void Dodaj(std::vector<double>& lista, int n, double const* t)
{
    lista.insert(lista.end(), t, t + std::max(n, 0));
}

// The positions at which a and b meet, on a into la and on b into lb (when lb is given);
// with preklapanja also the ends of the stretches they share.
void PozicijePreseka(CSegment2d const& a, CSegment2d const& b, std::vector<double>& la,
                     std::vector<double>* lb, bool preklapanja, CToler const& tol)
{
    CTacka2d p1, p2;
    double t[2] = {0, 0}, u[2] = {0, 0};
    int na = 0, nb = 0;
    if (JeDuz(a) && JeDuz(b))
    {
        CTacka2d p;
        if (Duz(a).PresekSaDuzi(Duz(b), t[0], p, tol))
        {
            la.push_back(t[0]);
            if (lb && Duz(b).PresekSaDuzi(Duz(a), u[0], p, tol)) lb->push_back(u[0]);
        }
        if (preklapanja && CDuz2d::UzajamnoPreklapanjeDuzi(Duz(a), Duz(b), na, nb, t, u, tol))
        {
            Dodaj(la, na, t);
            if (lb) Dodaj(*lb, nb, u);
        }
    }
    else if (JeDuz(a))
    {
        const int h = Duz(a).PresekSaLukom(Luk(b), p1, p2, t[0], t[1], tol);
        Dodaj(la, h, t);
        if (lb && h >= 1) Dodaj(*lb, Luk(b).PreseciSaDuzi(Duz(a), p1, p2, u[0], u[1], tol), u);
    }
    else if (JeDuz(b))
    {
        const int h = Luk(a).PreseciSaDuzi(Duz(b), p1, p2, t[0], t[1], tol);
        Dodaj(la, h, t);
        if (lb && h >= 1) Dodaj(*lb, Duz(b).PresekSaLukom(Luk(a), p1, p2, u[0], u[1], tol), u);
    }
    else
    {
        const int h = CLuk2d::PreseciLukova(Luk(a), Luk(b), p1, p2, t[0], t[1], tol);
        Dodaj(la, h, t);
        if (lb && h >= 1) Dodaj(*lb, CLuk2d::PreseciLukova(Luk(b), Luk(a), p1, p2, u[0], u[1], tol), u);
        if (preklapanja && CLuk2d::UzajamnoPreklapanjeLukova(Luk(a), Luk(b), na, nb, t, u, tol))
        {
            Dodaj(la, na, t);
            if (lb) Dodaj(*lb, nb, u);
        }
    }
}

// Divides the segments of p at their positions, in one pass; posle(h, m) learns that the
// segment now at h gained m segments, segment by segment in increasing order.
template <class F>
void Podeli(CPoliLinija2d& p, std::vector<std::vector<double>>& pozicije, CToler const& tol, F posle)
{
    bool ima = false;
    for (auto const& l : pozicije)
        ima |= !l.empty();
    if (!ima) return;
    std::vector<int> dodato;
    p.PodeliSegmente(pozicije, dodato, tol);
    int pomak = 0;
    for (int i = 0; i < (int)pozicije.size(); i++)
    {
        if (pozicije[i].empty()) continue;
        posle(i + pomak, dodato[i]);
        pomak += dodato[i];
    }
}

// The point at length fraction f of p, whose segments have the lengths duzine.
CTacka2d TackaNaDelu(std::vector<Komad> const& komadi, std::vector<double> const& duzine, double ukupno,
                     double f)
{
    double s = f * ukupno;
    for (size_t i = 0; i < komadi.size(); i++)
    {
        if (s <= duzine[i] || i + 1 == komadi.size())
            return komadi[i].seg->Linear(duzine[i] > 0 ? std::clamp(s / duzine[i], 0.0, 1.0) : 0.0);
        s -= duzine[i];
    }
    return CTacka2d();
}
} // namespace

bool CPoliLinija2d::Peglanje(CToler const& tol)
{
    return Peglanje(tol, nullptr);
}

namespace
{
// Whether three points are plainly not on one line under the vector tolerance tv: every side
// longer than about three times tv and every two sides apart by about twice the angle, so
// that CTacka2d::Nekolinearne says so too whatever the rounding. False when unsure.
class JasnoNekolinearne
{
public:
    explicit JasnoNekolinearne(double tv)
        : m_bVazi(tv >= 1e-12 && tv <= 0.5), m_dNajkraca(8 * tv * tv),
          m_dUgao(2 * (tv * (1 + 1e-8) + 0.45 * tv * tv * tv))
    {
    }
    // For a, b, c, with b - a and its squared length given.
    bool operator()(AcGePoint2d const& a, double bx, double by, double bb, AcGePoint2d const& b,
                    AcGePoint2d const& c) const
    {
        const double ax = c.x - a.x, ay = c.y - a.y, cx = c.x - b.x, cy = c.y - b.y;
        const double aa = ax * ax + ay * ay, cc = cx * cx + cy * cy;
        if (!(m_bVazi && aa > m_dNajkraca && bb > m_dNajkraca && cc > m_dNajkraca)) return false;
        return Razmaknute(ax, ay, aa, bx, by, bb) && Razmaknute(ax, ay, aa, cx, cy, cc) &&
               Razmaknute(bx, by, bb, cx, cy, cc);
    }

private:
    bool Razmaknute(double px, double py, double pp, double qx, double qy, double qq) const
    {
        return std::fabs(px * qy - py * qx) > m_dUgao * std::fabs(px * qx + py * qy) + 2e-14 * (pp + qq);
    }
    bool m_bVazi;
    double m_dNajkraca, m_dUgao;
};
} // namespace

bool CPoliLinija2d::BezPeglanja(CToler const& tol) const
{
    // Until smoothing drops a node it looks at segments k - 1 and k alone: two lines drop
    // their common node when it lies on the line between their far ends, going on; two arcs
    // when they share their centre and turning sense and their far ends differ. With no such
    // pair, the ends are joined only as below, where the first arc is that of its own ends
    // through its middle point.
    // The arcs are read under one lock.
    std::lock_guard<std::recursive_mutex> lock(gfnKesPoliLinija2d());
    CToler const& dt = CToler::gDefltTol;
    const JasnoNekolinearne jasno(tol.GetAcGeTol().equalVector());
    AcGePoint2d const* cvorovi = m_Cvorovi.GetData();
    const int s = BrojSegmenata();
    auto jeLuk = [&](int k)
    {
        const int luka = m_IndeksiLukova[k + 1];
        return luka != -1 && PripremljenLukPodBravom(k, luka, nullptr, nullptr, dt);
    };
    auto tacka = [&](int i) { return CTacka2d(m_Cvorovi[i]); };
    CLuk2d prethodni, tekuci;
    bool prethodniLuk = jeLuk(0), prethodniUzet = false;
    for (int k = 1; k < s; k++)
    {
        const bool luk = jeLuk(k);
        if (!prethodniLuk && !luk)
        {
            AcGePoint2d const &p = cvorovi[k - 1], &q = cvorovi[k];
            const double dx = q.x - p.x, dy = q.y - p.y;
            if (!jasno(p, dx, dy, dx * dx + dy * dy, q, cvorovi[k + 1]))
            {
                const CTacka2d a = tacka(k - 1), b = tacka(k), c = tacka(k + 1);
                if (!CTacka2d::Nekolinearne(a, b, c, tol) && CVektor2d::SkalarniProizvod(b - a, c - b) >= 0)
                    return false;
            }
        }
        else if (prethodniLuk && luk)
        {
            if (!prethodniUzet) PripremljenLukPodBravom(k - 1, m_IndeksiLukova[k], &prethodni, nullptr, dt);
            PripremljenLukPodBravom(k, m_IndeksiLukova[k + 1], &tekuci, nullptr, dt);
            if (tacka(k - 1).IsNotEqual(tacka(k + 1), tol) &&
                prethodni.GetCentar().GetAcGePoint().isEqualTo(tekuci.GetCentar().GetAcGePoint(),
                                                               tol.GetAcGeTol()) &&
                prethodni.GetSmer() == tekuci.GetSmer())
                return false;
            std::swap(prethodni, tekuci);
            prethodniUzet = true;
            continue;
        }
        prethodniLuk = luk;
        prethodniUzet = false;
    }
    if (!Zatvoren(tol)) return true;
    const int m = BrojCvorova();
    CLuk2d prvi, posl;
    bool prviLuk = jeLuk(0), poslLuk = jeLuk(s - 1);
    if (prviLuk)
    {
        PripremljenLukPodBravom(0, m_IndeksiLukova[1], &prvi, nullptr, dt);
        prviLuk = prvi.Init(tacka(0), prvi.SrednjaTacka(), tacka(1), dt);
    }
    if (poslLuk) poslLuk = posl.Init(tacka(s - 1), CTacka2d(m_saLuka[m_IndeksiLukova[s]]), tacka(s), dt);
    if (!prviLuk && !poslLuk)
    {
        const CTacka2d a = tacka(m - 2), b = tacka(0), c = tacka(1);
        return CTacka2d::Nekolinearne(a, b, c, tol) || CVektor2d::SkalarniProizvod(b - a, c - b) <= 0;
    }
    return !(prviLuk && poslLuk && m - 1 > 2 &&
             prvi.GetCentar().GetAcGePoint().isEqualTo(posl.GetCentar().GetAcGePoint(), tol.GetAcGeTol()) &&
             prvi.GetSmer() == posl.GetSmer());
}

bool CPoliLinija2d::Peglanje(CToler const& tol, CPoliLinija2d* pre)
{
    const int s = BrojSegmenata(), n = BrojCvorova();
    if (s < 2 || (s == 2 && BrojLukova() != 0 && Zatvoren(tol))) return false;
    // An arc entry whose points are collinear counts as a straight segment.
    auto luk = [](CPoliLinija2d const& p, int k, CLuk2d& l)
    {
        CDuz2d duz;
        return p.m_IndeksiLukova[k + 1] != -1 &&
               p.GetSegment(k, duz, l, CToler::gDefltTol) == CSegment2d::SG_LUK2D;
    };
    if (BezPeglanja(tol)) return false;
    CPoliLinija2d r;
    r.m_Cvorovi.Add(m_Cvorovi[0]);
    r.m_IndeksiLukova.Add(-1);
    enum
    {
        nema,
        prava,
        lukovi
    } niz = nema;
    int pocetak = -1;
    CTacka2d centar;
    bool smer = true;
    // The run's first arc: a run of one arc is that arc again.
    CLuk2d prviURunu;
    auto pravaDo = [&](int k)
    {
        r.m_Cvorovi.Add(m_Cvorovi[k]);
        r.m_IndeksiLukova.Add(-1);
    };
    auto lukDo = [&](int k)
    {
        r.m_Cvorovi.Add(m_Cvorovi[k]);
        r.m_IndeksiLukova.Add(r.m_saLuka.Add(m_saLuka[m_IndeksiLukova[pocetak + 1]]));
        if (k == pocetak + 1)
        {
            r.m_saLuka[r.BrojLukova() - 1] = prviURunu.SrednjaTacka().GetAcGePoint();
            return;
        }
        CLuk2d spojeni;
        if (luk(r, r.BrojSegmenata() - 1, spojeni))
            r.m_saLuka[r.BrojLukova() - 1] = spojeni.SrednjaTacka().GetAcGePoint();
    };
    auto otvoriLuk = [&](int k, CLuk2d const& l)
    {
        niz = lukovi;
        pocetak = k;
        prviURunu = l;
        centar = l.GetCentar();
        smer = l.GetSmer();
    };
    // Segment k's arc, read only when it is one: set by each such segment.
    CLuk2d l;
    for (int i = 1; i < n; i++)
    {
        const int k = i - 1;
        const bool jeLuk = luk(*this, k, l);
        if (niz == nema)
        {
            if (jeLuk)
                otvoriLuk(k, l);
            else
            {
                niz = prava;
                pocetak = k;
            }
        }
        else if (niz == prava)
        {
            if (jeLuk)
            {
                pravaDo(k);
                otvoriLuk(k, l);
                continue;
            }
            const CTacka2d a(m_Cvorovi[pocetak]), b(m_Cvorovi[pocetak + 1]), c(m_Cvorovi[i]);
            // The node dropped last must lie on the new chord as well: a first segment shorter
            // than the tolerance is collinear with almost anything and would swallow corners.
            if (!CTacka2d::Nekolinearne(a, b, c, tol) && CVektor2d::SkalarniProizvod(b - a, c - b) >= 0 &&
                (k == pocetak + 1 || !CTacka2d::Nekolinearne(a, CTacka2d(m_Cvorovi[k]), c, tol)))
                continue;
            pravaDo(k);
            pocetak = k;
        }
        else if (!jeLuk)
        {
            lukDo(k);
            niz = prava;
            pocetak = k;
        }
        else
        {
            // Arcs of one circle merge while they turn the same way and do not close the circle.
            if (CTacka2d(m_Cvorovi[pocetak]).IsNotEqual(CTacka2d(m_Cvorovi[i]), tol) &&
                centar.GetAcGePoint().isEqualTo(l.GetCentar().GetAcGePoint(), tol.GetAcGeTol()) &&
                smer == l.GetSmer())
                continue;
            lukDo(k);
            otvoriLuk(k, l);
        }
    }
    r.KopirajOdCvora(n - 1, *this);
    CLuk2d zadnji;
    if (r.m_IndeksiLukova[r.BrojCvorova() - 1] != -1 && !luk(*this, s - 1, zadnji))
        r.ZameniLukoveDuzima(r.BrojSegmenata() - 1, 1);
    if (r.Zatvoren(tol))
    {
        const int m = r.BrojCvorova();
        CLuk2d prvi, posl;
        const bool prviLuk = luk(r, 0, prvi), poslLuk = luk(r, m - 2, posl);
        const CTacka2d a(r.m_Cvorovi[m - 2]), b(r.m_Cvorovi[0]), c(r.m_Cvorovi[1]);
        bool spoji = false;
        if (!prviLuk && !poslLuk)
            spoji = !CTacka2d::Nekolinearne(a, b, c, tol) && CVektor2d::SkalarniProizvod(b - a, c - b) > 0;
        else if (prviLuk && poslLuk && m - 1 > 2)
            spoji = prvi.GetCentar().GetAcGePoint().isEqualTo(posl.GetCentar().GetAcGePoint(),
                                                              tol.GetAcGeTol()) &&
                    prvi.GetSmer() == posl.GetSmer();
        if (spoji)
        {
            const int tackaLuka = r.m_IndeksiLukova[m - 1];
            r.m_Cvorovi[0] = r.m_Cvorovi[m - 2];
            r.m_Cvorovi.RemoveAt(m - 1);
            r.m_IndeksiLukova.RemoveAt(m - 1);
            if (prviLuk)
            {
                r.BrisiTrecuT(tackaLuka);
                CLuk2d spojeni;
                if (luk(r, 0, spojeni))
                    r.m_saLuka[r.m_IndeksiLukova[1]] = spojeni.SrednjaTacka().GetAcGePoint();
            }
        }
    }
    if (r.BrojCvorova() == n) return false;
    if (pre) *pre = *this;
    PostaniSaLukovima(r);
    setDirty2();
    return true;
}

void CPoliLinija2d::UzajamnoUsitnjavanje(CPoliLinija2d& a, CPoliLinija2d& b, CToler const& tol)
{
    if (a.BrojSegmenata() == 0 || b.BrojSegmenata() == 0) return;
    const CGabarit2d ga = a.GetGabarit(), gb = b.GetGabarit();
    if (CGabarit2d::Disjunktni(ga, gb, tol)) return;
    // The pieces of a, built only where their boxes come near b.
    KomadiBlizu ka(a, 0, false);
    // The pieces of b near a piece of a: their extents grown by the tolerance, so that every
    // pair the extents test below keeps is found.
    KomadiBlizu kb(b, 2 * tol.GetTackaToler());
    const bool viseA = ka.Broj() > 1, viseB = kb.Broj() > 1;
    std::vector<std::vector<double>> la(ka.Broj()), lb(kb.Broj());
    const double e = tol.GetTackaToler();
    // The pairs whose boxes from the nodes meet, by a's piece and then b's: a piece of a meets
    // only the pieces of b in its pairs.
    std::vector<std::pair<int, int>> parovi;
    if (viseB)
    {
        ka.Lanci().ParoviSa(kb.Lanci(), 0, parovi);
        std::sort(parovi.begin(), parovi.end());
    }
    std::vector<int> kandidati, blizu;
    for (size_t p = 0; viseB ? p < parovi.size() : p < (size_t)ka.Broj();)
    {
        const int i = viseB ? parovi[p].first : (int)p;
        kandidati.clear();
        for (; viseB && p < parovi.size() && parovi[p].first == i; p++)
            kandidati.push_back(parovi[p].second);
        if (!viseB) p++;
        // The box from the nodes holds the piece: when it is apart, so is the piece.
        const CStabloGabarita::Okvir o = ka.Okvir(i);
        if (viseA && (gb.GetMinTeme().GetX() - e > o.x1 || o.x0 - e > gb.GetMaxTeme().GetX() ||
                      gb.GetMinTeme().GetY() - e > o.y1 || o.y0 - e > gb.GetMaxTeme().GetY()))
            continue;
        Komad const& ki = ka[i];
        if (viseA && CGabarit2d::Disjunktni(ki.gabarit, gb, tol)) continue;
        if (viseB)
            kb.Izaberi(*ki.seg, ki.gabarit, kandidati, blizu);
        else
            blizu.assign(1, 0);
        for (int j : blizu)
        {
            if (viseB && CGabarit2d::Disjunktni(ki.gabarit, kb[j].gabarit, tol)) continue;
            // An empty line of b has no position of its own to give.
            if (JeDuz(*kb[j].seg) && Duz(*kb[j].seg).IsEmpty(tol)) continue;
            PozicijePreseka(*ki.seg, *kb[j].seg, la[i], &lb[j], true, tol);
        }
    }
    Podeli(a, la, tol, [](int, int) {});
    Podeli(b, lb, tol, [](int, int) {});
    // A corner of one that pokes across the other by little more than the tolerance leaves two
    // of its nodes at one node of the other: the one only touches the other there, and the
    // lines between the two are dropped, so that each common point is one node of each.
    auto bezIzleta = [&tol](CPoliLinija2d& p, CPoliLinija2d const& q)
    {
        const int n = p.BrojCvorova();
        if (n < 5) return;
        // Such a corner has lines no longer than najvise, mostly none or few; only their ends
        // are looked up among the nodes of q.
        const double najvise = 8 * tol.GetTackaToler();
        std::vector<int> krajevi;
        AcGePoint2d const* cvorovi = p.m_Cvorovi.GetData();
        int const* lukovi = p.m_IndeksiLukova.GetData();
        // A line longer than najvise along either axis needs no distance.
        auto kratka = [&](int k)
        {
            AcGePoint2d const &c = cvorovi[k], &d = cvorovi[k - 1];
            return std::abs(c.x - d.x) <= najvise && std::abs(c.y - d.y) <= najvise &&
                   c.distanceTo(d) <= najvise;
        };
        for (int k = 1; k < n; k++)
            if (lukovi[k] == -1 && kratka(k))
            {
                if (krajevi.empty() || krajevi.back() != k - 1) krajevi.push_back(k - 1);
                krajevi.push_back(k);
            }
        if (krajevi.empty()) return;
        // The first node of q at each of those nodes of p (krajevi in increasing order), else -1;
        // every other node of p is at none.
        std::vector<int> naQk(krajevi.size(), -1);
        auto mesto = [&](int k)
        { return std::lower_bound(krajevi.begin(), krajevi.end(), k) - krajevi.begin(); };
        auto naQ = [&](int k)
        {
            const auto m = mesto(k);
            return m < (std::ptrdiff_t)krajevi.size() && krajevi[m] == k ? naQk[m] : -1;
        };
        const int nq = q.BrojCvorova();
        auto jednak = [&](int i, int k)
        { return q.m_Cvorovi[i].isEqualTo(p.m_Cvorovi[k], tol.GetAcGeTol()); };
        // A node of q equal to one of p lies within twice the point tolerance of it.
        const double e = tol.GetAcGeTol().equalPoint(), okolina = 3 * e;
        if (krajevi.size() <= 32 && e > 1e-150 && e < 1e150)
        {
            // One pass over q: only its nodes in the box of those ends, grown past that, are
            // compared, each with every end still without its first node of q.
            double x0 = p.m_Cvorovi[krajevi[0]].x, y0 = p.m_Cvorovi[krajevi[0]].y, x1 = x0, y1 = y0;
            for (int k : krajevi)
            {
                AcGePoint2d const& c = p.m_Cvorovi[k];
                x0 = std::min(x0, c.x);
                y0 = std::min(y0, c.y);
                x1 = std::max(x1, c.x);
                y1 = std::max(y1, c.y);
            }
            x0 -= okolina;
            y0 -= okolina;
            x1 += okolina;
            y1 += okolina;
            AcGePoint2d const* cq = q.m_Cvorovi.GetData();
            for (int i = 0; i < nq; i++)
            {
                AcGePoint2d const& c = cq[i];
                if (!(c.x >= x0 && c.x <= x1 && c.y >= y0 && c.y <= y1)) continue;
                for (size_t m = 0; m < krajevi.size(); m++)
                    if (naQk[m] < 0 && jednak(i, krajevi[m])) naQk[m] = i;
            }
        }
        else if (krajevi.size() <= 32)
        {
            for (size_t m = 0; m < krajevi.size(); m++)
                for (int i = 0; i < nq && naQk[m] < 0; i++)
                    if (jednak(i, krajevi[m])) naQk[m] = i;
        }
        else
        {
            CMrezaTacaka mreza(tol.GetTackaToler());
            mreza.Rezervisi(nq);
            for (int i = 0; i < nq; i++)
                mreza.Dodaj(q.m_Cvorovi[i].x, q.m_Cvorovi[i].y, i);
            std::vector<int> nadjeni;
            for (size_t m = 0; m < krajevi.size(); m++)
            {
                const int k = krajevi[m];
                mreza.Pretrazi(p.m_Cvorovi[k].x, p.m_Cvorovi[k].y, nadjeni);
                for (int i : nadjeni)
                    if (jednak(i, k))
                    {
                        naQk[m] = i;
                        break;
                    }
            }
        }
        // The runs of nodes dropped, first and last, in order; only nodes at a node of q start
        // one, and a run ends where the next starts at the earliest.
        std::vector<std::pair<int, int>> brisi;
        for (size_t m = 0; m < krajevi.size(); m++)
        {
            const int i = krajevi[m];
            if (i + 2 >= n) break;
            if (naQk[m] < 0 || (!brisi.empty() && i <= brisi.back().second)) continue;
            // The next node of p at a node of q, along lines no longer than najvise.
            double duzina = 0;
            int j = i + 1;
            for (; j < n && lukovi[j] == -1 && naQ(j) < 0 && duzina <= najvise; j++)
                duzina += cvorovi[j].distanceTo(cvorovi[j - 1]);
            // The last node stays: it closes a contour or ends a polyline.
            if (j >= n - 1 || j < i + 2 || naQ(j) != naQk[m] || lukovi[j] != -1) continue;
            if (duzina + cvorovi[j].distanceTo(cvorovi[j - 1]) > najvise) continue;
            if (n - (j - i) - 1 < 3) return;
            brisi.emplace_back(i + 1, j);
        }
        if (brisi.empty()) return;
        OCArray<AcGePoint2d> ostali;
        CArray<int> indeksi;
        for (int k = 0, r = 0; k < n; k++)
        {
            if (r < (int)brisi.size() && k == brisi[r].first)
            {
                k = brisi[r++].second;
                continue;
            }
            ostali.Add(cvorovi[k]);
            indeksi.Add(lukovi[k]);
        }
        p.m_Cvorovi = ostali;
        p.m_IndeksiLukova.Copy(indeksi);
    };
    bezIzleta(a, b);
    bezIzleta(b, a);
    a.setDirty2();
    b.setDirty2();
}

void CPoliLinija2d::UsitniSa(CPoliLinija2d const& druga, CToler const& tol)
{
    if (BrojSegmenata() == 0 || druga.BrojSegmenata() == 0) return;
    const CGabarit2d gd = druga.GetGabarit();
    if (CGabarit2d::Disjunktni(GetGabarit(), gd, tol)) return;
    CArray<int> roditelji;
    if (m_ParentSegmentIndex.GetSize() != 0)
        roditelji.Copy(m_ParentSegmentIndex);
    else
        for (int i = 0; i < BrojSegmenata(); i++)
            roditelji.Add(i);
    const int n = BrojSegmenata();
    std::vector<std::vector<double>> l(n);
    // Only the pieces of the other polyline near a piece can meet it.
    KomadiBlizu kd(druga, 2 * tol.GetTackaToler());
    std::vector<int> blizu;
    for (int i = 0; i < n; i++)
    {
        // A line's extents are the box of its nodes: a line apart is passed over unbuilt.
        if (n > 1 && m_IndeksiLukova[i + 1] == -1 &&
            CGabarit2d::Disjunktni(CGabarit2d(GetCvor(i), GetCvor(i + 1)), gd, tol))
            continue;
        CSegment2d* s = nullptr;
        GetSegment(i, s);
        const std::unique_ptr<CSegment2d> seg(s);
        CGabarit2d g;
        seg->GetGabarit(g);
        if (n > 1 && CGabarit2d::Disjunktni(g, gd, tol)) continue;
        kd.Pretrazi(*seg, g, blizu);
        for (int j : blizu)
            PozicijePreseka(*seg, *kd[j].seg, l[i], nullptr, true, tol);
    }
    Podeli(*this, l, tol,
           [&](int h, int m)
           {
               const int roditelj = roditelji[h];
               if (m > 0) roditelji.InsertAt(h, roditelj, m);
           });
    setDirty();
    m_ParentSegmentIndex.Copy(roditelji);
}

void CPoliLinija2d::UsitniOdredjeneSegmenteSa(CPoliLinija2d const& druga, CArray<bool, bool>& odabrani,
                                              CArray<int, int>& mapa, CToler const& tol)
{
    if (BrojSegmenata() == 0 || druga.BrojSegmenata() == 0) return;
    if (CGabarit2d::Disjunktni(GetGabarit(), druga.GetGabarit(), CToler::gDefltTol)) return;
    const std::vector<Komad> ovi = Komadi(*this), kd = Komadi(druga);
    std::vector<std::vector<double>> l(ovi.size());
    for (size_t i = 0; i < ovi.size(); i++)
    {
        if (!odabrani[(int)i]) continue;
        for (auto const& d : kd)
            PozicijePreseka(*ovi[i].seg, *d.seg, l[i], nullptr, false, tol);
    }
    Podeli(*this, l, tol,
           [&](int h, int m)
           {
               if (m <= 0) return;
               mapa.InsertAt(h, mapa[h], m);
               odabrani.InsertAt(h, true, m);
           });
    setDirty();
}

void CPoliLinija2d::Preseci(CPoliLinija2d const& a, CPoliLinija2d const& b, CArray<double, double>& pa,
                            CArray<double, double>& pb, CToler const& tol)
{
    pa.RemoveAll();
    pb.RemoveAll();
    if (a.BrojSegmenata() == 0 || b.BrojSegmenata() == 0) return;
    const std::vector<Komad> ka = Komadi(a), kb = Komadi(b);
    const double ukupnoA = a.Duzina(), ukupnoB = b.Duzina();
    std::vector<double> duzineA, duzineB, pocetakB;
    for (auto const& k : ka)
        duzineA.push_back(k.seg->Duzina());
    double s = 0;
    for (auto const& k : kb)
    {
        pocetakB.push_back(s);
        duzineB.push_back(k.seg->Duzina());
        s += duzineB.back();
    }
    const CGabarit2d gb = b.GetGabarit();
    // The pieces of b near a piece of a, from a tree of their extents grown past the
    // tolerance of the extents test below.
    const CStabloGabarita stabloB = StabloKomada(kb, 2 * tol.GetTackaToler());
    std::vector<int> blizu;
    s = 0;
    for (size_t i = 0; i < ka.size(); s += duzineA[i], i++)
    {
        if (CGabarit2d::Disjunktni(ka[i].gabarit, gb, tol)) continue;
        std::vector<ZaSortPres> zapisi;
        std::vector<CTacka2d> tacke;
        CSegment2d const& si = *ka[i].seg;
        stabloB.Pretrazi(CStabloGabarita::Okvir::Iz(ka[i].gabarit, 0), blizu);
        for (int j : blizu)
        {
            if (CGabarit2d::Disjunktni(ka[i].gabarit, kb[j].gabarit, tol)) continue;
            CSegment2d const& sj = *kb[j].seg;
            CTacka2d p[2];
            int k = si.PreseciSaSegmentom(sj, p[0], p[1], tol);
            double t1, u1, t2, u2;
            if (k == 0 && si.Preklapanje(sj, p[0], t1, u1, p[1], t2, u2, tol)) k = 2;
            for (int m = 0; m < k; m++)
            {
                ZaSortPres z{0, 0, (int)tacke.size(), j};
                si.ParamTacke(p[m], z.ta, CToler::gDefltTol);
                sj.ParamTacke(p[m], z.tb, CToler::gDefltTol);
                tacke.push_back(p[m]);
                zapisi.push_back(z);
            }
        }
        std::sort(zapisi.begin(), zapisi.end(),
                  [](ZaSortPres const& x, ZaSortPres const& y) { return x.ta < y.ta; });
        for (auto const& z : zapisi)
        {
            pa.Add(std::clamp((duzineA[i] * z.ta + s) / ukupnoA, 0.0, 1.0));
            pb.Add(std::clamp((z.tb * duzineB[z.segment] + pocetakB[z.segment]) / ukupnoB, 0.0, 1.0));
        }
    }
    // A point found on two segments of a (at their common node) is listed once.
    for (int q = pa.GetSize() - 1; q >= 1; q--)
        if (TackaNaDelu(ka, duzineA, ukupnoA, pa[q])
                .IsEqual(TackaNaDelu(ka, duzineA, ukupnoA, pa[q - 1]), tol) &&
            TackaNaDelu(kb, duzineB, ukupnoB, pb[q])
                .IsEqual(TackaNaDelu(kb, duzineB, ukupnoB, pb[q - 1]), tol))
        {
            pa.RemoveAt(q);
            pb.RemoveAt(q);
        }
}
