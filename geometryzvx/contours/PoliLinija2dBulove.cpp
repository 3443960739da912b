// Intersection and differences of contours, traced on the two contours split at each other's
// crossings.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/MrezaTacaka.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/contours/PravljenjeKonturaOd2dSegmenata.h"
#include "geometryzvx/contours/PripadnostKonturi.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/StabloGabarita.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace
{
using SegData = CPoliLinija2d::SegData;

// The nodes of a closed polyline by place: the first segment starting at a point, else -1
// (as IndexTemena answers, without a search through every node).
class CvoroviKonture
{
public:
    CvoroviKonture(CPoliLinija2d const& p, CToler const& tol)
        : m_P(p), m_Tol(tol), m_Mreza(tol.GetTackaToler())
    {
        m_Mreza.Rezervisi(p.BrojSegmenata());
        for (int i = 0; i < p.BrojSegmenata(); i++)
            m_Mreza.Dodaj(p.GetCvor(i).GetX(), p.GetCvor(i).GetY(), i);
    }
    int operator()(CTacka2d const& t) const
    {
        m_Mreza.Pretrazi(t.GetX(), t.GetY(), m_Nadjeni);
        for (int i : m_Nadjeni)
            if (m_P.GetCvor(i).GetAcGePoint().isEqualTo(t.GetAcGePoint(), m_Tol.GetAcGeTol())) return i;
        return -1;
    }
    // The node at a point when it is the only one there, -1 when there is none, -2 when there
    // are more.
    int Jedini(CTacka2d const& t) const
    {
        m_Mreza.Pretrazi(t.GetX(), t.GetY(), m_Nadjeni);
        int nadjen = -1;
        for (int i : m_Nadjeni)
            if (m_P.GetCvor(i).GetAcGePoint().isEqualTo(t.GetAcGePoint(), m_Tol.GetAcGeTol()))
            {
                if (nadjen >= 0 && nadjen != i) return -2;
                nadjen = i;
            }
        return nadjen;
    }

private:
    CPoliLinija2d const& m_P;
    CToler const& m_Tol;
    CMrezaTacaka m_Mreza;
    mutable std::vector<int> m_Nadjeni;
};

int Kruzno(int i, int n)
{
    return ((i % n) + n) % n;
}

void DodajUglacanu(OCArray<CPoliLinija2d>& niz, CPoliLinija2d const& p, CToler const& tol)
{
    CPoliLinija2d q(p);
    q.Peglanje(tol);
    niz.Add(q);
}

// Appends segment n of p, reversed when unazad is set; false when it does not attach. A piece
// that does not attach is the caller's answer, not a message.
bool DodajSegmentIz(CPoliLinija2d& kontura, CPoliLinija2d const& p, int n, bool unazad, CToler const& tol)
{
    CDuz2d duz;
    CLuk2d luk;
    if (p.GetSegment(n, duz, luk, tol) == CSegment2d::SG_DUZ2D)
    {
        if (unazad) duz.Obrni();
        return kontura.DodajDuzBezProvereSamopresec(duz, tol, false);
    }
    if (unazad) luk.Obrni();
    return kontura.DodajLukBezProvereSamopresec(luk, tol, false);
}

// The area enclosed by the nodes of a closed polyline, whether it crosses itself or not.
double PovrsinaTetiva(CPoliLinija2d const& p)
{
    double s = 0;
    for (int i = 0; i + 1 < p.BrojCvorova(); i++)
        s += p.GetCvor(i).GetX() * p.GetCvor(i + 1).GetY() - p.GetCvor(i).GetY() * p.GetCvor(i + 1).GetX();
    return std::abs(s / 2);
}

// The closed polyline p without the nodes marked in izbaci, each run of them replaced by a
// line; at least one node stays. False when a piece does not attach.
bool BezCvorova(CPoliLinija2d const& p, std::vector<bool> const& izbaci, CPoliLinija2d& izlaz,
                CToler const& tol)
{
    const int n = p.BrojSegmenata();
    izlaz.BrisiSve();
    int prvi = 0;
    while (izbaci[prvi])
        prvi++;
    for (int k = 0, od = prvi; k < n;)
    {
        int m = 1;
        while (izbaci[(od + m) % n])
            m++;
        bool dodat;
        if (m == 1)
            dodat = DodajSegmentIz(izlaz, p, od, false, tol);
        else
            dodat = izlaz.DodajDuzBezProvereSamopresec(CDuz2d(p.GetCvor(od), p.GetCvor((od + m) % n)), tol,
                                                       false);
        if (!dodat) return false;
        k += m;
        od = (od + m) % n;
    }
    izlaz.IzjednaciZadnjiCvor();
    return true;
}

// A closed piece without its hooks: nodes between two lines that lie within the tolerance of
// another segment of the piece and within twice the tolerance of the chord that skips them, so
// that dropping them moves the outline by no more than that. False when there is none.
bool BezKuka(CPoliLinija2d const& p, CPoliLinija2d& izlaz, CToler const& tol)
{
    const int n = p.BrojSegmenata();
    if (n < 4) return false;
    const double t = tol.GetTackaToler();
    std::vector<CStabloGabarita::Okvir> okviri;
    okviri.reserve(n);
    for (int s = 0; s < n; s++)
    {
        CSegment2d* seg = nullptr;
        p.GetSegment(s, seg);
        CGabarit2d g;
        seg->GetGabarit(g);
        delete seg;
        okviri.push_back(CStabloGabarita::Okvir::Iz(g, t));
    }
    const CStabloGabarita stablo(okviri, CStabloGabarita::Redosled::KaoDati);
    std::vector<bool> kuka(n, false);
    std::vector<int> blizu;
    bool ima = false;
    for (int i = 0; i < n; i++)
    {
        const int pre = Kruzno(i - 1, n);
        if (!p.SegmentDuz(pre) || !p.SegmentDuz(i) || kuka[pre]) continue;
        const CTacka2d c = p.GetCvor(i);
        if (CDuz2d(p.GetCvor(pre), p.GetCvor(i + 1)).OdstojanjeDoTacke(c, tol) > 2 * t) continue;
        stablo.Pretrazi({c.GetX(), c.GetY(), c.GetX(), c.GetY()}, blizu);
        for (int s : blizu)
        {
            if (s == pre || s == i) continue;
            CSegment2d* seg = nullptr;
            p.GetSegment(s, seg);
            const bool dodir = seg->OdstojanjeDoTacke(c, tol) <= t;
            delete seg;
            if (dodir)
            {
                kuka[i] = ima = true;
                break;
            }
        }
    }
    return ima && BezCvorova(p, kuka, izlaz, tol);
}

// A closed piece without its spikes: nodes between two lines that fold back onto each other,
// the far end of one within the tolerance of the other, so that each encloses a sliver no wider
// than the tolerance. False when there is none.
bool BezSiljaka(CPoliLinija2d const& p, CPoliLinija2d& izlaz, CToler const& tol)
{
    const int n = p.BrojSegmenata();
    if (n < 4) return false;
    const double t = tol.GetTackaToler();
    std::vector<bool> siljak(n, false);
    bool ima = false;
    for (int i = 0; i < n; i++)
    {
        const int pre = Kruzno(i - 1, n);
        if (!p.SegmentDuz(pre) || !p.SegmentDuz(i) || siljak[pre]) continue;
        const CTacka2d a = p.GetCvor(pre), c = p.GetCvor(i), b = p.GetCvor(i + 1);
        if (CDuz2d(a, c).OdstojanjeDoTacke(b, tol) > t && CDuz2d(c, b).OdstojanjeDoTacke(a, tol) > t)
            continue;
        siljak[i] = ima = true;
        // A spike that returns to its foot leaves no line between its ends.
        if (a.IsEqual(b, tol) && (i + 1) % n != pre) siljak[(i + 1) % n] = true;
    }
    return ima && BezCvorova(p, siljak, izlaz, tol);
}

// A closed piece that passes one of its nodes again within the tolerance, split there into the
// loop between the two visits and the rest. False when it passes none.
bool RazdvojiUSuzenju(CPoliLinija2d const& p, CPoliLinija2d& petlja, CPoliLinija2d& ostatak,
                      CToler const& tol)
{
    const int n = p.BrojSegmenata();
    const CvoroviKonture cvorovi(p, tol);
    for (int j = 1; j < n; j++)
    {
        const int i = cvorovi(p.GetCvor(j));
        if (i < 0 || i >= j || j - i < 2 || n - (j - i) < 2) continue;
        petlja.BrisiSve();
        ostatak.BrisiSve();
        for (int k = i; k < j; k++)
            if (!DodajSegmentIz(petlja, p, k, false, tol)) return false;
        for (int k = j; k < n + i; k++)
            if (!DodajSegmentIz(ostatak, p, k % n, false, tol)) return false;
        petlja.IzjednaciZadnjiCvor();
        ostatak.IzjednaciZadnjiCvor();
        return true;
    }
    return false;
}

// Appends p smoothed, or else as it is, when that is a valid contour.
bool DodajIspravnu(OCArray<CPoliLinija2d>& izlaz, CPoliLinija2d const& p, CToler const& tol)
{
    CPoliLinija2d uglacana(p);
    uglacana.Peglanje(tol);
    if (uglacana.IspravnaKontura(tol))
        izlaz.Add(uglacana);
    else if (p.IspravnaKontura(tol))
        izlaz.Add(p);
    else
        return false;
    return true;
}

// Appends the two loops of a piece pinched at a node, both or neither.
bool DodajPetlje(OCArray<CPoliLinija2d>& izlaz, CPoliLinija2d const& p, CToler const& tol)
{
    CPoliLinija2d petlja, ostatak;
    OCArray<CPoliLinija2d> dve;
    if (!RazdvojiUSuzenju(p, petlja, ostatak, tol) || !DodajIspravnu(dve, petlja, tol) ||
        !DodajIspravnu(dve, ostatak, tol))
        return false;
    izlaz.Add(dve[0]);
    izlaz.Add(dve[1]);
    return true;
}

// What a tracing collects.
enum class Trasa
{
    Razlika,
    Presek,
};

// Traces F - S or F & S into izlaz; false when the tracing gets lost.
bool Trasiraj(CPoliLinija2d const& F, CPoliLinija2d const& S, OCArray<CPoliLinija2d>& izlaz,
              std::vector<SegData>& recF, std::vector<SegData>& recS, bool smerF, bool smerS, Trasa trasa,
              CToler const& tol)
{
    const bool presek = trasa == Trasa::Presek;
    const CvoroviKonture cvoroviF(F, tol), cvoroviS(S, tol);
    const int nF = F.BrojSegmenata();
    const int nS = S.BrojSegmenata();
    for (auto& r : recF)
        r.bObidjen = false;
    for (auto& r : recS)
        r.bObidjen = false;
    auto moze = [&](int k)
    {
        const int p = recF[k].nPozicija;
        return presek ? p == 2 || (p == 1 && recF[k].bIstaStrana) : p == 0;
    };
    const int zeljenaF = presek ? 2 : 0;
    const int zavisna = presek ? 0 : 2;
    const bool napred = presek ? smerF == smerS : smerF != smerS;
    auto povratak = [&](int g) { return presek ? recF[g].nPozicija != 0 : recF[g].nPozicija != 2; };

    CPoliLinija2d kontura;
    CTacka2d pocetak;
    bool poslednjiSaF = false;
    int poslednjiF = -1;
    // A piece of more than a sliver's area that no repair makes a contour loses the tracing.
    bool izgubljen = false;
    // Closes the contour when the node reached is its start.
    auto zatvori = [&](CTacka2d const& dostignut)
    {
        if (!dostignut.IsEqual(pocetak, tol)) return false;
        kontura.IzjednaciZadnjiCvor();
        // Smoothing may fold a sliver whose edges are barely longer than the tolerance, and a
        // node a hair off the other contour may leave a hook, a spike narrower than the tolerance
        // or a pinch; the piece is then kept as traced, without its hooks or spikes, or as its
        // two loops, rather than lost.
        CPoliLinija2d bezKuka;
        CPoliLinija2d bezSiljaka;
        if (!DodajIspravnu(izlaz, kontura, tol) &&
            !(BezKuka(kontura, bezKuka, tol) && DodajIspravnu(izlaz, bezKuka, tol)) &&
            !(BezSiljaka(kontura, bezSiljaka, tol) &&
              (DodajIspravnu(izlaz, bezSiljaka, tol) ||
               (BezKuka(bezSiljaka, bezKuka, tol) && DodajIspravnu(izlaz, bezKuka, tol)))) &&
            !DodajPetlje(izlaz, kontura, tol) &&
            PovrsinaTetiva(kontura) > tol.GetTackaToler() * kontura.Duzina())
            izgubljen = true;
        kontura.BrisiSve();
        poslednjiSaF = false;
        poslednjiF = -1;
        return true;
    };

    int i = 0;
    for (;;)
    {
        // Along F.
        bool naS = false;
        while (i < nF)
        {
            const bool uToku = kontura.BrojSegmenata() > 0;
            if (moze(i))
            {
                if (uToku && poslednjiSaF && i > 0 && poslednjiF == i - 1 &&
                    recF[i - 1].nPozicija == zeljenaF && (!presek || recF[i].nPozicija == 2))
                {
                    const int c = cvoroviS(F.GetCvor(i));
                    if (c >= 0 && recS[c].nPozicija == 2)
                    {
                        naS = true;
                        break;
                    }
                }
                if (recF[i].bObidjen)
                {
                    // A contour under way that meets a segment already taken goes on along S.
                    if (uToku && !presek)
                    {
                        naS = true;
                        break;
                    }
                    i++;
                    continue;
                }
                if (!uToku) pocetak = F.GetCvor(i);
                if (!DodajSegmentIz(kontura, F, i, false, tol)) return false;
                recF[i].bObidjen = true;
                poslednjiF = i;
                poslednjiSaF = true;
                if (zatvori(F.GetCvor(i + 1)))
                    i = 0;
                else
                    i++;
            }
            else
            {
                if (uToku)
                {
                    naS = true;
                    break;
                }
                recF[i].bObidjen = true;
                i++;
            }
        }
        if (!naS && kontura.BrojSegmenata() == 0) return !izgubljen;

        // Over to S at node i of F.
        const int fi = i % nF;
        const int c = cvoroviS(F.GetCvor(fi));
        if (c < 0) return false;
        int smer, sk;
        if (recF[fi].nPozicija == zavisna)
        {
            const int kraj = Kruzno(c - 1, nS);
            if (presek ? recS[kraj].nPozicija == 2 : recS[kraj].nPozicija != 0)
            {
                smer = -1;
                sk = kraj;
            }
            else if (recS[c].nPozicija != 0)
            {
                smer = 1;
                sk = c;
            }
            else
                return false;
        }
        else
        {
            smer = napred ? 1 : -1;
            sk = napred ? c : Kruzno(c - 1, nS);
        }

        // Along S; a walk that meets neither the start nor a way back within one round is lost.
        bool nastavi = false;
        for (int korak = 0; korak < nS && !nastavi; korak++)
        {
            if (!DodajSegmentIz(kontura, S, sk, smer < 0, tol)) return false;
            // A contour longer than both outlines together goes round in circles and never closes.
            if (kontura.BrojSegmenata() > nF + nS) return false;
            poslednjiSaF = false;
            const CTacka2d dostignut = S.GetCvor(smer > 0 ? sk + 1 : sk);
            if (zatvori(dostignut))
            {
                i = 0;
                nastavi = true;
                break;
            }
            const int g = cvoroviF(dostignut);
            if (g >= 0 && povratak(g))
            {
                i = g;
                nastavi = true;
                break;
            }
            sk = Kruzno(sk + smer, nS);
        }
        if (!nastavi) return false;
    }
}

// F - S.
bool PrviMinusDrugi(CPoliLinija2d const& F, CPoliLinija2d const& S, OCArray<CPoliLinija2d>& izlaz,
                    std::vector<SegData>& recF, std::vector<SegData>& recS, bool smerF, bool smerS,
                    CToler const& tol)
{
    return Trasiraj(F, S, izlaz, recF, recS, smerF, smerS, Trasa::Razlika, tol);
}

// Segment s of p, whose middle lies on the other contour q: when one end is a node of q and the
// other is not, the segment only passes close by a crossing and shares no piece with q; it lies
// on the side of its far end. Otherwise, or when that end too lies on q, it stays on q (1).
int PolozajProlaznog(CPoliLinija2d const& p, int s, CvoroviKonture const& cvoroviQ,
                     CPripadnostKonturi const& uQ)
{
    const bool pocetak = cvoroviQ(p.GetCvor(s)) >= 0, kraj = cvoroviQ(p.GetCvor(s + 1)) >= 0;
    if (pocetak == kraj) return 1;
    return uQ.Polozaj(p.GetCvor(pocetak ? s + 1 : s));
}

// Whether t has the bits of c, signs of zero included.
bool IstiBitovi(CTacka2d const& t, AcGePoint2d const& c)
{
    return std::bit_cast<std::uint64_t>(t.GetX()) == std::bit_cast<std::uint64_t>(c.x) &&
           std::bit_cast<std::uint64_t>(t.GetY()) == std::bit_cast<std::uint64_t>(c.y);
}

// The middle point of segment s of p; uP, an index of p, gives its arcs when set.
CTacka2d Sredina(CPoliLinija2d const& p, int s, CPripadnostKonturi const* uP = nullptr)
{
    if (p.SegmentDuz(s)) return CDuz2d(p.GetCvor(s), p.GetCvor(s + 1)).Linear(0.5);
    if (uP)
    {
        CLuk2d const* luk = uP->Luk(s);
        return luk ? luk->Linear(0.5) : CDuz2d(p.GetCvor(s), p.GetCvor(s + 1)).Linear(0.5);
    }
    CSegment2d* seg = nullptr;
    p.GetSegment(s, seg);
    const CTacka2d m = seg->Linear(0.5);
    delete seg;
    return m;
}

// The arcs' middle points of p all lie on q.
bool LukoviNa(CPoliLinija2d const& p, CPoliLinija2d const& q, CToler const& tol)
{
    for (int s = 0; s < p.BrojSegmenata(); s++)
    {
        if (p.SegmentDuz(s)) continue;
        int n = -1;
        if (!q.TackaPripadaPoliLiniji(Sredina(p, s), n, tol)) return false;
    }
    return true;
}

// Per segment of A and of B: whether its extents come within a few times the tolerances of a
// segment of the other contour's. A far segment shares no point with the other contour, and
// its nodes are none of the other's nor, in a valid contour, near another node of its own.
struct Blizina
{
    std::vector<char> a, b;
};

// The positions of the segments of A and B (a and b subdivided against each other) against
// the other contour, with the same-side flags of the shared ones; smerA and smerB are the
// orientations of a and b. parB, when given, receives per segment of B the shared segment of
// A lying on it, else -1. False when a shared piece does not match a whole segment. The node
// lookups of A and B are built here when first needed.
bool PolozajiSegmenata(CPoliLinija2d const& A, CPoliLinija2d const& B, bool smerA, bool smerB,
                       Blizina& blizina, std::vector<SegData>& recA, std::vector<SegData>& recB,
                       std::vector<int>* parB, std::optional<CvoroviKonture>& cvoroviA,
                       std::optional<CvoroviKonture>& cvoroviB, CToler const& tol)
{
    // Positions of the segments' midpoints against the other contour.
    CToler const& vt = *tol.GetHigherTolerance();
    const int m1 = A.BrojSegmenata(), n1 = B.BrojSegmenata();
    if (parB) parB->assign(n1, -1);
    // a and b are valid contours, and A and B are they with more nodes: no check again.
    const CPripadnostKonturi uA(A, vt, true), uB(B, vt, true);
    std::vector<char>&blizuA = blizina.a, &blizuB = blizina.b;
    blizuA.assign(m1, 0);
    blizuB.assign(n1, 0);
    {
        // The runs' boxes are grown by the higher tolerance; the pairs within a few times
        // either tolerance.
        std::vector<std::pair<int, int>> parovi;
        uA.Lanci().ParoviSa(uB.Lanci(), 4 * std::max(tol.GetTackaToler(), vt.GetTackaToler()), parovi);
        for (auto const& [i, k] : parovi)
        {
            blizuA[i] = 1;
            blizuB[k] = 1;
        }
    }
    // Two far segments in a row lie on one side of the other contour, so a run of them asks
    // the ray search once.
    auto kaoPrethodni = [](std::vector<char> const& blizu, int s)
    { return s > 0 && !blizu[s] && !blizu[s - 1]; };
    for (int s = 0; s < n1; s++)
        recB[s].nPozicija = kaoPrethodni(blizuB, s) ? recB[s - 1].nPozicija : uA.Polozaj(Sredina(B, s, &uB));
    for (int s = 0; s < n1; s++)
        if (recB[s].nPozicija == 1)
        {
            if (!cvoroviA) cvoroviA.emplace(A, tol);
            recB[s].nPozicija = PolozajProlaznog(B, s, *cvoroviA, uA);
        }
    for (int s = 0; s < m1; s++)
    {
        if (kaoPrethodni(blizuA, s))
        {
            recA[s].nPozicija = recA[s - 1].nPozicija;
            continue;
        }
        const CTacka2d sredina = Sredina(A, s, &uA);
        recA[s].nPozicija = uB.Polozaj(sredina);
        if (recA[s].nPozicija != 1) continue;
        if (!cvoroviB) cvoroviB.emplace(B, tol);
        recA[s].nPozicija = PolozajProlaznog(A, s, *cvoroviB, uB);
        if (recA[s].nPozicija != 1) continue;
        int p = (*cvoroviB)(A.GetCvor(s));
        int e = (*cvoroviB)(A.GetCvor(s + 1));
        if (p < 0 || e < 0) return false;
        if (n1 > 2)
        {
            if (e == 0 && p == n1 - 1) e = n1;
            if (p == 0 && e == n1 - 1) p = n1;
        }
        else
        {
            CSegment2d* drugi = nullptr;
            B.GetSegment(1, drugi);
            if (drugi->PripadaTacka(sredina, vt))
            {
                if (p == 0) p = 2;
                if (e == 0) e = 2;
            }
            delete drugi;
        }
        if (std::abs(p - e) != 1) return false;
        const bool ista = (smerA == smerB) == (e == p + 1);
        recA[s].bIstaStrana = ista;
        const int naB = Kruzno(std::min(p, e), n1);
        recB[naB].bIstaStrana = ista;
        if (parB) (*parB)[naB] = s;
    }
    return true;
}
// izvor, one entry per segment of pre (n segments, by their nodes), becomes one per segment of
// p (m), pre smoothed: the entry of the segments p's segment came from when they agree, else 2.
// False when a node of p is no node of pre in order, or pre is not given segment by segment.
bool IzvoriPosleGlacanja(AcGePoint2d const* pre, int n, AcGePoint2d const* p, int m, std::vector<char>& izvor)
{
    if ((int)izvor.size() != n || m < 1) return false;
    auto isti = [](AcGePoint2d const& x, AcGePoint2d const& y) { return x.x == y.x && x.y == y.y; };
    // Node 0 of p: the first node of pre at its place.
    int i = 0;
    while (i < n && !isti(pre[i], p[0]))
        i++;
    if (i == n) return false;
    std::vector<char> novi(m);
    for (int j = 0; j < m; j++)
    {
        AcGePoint2d const& kraj = p[j + 1];
        char z = izvor[i];
        int korak = 0;
        do
        {
            if (izvor[i] != z) z = 2;
            if (++i == n) i = 0;
            if (++korak > n) return false;
        } while (!isti(pre[i], kraj));
        novi[j] = z;
    }
    izvor.swap(novi);
    return true;
}
} // namespace

