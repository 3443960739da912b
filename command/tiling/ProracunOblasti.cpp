/*
 * Splits a flat area with holes into simple pieces for laying reinforcement, once for each of two
 * layers of the same area. Each pass turns the area so that the layer's normal lies along x, joins
 * neighbouring boundary segments with equal data, and cuts the area vertically at its corners and
 * arc extremes. The straight parts of those cuts are the limits, and pieces are built between a
 * limit and the boundary or between two limits. The steps share member state (the turned area, its
 * boundary list and search trees, the sorted limits, the contours found), so they work only in the
 * order Proracunaj runs them. Contours that cover a hole are dropped, duplicates are removed, and
 * varying pieces are divided on request. The results stay in the turned frame, which is why the
 * transformation is stored beside them.
 */
#include "command/tiling/ProracunOblasti.h"

#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/StabloGabarita.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/OblastSerije.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// The reported type picks the class to copy. Whatever is not an arc is copied as a straight
// segment, so another kind of segment would need its own branch here.
std::unique_ptr<CSegment2d> Kopija(CSegment2d const& s)
{
    if (s.tip() == CSegment2d::SG_LUK2D) return std::make_unique<CLuk2d>(static_cast<CLuk2d const&>(s));
    return std::make_unique<CDuz2d>(static_cast<CDuz2d const&>(s));
}

// GetSegment hands over a segment that the caller must delete, so it is wrapped at once and may
// outlive the polyline it came from.
std::unique_ptr<CSegment2d> Segment(CPoliLinija2d const& p, int n)
{
    CSegment2d* s = nullptr;
    p.GetSegment(n, s);
    return std::unique_ptr<CSegment2d>(s);
}

// The leftmost and rightmost points of the arc's circle.
void KrajnjeTacke(CLuk2d const& luk, CTacka2d tacke[2])
{
    const CTacka2d c = luk.GetCentar();
    const double r = luk.GetRadius();
    tacke[0] = CTacka2d(c.GetX() - r, c.GetY());
    tacke[1] = CTacka2d(c.GetX() + r, c.GetY());
}

// An x extreme of the arc's circle lies inside the arc.
bool ImaKrajnjuTackuUnutra(CLuk2d const& luk, CTacka2d const& p)
{
    // The arc's own ends do not count, because they are nodes already. An arc from (0,-1) through
    // (1,0) to (0,1) has its right extreme inside; the lower half circle from (-1,0) to (1,0) has
    // both extremes at its ends and gives false for both.
    return luk.PripadaTacka(p, Tol()) && !p.IsEqual(luk.GetTeme1(), Tol()) &&
           !p.IsEqual(luk.GetTeme2(), Tol());
}

// The box is taken with the point tolerance, so that a tree search does not lose segments that
// only touch within tolerance.
CStabloGabarita::Okvir OkvirSegmenta(CSegment2d const& s)
{
    CGabarit2d g;
    s.GetGabarit(g);
    return CStabloGabarita::Okvir::Iz(g, Tol().GetTackaToler());
}

// The pieces of the segment s divided where d meets it.
CPoliLinija2d Usitnjen(CSegment2d const& s, CDuz2d const& d)
{
    CPoliLinija2d p(s, Tol());
    p.UsitniSaDuzi(d, Tol());
    return p;
}

// One end on d is enough. Callers test a piece against both limits in turn, so that a piece
// passing both tests runs from one limit to the other.
bool KrajNa(CSegment2d const& deo, CDuz2d const& d)
{
    return d.PripadaTacka(deo.GetTeme1(), Tol()) || d.PripadaTacka(deo.GetTeme2(), Tol());
}

// The limit narrowed to its first piece between a and b: the limit divided by both, and when
// that gives several pieces the first one that meets both. False when none does.
bool Suzi(CDuz2d& granica, CSegment2d const& a, CSegment2d const& b)
{
    // With a limit from y 0 to 10, a meeting it at 2 and b at 7, the pieces are 0-2, 2-7 and 7-10.
    // The first meets only a, the second meets both, so the limit becomes 2-7.
    CPoliLinija2d p(granica, Tol());
    p.UsitniSa(CPoliLinija2d(a, Tol()), Tol());
    p.UsitniSa(CPoliLinija2d(b, Tol()), Tol());
    // An undivided limit is accepted without checking that it meets a and b; a contour that does
    // not join up is turned down later by Kandidat.
    if (p.BrojSegmenata() <= 1) return true;
    for (int k = 0; k < p.BrojSegmenata(); k++)
    {
        auto deo = Segment(p, k);
        if (deo->DaLiSeSeku(&a, Tol()) && deo->DaLiSeSeku(&b, Tol()))
        {
            granica = static_cast<CDuz2d const&>(*deo);
            return true;
        }
    }
    return false;
}

// Both arguments must be straight segments, because the casts are unchecked. Only directions are
// compared, not positions: for neighbours sharing a node this means one line, for opposite sides
// of a piece it means parallel.
bool Kolinearni(CSegment2d const& a, CSegment2d const& b)
{
    return static_cast<CDuz2d const&>(a).GetVektor().Kolinearan(static_cast<CDuz2d const&>(b).GetVektor(),
                                                                Tol());
}
} // namespace

// Runs the whole calculation twice, first into m_arrKomadi1, then into m_arrKomadi2. Proracunaj
// turns m_povrsina in place, so the untouched input is put back after each pass; otherwise the
// second layer's angle would be applied on top of the first. The layer pointer, the contour list
// and the output must be switched before each call, since all steps reach them through members.
CProracunOblasti::CProracunOblasti(bool& bUspeh, CPodaciZaPoplSerSipki* pPodaci)
    : m_povrsina(pPodaci->m_Povrsina.GetPovrsina2d()), m_pGrKont(&m_arrGrKont1),
      m_pIzlaz(&pPodaci->m_arrKomadi1), m_pPodaci(pPodaci)
{
    CPovrsina2d const& ulaz = pPodaci->m_Povrsina.GetPovrsina2d();
    pPodaci->m_pArmaturaProracuna = &pPodaci->m_Armatura1;
    bUspeh = Proracunaj();
    // The flag is raised here and not lowered, so one layer with a varying piece is enough to keep
    // it set.
    if (ImaVarijabilne()) pPodaci->m_bImaVarijabilne = true;
    pPodaci->m_trOrto1 = m_trOrto;
    pPodaci->m_PovrsinaOrto1 = m_povrsina;
    m_povrsina = ulaz;

    m_pGrKont = &m_arrGrKont2;
    pPodaci->m_pArmaturaProracuna = &pPodaci->m_Armatura2;
    m_pIzlaz = &pPodaci->m_arrKomadi2;
    // Proracunaj stands on the left of && so that the second layer is calculated even when the
    // first one failed.
    bUspeh = Proracunaj() && bUspeh;
    if (!pPodaci->m_bImaVarijabilne && ImaVarijabilne()) pPodaci->m_bImaVarijabilne = true;
    pPodaci->m_trOrto2 = m_trOrto;
    pPodaci->m_PovrsinaOrto2 = m_povrsina;
    m_povrsina = ulaz;
}

