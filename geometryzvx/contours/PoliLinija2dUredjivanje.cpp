// Node and segment editing of the 2D polyline. Every edit builds its result in a new polyline
// and takes it over only when every step succeeded.
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/ge/AcGeLineSeg2d.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The arc that replaces luk when one of its ends moves to p: on luk's circle when p lies on
// it (unless zadrzi asks to keep the bulge), otherwise with luk's bulge.
bool PomereniLuk(CLuk2d const& luk, bool pomeraKraj, CTacka2d const& p, bool zadrzi, CToler const& tol,
                 CLuk2d& out)
{
    const CTacka2d a = pomeraKraj ? luk.GetTeme1() : p, b = pomeraKraj ? p : luk.GetTeme2();
    CKrug2d krug;
    luk.SadrzuciKrug(krug);
    if (!zadrzi && krug.PripadaTackaKruznici(p, tol))
    {
        double t = 0;
        const bool naLuku = luk.ParamTacke(p, t, tol);
        // s picks a point of the old arc that also lies inside the new one. With p at t = 0.8, a
        // moved end keeps 0 to 0.8 and uses 0.4, and a moved start keeps 0.8 to 1 and uses 0.9.
        // When p is beyond the arc, the new arc contains the old one, so its middle serves.
        const double s = !naLuku ? 0.5 : pomeraKraj ? t / 2 : (t + 1) / 2;
        return out.Init(a, luk.GetTackaNaLuku(s), b, CToler::gDefltTol);
    }
    int greska = 0;
    out = CLuk2d(a, b, luk.GetZakrivljenost(), greska);
    return greska == 0;
}
} // namespace

// Appends segment i of izvor, shifted by d, to this polyline. A false result can come after
// earlier segments were added, so callers work on a temporary polyline.
bool CPoliLinija2d::PreuzmiSegment(CPoliLinija2d const& izvor, int i, CVektor2d const& d, CToler const& tol)
{
    CDuz2d duz;
    CLuk2d luk;
    // This GetSegment subtracts its shift, so d is passed negated.
    const bool jeLuk = izvor.GetSegment(i, duz, luk, -d.GetX(), -d.GetY()) == CSegment2d::SG_LUK2D;
    if (!DodajSegment(jeLuk ? static_cast<CSegment2d const&>(luk) : duz, tol, false)) return false;
    // The stored coordinates pass unchanged, whatever the adder snapped or recomputed.
    const int n = BrojCvorova();
    // Node n - 2 is the joint with the segment before, so this write also sets the exact end of
    // that segment.
    m_Cvorovi[n - 2] = (CTacka2d(izvor.m_Cvorovi[i]) + d).GetAcGePoint();
    m_Cvorovi[n - 1] = (CTacka2d(izvor.m_Cvorovi[i + 1]) + d).GetAcGePoint();
    const int a = m_IndeksiLukova[n - 1];
    if (a != -1) m_saLuka[a] = (CTacka2d(izvor.m_saLuka[izvor.m_IndeksiLukova[i + 1]]) + d).GetAcGePoint();
    return true;
}

