// Editing of areas: subdivision, boundary replacement, node and grip editing, extension in a
// direction and per-segment offsets.
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Whether p neither crosses nor touches g and its nodes all lie on the side pozicija of g
// (0 outside, 2 inside).
bool CistoOd(CPoliLinija2d const& p, CPoliLinija2d const& g, int pozicija, CToler const& tol)
{
    // Splitting a copy of p at its contacts with g shows a crossing or touch as an extra node.
    // Without contacts p lies wholly on one side, and its nodes tell which.
    CPoliLinija2d c(p);
    c.UsitniSa(g, tol);
    if (c.BrojCvorova() > p.BrojCvorova()) return false;
    // The last node of a closed contour repeats the first and is left out.
    for (int k = 0; k < p.BrojCvorova() - 1; k++)
        if (g.TackaPripadaKonturi(c.GetCvor(k), tol) != pozicija) return false;
    return true;
}

std::unique_ptr<CSegment2d> Segment(CPoliLinija2d const& p, int k)
{
    // GetSegment hands out a segment through a raw pointer; the unique_ptr takes it over and frees
    // it.
    CSegment2d* s = nullptr;
    p.GetSegment(k, s);
    return std::unique_ptr<CSegment2d>(s);
}

// Whether the vertical ray from t to the height y runs through the inside of c.
bool ZrakKrozKonturu(CPoliLinija2d const& c, CTacka2d const& t, double y, CToler const& tol)
{
    CPoliLinija2d zrak(CDuz2d(t, CTacka2d(t.GetX(), y)), tol);
    zrak.UsitniSa(c, tol);
    // The last piece is skipped because it ends at y, which the caller puts beyond the contour's
    // box, so it is outside. A ray that meets nothing has a single piece and gives false.
    for (int k = 0; k + 1 < zrak.BrojSegmenata(); k++)
    {
        const CTacka2d a = zrak.GetCvor(k), b = zrak.GetCvor(k + 1);
        if (c.TackaPripadaKonturi(a + (b - a) / 2, tol) == 2) return true;
    }
    return false;
}
} // namespace

void CPovrsina2d::UzajamnoUsitniSa(CPoliLinija2d& p, CToler const& tol)
{
    CPoliLinija2d::UzajamnoUsitnjavanje(m_Kontura, p, tol);
    for (int i = 0; i < BrojRupa(); i++)
        CPoliLinija2d::UzajamnoUsitnjavanje(m_Rupe[i], p, tol);
}

bool CPovrsina2d::UsitniSaTackom(CTacka2d const& t, CToler const& tol)
{
    // Stops at the first boundary that takes the point, with the outline tried before the holes.
    if (m_Kontura.UsitniSaTackom(t, tol)) return true;
    for (int i = 0; i < BrojRupa(); i++)
        if (m_Rupe[i].UsitniSaTackom(t, tol)) return true;
    return false;
}

void CPovrsina2d::UsitniSa(CPovrsina2d const& p, CToler const& tol)
{
    if (CGabarit2d::Disjunktni(GetGabarit(), p.GetGabarit(), tol)) return;
    // Boundary -1 is the outline and 0 upwards are the holes, the numbering used by Granica,
    // ZameniPoli and PomeriCvor as well.
    for (int b = -1; b < p.BrojRupa(); b++)
    {
        CPoliLinija2d const& g = p.Granica(b);
        if (CGabarit2d::Disjunktni(g.GetGabarit(), GetGabarit(), tol)) continue;
        UsitniKonturuSa(g, tol);
        for (int i = 0; i < BrojRupa(); i++)
            UsitniRupuSa(i, g, tol);
    }
}

