/*
 * Turns loose line and arc segments into closed contours. Segments are added with a mark for each
 * side, where 0 asks for a contour along that side and 1 leaves it out; MegjusobnoUsitnjavanje
 * then cuts them at shared points and merges equal pieces, and SpajanjeSegmenata joins their ends
 * in common vertices and walks from one to the next. The arrays of segments, left marks and right
 * marks run in parallel and must change together. An end is known by one number: i for the start
 * of segment i, -1 - i for its end.
 */
#include "geometryzvx/contours/PravljenjeKonturaOd2dSegmenata.h"

#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/MrezaTacaka.h"
#include "geometryzvx/primitives/StabloGabarita.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// The caller owns the copy. Whatever is not a line is cast to an arc, so a third segment type
// would need its own branch here.
CSegment2d* Kopija(CSegment2d const& seg)
{
    if (seg.tip() == CSegment2d::SG_DUZ2D) return new CDuz2d(static_cast<CDuz2d const&>(seg));
    return new CLuk2d(static_cast<CLuk2d const&>(seg));
}

// Both segments must be of the same type, since only a is asked for it before b is cast too.
bool JednakiSegmenti(CSegment2d const& a, CSegment2d const& b, CToler const& tol)
{
    if (a.tip() == CSegment2d::SG_DUZ2D)
        return static_cast<CDuz2d const&>(a).IsEqual(static_cast<CDuz2d const&>(b), tol);
    return static_cast<CLuk2d const&>(a).IsEqual(static_cast<CLuk2d const&>(b), tol);
}

// Whether the segment bends left travelled in its own direction (lines never do).
bool SkreceLevo(CSegment2d const* seg, bool napred)
{
    // False for a line does not mean a bend to the right, so the tracing code tests JeLuk before
    // it relies on the bend.
    if (seg->tip() == CSegment2d::SG_DUZ2D) return false;
    return static_cast<CLuk2d const*>(seg)->GetSmer() == napred;
}

bool JeLuk(CSegment2d const* seg)
{
    return seg->tip() == CSegment2d::SG_LUK2D;
}

// Valid for arcs only: the cast is unchecked, and callers test JeLuk first.
double Radijus(CSegment2d const* seg)
{
    return static_cast<CLuk2d const*>(seg)->GetRadius();
}
} // namespace

CPravljenjeKonturaOd2dSegmenata::CPravljenjeKonturaOd2dSegmenata()
    : CPravljenjeKonturaOd2dSegmenata(CToler::gDefltTol)
{
}

CPravljenjeKonturaOd2dSegmenata::CPravljenjeKonturaOd2dSegmenata(CToler const& tol) : m_Toler(tol)
{
    m_Segmenti.SetSize(0, 100);
    m_LevaStrana.SetSize(0, 100);
    m_DesnaStrana.SetSize(0, 100);
}

// The object owns its segments, both the copies made on adding and the pieces that later take
// their place.
CPravljenjeKonturaOd2dSegmenata::~CPravljenjeKonturaOd2dSegmenata()
{
    for (int i = 0; i < m_Segmenti.GetSize(); i++)
        delete m_Segmenti[i];
}

// Marks must be 0 or 1: the tracing counts the zeros as work to do but turns away only from a side
// marked exactly 1.
void CPravljenjeKonturaOd2dSegmenata::DodajSegment(CSegment2d const& seg, int levo, int desno)
{
    m_Segmenti.Add(Kopija(seg));
    m_LevaStrana.Add(levo);
    m_DesnaStrana.Add(desno);
}