CProracunOblasti::~CProracunOblasti() = default;

// Returns false only when no usable frame can be made for the layer's angle. Finding no pieces
// still counts as success and gives an empty output.
bool CProracunOblasti::Proracunaj()
{
    CPodaciArmatureSerZaPopl const& armatura = *m_pPodaci->m_pArmaturaProracuna;
    // A layer whose DajFi is zero or negative has nothing to calculate. It succeeds, and its
    // output is left as it was.
    if (armatura.DajFi() <= 0.0) return true;
    if (!OrtoTransformisi())
    {
        // Old pieces would be tiled in a frame that no longer fits them.
        m_pIzlaz->RemoveAll();
        return false;
    }
    m_pGrKont->RemoveAll();
    // Joining comes first because the boundary list, the trees and the limits are all taken from
    // m_povrsina. A segment joined after PripremiGranicu would leave m_granica describing the old
    // contour.
    IspeglajIsteSegmente();
    PripremiGranicu();
    NadjiYGranice();
    NadjiSveGranicneKonture();
    // Duplicates go before the division, so that the same varying piece is not divided twice.
    UkloniDuplikate();
    if (armatura.m_bBezVarPoz) PodeliPromenljive();
    m_pIzlaz->RemoveAll();
    for (int k = 0; k < m_pGrKont->GetSize(); k++)
        m_pIzlaz->Add((*m_pGrKont)[k]);
    return true;
}

// Sets up the frame the other steps work in: the layer's normal along x and its direction along y.
// Limits are therefore vertical, and a piece's left and right sides are found by comparing x. Also
// turns m_povrsina into that frame and sets the y range of the cuts. False when the vectors or the
// transformation cannot be made.
bool CProracunOblasti::OrtoTransformisi()
{
    double a = m_pPodaci->m_pArmaturaProracuna->m_dUgao;
    static const double uglovi[] = {0.0,       M_PI / 4,  M_PI / 2,      3 * M_PI / 4, M_PI,
                                    -M_PI / 4, -M_PI / 2, -3 * M_PI / 4, -M_PI};
    // An angle within tolerance of a multiple of 45 degrees is replaced by the exact value, so
    // that sides meant to be parallel to the limits do not end up slightly slanted. For an angle
    // near M_PI / 2 the rotation below becomes exactly 0 and v stays (1, 0, 0).
    for (double u : uglovi)
        if (CToler::Jednaki(a, u, Tol()))
        {
            a = u;
            break;
        }

    CTransform rotacija;
    rotacija.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, a - M_PI / 2);
    CVektor v(1, 0, 0);
    v.Transformisi(rotacija);
    v.Transformisi(CTransform::GetConvert2dTo3d());
    v.Transformisi(m_pPodaci->m_Povrsina.GetInvTransform());
    m_vekNormala = v.To2d();
    m_vekPravac = m_vekNormala;
    m_vekPravac.Rotacija(M_PI / 2);
    // To2d drops the third coordinate, so a direction standing upright on the area's plane can
    // shrink to nothing here.
    if (m_vekNormala.IsNull(Tol()) || m_vekPravac.IsNull(Tol())) return false;
    // The two vectors are a quarter turn apart and not yet normalised, so this product is the
    // squared length of the normal. A normal of (0.5, 0) gives 0.25, while a nearly vanished one
    // falls under the tolerance and the layer is given up.
    if (std::fabs(m_vekPravac.GetY() * m_vekNormala.GetX() - m_vekNormala.GetY() * m_vekPravac.GetX()) <=
        Tol().GetTackaToler())
        return false;
    m_vekNormala.Normalizuj(Tol());
    m_vekPravac.Normalizuj(Tol());

    m_trOrto.SetJed();
    const CVektor2d ose[2] = {CVektor2d::xVektor, CVektor2d::yVektor};
    const CVektor2d okvir[2] = {m_vekNormala, m_vekPravac};
    if (!m_trOrto.PrevediSistemUSistem(ose, CTacka2d(0, 0), okvir, CTacka2d(0, 0))) return false;
    m_vekNormala.Transformisi(m_trOrto);
    m_vekPravac.Transformisi(m_trOrto);
    m_povrsina.Transformisi(m_trOrto);

    const CGabarit2d g = m_povrsina.GetGabarit();
    // The cuts reach one full height past the area on both sides, so that their ends lie well
    // outside it. For an area from y 2 to 6 the height is 4 and the cuts run from -2 to 10.
    const double h = g.GetDeltaY();
    m_dYDole = g.GetMinTeme().GetY() - h;
    m_dYGore = g.GetMaxTeme().GetY() + h;
    return true;
}