// seg must share at least one end with segment n. If its other end lies elsewhere, the whole part
// of the polyline on that side moves along: replacing (0,0)-(4,0) by (0,0)-(6,0) shifts everything
// after it by (2,0).
bool CPoliLinija2d::ZameniSegment(int n, CSegment2d const& seg, CToler const& tol)
{
    S4_ASSERT(n >= 0 && n < BrojSegmenata());
    setDirty();
    const bool prvi = seg.GetTeme1().IsNotEqual(GetCvor(n), tol);
    const bool drugi = seg.GetTeme2().IsNotEqual(GetCvor(n + 1), tol);
    if (prvi && drugi)
    {
        S4_WARNING("Wrong argument seg in CPoliLinija2d::ZameniSegment(int n,...)\nSegment has no one common "
                   "vertex with current segment");
        return false;
    }
    const CVektor2d d = prvi    ? seg.GetTeme1() - GetCvor(n)
                        : drugi ? seg.GetTeme2() - GetCvor(n + 1)
                                : CVektor2d();
    CPoliLinija2d r;
    // The argument is a count, so nodes 0 to n are kept. For n = 0 nothing lies before seg and r
    // starts empty.
    if (n >= 1) r.KopirajDoCvora(n + 1, *this);
    if (prvi)
    {
        // Nodes and arc points take the same shift, so the arcs before seg keep their shape.
        for (int k = 0; k < r.m_Cvorovi.GetSize(); k++)
            r.m_Cvorovi[k] = (CTacka2d(r.m_Cvorovi[k]) + d).GetAcGePoint();
        for (int k = 0; k < r.m_saLuka.GetSize(); k++)
            r.m_saLuka[k] = (CTacka2d(r.m_saLuka[k]) + d).GetAcGePoint();
    }
    if (!r.DodajSegment(seg, tol, false)) return false;
    const CVektor2d pomak = drugi ? d : CVektor2d();
    for (int i = n + 1; i < BrojSegmenata(); i++)
        if (!r.PreuzmiSegment(*this, i, pomak, tol)) return false;
    *this = r;
    return true;
}

// The gap is closed by shifting the whole rest: removing (2,0)-(5,0) moves all later segments by
// (-3,0). Removing the only segment leaves an empty polyline.
bool CPoliLinija2d::BrisiSegment(int n, CToler const& tol)
{
    S4_ASSERT(n >= 0 && n < BrojSegmenata());
    CPoliLinija2d r;
    if (n >= 1) r.KopirajDoCvora(n + 1, *this);
    const CVektor2d d = GetCvor(n) - GetCvor(n + 1);
    for (int i = n + 1; i < BrojSegmenata(); i++)
        if (!r.PreuzmiSegment(*this, i, d, tol)) return false;
    *this = r;
    setDirty();
    return true;
}

// One line joins the two neighbours of an inner node, even when arcs met there. Removing the first
// or last node just drops its segment, and the remaining nodes do not move.
bool CPoliLinija2d::BrisiCvor(int n, CToler const& tol)
{
    S4_ASSERT(n >= 0 && n < BrojCvorova());
    CPoliLinija2d r;
    // For n = 1 only node 0 would precede the joining line, and that line brings it along itself.
    if (n >= 2) r.KopirajDoCvora(n, *this);
    if (n >= 1 && n <= BrojCvorova() - 2 &&
        !r.DodajSegment(CDuz2d(GetCvor(n - 1), GetCvor(n + 1)), tol, false))
        return false;
    for (int i = n + 1; i < BrojSegmenata(); i++)
        if (!r.PreuzmiSegment(*this, i, CVektor2d(), tol)) return false;
    *this = r;
    setDirty();
    return true;
}

bool CPoliLinija2d::BrisiCvorZatvoreneKonture(int n, CToler const& tol)
{
    // A stored area can hold an open boundary.
    if (!Zatvoren(CToler::gDefltTol))
    {
        S4_WARNING("The polyline is not closed in CPoliLinija2d::BrisiCvorZatvoreneKonture(int n,...)");
        return false;
    }
    S4_ASSERT(n >= 0 && n < BrojCvorova());
    // Only node 0 and the closing node, which are the same point, need the steps below.
    if (n >= 1 && n <= BrojCvorova() - 2) return BrisiCvor(n, tol);
    const int s = BrojSegmenata();
    // Two segments go and one line comes, so 4 segments become a triangle, while 3 would leave
    // only two segments.
    if (s < 4) return false;
    CPoliLinija2d r;
    // The first and last segments meet at the removed point and are left out; the line added below
    // joins the ends that remain.
    for (int i = 1; i <= s - 2; i++)
        if (!r.PreuzmiSegment(*this, i, CVektor2d(), tol)) return false;
    if (!r.DodajSegment(CDuz2d(r.GetCvor(0), r.GetZadnjiCvor()), tol, false)) return false;
    *this = r;
    setDirty();
    return true;
}