void CPoliLinija2d::IzjednaciZadnjiCvor()
{
    if (BrojCvorova() > 0) m_Cvorovi[BrojCvorova() - 1] = m_Cvorovi[0];
}

bool CPoliLinija2d::PripremiKonture(CPoliLinija2d const& a, CPoliLinija2d const& b, CPoliLinija2d& A,
                                    CPoliLinija2d& B, int cvorovi[4], bool& imaOdnosCvorova,
                                    CToler const& tol)
{
    imaOdnosCvorova = false;
    if (!a.IspravnaKontura(tol) || !b.IspravnaKontura(tol)) return false;
    A = a;
    B = b;
    UzajamnoUsitnjavanje(A, B, tol);
    A.IzjednaciZadnjiCvor();
    B.IzjednaciZadnjiCvor();
    const int m = a.BrojSegmenata(), n = b.BrojSegmenata();
    const int m1 = A.BrojSegmenata(), n1 = B.BrojSegmenata();
    if ((m1 == m && n1 == n) || m + n + 1 == m1 + n1)
    {
        imaOdnosCvorova = true;
        auto broji = [&tol](CPoliLinija2d const& p, CPoliLinija2d const& q, int& unutra, int& na)
        {
            unutra = na = 0;
            const CPripadnostKonturi uQ(q, tol);
            for (int k = 0; k < p.BrojSegmenata(); k++)
            {
                const int r = uQ.Polozaj(p.GetCvor(k));
                unutra += r == 2;
                na += r == 1;
            }
        };
        broji(A, B, cvorovi[0], cvorovi[1]);
        broji(B, A, cvorovi[2], cvorovi[3]);
    }
    return true;
}