void CPravljenjeKonturaOd2dSegmenata::MegjusobnoUsitnjavanje()
{
    CToler const& tol = m_Toler;
    const int n = m_Segmenti.GetSize();
    // The one-segment polyline of each segment, made when it is first needed and dropped once
    // its pieces are sorted out, so that only those under way take room.
    std::vector<std::unique_ptr<CPoliLinija2d>> p(n);
    // The reference stays good only until p[i] is reset at the end of pass i; a later P(i) would
    // build the uncut segment again.
    auto P = [&](int i) -> CPoliLinija2d&
    {
        if (!p[i])
        {
            p[i] = std::make_unique<CPoliLinija2d>();
            p[i]->DodajSegment(*m_Segmenti[i], tol, true);
        }
        return *p[i];
    };
    // Only an empty line is refused, with a report: those reports come first, in order.
    for (int i = 0; i < n; i++)
        if (m_Segmenti[i]->tip() == CSegment2d::SG_DUZ2D && static_cast<CDuz2d*>(m_Segmenti[i])->IsEmpty(tol))
            P(i);
    // Only segments whose extents come within the tolerance can share a point; the others are
    // left out of the pairs, in the same order as before.
    std::vector<CStabloGabarita::Okvir> okviri;
    okviri.reserve(n);
    for (int i = 0; i < n; i++)
    {
        CGabarit2d g;
        m_Segmenti[i]->GetGabarit(g);
        okviri.push_back(CStabloGabarita::Okvir::Iz(g, tol.GetTackaToler()));
    }
    const CStabloGabarita stablo(okviri);
    std::vector<int> blizu;

    CArray<CSegment2d*, CSegment2d*> segmenti;
    CArray<int, int> levo, desno;
    std::vector<CGabarit2d> gabariti;
    segmenti.SetSize(0, 100);
    levo.SetSize(0, 100);
    desno.SetSize(0, 100);
    gabariti.reserve(n);
    CMrezaTacaka pocetci(tol.GetTackaToler());
    pocetci.Rezervisi(n);
    std::vector<int> kandidati, k2;
    for (int i = 0; i < n; i++)
    {
        // The search also returns i itself and earlier segments. Taking only j > i cuts each pair
        // once, and the pairs with earlier segments were done in their own passes.
        stablo.Pretrazi(okviri[i], blizu);
        for (int j : blizu)
            if (j > i) CPoliLinija2d::UzajamnoUsitnjavanje(P(i), P(j), tol);
        // Later pairs join only later segments: the pieces of segment i are final.
        CPoliLinija2d const& pi = P(i);
        for (int s = 0; s < pi.BrojSegmenata(); s++)
        {
            CSegment2d* deo = nullptr;
            // The piece belongs to this loop from here on: it is either deleted as a duplicate or
            // handed to segmenti.
            pi.GetSegment(s, deo);
            // Its reversed copy, made the first time a candidate asks for it.
            std::unique_ptr<CSegment2d> obrnut;
            CGabarit2d g;
            deo->GetGabarit(g);
            // A piece equal to this one, either way round, starts at one of its ends: the
            // candidates come from the start points of the pieces kept so far.
            pocetci.Pretrazi(deo->GetTeme1().GetX(), deo->GetTeme1().GetY(), kandidati);
            pocetci.Pretrazi(deo->GetTeme2().GetX(), deo->GetTeme2().GetY(), k2);
            kandidati.insert(kandidati.end(), k2.begin(), k2.end());
            // Sorted and without repeats, the candidates are tried in the order they were kept, so
            // a duplicate is merged into the earliest equal piece.
            std::sort(kandidati.begin(), kandidati.end());
            kandidati.erase(std::unique(kandidati.begin(), kandidati.end()), kandidati.end());
            int k = 0;
            bool isti = false, suprotan = false;
            for (int kand : kandidati)
            {
                k = kand;
                // The type test also keeps the casts in JednakiSegmenti valid; the extents rule
                // out distant pieces before the costlier comparison.
                if (segmenti[k]->tip() != deo->tip() || CGabarit2d::Disjunktni(gabariti[k], g, tol)) continue;
                isti = JednakiSegmenti(*segmenti[k], *deo, tol);
                if (!isti && !obrnut)
                {
                    obrnut.reset(Kopija(*deo));
                    obrnut->Obrni();
                }
                suprotan = !isti && JednakiSegmenti(*segmenti[k], *obrnut, tol);
                if (isti || suprotan) break;
            }
            if (isti || suprotan)
            {
                // A side stays left out only when every coincident copy leaves it out.
                if ((isti ? m_LevaStrana[i] : m_DesnaStrana[i]) == 0) levo[k] = 0;
                if ((isti ? m_DesnaStrana[i] : m_LevaStrana[i]) == 0) desno[k] = 0;
                delete deo;
                continue;
            }
            // The grid gets the index the piece is about to receive, so this must come before
            // segmenti.Add. Only the start point is entered, which is why the search above asks at
            // both ends of a new piece.
            pocetci.Dodaj(deo->GetTeme1().GetX(), deo->GetTeme1().GetY(), segmenti.GetSize());
            segmenti.Add(deo);
            levo.Add(m_LevaStrana[i]);
            desno.Add(m_DesnaStrana[i]);
            gabariti.push_back(g);
        }
        p[i].reset();
    }
    // The original segments go and the pieces take over. Only pointers are copied, so ownership
    // moves to m_Segmenti and the local array must not delete them.
    for (int i = 0; i < n; i++)
        delete m_Segmenti[i];
    m_Segmenti.Copy(segmenti);
    m_LevaStrana.Copy(levo);
    m_DesnaStrana.Copy(desno);
}