bool CPovrsina2d::ZameniPoli(int i, CPoliLinija2d const& p, CToler const& tol)
{
    // Replaces one boundary only if the outline and the holes stay clear of each other; the checks
    // come before the assignment, so a refused hole leaves the area as it was.
    if (i < -1 || i >= BrojRupa() || !p.IspravnaKontura(tol)) return false;
    if (i == -1)
    {
        // This shows only that the contour does not meet the hole or run inside it. A contour
        // lying beside the hole passes too, which is why enclosure needs its own check.
        for (int h = 0; h < BrojRupa(); h++)
            if (!CistoOd(p, m_Rupe[h], 0, tol)) return false;
        // The new contour must still enclose every hole.
        return SetKontura(p, tol);
    }
    if (!CistoOd(p, m_Kontura, 2, tol)) return false;
    for (int h = 0; h < BrojRupa(); h++)
    {
        // The hole being replaced is skipped, or a small change would be refused for overlapping
        // its own old shape.
        if (h == i) continue;
        // CistoOd finds crossings and p lying inside this hole, but not this hole lying inside p.
        // With crossings ruled out, one node of the hole decides that.
        if (!CistoOd(p, m_Rupe[h], 0, tol)) return false;
        // Holes must not overlap: none may lie inside the new one.
        if (p.TackaPripadaKonturi(m_Rupe[h].GetCvor(0), tol) == 2) return false;
    }
    m_Rupe[i] = p;
    return true;
}

bool CPovrsina2d::PomeriCvor(int i, int j, CTacka2d const& p, CToler const& tol, bool zadrziZakrivljenost)
{
    if (i < -1 || i >= BrojRupa() || j < 0 || j >= Granica(i).BrojCvorova()) return false;
    // The node is moved in a copy, so the area changes only if ZameniPoli accepts the whole new
    // boundary.
    CPoliLinija2d c(Granica(i));
    if (!c.PomeriCvor(j, p, tol, zadrziZakrivljenost)) return false;
    return ZameniPoli(i, c, tol);
}

bool CPovrsina2d::ObrisiCvor(CTacka2d const& t, CToler const& tol)
{
    // tol serves only to find the node near t; the changed boundary is checked with the default
    // tolerance.
    CToler const& dt = CToler::gDefltTol;
    int n = -1;
    if (m_Kontura.GetCvor(n, t, tol))
    {
        CPoliLinija2d c(m_Kontura);
        if (!c.BrisiCvorZatvoreneKonture(n, dt)) return false;
        return SetKontura(c, dt);
    }
    for (int i = 0; i < BrojRupa(); i++)
    {
        if (!m_Rupe[i].GetCvor(n, t, tol)) continue;
        CPoliLinija2d c(m_Rupe[i]);
        if (!c.BrisiCvorZatvoreneKonture(n, dt)) return false;
        // The shortened hole is tested against an area without its old shape, with which it would
        // otherwise overlap.
        CPovrsina2d bez(*this);
        bez.BrisiRupu(i);
        if (!bez.MozeSeDodatiRupa(c, dt)) return false;
        // The changed hole moves to the end: after an edit of A, [A, B, C] becomes [B, C, A], so
        // hole indices kept by a caller no longer fit.
        m_Rupe.RemoveAt(i);
        m_Rupe.Add(c);
        return true;
    }
    return false;
}

void CPovrsina2d::GetGripTacke(OCArray<CTacka2d>& tacke, CToler const& tol) const
{
    // The outline's grips come first, then those of each hole in order. GripujTacke reads its
    // indices in this same order, so the two must change together.
    tacke.RemoveAll();
    for (int b = -1; b < BrojRupa(); b++)
    {
        OCArray<CTacka2d> g;
        Granica(b).GetGripTacke(g, tol);
        for (int k = 0; k < g.GetSize(); k++)
            tacke.Add(g[k]);
    }
}

