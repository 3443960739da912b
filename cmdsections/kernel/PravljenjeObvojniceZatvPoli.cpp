/*
 * Cuts stirrup outlines into distinct 2D pieces and walks them as a planar graph to get its closed
 * contours. The constructor cuts and removes repeats; Napravi then groups the piece ends into
 * vertices and walks from one to the next. Both steps name a segment end by one int: segment j has
 * code j at its start and -(j + 1) at its end. The pieces are owned through raw pointers and are
 * gone once Napravi returns, so results are read from m_aKonture.
 */
#include "cmdsections/kernel/PravljenjeObvojniceZatvPoli.h"

#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// A start code names a forward run, an end code a backward one.
bool Pocetni(int kod)
{
    return kod >= 0;
}
// Codes 3 and -4 both give segment 3. Without the offset of one, segment 0 would have code 0 at
// both ends.
int SegmentKoda(int kod)
{
    return kod >= 0 ? kod : -(kod + 1);
}

// Whether a run over an arc travels counter-clockwise.
bool RunCcw(CSegment2d const& s, bool napred)
{
    // Running an arc backwards flips its sense. The cast is unchecked, here and in Radius, so
    // JeLuk must be tested first.
    return static_cast<CLuk2d const&>(s).GetSmer() == napred;
}
double Radius(CSegment2d const& s)
{
    return static_cast<CLuk2d const&>(s).GetRadius();
}
bool JeLuk(CSegment2d const& s)
{
    return s.tip() == CSegment2d::SG_LUK2D;
}
} // namespace

CPravljenjeObvojniceZatvPoli::CPravljenjeObvojniceZatvPoli(OCArray<CPoliLinija3d> const& uzengije,
                                                           CToler const& tol)
{
    OCArray<CPoliLinija2d> radni;
    for (int p = 0; p < uzengije.GetSize(); ++p)
    {
        CPoliLinija3d const& poli = uzengije[p];
        for (int i = 0; i < poli.BrojSegmenata(); ++i)
        {
            CDuz duz;
            CLuk luk;
            if (poli.GetSegment(i, duz, luk, tol) == ASegment3d::SG_DUZ3D)
            {
                CDuz2d d(CTacka2d(duz.GetTeme1()), CTacka2d(duz.GetTeme2()));
                if (!d.IsEmpty(tol)) radni.Add(CPoliLinija2d(d, tol));
            }
            else
            {
                int greska = 0;
                CLuk2d l(CTacka2d(luk.GetTeme1()), CTacka2d(luk.SrednjaTacka()), CTacka2d(luk.GetTeme2()),
                         greska);
                if (greska == 0) radni.Add(CPoliLinija2d(l, tol));
            }
        }
    }
    for (int i = 0; i < radni.GetSize(); ++i)
    {
        // Entry i has met the earlier ones in their passes and meets the later ones here, so it is
        // fully cut before its segments are collected below.
        for (int k = i + 1; k < radni.GetSize(); ++k)
            CPoliLinija2d::UzajamnoUsitnjavanje(radni[i], radni[k], tol);
        for (int n = 0; n < radni[i].BrojSegmenata(); ++n)
        {
            CSegment2d* seg = nullptr;
            if (radni[i].GetSegment(n, seg) && seg != nullptr) m_aSegmenti.Add(seg);
        }
    }
    for (int j = 0; j < m_aSegmenti.GetSize(); ++j)
    {
        // The first of equal pieces stays. After a removal the next piece moves into place k, so k
        // must not advance.
        for (int k = j + 1; k < m_aSegmenti.GetSize();)
        {
            CSegment2d const& a = *m_aSegmenti[j];
            CSegment2d const& b = *m_aSegmenti[k];
            bool const isti =
                a.tip() == b.tip() &&
                (a.tip() == CSegment2d::SG_DUZ2D
                     ? static_cast<CDuz2d const&>(a).IsMathEqual(static_cast<CDuz2d const&>(b), tol)
                     : static_cast<CLuk2d const&>(a).IsMathEqual(static_cast<CLuk2d const&>(b), tol));
            if (isti)
            {
                delete m_aSegmenti[k];
                m_aSegmenti.RemoveAt(k);
            }
            else
                ++k;
        }
    }
}