// Rebuilds each contour as N, joining a segment to the one before it when their data compare equal
// and they lie on one line or one circle. Contour 0 is the outer one and contour c is hole c - 1.
// The output map is numbered by the segments of the joined contour, not by those of the input.
void CProracunOblasti::IspeglajIsteSegmente()
{
    CMapaPodatakaSegmenata& izlaz = m_pPodaci->m_mapSegmentiOblasti;
    izlaz.RemoveAll();
    for (int c = 0; c <= m_povrsina.BrojRupa(); c++)
    {
        const CPoliLinija2d kontura = c == 0 ? *m_povrsina.GetKontura() : *m_povrsina.GetRupu(c - 1);
        CPoliLinija2d N;
        bool promenjena = false;
        for (int f = 0; f < kontura.BrojSegmenata(); f++)
        {
            auto s = Segment(kontura, f);
            CPodaciSegmentaOblArm d;
            m_pPodaci->m_mapSegmenti.Lookup(CPodaciZaPoplSerSipki::KljucSegmenta(c, f), d);
            if (N.BrojSegmenata() == 0)
            {
                N.DodajSegment(*s, Tol(), false);
                izlaz[CPodaciZaPoplSerSipki::KljucSegmenta(c, 0)] = d;
                continue;
            }
            const int l = N.BrojSegmenata();
            auto p = Segment(N, l - 1);
            CPodaciSegmentaOblArm e;
            izlaz.Lookup(CPodaciZaPoplSerSipki::KljucSegmenta(c, l - 1), e);
            // Segments with different data stay apart even when they lie on one line, since a
            // joined segment can carry only one entry.
            const bool isti = d.UporediSveSemOffseta(e);
            std::unique_ptr<CSegment2d> novi;
            if (isti && p->tip() == CSegment2d::SG_DUZ2D && s->tip() == CSegment2d::SG_DUZ2D &&
                Kolinearni(*p, *s))
            {
                // Finds which end of p touches s, since s lies beyond that end and p must grow
                // there. A p of length 3 followed by an s of length 2 becomes one segment of
                // length 5.
                const bool naPocetku = p->GetTeme1().IsEqual(s->GetTeme1(), Tol()) ||
                                       p->GetTeme1().IsEqual(s->GetTeme2(), Tol());
                novi = Kopija(*p);
                novi->ProduziSegment(s->Duzina(), naPocetku ? 1 : 0, Tol());
            }
            else if (isti && p->tip() == CSegment2d::SG_LUK2D && s->tip() == CSegment2d::SG_LUK2D)
            {
                CLuk2d const& lp = static_cast<CLuk2d const&>(*p);
                CLuk2d const& ls = static_cast<CLuk2d const&>(*s);
                if (lp.GetCentar().IsEqual(ls.GetCentar(), Tol()) &&
                    CToler::Jednaki(lp.GetRadius(), ls.GetRadius(), Tol()))
                {
                    // S: the end of s that meets p; F the other end of s, G the other end of p.
                    CTacka2d S, F, G;
                    // The two arcs may run in opposite senses, so all four pairings of their ends
                    // are tried.
                    bool spojeni = true;
                    if (lp.GetTeme1().IsEqual(ls.GetTeme1(), Tol()))
                        S = ls.GetTeme1(), F = ls.GetTeme2(), G = lp.GetTeme2();
                    else if (lp.GetTeme2().IsEqual(ls.GetTeme1(), Tol()))
                        S = ls.GetTeme1(), F = ls.GetTeme2(), G = lp.GetTeme1();
                    else if (lp.GetTeme1().IsEqual(ls.GetTeme2(), Tol()))
                        S = ls.GetTeme2(), F = ls.GetTeme1(), G = lp.GetTeme2();
                    else if (lp.GetTeme2().IsEqual(ls.GetTeme2(), Tol()))
                        S = ls.GetTeme2(), F = ls.GetTeme1(), G = lp.GetTeme1();
                    else
                        spojeni = false;
                    // When the free ends meet too, the two arcs close a full circle, which cannot
                    // be given as one arc through three points. It becomes a lower and an upper
                    // half: for centre (5,5) and radius 2 both run from (3,5) to (7,5), one
                    // through (5,3), the other through (5,7). Their x extremes are then nodes and
                    // not inner points of an arc.
                    if (spojeni && F.IsEqual(G, Tol()))
                    {
                        const CTacka2d C = lp.GetCentar();
                        const double R = lp.GetRadius();
                        const CTacka2d levo(C.GetX() - R, C.GetY()), desno(C.GetX() + R, C.GetY());
                        int err1 = 0, err2 = 0;
                        const CLuk2d donji(levo, CTacka2d(C.GetX(), C.GetY() - R), desno, err1);
                        const CLuk2d gornji(levo, CTacka2d(C.GetX(), C.GetY() + R), desno, err2);
                        N.BrisiSve();
                        N.DodajSegment(donji, Tol(), false);
                        N.DodajSegment(gornji, Tol(), false);
                        // The entry of the first half is already there from the first segment, so
                        // only the second is written. The circle is the whole contour, hence the
                        // break.
                        izlaz[CPodaciZaPoplSerSipki::KljucSegmenta(c, N.BrojSegmenata() - 1)] = d;
                        promenjena = true;
                        break;
                    }
                    if (spojeni)
                    {
                        int err = 0;
                        // Run the arc the way p ran, from the end of p that stays.
                        const bool odG = G.IsEqual(lp.GetTeme1(), Tol());
                        // S, the old joint, lies on the joined arc between its ends and serves as
                        // the middle point.
                        auto luk = std::make_unique<CLuk2d>(odG ? G : F, S, odG ? F : G, err);
                        if (!err) novi = std::move(luk);
                    }
                }
            }
            if (novi)
            {
                // N is rebuilt without its last segment, and the joined one takes that place. With
                // l = 3, segments 0 and 1 are kept. The index l - 1 stays the same, so the map
                // entry of the earlier segment goes on serving the joined one. If the joined
                // segment cannot be added, s is appended below as a segment of its own.
                CPoliLinija2d zamena;
                if (l > 1) N.GetPodPoliLinija(0, l - 2, zamena, Tol());
                if (zamena.DodajSegment(*novi, Tol(), false))
                {
                    N = zamena;
                    promenjena = true;
                    continue;
                }
            }
            N.DodajSegment(*s, Tol(), false);
            izlaz[CPodaciZaPoplSerSipki::KljucSegmenta(c, N.BrojSegmenata() - 1)] = d;
        }
        if (!promenjena) continue;
        if (c == 0)
            m_povrsina.SetKontura(N, Tol());
        else
        {
            // The holes are copied before they are cleared and put back in their old order,
            // because a hole's index ties it to contour c in the segment map.
            OCArray<CPoliLinija2d> rupe;
            for (int h = 0; h < m_povrsina.BrojRupa(); h++)
                rupe.Add(h == c - 1 ? N : *m_povrsina.GetRupu(h));
            m_povrsina.BrisiSveRupe();
            for (int h = 0; h < rupe.GetSize(); h++)
                m_povrsina.DodajRupu(rupe[h]);
        }
    }
}

// Flattens the outer contour and the holes into m_granica and builds the search trees. A position
// in m_stabloGranice is an index into m_granica, and a position in m_stabloRupa is a hole's index,
// so boxes must be pushed in step with what they stand for.
void CProracunOblasti::PripremiGranicu()
{
    m_granica.clear();
    std::vector<CStabloGabarita::Okvir> okviri, okviriRupa;
    for (int c = -1; c < m_povrsina.BrojRupa(); c++)
    {
        CPoliLinija2d const& p = c < 0 ? *m_povrsina.GetKontura() : *m_povrsina.GetRupu(c);
        for (int k = 0; k < p.BrojSegmenata(); k++)
        {
            m_granica.push_back(Segment(p, k));
            okviri.push_back(OkvirSegmenta(*m_granica.back()));
        }
        if (c >= 0) okviriRupa.push_back(CStabloGabarita::Okvir::Iz(p.GetGabarit(), Tol().GetTackaToler()));
    }
    m_stabloGranice = std::make_unique<CStabloGabarita>(std::move(okviri));
    m_stabloRupa = std::make_unique<CStabloGabarita>(std::move(okviriRupa));
}