// Builds the vertices from the segment ends, leaves out what cannot be part of a contour and then
// traces. With rezim 0 a single free end cancels the whole result; with another value only the
// segment with that end is left out.
void CPravljenjeKonturaOd2dSegmenata::SpajanjeSegmenata(OCArray<CPoliLinija2d>& konture,
                                                        CArray<int, int>& spoljne, OCArray<int*>* idovi,
                                                        int rezim)
{
    CToler const& tol = m_Toler;
    m_nRezim = rezim;
    // Room for a vertex per end up front: a growing array would copy every vertex's list.
    m_Temena.SetSize(2 * m_Segmenti.GetSize());
    m_Temena.RemoveAll();
    m_KrajUTeme.RemoveAll();
    // Two ends per segment: a table that size keeps the end map's lookups constant-time.
    m_KrajUTeme.InitHashTable(4 * (unsigned)m_Segmenti.GetSize() + 17);
    // The vertices near an end come from a grid of their points: the nearest equal one is
    // found without a search through every vertex.
    CMrezaTacaka mreza(tol.GetTackaToler());
    mreza.Rezervisi(2 * m_Segmenti.GetSize());
    std::vector<int> blizu;
    for (int i = 0; i < m_Segmenti.GetSize(); i++)
    {
        int teme[2] = {-1, -1};
        for (int kraj = 0; kraj < 2; kraj++)
        {
            const CTacka2d t = kraj == 0 ? m_Segmenti[i]->GetTeme1() : m_Segmenti[i]->GetTeme2();
            // Segment 3 has ends 3 and -4, and -1 - (-4) gives 3 back. Plain negation would not
            // do, as segment 0 would have the same number for both ends.
            const int id = kraj == 0 ? i : -1 - i;
            double najblize = 0;
            mreza.Pretrazi(t.GetX(), t.GetY(), blizu);
            for (int v : blizu)
            {
                if (!m_Temena[v].GetTacka().IsEqual(t, tol)) continue;
                const double d = CTacka2d::KvadratOdstojanjaTacaka(m_Temena[v].GetTacka(), t);
                // Several vertices can lie within the tolerance of one end: the nearest wins, and
                // at equal distance the one listed first. A vertex keeps the point of the end that
                // created it.
                if (teme[kraj] < 0 || d < najblize)
                {
                    teme[kraj] = v;
                    najblize = d;
                }
            }
            if (teme[kraj] < 0)
            {
                CTemeViseSegmenata novo;
                novo.SetTacka(t);
                teme[kraj] = m_Temena.Add(novo);
                mreza.Dodaj(t.GetX(), t.GetY(), teme[kraj]);
            }
            m_Temena[teme[kraj]].DodajIdTemena(id);
            m_KrajUTeme.SetAt(id, teme[kraj]);
        }
        // Both ends on one vertex lead nowhere, so neither side is traced.
        if (teme[0] == teme[1]) m_LevaStrana[i] = m_DesnaStrana[i] = 1;
        // The segment runs exactly between its vertex points.
        const CTacka2d a = m_Temena[teme[0]].GetTacka(), b = m_Temena[teme[1]].GetTacka();
        if (m_Segmenti[i]->tip() == CSegment2d::SG_DUZ2D)
            static_cast<CDuz2d*>(m_Segmenti[i])->Set(a, b);
        else
        {
            CLuk2d* luk = static_cast<CLuk2d*>(m_Segmenti[i]);
            CLuk2d novi;
            // The arc is rebuilt through its old middle point in a separate object, so that it
            // keeps its old shape if Init refuses the three points.
            if (novi.Init(a, luk->SrednjaTacka(), b, tol)) *luk = novi;
        }
    }
    for (int v = 0; v < m_Temena.GetSize(); v++)
    {
        CArray<int, int> const& idovi1 = m_Temena[v].GetIdoveTemenaSeg();
        if (idovi1.GetSize() >= 2) continue;
        if (rezim == 0)
        {
            // Nothing is traced; stale contents must not read as a result.
            konture.RemoveAll();
            spoljne.RemoveAll();
            if (idovi) idovi->RemoveAll();
            return;
        }
        // Each vertex was created together with its first end, so idovi1[0] exists here.
        const int g = idovi1[0] >= 0 ? idovi1[0] : -1 - idovi1[0];
        m_LevaStrana[g] = m_DesnaStrana[g] = 1;
    }
    // The tracing sets the marks in the member arrays to 1 as it uses up the sides, so a second
    // call would find nothing left to trace.
    SpajanjeSegmenata(konture, spoljne, m_Segmenti, m_LevaStrana, m_DesnaStrana, m_Temena, m_KrajUTeme, idovi,
                      tol, rezim);
}

