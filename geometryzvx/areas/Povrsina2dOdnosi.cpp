// Pieces of polylines and lines inside 2D areas, and the relations of two areas.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/StabloGabarita.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"

#include <memory>
#include <vector>

namespace
{
// GetSegment hands back a segment that the caller must delete, hence the unique_ptr. n must be a
// valid segment index, since the result is used without a null test.
CTacka2d SredinaSegmenta(CPoliLinija2d const& p, int n)
{
    CSegment2d* s = nullptr;
    p.GetSegment(n, s);
    std::unique_ptr<CSegment2d> seg(s);
    return seg->SrednjaTacka();
}

double PovrsinaGabarita(CGabarit2d const& g)
{
    return (g.GetMaxTeme().GetX() - g.GetMinTeme().GetX()) * (g.GetMaxTeme().GetY() - g.GetMinTeme().GetY());
}

// The first hole of p that holds q inside or on it, else the contour.
CPoliLinija2d const& GranicaOko(CPovrsina2d const& p, CTacka2d const& q, CToler const& tol)
{
    // A point on a hole's edge counts as held by it. The reference returned points into p, so p
    // must outlive it.
    for (int i = 0; i < p.BrojRupa(); i++)
        if (p.GetRupu(i)->TackaPripadaKonturi(q, tol) != 0) return *p.GetRupu(i);
    return *p.GetKontura();
}

// Every node that starts a segment of a, and the arc point of every arc, lies on b's boundary.
bool CvoroviNaGranici(CPovrsina2d const& a, CPovrsina2d const& b, CToler const& tol)
{
    for (int i = -1; i < a.BrojRupa(); i++)
    {
        CPoliLinija2d const& g = i < 0 ? *a.GetKontura() : *a.GetRupu(i);
        for (int k = 0; k < g.BrojSegmenata(); k++)
        {
            if (b.PripadaTackaEx(g.GetCvor(k), tol) != 1) return false;
            // Two arcs can share both end nodes and still bulge differently, so the nodes alone
            // would not prove that an arc follows b's boundary.
            CTacka2d s;
            if (g.GetTackaSaLukaOdSegmenta(k, s) && b.PripadaTackaEx(s, tol) != 1) return false;
        }
    }
    return true;
}
} // namespace

void CPovrsina2d::PresekSaPoliLinijom(CPoliLinija2d const& p, OCArray<CPoliLinija2d>& delovi,
                                      CToler const& tol, bool saIvicom, OCArray<CTacka2d>* tacke) const
{
    delovi.RemoveAll();
    if (tacke) tacke->RemoveAll();
    if (CGabarit2d::Disjunktni(GetGabarit(), p.GetGabarit(), tol)) return;
    // The copy is split at every boundary while p stays as given. After that no segment crosses a
    // boundary, so its midpoint answers for the whole segment.
    CPoliLinija2d c(p);
    for (int b = -1; b < BrojRupa(); b++)
        c.UsitniSa(Granica(b), tol);
    // PripadaTackaEx, asking only the holes whose extents may hold the point: the others
    // answer that it is outside them.
    std::vector<CStabloGabarita::Okvir> okviri;
    // Boxes go in hole order, because the indices that the tree returns are used directly on
    // m_Rupe. The margin keeps a point that lies on a hole's edge only within tolerance from being
    // missed.
    for (int i = 0; i < BrojRupa(); i++)
        okviri.push_back(CStabloGabarita::Okvir::Iz(m_Rupe[i].GetGabarit(), 2 * tol.GetTackaToler()));
    const CStabloGabarita rupe(std::move(okviri));
    std::vector<int> blizu;
    auto polozajTacke = [&](CTacka2d const& q)
    {
        const int r = m_Kontura.TackaPripadaKonturi(q, tol);
        if (r < 2) return r;
        rupe.Pretrazi({q.GetX(), q.GetY(), q.GetX(), q.GetY()}, blizu);
        for (int i : blizu)
        {
            // The answer is turned round for a hole: inside it (2) is outside the area (0), while
            // its edge (1) is also an edge of the area.
            const int h = m_Rupe[i].TackaPripadaKonturi(q, tol);
            if (h == 2) return 0;
            if (h == 1) return 1;
        }
        return 2;
    };
    // The run being collected; it is empty exactly while the walk is outside.
    CPoliLinija2d cur;
    for (int k = 0; k < c.BrojSegmenata(); k++)
    {
        CSegment2d* s = nullptr;
        c.GetSegment(k, s);
        std::unique_ptr<CSegment2d> seg(s);
        const int polozaj = polozajTacke(seg->SrednjaTacka());
        if (saIvicom ? polozaj >= 1 : polozaj == 2)
            cur.DodajSegment(*seg, tol, true);
        else if (cur.BrojCvorova() > 0)
        {
            // The first outside piece only closes the run; later ones report their start. For
            // pieces in, out, out, in, delovi gets pieces 0 and 3 as two runs, and tacke gets the
            // start of piece 2.
            delovi.Add(cur);
            cur.BrisiSve();
        }
        else if (k > 0 && tacke)
            tacke->Add(seg->GetTeme1());
    }
    // A run that reaches the end of the polyline has no outside piece to close it.
    if (cur.BrojCvorova() > 0) delovi.Add(cur);
}