int CPovrsina2d::GripujTacke(CVektor2d const& v, CArray<int, int> const& indeksi, CToler const& tol)
{
    const int ukupno = BrojTacakaZaRazvlacenje();
    // Marking makes the order of the indices irrelevant and lets duplicates count once. An index
    // out of range ends the call before anything has changed.
    std::vector<char> oznaceni(ukupno, 0);
    for (int k : indeksi)
    {
        if (k < 0 || k >= ukupno) return 0;
        oznaceni[k] = 1;
    }
    CPovrsina2d r;
    int prvi = 0;
    for (int b = -1; b < BrojRupa(); b++)
    {
        CPoliLinija2d c(Granica(b));
        // A boundary has one grip per segment and one more per arc. An outline with 4 segments,
        // one of them an arc, takes indices 0 to 4, so index 6 is grip 1 of the first hole.
        const int broj = c.BrojSegmenata() + c.BrojLukova();
        CArray<int, int> lokalni;
        for (int k = 0; k < broj; k++)
            if (oznaceni[prvi + k]) lokalni.Add(k);
        prvi += broj;
        if (!c.GripujTacke(v, lokalni, tol)) return 0;
        if (b < 0)
        {
            // The edited area is built up in r, each hole being tested against the moved outline
            // and the holes already added. *this is assigned only when everything fits.
            if (!r.SetKontura(c, tol)) return 0;
        }
        else
        {
            if (!r.MozeSeDodatiRupa(c, tol)) return 0;
            r.DodajRupu(c);
        }
    }
    *this = r;
    return 1;
}