bool CPoliLinija2d::BezUskihPetlji(CPoliLinija2d& p, CToler const& tol)
{
    const int n = p.BrojSegmenata();
    if (n < 4) return false;
    const double t = tol.GetTackaToler();
    const CvoroviKonture cvorovi(p, tol);
    std::vector<bool> izbaci(n, false);
    int ostaje = n;
    for (int j = 2; j < n; j++)
    {
        // The first node at node j: the loop from it to j, of lines only, and the line after it.
        const int i = cvorovi(p.GetCvor(j));
        if (i < 0 || j - i < 2 || izbaci[i] || ostaje - (j - i) < 3 || !p.SegmentDuz(j)) continue;
        bool duzi = true;
        double duzina = CTacka2d::OdstojanjeTacaka(p.GetCvor(j), p.GetCvor(i)), dvostruka = 0;
        for (int k = i; k <= j && duzi; k++)
        {
            const CTacka2d c = p.GetCvor(k), d = p.GetCvor(k < j ? k + 1 : i);
            dvostruka += c.GetX() * d.GetY() - c.GetY() * d.GetX();
            if (k == j) break;
            duzi = p.SegmentDuz(k);
            duzina += CTacka2d::OdstojanjeTacaka(c, d);
        }
        // A loop no wider than the tolerance on average: its area is at most t times half its
        // length.
        if (!duzi || std::abs(dvostruka) > t * duzina) continue;
        for (int k = i + 1; k <= j; k++)
            izbaci[k] = true;
        ostaje -= j - i;
    }
    if (ostaje == n) return false;
    CPoliLinija2d bez;
    if (!BezCvorova(p, izbaci, bez, tol)) return false;
    p = bez;
    return true;
}