void CProracunOblasti::SegmentiKojiDodiruju(CDuz2d const& d, std::vector<int>& nadjeni) const
{
    std::vector<int> kandidati;
    m_stabloGranice->Pretrazi(OkvirSegmenta(d), kandidati);
    nadjeni.clear();
    // The tree compares boxes only. A segment from (0,0) to (10,10) is a candidate for a limit at
    // x = 9 from y 0 to 1, yet the two do not meet.
    for (int k : kandidati)
        if (m_granica[k]->DaLiSeSeku(&d, Tol())) nadjeni.push_back(k);
}

namespace
{
// One vertical cut of the area: its pieces, their y ranges in order, and the limits taken
// from it by their lower y.
struct Presek
{
    OCArray<CPoliLinija2d> delovi;
    // (lower y, upper y, piece) sorted by the lower y.
    std::vector<std::tuple<double, double, int>> poY;
    // From a limit's lower y to its index in m_arrYGranice. The indexes hold only until that array
    // is sorted.
    std::map<double, int> granice;
    // The pieces whose limits were taken.
    std::vector<bool> obradjen;
};

double Dole(CSegment2d const& d)
{
    return std::min(d.GetTeme1().GetY(), d.GetTeme2().GetY());
}
} // namespace

// Each contour node and each x extreme inside an arc asks for a vertical cut at its x. Of that cut
// only the piece running through the point becomes a limit; parts of the cut elsewhere in the area
// are left out unless another point lies on them.
void CProracunOblasti::NadjiYGranice()
{
    m_arrYGranice.RemoveAll();
    m_ukupne.clear();
    // Cuts closer than the tolerance are one cut. The pieces of a cut are apart from each
    // other, and so are the limits taken from it, so both are found by their y.
    std::map<double, Presek> preseci;
    const double e = Tol().GetTackaToler();
    // A cut meets only the holes near its x; the others neither divide it nor hold its pieces.
    CPovrsina2d bezRupa(m_povrsina);
    bezRupa.BrisiSveRupe();
    std::vector<int> rupe;
    for (int c = -1; c < m_povrsina.BrojRupa(); c++)
    {
        CPoliLinija2d const& kontura = c < 0 ? *m_povrsina.GetKontura() : *m_povrsina.GetRupu(c);
        std::vector<CTacka2d> tacke;
        for (int n = 0; n + 1 < kontura.BrojCvorova(); n++)
            tacke.push_back(kontura.GetCvor(n));
        for (int k = 0; k < kontura.BrojSegmenata(); k++)
        {
            auto s = Segment(kontura, k);
            // At an x extreme the boundary turns back in x without a node, so the point is added
            // by hand. Between the collected points the boundary then does not change its sense in
            // x.
            if (s->tip() != CSegment2d::SG_LUK2D) continue;
            CTacka2d krajnje[2];
            KrajnjeTacke(static_cast<CLuk2d const&>(*s), krajnje);
            for (CTacka2d const& p : krajnje)
                if (ImaKrajnjuTackuUnutra(static_cast<CLuk2d const&>(*s), p)) tacke.push_back(p);
        }
        for (CTacka2d const& P : tacke)
        {
            const double x = P.GetX();
            // Finds the first cut no more than e to the left of x, which is used again if it is
            // also within e to the right. With e = 0.01 and a cut at 5.000, a point at x = 5.008
            // uses that cut instead of making a second one beside it.
            auto it = preseci.lower_bound(x - e);
            if (it == preseci.end() || it->first > x + e)
            {
                it = preseci.emplace(x, Presek()).first;
                Presek& novi = it->second;
                int err = 0;
                const CPrava2d prava(CTacka2d(x, m_dYDole), CTacka2d(x, m_dYGore), err, Tol());
                // If the line cannot be made, the cut stays without pieces, and the points on it
                // then give no limits.
                if (!err)
                {
                    m_stabloRupa->Pretrazi({x - 2 * e, m_dYDole, x + 2 * e, m_dYGore}, rupe);
                    CPovrsina2d blizu(bezRupa);
                    for (int h : rupe)
                        blizu.DodajRupu(*m_povrsina.GetRupu(h));
                    blizu.PresekSaPravom(prava, novi.delovi, Tol());
                }
                novi.obradjen.assign(novi.delovi.GetSize(), false);
                for (int k = 0; k < novi.delovi.GetSize(); k++)
                {
                    const CGabarit2d g = novi.delovi[k].GetGabarit();
                    novi.poY.emplace_back(g.GetMinTeme().GetY(), g.GetMaxTeme().GetY(), k);
                }
                std::sort(novi.poY.begin(), novi.poY.end());
            }
            Presek& presek = it->second;
            // The first piece whose extents hold P.
            int k = -1;
            // All pieces before this position start no higher than P plus the tolerance. HUGE_VAL
            // as the upper y makes pieces that start exactly at that height count as well.
            auto gornji = std::upper_bound(presek.poY.begin(), presek.poY.end(),
                                           std::make_tuple(P.GetY() + e, HUGE_VAL, 0));
            for (auto d = gornji; d != presek.poY.begin();)
            {
                --d;
                // The pieces are apart and sorted, so those further down end lower still. With
                // pieces 0-2 and 5-9 and P at y 6, the second holds P and the walk stops at the
                // first, whose top is 2.
                if (std::get<1>(*d) < P.GetY() - e) break;
                const int j = std::get<2>(*d);
                if ((k < 0 || j < k) && presek.delovi[j].GetGabarit().PripadaTacka(P, Tol())) k = j;
            }
            // A piece gives its limits the first time it is met.
            if (k < 0 || presek.obradjen[k]) continue;
            presek.obradjen[k] = true;
            CPoliLinija2d const& deo = presek.delovi[k];
            for (int j = 0; j < deo.BrojSegmenata(); j++)
            {
                auto s = Segment(deo, j);
                if (s->tip() != CSegment2d::SG_DUZ2D) continue;
                CDuz2d const& d = static_cast<CDuz2d const&>(*s);
                const double y0 = Dole(d), y1 = std::max(d.GetTeme1().GetY(), d.GetTeme2().GetY());
                // The limit reaching into d from below, then those starting within it.
                auto g = presek.granice.lower_bound(y0 - e);
                // A limit that starts below d may still reach into it. With limits starting at 0
                // and 6 and d from 4 to 7, lower_bound gives 6, and the step back brings in the
                // one at 0.
                if (g != presek.granice.begin()) --g;
                bool preklapa = false;
                for (; g != presek.granice.end() && g->first <= y1 + e && !preklapa; ++g)
                    preklapa = m_arrYGranice[g->second].PreklapanjeDuzi(d, Tol());
                // A segment that overlaps an earlier limit is dropped, not merged with it, which
                // keeps the limits of a cut apart.
                if (!preklapa) presek.granice.emplace(y0, m_arrYGranice.Add(d));
            }
        }
    }
    // By x, then by lower y. NadjiUkupnuYGranicu needs touching limits next to each other, and the
    // binary searches in NadjiGrKonture need both orders.
    std::sort(m_arrYGranice.GetData(), m_arrYGranice.GetData() + m_arrYGranice.GetSize(),
              [&](CDuz2d const& a, CDuz2d const& b)
              {
                  const double xa = a.GetTeme1().GetX(), xb = b.GetTeme1().GetX();
                  if (CToler::Manji(xa, xb, Tol())) return true;
                  if (CToler::Veci(xa, xb, Tol())) return false;
                  return CToler::Manji(Dole(a), Dole(b), Tol());
              });
}