// Unlike BrisiSegment, this does not shift the rest: only the start of the next segment is pulled
// to node n, and the nodes after it keep their places.
bool CPoliLinija2d::IzbaciSegment(int n, CToler const& tol)
{
    S4_ASSERT(n >= 0 && n < BrojSegmenata());
    // This matters when the last segment goes: a contour then has its start moved to the node
    // before the closing one, so that it stays closed, while an open polyline simply gets shorter.
    const bool kontura = IspravnaKontura(tol);
    const int s = BrojSegmenata();
    CPoliLinija2d h;
    if (n >= 1) GetPodPoliLinija(0, n - 1, h, tol);
    if (n < s - 1)
    {
        CPoliLinija2d t;
        GetPodPoliLinija(n + 1, s - 1, t, tol);
        if (!t.PomeriCvor(0, GetCvor(n), tol, false)) return false;
        if (n == 0)
            h = t;
        else if (!h.NadoveziPoliliniju(t, true, tol))
            return false;
    }
    else if (kontura && !h.PomeriCvor(0, GetCvor(BrojCvorova() - 2), tol, false))
        return false;
    *this = h;
    setDirty();
    return true;
}

// Only the segments that meet at node n are reshaped; the others are carried over unchanged. The
// result is false, with the shape as before, when p falls on a neighbouring node or an arc cannot
// be rebuilt.
bool CPoliLinija2d::PomeriCvor(int n, CTacka2d const& p, CToler const& tol, bool zadrziZakrivljenost)
{
    S4_ASSERT(n >= 0 && n < BrojCvorova());
    setDirty();
    // A polyline without segments has nothing to reshape.
    if (BrojSegmenata() == 0) return false;
    const int zadnji = BrojCvorova() - 1;
    const bool zatvoren = Zatvoren(tol);
    // Segment i with its end (or its start) moved to p; an arc entry whose points are collinear
    // is taken as its chord.
    auto pomeren = [&](int i, bool pomeraKraj, CTacka2d const& fiksna, CLuk2d& luk,
                       CDuz2d& duz) -> CSegment2d const*
    {
        if (m_IndeksiLukova[i + 1] != -1 &&
            GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D)
        {
            // The copy is needed because luk is both the source and the output of PomereniLuk.
            CLuk2d stari(luk);
            return PomereniLuk(stari, pomeraKraj, p, zadrziZakrivljenost, tol, luk) ? &luk : nullptr;
        }
        duz = pomeraKraj ? CDuz2d(fiksna, p) : CDuz2d(p, fiksna);
        return &duz;
    };
    auto jednak = [&](int k) { return m_Cvorovi[k].isEqualTo(p.GetAcGePoint(), tol.GetAcGeTol()); };
    CPoliLinija2d r;
    if (n >= 2) r.KopirajDoCvora(n, *this);
    CDuz2d duz;
    CLuk2d luk;
    if (n >= 1)
    {
        if (jednak(n - 1)) return false;
        CSegment2d const* seg = pomeren(n - 1, true, GetCvor(n - 1), luk, duz);
        if (!seg || !r.DodajSegment(*seg, tol, false)) return false;
    }
    if (n <= zadnji - 1)
    {
        if (jednak(n + 1)) return false;
        CSegment2d const* seg = pomeren(n, false, GetCvor(n + 1), luk, duz);
        if (!seg || !r.DodajSegment(*seg, tol, false)) return false;
    }
    // Node 0 of a closed polyline is also the end of the last segment. With 5 segments, segments 1
    // to 3 are copied and segment 4 is reshaped separately below.
    const bool zatvara = n == 0 && zatvoren;
    for (int i = n + 1; i < BrojSegmenata() - (zatvara ? 1 : 0); i++)
        if (!r.PreuzmiSegment(*this, i, CVektor2d(), tol)) return false;
    if (zatvara)
    {
        if (jednak(zadnji - 1)) return false;
        CSegment2d const* seg = pomeren(zadnji - 1, true, GetCvor(zadnji - 1), luk, duz);
        if (!seg || !r.DodajSegment(*seg, tol, false)) return false;
    }
    *this = r;
    return true;
}