OdnosPoliLinija CPoliLinija2d::RazlaganjeKonture(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                                 OCArray<CPoliLinija2d>& aMinusB,
                                                 OCArray<CPoliLinija2d>& bMinusA,
                                                 OCArray<CPoliLinija2d>& presek, Rezim rezim,
                                                 CToler const& tol)
{
    aMinusB.RemoveAll();
    bMinusA.RemoveAll();
    presek.RemoveAll();
    // No result leaves every output empty.
    auto nema = [&]()
    {
        aMinusB.RemoveAll();
        bMinusA.RemoveAll();
        presek.RemoveAll();
        return OPL_NEMA_REZULTATA;
    };

    auto razdvojene = [&]()
    {
        DodajUglacanu(aMinusB, a, tol);
        DodajUglacanu(bMinusA, b, tol);
    };
    if (!a.IspravnaKontura(tol) || !b.IspravnaKontura(tol)) return OPL_NIJE_KONTURA;
    // The cheap test first: contours whose extents are apart need no subdivision.
    if (CGabarit2d::Disjunktni(a.GetGabarit(), b.GetGabarit(), tol))
    {
        razdvojene();
        return OPL_DISJUNKTNE;
    }
    if (a.IsEqual(b, tol))
    {
        DodajUglacanu(presek, a, tol);
        return OPL_JEDNAKE;
    }
    CPoliLinija2d A, B;
    int cv[4] = {0, 0, 0, 0};
    bool odnosCvorova = false;
    if (!PripremiKonture(a, b, A, B, cv, odnosCvorova, tol)) return OPL_NIJE_KONTURA;

    const int m1 = A.BrojSegmenata(), n1 = B.BrojSegmenata();
    if (odnosCvorova)
    {
        const int i = cv[0], j = cv[1], k = cv[2], l = cv[3];
        if (i == m1)
        {
            razdvojene();
            DodajUglacanu(presek, a, tol);
            return OPL_PRVA_U_DRUGOJ;
        }
        if (k == n1)
        {
            razdvojene();
            DodajUglacanu(presek, b, tol);
            return OPL_DRUGA_U_PRVOJ;
        }
        if (m1 == n1 && i == 0 && k == 0 && j == m1 && l == n1 && LukoviNa(A, B, tol) && LukoviNa(B, A, tol))
        {
            DodajUglacanu(presek, a, tol);
            return OPL_JEDNAKE;
        }
        if ((i == m1 - 1 && j == 1) || (k == n1 - 1 && l == 1))
        {
            if (rezim != Rezim::Presek) return nema();
            DodajUglacanu(presek, i == m1 - 1 && j == 1 ? a : b, tol);
            return OPL_PREKLAPANJE;
        }
        if (i + j == 0 && k + l == 0)
        {
            razdvojene();
            return OPL_DISJUNKTNE;
        }
    }

    const bool smerA = a.GetSmer(), smerB = b.GetSmer();
    auto trasiraj = [&]()
    {
        std::vector<SegData> recA(A.BrojSegmenata()), recB(B.BrojSegmenata());
        std::optional<CvoroviKonture> cvoroviA, cvoroviB;
        Blizina blizina;
        if (!PolozajiSegmenata(A, B, smerA, smerB, blizina, recA, recB, nullptr, cvoroviA, cvoroviB, tol))
            return nema();

        bool unutraA = false, unutraB = false, sveA = true, sveB = true;
        for (auto const& r : recA)
        {
            unutraA |= r.nPozicija == 2;
            sveA &= r.nPozicija == 2;
        }
        for (auto const& r : recB)
        {
            unutraB |= r.nPozicija == 2;
            sveB &= r.nPozicija == 2;
        }
        if (!unutraA && !unutraB)
        {
            razdvojene();
            return OPL_DISJUNKTNE;
        }
        if (rezim == Rezim::Razlika)
            return PrviMinusDrugi(A, B, aMinusB, recA, recB, smerA, smerB, tol) ? OPL_PREKLAPANJE : nema();

        if (sveA)
            DodajUglacanu(presek, a, tol);
        else if (sveB)
            DodajUglacanu(presek, b, tol);
        else if (!Trasiraj(A, B, presek, recA, recB, smerA, smerB, Trasa::Presek, tol))
            return nema();
        if (presek.GetSize() == 0)
        {
            razdvojene();
            return OPL_DISJUNKTNE;
        }
        if (rezim == Rezim::Sve && (!PrviMinusDrugi(A, B, aMinusB, recA, recB, smerA, smerB, tol) ||
                                    !PrviMinusDrugi(B, A, bMinusA, recB, recA, smerB, smerA, tol)))
            return nema();
        return OPL_PREKLAPANJE;
    };
    const OdnosPoliLinija odnos = trasiraj();
    // A tracing lost on a loop narrower than the tolerance goes once more without such loops.
    if (odnos != OPL_NEMA_REZULTATA) return odnos;
    // Both inputs lose their narrow loops, so neither call may be skipped.
    const bool izmenjenA = BezUskihPetlji(A, tol);
    const bool izmenjenB = BezUskihPetlji(B, tol);
    if (!izmenjenA && !izmenjenB) return odnos;
    return trasiraj();
}