// Joins the limits from i on that touch end to end at one x into one total limit, and gives their
// number in n. Limits at x 3 with y 0-2, 2-5 and 7-9 give 0-5 and n = 2 for the first, because the
// third touches neither end. The answer is kept in m_ukupne, where a count of 0 means not yet
// calculated.
CDuz2d CProracunOblasti::NadjiUkupnuYGranicu(int i, int& n)
{
    // The size shows only a changed number of limits. A new set of the same size would go
    // unnoticed, which is why NadjiYGranice empties m_ukupne itself.
    if (m_ukupne.size() != (size_t)m_arrYGranice.GetSize())
        m_ukupne.assign(m_arrYGranice.GetSize(), {0, CDuz2d()});
    if (m_ukupne[i].first > 0)
    {
        n = m_ukupne[i].first;
        return m_ukupne[i].second;
    }
    n = 1;
    CDuz2d R = m_arrYGranice[i];
    for (int j = i + 1; j < m_arrYGranice.GetSize(); j++)
    {
        CDuz2d const& g = m_arrYGranice[j];
        if (!CToler::Jednaki(g.GetTeme1().GetX(), R.GetTeme1().GetX(), Tol())) break;
        if (!g.PripadaTacka(R.GetTeme1(), Tol()) && !g.PripadaTacka(R.GetTeme2(), Tol())) break;
        n++;
        const double y[4] = {R.GetTeme1().GetY(), R.GetTeme2().GetY(), g.GetTeme1().GetY(),
                             g.GetTeme2().GetY()};
        const double x = R.GetTeme1().GetX();
        R = CDuz2d(CTacka2d(x, *std::min_element(y, y + 4)), CTacka2d(x, *std::max_element(y, y + 4)));
    }
    m_ukupne[i] = {n, R};
    return R;
}

// Searches from each limit in four ways: single to single, single to total, total to single and
// total to total. The same contour may turn up in more than one of them, which UkloniDuplikate
// sorts out later.
void CProracunOblasti::NadjiSveGranicneKonture()
{
    const int N = m_arrYGranice.GetSize();
    if (N == 0)
    {
        // Without limits the area may still be a piece by itself, such as a circle made of a lower
        // and an upper half.
        if (m_povrsina.GetKontura()->BrojSegmenata() == 2) DodajGrKont(*m_povrsina.GetKontura());
        return;
    }
    for (int i = 0; i < N; i++)
        NadjiGrKonture(i, m_arrYGranice[i], false, false, false);
    for (int i = 0; i < N; i++)
        NadjiGrKonture(i, m_arrYGranice[i], false, true, false);
    for (int i = 0; i < N; i++)
    {
        int n = 1;
        const CDuz2d T = NadjiUkupnuYGranicu(i, n);
        // A total of one limit is that single limit, already searched in the first two loops.
        if (n <= 1) continue;
        // Moves to the last limit of the run, so that the next turn starts after it and the search
        // to the right does not begin inside the run.
        i = i + n - 1;
        NadjiGrKonture(i, T, true, true, false);
        NadjiGrKonture(i, T, true, false, true);
    }
}

// Joins the given segments in order into kontura and accepts them only if they close. The contour
// is meaningful only after true, since a refusal leaves it partly built. An arc with an x extreme
// inside is refused because it would bulge past the limits that should bound the piece.
bool CProracunOblasti::Kandidat(std::initializer_list<CSegment2d const*> segmenti,
                                CPoliLinija2d& kontura) const
{
    kontura.BrisiSve();
    bool prvi = true;
    for (CSegment2d const* s : segmenti)
    {
        if (!kontura.DodajSegment(*s, Tol(), prvi)) return false;
        prvi = false;
        if (s->tip() != CSegment2d::SG_LUK2D) continue;
        CTacka2d krajnje[2];
        KrajnjeTacke(static_cast<CLuk2d const&>(*s), krajnje);
        for (CTacka2d const& p : krajnje)
            if (ImaKrajnjuTackuUnutra(static_cast<CLuk2d const&>(*s), p)) return false;
    }
    return kontura.Zatvoren(Tol());
}