CPravljenjeObvojniceZatvPoli::~CPravljenjeObvojniceZatvPoli()
{
    _ObrisiSegmente();
}

void CPravljenjeObvojniceZatvPoli::_ObrisiSegmente()
{
    for (int i = 0; i < m_aSegmenti.GetSize(); ++i)
        delete m_aSegmenti[i];
    m_aSegmenti.RemoveAll();
}

void CPravljenjeObvojniceZatvPoli::Napravi()
{
    // The walk looks up each arrival in the vertices, so they come first. BrojSegmenata gives 0
    // after this call.
    _NapraviTemena();
    _ObidjiKonture();
    _ObrisiSegmente();
}

void CPravljenjeObvojniceZatvPoli::TangentaNaKraju(CSegment2d const& seg, bool dolazakNaPocetak,
                                                   CVektor2d& out, CToler const& tol)
{
    // The flag is 1 for the start, the reverse of GetTeme, where 0 is the start.
    CTemeViseSegmenata::GetTangentuSegmentaKodTemena(const_cast<CSegment2d*>(&seg), dolazakNaPocetak ? 1 : 0,
                                                     out, tol);
}

void CPravljenjeObvojniceZatvPoli::_NapraviTemena()
{
    m_aTemena.RemoveAll();
    m_mapKrajTeme.RemoveAll();
    for (int j = 0; j < m_aSegmenti.GetSize(); ++j)
    {
        for (int kraj = 0; kraj < 2; ++kraj)
        {
            int const kod = kraj == 0 ? j : -(j + 1);
            CTacka2d const& t = m_aSegmenti[j]->GetTeme(kraj);
            int teme = 0;
            // The first vertex within tolerance takes the end, so ends that differ slightly after
            // cutting still join instead of looking like free ends.
            while (teme < m_aTemena.GetSize() && !m_aTemena[teme].GetTacka().IsEqual(t, m_Toler))
                ++teme;
            if (teme == m_aTemena.GetSize())
            {
                CTemeViseSegmenata novo;
                novo.SetTacka(t);
                m_aTemena.Add(novo);
            }
            m_aTemena[teme].DodajIdTemena(kod);
            m_mapKrajTeme.SetAt(kod, teme);
        }
    }
}

double CPravljenjeObvojniceZatvPoli::_Ugao(int tekuci, bool tekuciNapred, int s, bool levo) const
{
    CSegment2d const& cur = *m_aSegmenti[tekuci];
    CSegment2d const& kand = *m_aSegmenti[SegmentKoda(s)];
    CVektor2d ulaz;
    CVektor2d izlaz;
    TangentaNaKraju(cur, !tekuciNapred, ulaz, m_Toler);
    TangentaNaKraju(kand, Pocetni(s), izlaz, m_Toler);
    // The tangent points into the vertex, but the candidate leaves it.
    izlaz = -izlaz;
    double ugao = CVektor2d::PunUgao(ulaz, izlaz);
    if (!levo) ugao = -ugao;
    double const vt = m_Toler.GetVektorToler();
    double const pi = std::numbers::pi;
    // A turn straight back may come out as pi or -pi through rounding alone, which _Izaberi would
    // rank last or first. From here curvature settles the sign.
    if (std::fabs(ugao - pi) > vt && std::fabs(ugao + pi) > vt) return ugao;
    bool plus = levo; // two lines lying on each other: as an arc leaving tangent
    // On a left walk, from a counter-clockwise arc of radius 2 onto a clockwise one of radius 5, 5
    // > 2 gives pi; a clockwise arc of radius 1 gives -pi and is preferred.
    if (JeLuk(cur) && JeLuk(kand))
    {
        bool const curCcw = RunCcw(cur, tekuciNapred);
        bool const kandCcw = RunCcw(kand, Pocetni(s));
        if (curCcw == kandCcw)
            plus = curCcw == levo;
        else if (curCcw == levo)
            plus = Radius(kand) > Radius(cur);
        else
            plus = Radius(kand) < Radius(cur);
    }
    else if (JeLuk(cur))
        plus = RunCcw(cur, tekuciNapred) == levo;
    else if (JeLuk(kand))
        plus = RunCcw(kand, Pocetni(s)) == levo;
    return plus ? pi : -pi;
}