// pd holds parameters from 0 to 1 along segment n. With sortiraj the caller's array itself is
// sorted; without it the values must already ascend, because one that is not above the last
// accepted value is skipped.
bool CPoliLinija2d::PodeliSegment(int n, unsigned int brojPozicija, double* pd, bool sortiraj,
                                  CToler const& tol)
{
    if (sortiraj) std::sort(pd, pd + brojPozicija);
    S4_ASSERT(n >= 0 && n < BrojSegmenata());
    setDirty2();
    CPoliLinija2d r;
    // Nodes 0 to n come from here, DodajDeloveSegmenta adds the pieces including the end node n +
    // 1, and so the copying resumes at n + 2.
    r.KopirajDoCvora(n + 1, *this);
    if (!DodajDeloveSegmenta(r, n, brojPozicija, pd, tol)) return false;
    r.KopirajOdCvora(n + 2, *this);
    *this = r;
    return true;
}

// pozicije[i] holds the division parameters of segment i and is sorted in place. dodato[i] returns
// how many nodes the segment gained, and stays 0 for one left undivided. Lists beyond the last
// segment are ignored.
void CPoliLinija2d::PodeliSegmente(std::vector<std::vector<double>>& pozicije, std::vector<int>& dodato,
                                   CToler const& tol)
{
    const int s = BrojSegmenata();
    dodato.assign(pozicije.size(), 0);
    if (s == 0) return;
    setDirty2();
    // A polyline divided in a few segments, its arc points in the order of its nodes, takes the
    // new nodes and arc points in place, the last segment first so that the nodes and arc points
    // of the earlier ones stay where they are: the same nodes and arc points as built again.
    const int n = std::min(s, (int)pozicije.size());
    int podeljenih = 0;
    for (int i = 0; i < n; i++)
        podeljenih += !pozicije[i].empty();
    // The arc points before node k + 1, per segment k, when there are arcs (none before any
    // node of a polyline of lines).
    bool uMestu = podeljenih <= 16 && m_IndeksiLukova[0] == -1;
    std::vector<int> lukovaPre;
    if (uMestu && BrojLukova() > 0)
    {
        lukovaPre.resize(s);
        int sledeci = 0;
        for (int k = 0; k < s && uMestu; k++)
        {
            // For arc, line, arc, line the counts are 0, 1, 1, 2. An arc index that differs from
            // its count, as can happen after ObrniPoligon, rules out the work in place.
            lukovaPre[k] = sledeci;
            const int luk = m_IndeksiLukova[k + 1];
            if (luk == -1) continue;
            uMestu = luk == sledeci;
            sledeci++;
        }
        // An arc point that no segment uses would spoil the counting, so the totals must agree as
        // well.
        uMestu = uMestu && sledeci == BrojLukova();
    }
    if (uMestu)
    {
        CPoliLinija2d delovi;
        for (int i = n - 1; i >= 0; i--)
        {
            if (pozicije[i].empty()) continue;
            std::sort(pozicije[i].begin(), pozicije[i].end());
            delovi.BrisiSve();
            if (!DodajDeloveSegmenta(delovi, i, (unsigned)pozicije[i].size(), pozicije[i].data(), tol))
                continue;
            // The nodes of the pieces take the place of the segment's end node, their arc points
            // that of the segment's own.
            const int c = delovi.BrojCvorova(), imaLuk = m_IndeksiLukova[i + 1] != -1;
            // pomak is the change in the number of arc points: an arc cut into 3 gives 2, and an
            // arc entry divided as its chord gives -1.
            const int prvi = lukovaPre.empty() ? 0 : lukovaPre[i], pomak = delovi.BrojLukova() - imaLuk;
            dodato[i] = c - 1;
            if (imaLuk) m_saLuka.RemoveAt(prvi);
            for (int k = 0; k < delovi.BrojLukova(); k++)
                m_saLuka.InsertAt(prvi + k, delovi.m_saLuka[k]);
            // The later entries are corrected before nodes are inserted, while the node after the
            // segment's end is still at i + 2.
            if (pomak != 0)
                for (int k = i + 2; k < BrojCvorova(); k++)
                    if (m_IndeksiLukova[k] != -1) m_IndeksiLukova[k] += pomak;
            // A segment whose ends coincide under tol can yield no piece at all; its end node is
            // then removed and dodato[i] is -1.
            if (c == 0)
            {
                m_Cvorovi.RemoveAt(i + 1);
                m_IndeksiLukova.RemoveAt(i + 1);
                continue;
            }
            // The end node already has a place, so only c - 1 new ones are opened; the loop below
            // then fills all c.
            if (c > 1)
            {
                m_Cvorovi.InsertAt(i + 1, delovi.m_Cvorovi[0], c - 1);
                m_IndeksiLukova.InsertAt(i + 1, -1, c - 1);
            }
            for (int k = 0; k < c; k++)
            {
                m_Cvorovi[i + 1 + k] = delovi.m_Cvorovi[k];
                const int luk = delovi.m_IndeksiLukova[k];
                // The pieces number their arc points from 0, hence the offset by prvi.
                m_IndeksiLukova[i + 1 + k] = luk == -1 ? -1 : prvi + luk;
            }
        }
        setDirty();
        return;
    }
    CPoliLinija2d r;
    // Only node 0 is copied; each segment then adds its end node or its pieces.
    r.KopirajDoCvora(1, *this);
    for (int i = 0; i < s; i++)
    {
        const int pre = r.BrojSegmenata();
        if (i < (int)pozicije.size() && !pozicije[i].empty())
        {
            std::sort(pozicije[i].begin(), pozicije[i].end());
            if (DodajDeloveSegmenta(r, i, (unsigned)pozicije[i].size(), pozicije[i].data(), tol))
            {
                // The last piece ends at the old end node: 3 pieces mean 2 new nodes.
                dodato[i] = r.BrojSegmenata() - pre - 1;
                continue;
            }
        }
        r.DodajCvorIz(*this, i + 1, true);
    }
    PostaniSaLukovima(r);
}