// Finds the pieces that have L as a side: arc segments cut off by it, corners closed by two
// boundary segments, and quadrilaterals reaching to a limit further right. The flags say which
// sides are total limits: bUkupna for L alone, bMesovito for a pairing of one total with single
// ones, bObeUkupne for both total.
void CProracunOblasti::NadjiGrKonture(int i, CDuz2d const& L, bool bUkupna, bool bMesovito, bool bObeUkupne)
{
    const double x0 = L.GetTeme1().GetX();
    // The cover in drawing units: 0.03 with 0.01 metres per unit gives 3.
    const double w = m_pPodaci->m_dZastitniSloj / m_pPodaci->m_dMetaraPoJedinici;
    const bool ukupnaPojedinacne = bUkupna && bMesovito;
    const bool pojedinacnaUkupne = !bUkupna && bMesovito;

    // G holds indexes into m_granica, while okviriG, stabloG and mrtvi work with positions in G.
    // The two must not be mixed up.
    std::vector<int> G;
    SegmentiKojiDodiruju(L, G);
    std::vector<CStabloGabarita::Okvir> okviriG;
    for (int gi : G)
        okviriG.push_back(OkvirSegmenta(*m_granica[gi]));
    const CStabloGabarita stabloG(okviriG);
    CPoliLinija2d kontura;

    // Single to single limits and total to single limits also give circular segments and corners.
    if (bUkupna == bMesovito)
    {
        // Circular segments cut off by the limit.
        for (int gi : G)
        {
            CSegment2d const& s = *m_granica[gi];
            if (s.tip() != CSegment2d::SG_LUK2D) continue;
            if (!s.PripadaTacka(L.GetTeme1(), Tol()) || !s.PripadaTacka(L.GetTeme2(), Tol())) continue;
            CDuz2d L1(L);
            if (ukupnaPojedinacne)
            {
                CPoliLinija2d p(L1, Tol());
                p.UsitniSa(CPoliLinija2d(s, Tol()), Tol());
                if (p.BrojSegmenata() > 1)
                {
                    bool nadjen = false;
                    for (int k = 0; k < p.BrojSegmenata() && !nadjen; k++)
                    {
                        auto deo = Segment(p, k);
                        if (s.PripadaTacka(deo->GetTeme1(), Tol()) && s.PripadaTacka(deo->GetTeme2(), Tol()))
                        {
                            L1 = static_cast<CDuz2d const&>(*deo);
                            nadjen = true;
                        }
                    }
                    if (!nadjen) continue;
                }
            }
            // The limit divides the arc, and the piece with both ends on the limit closes the
            // segment with it.
            const CPoliLinija2d delovi = Usitnjen(s, L1);
            for (int k = 0; k < delovi.BrojSegmenata(); k++)
            {
                auto deo = Segment(delovi, k);
                if (!deo->PripadaTacka(L1.GetTeme1(), Tol()) || !deo->PripadaTacka(L1.GetTeme2(), Tol()))
                    continue;
                if (Kandidat({&L1, deo.get()}, kontura)) DodajGrKont(kontura);
                break;
            }
        }

        // Corners where two boundary segments meet beyond the limit; only segments whose
        // extents meet can meet.
        for (size_t a = 0; a < G.size(); a++)
        {
            std::vector<int> blizu;
            stabloG.Pretrazi(okviriG[a], blizu);
            for (int b : blizu)
            {
                // Each pair is taken once, and a segment is not paired with itself.
                if (b <= (int)a) continue;
                CSegment2d const& g = *m_granica[G[a]];
                CSegment2d const& h = *m_granica[G[b]];
                CDuz2d L1(L);
                CTacka2d preseci[2];
                const int broj = g.PreseciSaSegmentom(h, preseci[0], preseci[1], Tol());
                for (int k = 0; k < broj; k++)
                {
                    CTacka2d const& P = preseci[k];
                    if (ukupnaPojedinacne && !Suzi(L1, g, h)) continue;
                    // Each of the two is divided by the limit, and the piece holding the meeting
                    // point is kept. For a limit from (0,0) to (0,4) and lines from its ends
                    // meeting at (3,2), the limit and the two kept pieces close a triangle.
                    const CPoliLinija2d dg = Usitnjen(g, L1), dh = Usitnjen(h, L1);
                    std::unique_ptr<CSegment2d> kg, kh;
                    for (int j = 0; j < dg.BrojSegmenata() && !kg; j++)
                        if (auto deo = Segment(dg, j); deo->PripadaTacka(P, Tol())) kg = std::move(deo);
                    for (int j = 0; j < dh.BrojSegmenata() && !kh; j++)
                        if (auto deo = Segment(dh, j); deo->PripadaTacka(P, Tol())) kh = std::move(deo);
                    if (!kg || !kh) continue;
                    if (Kandidat({&L1, kg.get(), kh.get()}, kontura)) DodajGrKont(kontura);
                }
            }
        }
    }

    // Quadrilaterals between this limit and the limits to its right. Between two lines of the
    // boundary a quadrilateral only grows with the limit it reaches, so once it holds a hole,
    // or when the two are one line, that pair gives nothing further; a limit beyond the reach
    // of every other pair is not looked at.
    // Pairs of positions in G, the lesser first.
    std::set<std::pair<int, int>> mrtvi;
    // Positions in G by decreasing reach in x.
    std::vector<int> poDosegu(G.size());
    for (size_t u = 0; u < G.size(); u++)
        poDosegu[u] = (int)u;
    std::sort(poDosegu.begin(), poDosegu.end(), [&](int a, int b) { return okviriG[a].x1 > okviriG[b].x1; });
    auto granicaDosega = [&]
    {
        // The reach of a pair is the lesser reach of its two; the first live pair in the
        // order of reach decides.
        for (size_t k = 0; k < poDosegu.size(); k++)
            for (size_t j = 0; j <= k; j++)
                if (!mrtvi.count(std::minmax(poDosegu[k], poDosegu[j]))) return okviriG[poDosegu[k]].x1;
        // No live pair is left, and this value stops the walk over the limits further right.
        return -HUGE_VAL;
    };
    double xDoseg = granicaDosega();
    // Tries to close a quadrilateral between L and L2 and stops at the first contour that is
    // accepted, so one call adds at most one piece. A pair whose contour is refused lets the next
    // pair try.
    auto probaj = [&](CDuz2d const& L2)
    {
        // The segments of G that meet L2, in G's order. The search over G tries the pairs of
        // them in this order: each with itself, then with those after it.
        std::vector<int> T, blizu;
        stabloG.Pretrazi(OkvirSegmenta(L2), blizu);
        for (int u : blizu)
            if (m_granica[G[u]]->DaLiSeSeku(&L2, Tol())) T.push_back(u);
        for (size_t k = 0; k < T.size(); k++)
            for (size_t j = k; j < T.size(); j++)
            {
                const std::pair<int, int> par(T[k], T[j]);
                if (mrtvi.count(par)) continue;
                const int s1 = G[T[k]], s2 = G[T[j]];
                CSegment2d const& S1 = *m_granica[s1];
                CSegment2d const& S2 = *m_granica[s2];
                const bool duzi = S1.tip() == CSegment2d::SG_DUZ2D && S2.tip() == CSegment2d::SG_DUZ2D;
                if (duzi && s1 == s2)
                {
                    mrtvi.insert(par);
                    xDoseg = granicaDosega();
                    continue;
                }
                CDuz2d L1(L), L21(L2);
                std::unique_ptr<CSegment2d> K, M;
                if (s1 == s2)
                {
                    // One arc can bound a piece both above and below when it curves round between
                    // the limits. Divided by both, it must then give exactly two pieces that run
                    // from one limit to the other.
                    CPoliLinija2d p(S1, Tol());
                    p.UsitniSaDuzi(L1, Tol());
                    p.UsitniSaDuzi(L21, Tol());
                    std::vector<std::unique_ptr<CSegment2d>> delovi;
                    for (int n = 0; n < p.BrojSegmenata(); n++)
                        if (auto deo = Segment(p, n); KrajNa(*deo, L1) && KrajNa(*deo, L21))
                            delovi.push_back(std::move(deo));
                    if (delovi.size() != 2) continue;
                    K = std::move(delovi[0]);
                    M = std::move(delovi[1]);
                }
                else
                {
                    // The first piece of s that runs from L1 to L21, or null when s does not span
                    // the gap between them.
                    auto izmedju = [&](CSegment2d const& s)
                    {
                        CPoliLinija2d p(s, Tol());
                        p.UsitniSaDuzi(L1, Tol());
                        p.UsitniSaDuzi(L21, Tol());
                        for (int n = 0; n < p.BrojSegmenata(); n++)
                            if (auto deo = Segment(p, n); KrajNa(*deo, L1) && KrajNa(*deo, L21)) return deo;
                        return std::unique_ptr<CSegment2d>();
                    };
                    K = izmedju(S1);
                    M = izmedju(S2);
                    if (!K || !M) continue;
                    // A total limit may be longer than the gap between the two sides, so both
                    // limits are shortened to the part between K and M; otherwise the contour
                    // would not close.
                    if (bUkupna || bMesovito)
                        if (!Suzi(L1, *K, *M) || !Suzi(L21, *K, *M)) continue;
                }
                if (!Kandidat({&L1, K.get(), M.get(), &L21}, kontura)) continue;
                // Only straight pairs are written off, because their contour at a further limit
                // contains this one, with the hole in it. With an arc in the pair that does not
                // follow.
                if (duzi && SadrziRupu(kontura))
                {
                    mrtvi.insert(par);
                    xDoseg = granicaDosega();
                    continue;
                }
                // For straight pairs SadrziRupu was called just above, so DodajGrKont is told to
                // skip it.
                if (DodajGrKont(kontura, duzi)) return;
            }
    };

    // Limits at this x and those closer than the cover are passed over at once; then the
    // limits of each x in reach: single ones only where the segments that meet this limit
    // reach in y, total ones run by run.
    const int N = m_arrYGranice.GetSize();
    auto X = [&](int t) { return m_arrYGranice[t].GetTeme1().GetX(); };
    auto Indeks = [&](int od, int doK, auto uslov)
    {
        // The first index from od on where uslov fails; it holds for a leading run only.
        while (od < doK)
        {
            const int sredina = od + (doK - od) / 2;
            if (uslov(sredina))
                od = sredina + 1;
            else
                doK = sredina;
        }
        return od;
    };
    double y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (auto const& o : okviriG)
    {
        y0 = std::min(y0, o.y0);
        y1 = std::max(y1, o.y1);
    }
    // The limits are sorted by x, so those to pass over form a leading run. With x0 = 10 and a
    // cover of 3, limits at 10 and 12 are skipped and the one at 13 is the first tried.
    int a = Indeks(i, N, [&](int t) { return std::fabs(x0 - X(t)) < w || !CToler::Veci(X(t), x0, Tol()); });
    // xDoseg is read anew on each turn, because probaj lowers it as pairs die.
    while (a < N && !CToler::Veci(X(a), xDoseg, Tol()))
    {
        const double xa = X(a);
        const int b = Indeks(a, N, [&](int t) { return !CToler::Veci(X(t), xa, Tol()); });
        if (pojedinacnaUkupne || bObeUkupne)
        {
            for (int t = a; t < b;)
            {
                int n = 1;
                const CDuz2d T = NadjiUkupnuYGranicu(t, n);
                // Runs of one limit are left to the passes that search towards single limits.
                if (n >= 2) probaj(T);
                t += n;
            }
        }
        else
        {
            auto gore = [&](int t)
            {
                CDuz2d const& d = m_arrYGranice[t];
                return std::max(d.GetTeme1().GetY(), d.GetTeme2().GetY());
            };
            // Limits of one x are apart and in order of y, so the useful ones lie side by side. If
            // the segments reach from y 3 to 8 and the limits are 0-2, 4-6 and 9-10, only the
            // second is tried.
            const int prvi = Indeks(a, b, [&](int t) { return gore(t) < y0; });
            const int posle = Indeks(prvi, b, [&](int t) { return Dole(m_arrYGranice[t]) <= y1; });
            for (int t = prvi; t < posle; t++)
                if (!(m_arrYGranice[t] == L)) probaj(m_arrYGranice[t]);
        }
        a = b;
    }
}