OdnosPoliLinija CPoliLinija2d::PresekKontura(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                             OCArray<CPoliLinija2d>& presek, CToler const& tol)
{
    OCArray<CPoliLinija2d> x, y;
    return RazlaganjeKonture(a, b, x, y, presek, Rezim::Presek, tol);
}

OdnosPoliLinija CPoliLinija2d::RazlikaKontura(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                              OCArray<CPoliLinija2d>& razlika, CToler const& tol)
{
    OCArray<CPoliLinija2d> y, z;
    return RazlaganjeKonture(a, b, razlika, y, z, Rezim::Razlika, tol);
}

OdnosPoliLinija CPoliLinija2d::RazlaganjeKonture(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                                 OCArray<CPoliLinija2d>& aMinusB,
                                                 OCArray<CPoliLinija2d>& bMinusA,
                                                 OCArray<CPoliLinija2d>& presek, CToler const& tol)
{
    return RazlaganjeKonture(a, b, aMinusB, bMinusA, presek, Rezim::Sve, tol);
}

OdnosPoliLinija CPoliLinija2d::OdnosKontura(CPoliLinija2d const& a, CPoliLinija2d const& b, CToler const& tol)
{
    OCArray<CPoliLinija2d> x, y, z;
    return RazlaganjeKonture(a, b, x, y, z, Rezim::Odnos, tol);
}