// Appends the pieces of segment n to r without its start node, which r must already have or the
// caller must supply. All parameters are checked first, so a false result leaves r untouched.
bool CPoliLinija2d::DodajDeloveSegmenta(CPoliLinija2d& r, int n, unsigned int brojPozicija, double const* pd,
                                        CToler const& tol) const
{
    for (unsigned int k = 0; k < brojPozicija; k++)
        if (pd[k] < 0 || pd[k] > 1)
        {
            S4_WARNING("Wrong argument in 'double pd[]' in CPoliLinija2d::PodeliSegment(int n,...)");
            return false;
        }
    const CTacka2d a = GetCvor(n), b = GetCvor(n + 1);
    CDuz2d duz;
    CLuk2d luk;
    // An arc entry whose points are collinear is divided as its chord.
    const bool jeLuk =
        m_IndeksiLukova[n + 1] != -1 && GetSegment(n, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D;
    const AcGeLineSeg2d prava(a.GetAcGePoint(), b.GetAcGePoint());
    auto dodaj = [&](CTacka2d const& x, double od, double doT)
    {
        r.m_Cvorovi.Add(x.GetAcGePoint());
        // The arc point of a piece is taken halfway between its parameters: a piece from 0.2 to
        // 0.6 uses 0.4.
        r.m_IndeksiLukova.Add(jeLuk ? r.m_saLuka.Add(luk.GetTackaNaLuku((od + doT) / 2).GetAcGePoint()) : -1);
    };
    CTacka2d q = a;
    double last = 0;
    for (unsigned int k = 0; k < brojPozicija; k++)
    {
        const double t = pd[k];
        const CTacka2d x = jeLuk ? luk.GetTackaNaLuku(t) : CTacka2d(prava.baryComb(t));
        // Skips a division at 0, a repeated parameter and a point that falls on the previous node
        // under tol, so no empty piece arises.
        if (t > last && x.IsNotEqual(q, tol))
        {
            dodaj(x, last, t);
            q = x;
            last = t;
        }
    }
    // When the last division already lies on b, it serves as the end node and no further piece is
    // added.
    if (q.IsNotEqual(b, tol)) dodaj(b, last, 1);
    return true;
}

// Makes segment k the first one: with 5 segments and k = 2 the order becomes 2, 3, 4, 0, 1. The
// last segment is followed by segment 0, so the two should meet.
void CPoliLinija2d::ShiftujPoli2d(int k, CToler const& tol)
{
    const int s = BrojSegmenata();
    if (k == 0 || k == s) return;
    CPoliLinija2d r;
    for (int i = 0; i < s; i++)
    {
        CSegment2d* p = nullptr;
        GetSegment((k + i) % s, p);
        const std::unique_ptr<CSegment2d> seg(p);
        r.DodajSegment(*seg, tol, true);
    }
    *this = r;
}

// Short means under faktor times the point tolerance. The result is 1 when nothing was short or
// all short lines are gone, and 0, with the polyline unchanged, when it has arcs, too little would
// remain or a step fails.
int CPoliLinija2d::IzbaciKratkeDuzi(double faktor, CToler const& tol)
{
    if (BrojLukova() != 0) return 0;
    const double d = faktor * tol.GetTackaToler();
    const int s = BrojSegmenata();
    auto kratka = [&](int j) { return m_Cvorovi[j].distanceTo(m_Cvorovi[j + 1]) < d; };
    bool ima = false;
    for (int j = 0; j < s && !ima; j++)
        ima = kratka(j);
    if (!ima) return 1;
    // A short segment goes by moving its start onto its end; a short one that starts at node 0
    // is absorbed by the next segment instead, so that the start point stays.
    std::vector<CTacka2d> tacke{GetCvor(0)};
    for (int j = 0; j < s; j++)
    {
        if (kratka(j))
        {
            // With d = 1, nodes at x = 0, 10, 10.1, 20 become 0, 10.1, 20. For 0, 0.1, 10 only the
            // start has been collected so far, so it stays and the result is 0, 10.
            if (tacke.size() > 1) tacke.back() = GetCvor(j + 1);
        }
        else
            tacke.push_back(GetCvor(j + 1));
    }
    // Every segment was short, so no line would be left.
    if (tacke.size() < 2) return 0;
    CPoliLinija2d r;
    for (size_t i = 1; i < tacke.size(); i++)
        if (!r.DodajSegmentBezProvereSamopresec(CDuz2d(tacke[i - 1], tacke[i]), CToler::gDefltTol, true))
            return 0;
    // Moving a node can make another line short: 0, 1.5, 0.8 with d = 1 becomes 0, 0.8. One
    // recursive call treats the whole of r, hence the break, and each round has fewer nodes, so it
    // ends.
    for (int j = 0; j < r.BrojSegmenata(); j++)
        if (r.m_Cvorovi[j].distanceTo(r.m_Cvorovi[j + 1]) < d)
        {
            if (r.IzbaciKratkeDuzi(faktor, tol) == 0) return 0;
            break;
        }
    *this = r;
    return 1;
}