void CPovrsina2d::PresekSaPravom(CPrava2d const& prava, OCArray<CPoliLinija2d>& delovi,
                                 CToler const& tol) const
{
    CDuz2d duz;
    // The endless line is first clipped to the extents, which hold the whole area, so nothing
    // inside is lost.
    if (!prava.PresekSaGabaritom(GetGabarit(), duz, tol))
    {
        delovi.RemoveAll();
        return;
    }
    PresekSaPoliLinijom(CPoliLinija2d(duz, CToler::gDefltTol), delovi, tol, true, nullptr);
}

bool CPovrsina2d::DodirujuSe(CPovrsina2d const& a, CPovrsina2d const& b, CToler const& tol)
{
    CPoliLinija2d const* pa = &a.m_Kontura;
    CPoliLinija2d const* pb = &b.m_Kontura;
    // An area inside the other's extents may lie in one of its holes.
    if (b.GetGabarit().Podskup(a.GetGabarit(), tol))
        pb = &GranicaOko(b, a.m_Kontura.GetCvor(0), tol);
    else if (a.GetGabarit().Podskup(b.GetGabarit(), tol))
        pa = &GranicaOko(a, b.m_Kontura.GetCvor(0), tol);
    CPoliLinija2d A(*pa), B(*pb);
    // Once both are split at each other, a shared stretch is made of whole segments, so testing
    // midpoints finds it. Boundaries that meet only at a point give false.
    CPoliLinija2d::UzajamnoUsitnjavanje(A, B, tol);
    int segment = 0;
    for (int k = 0; k < A.BrojSegmenata(); k++)
        if (B.TackaPripadaPoliLiniji(SredinaSegmenta(A, k), segment, tol)) return true;
    return false;
}

bool CPovrsina2d::SekuSe(CPovrsina2d const& a, CPovrsina2d const& b, CToler const& tol)
{
    // Only this copy of a is split, by every boundary of b, so each of its segments lies wholly
    // inside, outside or along b.
    CPovrsina2d w(a);
    for (int i = -1; i < b.BrojRupa(); i++)
    {
        w.UsitniKonturuSa(b.Granica(i), tol);
        for (int j = 0; j < w.BrojRupa(); j++)
            w.UsitniRupuSa(j, b.Granica(i), tol);
    }
    for (int i = -1; i < w.BrojRupa(); i++)
    {
        CPoliLinija2d const& g = w.Granica(i);
        // Pieces running along b's boundary give 1 and do not count. With a 4 x 4 square b
        // strictly inside a 10 x 10 square a, the result is false, but with the two swapped it is
        // true.
        for (int k = 0; k < g.BrojSegmenata(); k++)
            if (b.PripadaTackaEx(SredinaSegmenta(g, k), tol) == 2) return true;
    }
    return false;
}