bool CPoliLinija2d::UnijaPoObodu(CPoliLinija2d const& a, CPoliLinija2d const& b, CPoliLinija2d const& A,
                                 CPoliLinija2d const& B, CPoliLinija2d& unija, OCArray<CPoliLinija2d>& rupe,
                                 CToler const& tol)
{
    const bool smerA = a.GetSmer(), smerB = b.GetSmer();
    const int m1 = A.BrojSegmenata(), n1 = B.BrojSegmenata();
    std::vector<SegData> recA(m1), recB(n1);
    std::vector<int> parB;
    std::optional<CvoroviKonture> cvoroviA, cvoroviB;
    Blizina blizina;
    if (!PolozajiSegmenata(A, B, smerA, smerB, blizina, recA, recB, &parB, cvoroviA, cvoroviB, tol))
        return false;

    // The vertices: the nodes of A, and the nodes of B that are no node of A. Nodes closer than
    // the tolerance on one contour, or a node of B near two of A, are the assembly's to join.
    // The nodes of both near the other contour are looked up in one grid, where node k of B is
    // m1 + k; a node between two far segments is its own vertex.
    std::vector<int> temeB(n1);
    {
        // Per node whether a segment at it is near: told once, asked three times.
        auto uzCvor = [](std::vector<char> const& b)
        {
            std::vector<char> c(b.size());
            for (size_t k = 0; k < b.size(); k++)
                c[k] = b[k] | b[k > 0 ? k - 1 : b.size() - 1];
            return c;
        };
        const std::vector<char> cvorA = uzCvor(blizina.a), cvorB = uzCvor(blizina.b);
        auto blizu = [](std::vector<char> const& c, int k) { return c[k] != 0; };
        CMrezaTacaka mreza(tol.GetTackaToler());
        for (int k = 0; k < m1; k++)
            if (blizu(cvorA, k)) mreza.Dodaj(A.GetCvor(k).GetX(), A.GetCvor(k).GetY(), k);
        for (int k = 0; k < n1; k++)
            if (blizu(cvorB, k)) mreza.Dodaj(B.GetCvor(k).GetX(), B.GetCvor(k).GetY(), m1 + k);
        std::vector<int> nadjeni;
        // The one node of A and the one node of B equal to t: -1 when there is none, -2 when
        // there are more.
        auto jedini = [&](CTacka2d const& t, int& uA, int& uB)
        {
            mreza.Pretrazi(t.GetX(), t.GetY(), nadjeni);
            uA = uB = -1;
            for (int i : nadjeni)
            {
                const CTacka2d c = i < m1 ? A.GetCvor(i) : B.GetCvor(i - m1);
                if (!c.GetAcGePoint().isEqualTo(t.GetAcGePoint(), tol.GetAcGeTol())) continue;
                int& u = i < m1 ? uA : uB;
                const int k = i < m1 ? i : i - m1;
                u = u == -1 || u == k ? k : -2;
            }
        };
        int uA = -1, uB = -1;
        for (int k = 0; k < m1; k++)
        {
            if (!blizu(cvorA, k)) continue;
            jedini(A.GetCvor(k), uA, uB);
            if (uA != k) return false;
        }
        for (int k = 0; k < n1; k++)
        {
            if (!blizu(cvorB, k))
            {
                temeB[k] = m1 + k;
                continue;
            }
            jedini(B.GetCvor(k), uA, uB);
            if (uA == -2) return false;
            if (uA < 0 && uB != k) return false;
            temeB[k] = uA < 0 ? m1 + k : uA;
        }
    }
    AcGePoint2d const *cvA = A.m_Cvorovi.GetData(), *cvB = B.m_Cvorovi.GetData();
    int const *lukA = A.m_IndeksiLukova.GetData(), *lukB = B.m_IndeksiLukova.GetData();
    auto tacka = [&](int v) { return CTacka2d(v < m1 ? cvA[v] : cvB[v - m1]); };

    // The pieces of the outline, A's first (piece s of A is s, piece s of B is m1 + s), each
    // running in a's direction: a shared piece once, from A; those shared with the interiors on
    // opposite sides lie inside the union.
    const bool istiSmer = smerA == smerB;
    std::vector<char> obod(m1 + n1, 0);
    std::vector<int> od(m1 + n1), ka(m1 + n1), sledeci(m1 + n1, -1);
    std::vector<char> ulaz(m1 + n1, 0);
    for (int s = 0; s < m1 + n1; s++)
    {
        if (s < m1)
        {
            const SegData& r = recA[s];
            obod[s] = r.nPozicija == 0 || (r.nPozicija == 1 && r.bIstaStrana);
            od[s] = s;
            ka[s] = s + 1 < m1 ? s + 1 : 0;
        }
        else
        {
            const int k = s - m1;
            if (recB[k].nPozicija == 1 && parB[k] < 0) return false;
            obod[s] = recB[k].nPozicija == 0;
            const int k1 = k + 1 < n1 ? k + 1 : 0;
            od[s] = temeB[istiSmer ? k : k1];
            ka[s] = temeB[istiSmer ? k1 : k];
        }
        if (!obod[s]) continue;
        if (od[s] == ka[s] || sledeci[od[s]] >= 0 || ulaz[ka[s]]) return false;
        sledeci[od[s]] = s;
        ulaz[ka[s]] = 1;
    }
    for (int s = 0; s < m1 + n1; s++)
        if (obod[s] && sledeci[ka[s]] < 0) return false;

    // Each chain closes; it starts at its first piece. One of B's pieces alone runs in b's
    // direction, as the assembly would start it.
    // The arcs of A and B are built under the default tolerances.
    CToler const& dt = CToler::gDefltTol;
    const bool jednakeTolerancije = tol.GetTackaToler() == dt.GetTackaToler() &&
                                    tol.GetVektorToler() == dt.GetVektorToler() &&
                                    tol.GetAcGeTol().equalPoint() == dt.GetAcGeTol().equalPoint() &&
                                    tol.GetAcGeTol().equalVector() == dt.GetAcGeTol().equalVector();
    std::vector<char> obidjen(m1 + n1, 0);
    std::vector<int> lanac;
    std::vector<char> izvor;
    OCArray<CPoliLinija2d> spolja, unutra;
    std::vector<int> prviUnutra;
    for (int s0 = 0; s0 < m1 + n1; s0++)
    {
        if (!obod[s0] || obidjen[s0]) continue;
        lanac.clear();
        for (int s = s0; !obidjen[s]; s = sledeci[ka[s]])
        {
            obidjen[s] = 1;
            lanac.push_back(s);
        }
        if (lanac.front() != sledeci[ka[lanac.back()]]) return false;
        const bool samoB = s0 >= m1;
        const bool obrni = samoB && !istiSmer;
        if (obrni) std::reverse(lanac.begin() + 1, lanac.end());
        CPoliLinija2d kontura;
        // Room in the outline's arc entries for the arc pieces it takes.
        {
            int lukova = 0;
            for (int s : lanac)
                lukova += (s < m1 ? lukA[s + 1] : lukB[s - m1 + 1]) != -1;
            if (lukova > 0)
            {
                std::lock_guard<std::recursive_mutex> lock(gfnKesPoliLinija2d());
                kontura.m_pKesLukova = std::make_unique<KesLukova>();
                kontura.m_pKesLukova->deljeni = std::make_shared<KesLukova::Unosi>();
                kontura.m_pKesLukova->deljeni->Rezervisi(lukova);
            }
        }
        // The piece being added, set up anew for each.
        CDuz2d duz;
        CLuk2d luk;
        for (int s : lanac)
        {
            // The piece in its own direction, running exactly between its vertex points.
            CPoliLinija2d const& p = s < m1 ? A : B;
            const int k = s < m1 ? s : s - m1;
            const bool svojSmer = s < m1 || istiSmer;
            const CTacka2d t1 = tacka(svojSmer ? od[s] : ka[s]), t2 = tacka(svojSmer ? ka[s] : od[s]);
            // A line that starts exactly where the outline ends adds its end node.
            const int lukP = (s < m1 ? lukA : lukB)[k + 1];
            if (lukP == -1 && kontura.BrojCvorova() > 0)
            {
                AcGePoint2d const& kraj = kontura.m_Cvorovi.GetData()[kontura.BrojCvorova() - 1];
                AcGePoint2d const &od1 = (svojSmer == obrni ? t2 : t1).GetAcGePoint(),
                                  &do1 = (svojSmer == obrni ? t1 : t2).GetAcGePoint();
                if (kraj.x == od1.x && kraj.y == od1.y)
                {
                    kontura.m_Cvorovi.Add(do1);
                    kontura.m_IndeksiLukova.Add(-1);
                    continue;
                }
            }
            CSegment2d* seg = &duz;
            // Whether luk is the arc built from its own ends and middle under tol.
            bool gotov = false, sGabaritom = false;
            // The extents of the piece's own arc, when it is kept as it is.
            std::optional<CGabarit2d> gabarit;
            if (lukP != -1) gabarit.emplace();
            if (lukP == -1 || !p.PripremljenLuk(k, lukP, &luk, &*gabarit, CToler::gDefltTol))
                duz.Set(t1, t2);
            else
            {
                // The piece's own arc, between its own nodes and through its own arc point, is
                // the one built again from those points under the same tolerances.
                const CTacka2d sredina = luk.SrednjaTacka();
                gotov = jednakeTolerancije && IstiBitovi(t1, p.m_Cvorovi[k]) &&
                        IstiBitovi(t2, p.m_Cvorovi[k + 1]) && IstiBitovi(sredina, p.m_saLuka[lukP]);
                sGabaritom = gotov;
                if (!gotov)
                {
                    CLuk2d novi;
                    if (novi.Init(t1, sredina, t2, tol))
                    {
                        luk = novi;
                        gotov = IstiBitovi(luk.SrednjaTacka(), sredina.GetAcGePoint());
                    }
                }
                seg = &luk;
            }
            // Along the chain the piece runs in a's direction, or in b's in a chain of B alone.
            if (svojSmer == obrni)
            {
                seg->Obrni();
                gotov = false;
            }
            // Appended without the checks of each append: the whole outline is checked below.
            if (!kontura.DodajSegmentBezProvereSamopresec(*seg, tol, false)) return false;
            // The outline keeps the arc it was given when its last segment has the arc's points.
            const int zadnji = kontura.BrojSegmenata() - 1, luka = kontura.m_IndeksiLukova[zadnji + 1];
            if (gotov && luka != -1 && IstiBitovi(luk.GetTeme1(), kontura.m_Cvorovi[zadnji]) &&
                IstiBitovi(luk.GetTeme2(), kontura.m_Cvorovi[zadnji + 1]) &&
                IstiBitovi(luk.SrednjaTacka(), kontura.m_saLuka[luka]))
                kontura.PripremljenLuk(zadnji, luka, nullptr, nullptr, tol, &luk,
                                       sGabaritom ? &*gabarit : nullptr);
        }
        kontura.setDirty();
        // The outline is checked as it is given: smoothed.
        if (!kontura.Zatvoren(tol)) return false;
        // The outline as it was before smoothing, copied only when smoothing changes it.
        CPoliLinija2d izmenjena;
        CPoliLinija2d const& pre = kontura.Peglanje(tol, &izmenjena) ? izmenjena : kontura;
        // Pieces of one contour cross neither each other nor themselves: only the pairs with a
        // segment of the other contour, or one smoothed across both, are tested.
        izvor.clear();
        for (int s : lanac)
            izvor.push_back(s < m1 ? 0 : 1);
        if (!IzvoriPosleGlacanja(pre.m_Cvorovi.GetData(), pre.BrojSegmenata(), kontura.m_Cvorovi.GetData(),
                                 kontura.BrojSegmenata(), izvor))
        {
            if (kontura.ImaSamopresecanja(tol)) return false;
        }
        else
        {
            const bool ima = kontura.Samopresecanje(tol, &izvor);
            kontura.PostaviTolSamopresecanja(gfnKodTolerancije(tol), tol.GetTackaToler());
            kontura.m_bSamopresecanje = ima ? 1 : 0;
            kontura.m_bDirtySamopresecanje = 0;
            if (ima) return false;
        }
        // The outline of a piece of the union runs as its first piece's contour does.
        if (kontura.GetSmer() == (samoB ? smerB : smerA))
            spolja.Add(kontura);
        else
            unutra.Add(kontura);
    }
    if (spolja.GetSize() != 1 || !spolja[0].IspravnaKontura(CToler::gDefltTol)) return false;

    // The holes are the other outlines, kept where an inner point lies outside both, the
    // larger first.
    std::optional<CPripadnostKonturi> uA, uB;
    std::vector<std::pair<double, int>> dzepovi;
    for (int i = 0; i < unutra.GetSize(); i++)
    {
        CTacka2d t(0, 0);
        if (!unutra[i].TackaSaUnutrasnjosti(t, tol)) continue;
        if (!uA)
        {
            uA.emplace(a, tol);
            uB.emplace(b, tol);
        }
        if (uA->Polozaj(t) == 0 && uB->Polozaj(t) == 0)
            dzepovi.emplace_back(-std::abs(unutra[i].Povrsina(CToler::gDefltTol)), i);
    }
    std::stable_sort(dzepovi.begin(), dzepovi.end(),
                     [](auto const& x, auto const& y) { return x.first < y.first; });
    unija = spolja[0];
    for (auto const& d : dzepovi)
        rupe.Add(unutra[d.second]);
    return true;
}