// Walks along one side of the segments, at each vertex choosing the next by its turning angle,
// until the contour closes or the walk is abandoned. konture, spoljne and idovi, when given, stay
// parallel: one entry in each per accepted contour.
void CPravljenjeKonturaOd2dSegmenata::SpajanjeSegmenata(
    OCArray<CPoliLinija2d>& konture, CArray<int, int>& spoljne,
    CArray<CSegment2d*, CSegment2d*> const& segmenti, CArray<int, int>& levo, CArray<int, int>& desno,
    OCArray<CTemeViseSegmenata> const& temena, CMap<int, int, int, int> const& krajUTeme,
    OCArray<int*>* idovi, CToler const& tol, int /*rezim*/)
{
    const double pi = std::numbers::pi;
    const double v = tol.GetVektorToler();
    konture.RemoveAll();
    konture.SetSize(0, 400);
    spoljne.RemoveAll();
    spoljne.SetSize(0, 400);
    if (idovi)
    {
        idovi->RemoveAll();
        idovi->SetSize(0, 400);
    }
    const int n = segmenti.GetSize();
    // The append check looks only at the traced segments near the new one: those come from a
    // tree of all segments' extents and the place each traced one has in the contour.
    std::vector<CStabloGabarita::Okvir> okviri(n);
    for (int i = 0; i < n; i++)
    {
        CGabarit2d g;
        segmenti[i]->GetGabarit(g);
        okviri[i] = CStabloGabarita::Okvir::Iz(g, 2 * tol.GetTackaToler());
    }
    const CStabloGabarita stablo(okviri);
    // mesto is -1 for a segment that is not in the current contour.
    std::vector<int> mesto(n, -1), blizu, kandidati;
    // R counts the sides still to be traced; a segment can add two, one for each direction of the
    // boundary along it.
    int R = 0;
    for (int i = 0; i < n; i++)
        R += (levo[i] == 0) + (desno[i] == 0);

    // Each round uses up at least the side it starts from, so the loop ends even when no contour
    // comes out of it.
    while (R > 0)
    {
        CPoliLinija2d kontura;
        CArray<int, int> lista;
        lista.SetSize(0, 100);
        int j = 0;
        while (j < n && levo[j] != 0 && desno[j] != 0)
            j++;
        if (j == n) break;
        // The left side goes first. The chosen side holds for the whole contour, and the first
        // segment is travelled from start to end.
        const bool sLevo = levo[j] == 0;
        (sLevo ? levo[j] : desno[j]) = 1;
        R--;
        kontura.DodajSegment(*segmenti[j], tol, true);
        lista.Add(j);
        mesto[j] = 0;
        bool mestaTacna = true;
        // c is the segment just travelled and a the end at which the walk arrived.
        int c = j, a = -1 - j;
        bool cNapred = true;
        bool napusten = false;
        while (!kontura.Zatvoren(tol))
        {
            int teme = -1;
            krajUTeme.Lookup(a, teme);
            CVektor2d T;
            CTemeViseSegmenata::GetTangentuSegmentaKodTemena(segmenti[c], a >= 0, T, tol);
            const bool cLevo = SkreceLevo(segmenti[c], cNapred);
            CArray<int, int> const& ulazi = temena[teme].GetIdoveTemenaSeg();
            double w = 1e30;
            int najbolji = 0;
            bool imaNajbolji = false;
            for (int k = 0; k < ulazi.GetSize(); k++)
            {
                const int e = ulazi[k];
                if (e == a) continue;
                CSegment2d const* kand = segmenti[e >= 0 ? e : -1 - e];
                CVektor2d odlazak;
                CTemeViseSegmenata::GetTangentuSegmentaKodTemena(const_cast<CSegment2d*>(kand), e >= 0,
                                                                 odlazak, tol);
                // The tangent at an end points out of the segment into the vertex, which suits the
                // arrival; turned round it gives the direction of leaving.
                odlazak = odlazak * -1.0;
                double D = CVektor2d::PunUgao(T, odlazak);
                // The smallest D wins. For turns of 0.5 and -1.2 a left trace takes -1.2, while a
                // right trace compares -0.5 with 1.2 and takes the first, so one comparison serves
                // both sides.
                if (!sLevo) D = -D;
                const bool kLevo = SkreceLevo(kand, e >= 0);
                // Near a half turn the sign of the angle is only rounding, though it decides
                // between first and last choice. The bends settle it where an arc is involved: pi
                // puts the candidate last, -pi first. In a left trace arriving on a left arc of
                // radius 2, leaving on a right arc of radius 5 gives pi, as 5 > 2.
                if (std::abs(std::abs(D) - pi) <= v)
                {
                    // Leaving back along the arrival path.
                    const bool cLuk = JeLuk(segmenti[c]), kLuk = JeLuk(kand);
                    if (cLuk && kLuk && kLevo == cLevo)
                        D = sLevo == cLevo ? pi : -pi;
                    else if (cLuk && kLuk)
                    {
                        if (sLevo == cLevo)
                            D = Radijus(kand) > Radijus(segmenti[c]) ? pi : -pi;
                        else
                            D = Radijus(kand) < Radijus(segmenti[c]) ? pi : -pi;
                    }
                    else if (cLuk)
                        D = sLevo == cLevo ? pi : -pi;
                    else if (kLuk)
                        D = sLevo == kLevo ? pi : -pi;
                }
                bool uzmi = false;
                if (D < w - v)
                    uzmi = true;
                else if (std::abs(D - w) <= v && imaNajbolji)
                {
                    const int b = ulazi[najbolji];
                    CSegment2d const* bs = segmenti[b >= 0 ? b : -1 - b];
                    const bool bLevo = SkreceLevo(bs, b >= 0);
                    if (!JeLuk(bs))
                        uzmi = JeLuk(kand) && sLevo == kLevo;
                    else if (JeLuk(kand) && kLevo == bLevo)
                        uzmi = sLevo == bLevo ? Radijus(kand) < Radijus(bs) : Radijus(kand) > Radijus(bs);
                    else
                        uzmi = sLevo != bLevo;
                }
                if (uzmi)
                {
                    najbolji = k;
                    imaNajbolji = true;
                    w = D;
                }
            }
            if (!imaNajbolji)
            {
                napusten = true;
                break;
            }
            const int e = ulazi[najbolji];
            cNapred = e >= 0;
            c = cNapred ? e : -1 - e;
            // The next arrival is at the other end of the chosen segment: leaving through 3 leads
            // to -4, leaving through -4 leads to 3.
            a = cNapred ? -1 - e : c;
            // Travelled backwards, a segment has its own right side on the left of the walk, so
            // the mark to use changes over.
            int& strana = (sLevo == cNapred) ? levo[c] : desno[c];
            // The side is left out or already used. Sides that this walk has marked stay marked,
            // so an abandoned walk is not tried again from them.
            if (strana == 1)
            {
                napusten = true;
                break;
            }
            strana = 1;
            R--;
            CSegment2d* seg = Kopija(*segmenti[c]);
            // The contour needs the segment in the direction of travel, while the shared original
            // must keep its own, as the other side may still be traced.
            if (!cNapred) seg->Obrni();
            std::vector<int> const* samo = nullptr;
            if (mestaTacna)
            {
                stablo.Pretrazi(okviri[c], blizu);
                kandidati.clear();
                for (int b : blizu)
                    if (mesto[b] >= 0) kandidati.push_back(mesto[b]);
                std::sort(kandidati.begin(), kandidati.end());
                samo = &kandidati;
            }
            const bool moze = kontura.Provera(*seg, tol, samo) < 0;
            if (moze)
            {
                // Set before the segment is added, when the count still equals the place it will
                // get.
                mesto[c] = kontura.BrojSegmenata();
                kontura.DodajProveren(*seg, tol);
                // A segment put before the start shifts the places: check in full from now on.
                if (!kontura.GetZadnjiCvor().IsEqual(seg->GetTeme2(), tol)) mestaTacna = false;
            }
            delete seg;
            if (!moze)
            {
                napusten = true;
                break;
            }
            lista.Add(c);
        }
        // Only the entries this contour touched are reset, which saves a pass over all segments
        // for each contour.
        for (int k = 0; k < lista.GetSize(); k++)
            mesto[lista[k]] = -1;
        if (!napusten && kontura.Zatvoren(tol) && !kontura.ImaSamopresecanja(tol))
        {
            if (idovi)
            {
                // Allocated with new[] and not freed here; the array carries no length of its own.
                int* niz = new int[lista.GetSize()];
                for (int k = 0; k < lista.GetSize(); k++)
                    niz[k] = lista[k];
                idovi->Add(niz);
            }
            else
                kontura.Peglanje(tol);
            konture.Add(kontura);
            const bool smer = kontura.GetSmer();
            // Marks a contour that runs against the side it was traced on: a left trace gives 1
            // when GetSmer is false and 0 when it is true, a right trace the reverse.
            spoljne.Add((sLevo && !smer) || (!sLevo && smer) ? 1 : 0);
        }
    }
}

// Puts the largest area first. Only konture is reordered, so the spoljne and idovi lists filled
// along with it no longer match by index afterwards.
void CPravljenjeKonturaOd2dSegmenata::SortirajKonturePoPovrsini(OCArray<CPoliLinija2d>& konture)
{
    const int n = konture.GetSize();
    std::vector<double> p(n);
    std::vector<int> red(n);
    for (int i = 0; i < n; i++)
    {
        p[i] = konture[i].Povrsina(CToler::gDefltTol);
        red[i] = i;
    }
    // A selection sort moves just the areas and indices, and the contours are copied once at the
    // end. Areas 2, 9, 5 leave red as 1, 2, 0.
    for (int j = 0; j < n; j++)
    {
        int m = j;
        for (int k = j + 1; k < n; k++)
            if (p[k] > p[m]) m = k;
        std::swap(p[j], p[m]);
        std::swap(red[j], red[m]);
    }
    OCArray<CPoliLinija2d> nove;
    for (int i = 0; i < n; i++)
        nove.Add(konture[red[i]]);
    konture = nove;
}