int CPovrsina2d::Podudarne(CPovrsina2d const& a, CPovrsina2d const& b, CTransform2d& t, CToler const& tol)
{
    if (a.BrojRupa() != b.BrojRupa()) return 0;
    const CGabarit2d ga = a.GetGabarit(), gb = b.GetGabarit();
    const bool aManja = PovrsinaGabarita(ga) < PovrsinaGabarita(gb);
    CGabarit2d const& s = aManja ? ga : gb;
    CGabarit2d const& l = aManja ? gb : ga;
    const double sx = s.GetMaxTeme().GetX() - s.GetMinTeme().GetX();
    const double sy = s.GetMaxTeme().GetY() - s.GetMinTeme().GetY();
    const double lx = l.GetMaxTeme().GetX() - l.GetMinTeme().GetX();
    const double ly = l.GetMaxTeme().GetY() - l.GetMinTeme().GetY();
    // A cheap rejection that must allow for rotation, so both sides have to be too short. Extents
    // 4 x 4 against 10 x 10 are rejected, while 1 x 10 against 10 x 1, a bar turned by a right
    // angle, go on.
    if (sx < lx / 2 && sy < ly / 2) return 0;

    CPoliLinija2d ka(a.m_Kontura), kb(b.m_Kontura);
    if (ka.GetSmer() != kb.GetSmer()) kb.ObrniPoligon();
    CTransform2d ta, tb;
    // Each contour is placed by the centroid of its whole area, and ta and tb are kept because the
    // holes must move with their contour.
    ka.GetTransformacijuUkanonskiPolozaj(ta, a.GetTeziste(tol), tol);
    kb.GetTransformacijuUkanonskiPolozaj(tb, b.GetTeziste(tol), tol);
    ka.Transformisi(ta);
    kb.Transformisi(tb);
    if (!CPoliLinija2d::JednakeKonture(ka, kb, tol)) return 0;

    // The holes, clockwise, in the canonical positions.
    auto rupe = [](CPovrsina2d const& p, CTransform2d const& tp)
    {
        OCArray<CPoliLinija2d> r;
        for (int i = 0; i < p.BrojRupa(); i++)
        {
            CPoliLinija2d h(p.m_Rupe[i]);
            if (h.GetSmer()) h.ObrniPoligon();
            h.Transformisi(tp);
            r.Add(h);
        }
        return r;
    };
    const OCArray<CPoliLinija2d> ra = rupe(a, ta), rb = rupe(b, tb);
    // Marks the holes of b already taken, so two equal holes of a cannot both match one of b. As
    // the counts are equal, a partner for each hole of a uses up all of b's.
    std::vector<bool> uparena(rb.GetSize(), false);
    for (int i = 0; i < ra.GetSize(); i++)
    {
        int j = 0;
        while (j < rb.GetSize() && (uparena[j] || !CPoliLinija2d::JednakeKonture(ra[i], rb[j], tol)))
            j++;
        if (j == rb.GetSize()) return 0;
        uparena[j] = true;
    }
    // a goes to the canonical position by ta, then from there onto b by the inverse of tb. t is
    // written only here, so a result of 0 leaves it as it was.
    CTransform2d inverzna(tb);
    inverzna.InvertujTransformaciju();
    t = ta;
    t.DodajTransform(inverzna);
    return 1;
}

int CPovrsina2d::Jednake(CPovrsina2d const& a, CPovrsina2d const& b, CToler const& tol)
{
    CTransform2d t;
    // Congruence ignores position: a square and its copy moved 5 away pass here and fail the node
    // test below, which runs both ways.
    if (!Podudarne(a, b, t, tol)) return 0;
    return CvoroviNaGranici(a, b, tol) && CvoroviNaGranici(b, a, tol) ? 1 : 0;
}