bool CPravljenjeObvojniceZatvPoli::_PobedjujeNaJednakom(int najbolji, int s, bool levo) const
{
    CSegment2d const& best = *m_aSegmenti[SegmentKoda(najbolji)];
    CSegment2d const& kand = *m_aSegmenti[SegmentKoda(s)];
    // At equal angles the runs share a tangent, and the one bending most towards the side of the
    // walk wins. On a left walk a counter-clockwise arc beats a line, and among such arcs radius 2
    // beats radius 5.
    if (!JeLuk(best)) return JeLuk(kand) && RunCcw(kand, Pocetni(s)) == levo;
    bool const bestCcw = RunCcw(best, Pocetni(najbolji));
    if (!JeLuk(kand) || bestCcw != RunCcw(kand, Pocetni(s))) return bestCcw != levo;
    return bestCcw == levo ? Radius(kand) < Radius(best) : Radius(kand) > Radius(best);
}

void CPravljenjeObvojniceZatvPoli::_ObidjiKonture()
{
    int const n = m_aSegmenti.GetSize();
    // Each segment has one mark per side. A marks a left walk going forward or a right walk going
    // backward, which follow the same side; B marks the other two cases.
    std::vector<char> A(n, 0);
    std::vector<char> B(n, 0);
    int preostalo = 2 * n;
    int prvi = 0; // every segment below has both marks set
    CPoliLinija2d poli;
    while (preostalo > 0)
    {
        while (prvi < n && A[prvi] && B[prvi])
            ++prvi;
        if (prvi == n) break;
        int tekuci = prvi;
        bool const levo = !A[tekuci];
        (levo ? A : B)[tekuci] = 1;
        --preostalo;
        poli.BrisiSve();
        poli.DodajSegment(*m_aSegmenti[tekuci], m_Toler, false);
        bool napred = true;
        for (;;)
        {
            // A forward run arrives at the end of its segment, a backward one at its start.
            // _Izaberi skips this code, so the walk does not turn back along the segment it came
            // by.
            int const dolazak = napred ? -(tekuci + 1) : tekuci;
            int najbolji = 0;
            if (!_Izaberi(tekuci, napred, dolazak, levo, najbolji)) break;
            tekuci = SegmentKoda(najbolji);
            napred = Pocetni(najbolji);
            std::vector<char>& oznaka = (napred == levo) ? A : B;
            // This side has been walked already, as when the walk is back at its first segment.
            // Marks are never cleared, so the walks must end.
            if (oznaka[tekuci]) break;
            oznaka[tekuci] = 1;
            --preostalo;
            poli.DodajSegmentBezProvereSamopresec(*m_aSegmenti[tekuci], m_Toler, false);
        }
        poli.Peglanje(CToler::gDefltTol);
        if (poli.Zatvoren(m_Toler)) m_aKonture.Add(poli);
    }
}

bool CPravljenjeObvojniceZatvPoli::_Izaberi(int tekuci, bool napred, int dolazak, bool levo, int& izbor) const
{
    int teme = -1;
    if (!m_mapKrajTeme.Lookup(dolazak, teme)) return false;
    CArray<int, int> const& krajevi = m_aTemena[teme].GetIdoveTemenaSeg();
    double const vt = m_Toler.GetVektorToler();
    double najboljiUgao = 1e30;
    bool izabran = false;
    for (int i = 0; i < krajevi.GetSize(); ++i)
    {
        int const s = krajevi[i];
        if (s == dolazak) continue;
        double const ugao = _Ugao(tekuci, napred, s, levo);
        bool bolji = ugao < najboljiUgao - vt;
        // Within vt of the best angle rounding could decide, so the tie rule does. izbor holds a
        // code by then, since izabran is set.
        if (!bolji && izabran && std::fabs(ugao - najboljiUgao) <= vt)
            bolji = _PobedjujeNaJednakom(izbor, s, levo);
        if (bolji)
        {
            najboljiUgao = ugao;
            izbor = s;
            izabran = true;
        }
    }
    return izabran;
}