int CPovrsina2d::ProduziUZadatomPravcu(CVektor2d const& v, double d, CToler const& tol)
{
    if (v.IsNull(tol) || CToler::Jednaki(d, 0, tol)) return 0;
    // Turn the area so that v points down (-y).
    double alfa = 0;
    v.GetAlfa(alfa, tol);
    CTransform2d rot;
    // For v = (1, 0) alfa is 0 and the turn is -90 degrees, which brings v to (0, -1). From here
    // on the extension is simply a shift in y.
    rot.Rotiraj(CTacka2d(0, 0), -(alfa + M_PI / 2));
    CPoliLinija2d c(m_Kontura);
    c.Transformisi(rot);

    // Split the arcs at their extreme x, so that every piece is monotone in x.
    std::vector<CTacka2d> podela;
    for (int k = 0; k < c.BrojSegmenata(); k++)
    {
        CDuz2d duz;
        CLuk2d luk;
        if (c.GetSegment(k, duz, luk, tol) != CSegment2d::SG_LUK2D) continue;
        const CTacka2d z = luk.GetCentar();
        const CVektor2d r(luk.GetRadius(), 0);
        // An arc about (0, 0) with radius 5 can turn back in x only at (5, 0) and (-5, 0). The
        // points are collected first, since splitting c inside the loop would renumber its
        // segments.
        for (CTacka2d const& t : {z + r, z - r})
            if (luk.PripadaTacka(t, tol)) podela.push_back(t);
    }
    for (CTacka2d const& t : podela)
        c.UsitniSaTackom(t, tol);

    // Mark the front: the segments that the area lies above (without holes), or that have nothing
    // of the area below them.
    const CGabarit2d g = c.GetGabarit();
    const bool bezRupa = BrojRupa() == 0;
    // Without holes the rays go up to just above the outline, with holes down to just below it.
    // For a rectangle from y = 0 to 4 the limits are 5 and -1; c is the outline alone in both
    // cases.
    const double y = bezRupa ? g.GetMaxTeme().GetY() + 1.0 : g.GetMinTeme().GetY() - 1.0;
    const int n = c.BrojSegmenata();
    std::vector<char> oznacen(n, 0);
    for (int k = 0; k < n; k++)
    {
        auto s = Segment(c, k);
        bool prolazi = false;
        // Both ends and the middle are tried, and one ray through the inside is enough, so a
        // segment only partly under or over the area counts too.
        for (CTacka2d const& t : {s->GetTeme1(), s->Linear(0.5), s->GetTeme2()})
            if ((prolazi = ZrakKrozKonturu(c, t, y, tol))) break;
        oznacen[k] = prolazi == bezRupa;
    }

    // Vertical sides follow the front they belong to.
    for (int k = 0; k < n; k++)
    {
        // Marks change in place, so pre already shows the decision for the previous segment and a
        // mark can pass along a run of vertical pieces.
        const bool pre = oznacen[(k + n - 1) % n], posle = oznacen[(k + 1) % n];
        auto s = Segment(c, k);
        const bool luk = s->tip() == CSegment2d::SG_LUK2D;
        const bool vertikalan = !luk && CToler::Jednaki(s->GetTeme1().GetX(), s->GetTeme2().GetX(), tol);
        const bool nagore = CToler::Manji(s->GetTeme1().GetY(), s->GetTeme2().GetY(), tol);
        if (bezRupa)
        {
            // Without holes a vertical side joins the front when its upper neighbour is in it.
            // That neighbour is the next segment if the side runs upwards, the previous one if it
            // runs downwards.
            if (!oznacen[k] && (pre || posle) && vertikalan && (nagore ? posle : pre)) oznacen[k] = 1;
        }
        else if (oznacen[k] && (!pre || !posle))
        {
            // With holes a vertical side leaves the front when its lower neighbour is not in it.
            if (vertikalan && (nagore ? !pre : !posle)) oznacen[k] = 0;
            if (luk)
            {
                CGabarit2d gs;
                s->GetGabarit(gs);
                // An arc at the edge of the front stays in place if it does not reach the
                // outline's lowest level: with the lowest y at 0, an arc whose lowest point is at
                // 3 is unmarked.
                if (CToler::Veci(gs.GetMinTeme().GetY(), g.GetMinTeme().GetY(), tol)) oznacen[k] = 0;
            }
        }
    }

    // The front moves down by d, joined to the rest by vertical connectors.
    CTransform2d pomeraj;
    pomeraj.Transliraj(CVektor2d(0, -d));
    const CVektor2d dole(0, -d);
    CPoliLinija2d r;
    for (int k = 0; k < n; k++)
    {
        auto s = Segment(c, k);
        const CTacka2d pocetak = s->GetTeme1(), kraj = s->GetTeme2();
        if (oznacen[k])
        {
            // With d = 2 a front from (0, 0) to (10, 0) becomes (0, 0), (0, -2), (10, -2), (10,
            // 0). Connectors appear only where marked and unmarked segments meet, so the contour
            // stays closed.
            if (!oznacen[(k + n - 1) % n] && !r.DodajSegment(CDuz2d(pocetak, pocetak + dole), tol, false))
                return 0;
            s->Transformisi(pomeraj);
        }
        if (!r.DodajSegment(*s, tol, false)) return 0;
        if (oznacen[k] && !oznacen[(k + 1) % n] && !r.DodajSegment(CDuz2d(kraj + dole, kraj), tol, false))
            return 0;
    }
    // Turns the result back to the original position. The area itself is first touched by
    // SetKontura below.
    rot.InvertujTransformaciju();
    r.Transformisi(rot);
    return SetKontura(r, tol) ? 1 : 0;
}