// True when a node of a hole lies inside the contour, which is what the result 2 stands for. A
// hole that crosses the contour without having a node inside it is not noticed here; PreklapaRupu
// deals with that.
bool CProracunOblasti::SadrziRupu(CPoliLinija2d const& kontura) const
{
    std::vector<int> rupe;
    m_stabloRupa->Pretrazi(CStabloGabarita::Okvir::Iz(kontura.GetGabarit(), 0.0), rupe);
    for (int h : rupe)
    {
        CPoliLinija2d const& rupa = *m_povrsina.GetRupu(h);
        for (int n = 0; n + 1 < rupa.BrojCvorova(); n++)
            if (kontura.TackaPripadaKonturi(rupa.GetCvor(n), Tol()) == 2) return true;
    }
    return false;
}

// True when the contour and hole h share interior. OdnosKontura decides most cases directly, and
// the slower comparison below runs only when it gives no result.
bool CProracunOblasti::PreklapaRupu(CPoliLinija2d const& kontura, int h) const
{
    CPoliLinija2d const& rupa = *m_povrsina.GetRupu(h);
    const OdnosPoliLinija odnos = CPoliLinija2d::OdnosKontura(kontura, rupa, Tol());
    if (odnos == OPL_DISJUNKTNE) return false;
    if (odnos != OPL_NEMA_REZULTATA) return true;
    // Touching in a node, or along a piece that is no whole segment: the interiors meet only
    // where a boundary runs inside the other contour.
    CPoliLinija2d A(kontura), B(rupa);
    // After each contour is divided where it meets the other, no piece passes from inside to
    // outside, so its middle point speaks for the whole piece.
    CPoliLinija2d::UzajamnoUsitnjavanje(A, B, Tol());
    bool sveNaRupi = true;
    for (int k = 0; k < A.BrojSegmenata(); k++)
    {
        const int polozaj = B.TackaPripadaKonturi(Segment(A, k)->SrednjaTacka(), Tol());
        if (polozaj == 2) return true;
        sveNaRupi = sveNaRupi && polozaj == 1;
    }
    for (int k = 0; k < B.BrojSegmenata(); k++)
        if (A.TackaPripadaKonturi(Segment(B, k)->SrednjaTacka(), Tol()) == 2) return true;
    // If every piece of the contour lies on the hole's boundary, the two coincide. No middle point
    // is then inside, yet the piece would cover the hole completely.
    return sveNaRupi;
}

// The last gate for all candidates, with the cheap size test first and the exact hole comparison
// at the end. Returns true only when the contour was added, which probaj uses to stop. bBezRupa
// says the caller has already tested for hole nodes inside.
bool CProracunOblasti::DodajGrKont(CPoliLinija2d kontura, bool bBezRupa)
{
    // A third of the bar spacing in drawing units is the least width and height of a piece. A
    // spacing of 0.15 with 0.01 metres per unit gives 15 / 3 = 5, so a piece 4 units wide is
    // dropped.
    const double m = m_pPodaci->m_pArmaturaProracuna->m_dRazmak / m_pPodaci->m_dMetaraPoJedinici / 3;
    const CGabarit2d g = kontura.GetGabarit();
    if (g.GetDeltaX() < m || g.GetDeltaY() < m) return false;
    if (!bBezRupa && SadrziRupu(kontura)) return false;
    // Only holes whose extents meet the piece's can share interior with it.
    std::vector<int> rupe;
    m_stabloRupa->Pretrazi(CStabloGabarita::Okvir::Iz(g, Tol().GetTackaToler()), rupe);
    for (int h : rupe)
        if (PreklapaRupu(kontura, h)) return false;
    CGranicnaKontura k;
    k.m_kontura = kontura;
    m_pGrKont->Add(k);
    return true;
}

void CProracunOblasti::UkloniDuplikate()
{
    // The first of equal contours stays; equal contours have equal extents, so only the kept
    // contours of the same left edge are compared.
    const double e = Tol().GetTackaToler();
    // From the left edge of a kept contour to its index in ostali. It is a multimap because
    // different pieces often start at the same limit.
    std::multimap<double, int> zadrzani;
    CArray<CGranicnaKontura, CGranicnaKontura const&> ostali;
    for (int k = 0; k < m_pGrKont->GetSize(); k++)
    {
        CPoliLinija2d const& p = (*m_pGrKont)[k].m_kontura;
        const CGabarit2d g = p.GetGabarit();
        const double x = g.GetMinTeme().GetX();
        bool dupla = false;
        // Edges may differ by the tolerance either way, so the search starts at x - e and not at
        // x. The boxes are compared before the contours, as that test is much cheaper.
        for (auto it = zadrzani.lower_bound(x - e); it != zadrzani.end() && it->first <= x + e && !dupla;
             ++it)
        {
            CPoliLinija2d const& q = ostali[it->second].m_kontura;
            dupla = g.IsEqual(q.GetGabarit(), Tol()) && CPoliLinija2d::JednakeKonture(p, q, Tol());
        }
        if (!dupla) zadrzani.emplace(x, ostali.Add((*m_pGrKont)[k]));
    }
    m_pGrKont->RemoveAll();
    for (int k = 0; k < ostali.GetSize(); k++)
        m_pGrKont->Add(ostali[k]);
}

// Replaces the varying contours with constant parts. Undivided contours end up first in the list
// and the parts follow them, so m_nBrojNepodeljenih is also the index of the first part. Contours
// with fewer than four segments are not divided.
void CProracunOblasti::PodeliPromenljive()
{
    CPodaciArmatureSerZaPopl& armatura = *m_pPodaci->m_pArmaturaProracuna;
    const double sidrenje = armatura.m_dSidrenje1A / m_pPodaci->m_dMetaraPoJedinici;
    OCArray<CPoliLinija2d> podeljeni;
    for (int k = 0; k < m_pGrKont->GetSize();)
    {
        OCArray<CPoliLinija2d> delovi;
        CPoliLinija2d const& p = (*m_pGrKont)[k].m_kontura;
        if (p.BrojSegmenata() >= 4 && COblastSerije::PodeliPromenljivuOblastNaKonstantne(
                                          p, sidrenje, armatura.m_dKoefPovecPrekl, 0.0, delovi, Tol()))
        {
            // The reference p must not be used after this, and k stays put because the next
            // contour moves into its place.
            m_pGrKont->RemoveAt(k);
            for (int j = 0; j < delovi.GetSize(); j++)
                podeljeni.Add(delovi[j]);
        }
        else
            k++;
    }
    armatura.m_nBrojNepodeljenih = m_pGrKont->GetSize();
    for (int j = 0; j < podeljeni.GetSize(); j++)
    {
        CGranicnaKontura k;
        k.m_kontura = podeljeni[j];
        k.m_nPodeljena = 1;
        m_pGrKont->Add(k);
    }
}

// A piece counts as constant when its opposite sides, segments 1 and 3, are parallel lines or
// equal arcs shifted against each other. The first piece that fails this decides the answer, and
// an empty output has no varying piece.
bool CProracunOblasti::ImaVarijabilne()
{
    for (int k = 0; k < m_pIzlaz->GetSize(); k++)
    {
        CPoliLinija2d const& p = (*m_pIzlaz)[k].m_kontura;
        // With fewer than four segments, as in corners and arc segments, there is no pair of
        // opposite sides. This test also keeps the access to segment 3 valid.
        if (p.BrojSegmenata() < 4) return true;
        auto s0 = Segment(p, 0), s1 = Segment(p, 1), s3 = Segment(p, 3);
        bool konstantna = false;
        if (s1->tip() == s3->tip())
        {
            if (s1->tip() == CSegment2d::SG_DUZ2D)
                konstantna = Kolinearni(*s1, *s3);
            else
            {
                CLuk2d const& l1 = static_cast<CLuk2d const&>(*s1);
                CLuk2d const& l3 = static_cast<CLuk2d const&>(*s3);
                // Equal radii are not enough: the middle points must also be as far apart as
                // segment 0 is long. Two arcs of radius 5 with middle points 3 apart and a segment
                // 0 of length 3 are constant. A line opposite an arc never gets here and counts as
                // varying.
                konstantna = CToler::Jednaki(l1.GetRadius(), l3.GetRadius(), Tol()) &&
                             CToler::Jednaki(CTacka2d::OdstojanjeTacaka(l1.SrednjaTacka(), l3.SrednjaTacka()),
                                             s0->Duzina(), Tol());
            }
        }
        if (!konstantna) return true;
    }
    return false;
}