int CPovrsina2d::UradiPomerajPov2d(CArray<double, double> const& pomeraji, CPovrsina2d& rezultat,
                                   CArray<double, double> const& lukovi, CToler const& tol) const
{
    // Offsets and arc heights are numbered through all boundaries, outline first. With 4 outline
    // segments, pomeraji[4] belongs to the first segment of the first hole.
    int ukupno = 0;
    for (int b = -1; b < BrojRupa(); b++)
        ukupno += Granica(b).BrojSegmenata();
    S4_ASSERT(pomeraji.GetSize() >= ukupno || !"fewer offsets than segments");
    S4_ASSERT(lukovi.GetSize() <= ukupno || !"more arc heights than segments");

    // Offsets: the contour's distances are negated, so that a positive one enlarges the area.
    OCArray<CPoliLinija2d> nove;
    bool imaPomeraja = false;
    int prvi = 0;
    for (int b = -1; b < BrojRupa(); b++)
    {
        CPoliLinija2d const& g = Granica(b);
        CArray<double, double> niz;
        bool postavljen = false;
        for (int k = 0; k < g.BrojSegmenata(); k++)
        {
            const double p = pomeraji[prvi + k];
            niz.Add(b < 0 ? -p : p);
            if (!(p == 0)) postavljen = true;
        }
        prvi += g.BrojSegmenata();
        CPoliLinija2d nova(g);
        // A boundary whose offsets are all zero is taken over as it is, without going through the
        // offset calculation.
        if (postavljen && !g.AdvancedOffsetKonture(niz, nova, tol)) return 0;
        imaPomeraja = imaPomeraja || postavljen;
        nove.Add(nova);
    }
    if (imaPomeraja)
    {
        int greska = 0;
        rezultat = CPovrsina2d(nove[0], greska);
        if (greska) return 0;
        for (int i = 1; i < nove.GetSize(); i++)
        {
            // Offsets can push boundaries into each other, so each hole is tested again against
            // the new outline and the holes added before it.
            if (!rezultat.MozeSeDodatiRupa(nove[i], tol)) return 0;
            rezultat.DodajRupu(nove[i]);
        }
    }
    else
        rezultat = *this;
    if (lukovi.GetSize() == 0) return 1;

    // Arcs, segment by segment; any failure leaves rezultat as it was before the arcs.
    CToler const& dt = CToler::gDefltTol;
    // Serves both as the fixed basis for numbering the segments and as the state to return to if
    // an arc fails.
    const CPovrsina2d k0(rezultat);
    bool uspeh = true;
    int b = -1, prviUGranici = 0;
    for (int s = 0; s < lukovi.GetSize(); s++)
    {
        // Moves on to the boundary that holds segment s. With 4 outline segments and a hole of 3,
        // s = 4 gives b = 0 and j = 0, while s = 7 runs past the last hole.
        while (b < k0.BrojRupa() && s - prviUGranici >= k0.Granica(b).BrojSegmenata())
            prviUGranici += k0.Granica(b++).BrojSegmenata();
        // More heights than the offset area has segments.
        if (b == k0.BrojRupa())
        {
            uspeh = false;
            break;
        }
        const int j = s - prviUGranici;
        double h = lukovi[s];
        // The outline's direction decides the sign for the holes as well.
        if (rezultat.m_Kontura.GetSmer()) h = -h;
        CPoliLinija2d c(rezultat.Granica(b));
        const CTacka2d a = c.GetCvor(j), e = c.GetCvor(j + 1);
        const CTacka2d m = a + (e - a) / 2;
        CVektor2d w = e - m;
        w.Normalizuj(dt);
        // Builds the arc's middle point at distance |h| from the middle of the chord. For a = (0,
        // 0), e = (10, 0) and h = 2 it is (5, 2), for h = -2 it is (5, -2).
        w.Rotacija(h > 0 ? M_PI / 2 : 3 * M_PI / 2);
        int greska = 0;
        const CLuk2d luk(a, m + w * std::fabs(h), e, greska);
        const CDuz2d duz(a, e);
        // Where no arc can be made through the three points, the straight chord replaces the
        // segment. A height of 0 puts the middle point on the chord itself.
        if (!c.ZameniSegment(j, greska ? static_cast<CSegment2d const&>(duz) : luk, dt))
        {
            uspeh = false;
            continue;
        }
        if (b < 0)
        {
            if (!rezultat.SetKontura(c, dt)) uspeh = false;
            continue;
        }
        const CPoliLinija2d stara(rezultat.m_Rupe[b]);
        // The old hole is removed for the test, as it would overlap its own successor. Inserting
        // at the same index, whichever shape wins, keeps b valid for the remaining heights.
        rezultat.m_Rupe.RemoveAt(b);
        const bool prolazi = rezultat.MozeSeDodatiRupa(c, dt);
        rezultat.m_Rupe.InsertAt(b, prolazi ? c : stara);
        if (!prolazi) uspeh = false;
    }
    if (!uspeh) rezultat = k0;
    return uspeh ? 1 : 0;
}
