/*
 * Treats one outer contour and its holes as a single area, with most operations running over all
 * boundaries and leaving the geometry to CPoliLinija2d. Measures subtract the holes from the
 * contour, and membership tests ask the contour first and then let a hole veto the answer. An
 * interior point or diagonal is found by cutting the diagonals of the extents at every boundary
 * and testing the middle of each piece. The results hold while the holes lie inside the contour
 * and do not overlap, which SetKontura and MozeSeDodatiRupa check but DodajRupu does not.
 */
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PripadnostKonturi.h"

#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <utility>
#include <vector>

CPovrsina2d::CPovrsina2d() = default;

CPovrsina2d::CPovrsina2d(CPovrsina2d const& p)
{
    Copy(p);
}

CPovrsina2d::CPovrsina2d(CPovrsina2d&& p) noexcept : m_Kontura(std::move(p.m_Kontura))
{
    // The hole list is still empty here, so the swap leaves p without holes.
    m_Rupe.Swap(p.m_Rupe);
}

CPovrsina2d::CPovrsina2d(CPoliLinija2d const& kontura, int& greska)
{
    greska = 0;
    // A polyline without nodes is accepted and gives an empty area; only one that has nodes must
    // be a valid contour.
    if (kontura.BrojCvorova() > 0 && !kontura.IspravnaKontura(CToler::gDefltTol))
    {
        greska = 1;
        return;
    }
    m_Kontura = kontura;
}

CPovrsina2d::~CPovrsina2d() = default;

CPovrsina2d& CPovrsina2d::operator=(CPovrsina2d const& p)
{
    Copy(p);
    return *this;
}

CPovrsina2d& CPovrsina2d::operator=(CPovrsina2d&& p) noexcept
{
    if (this == &p) return *this;
    m_Kontura = std::move(p.m_Kontura);
    // The old holes move to a local list first, so p ends up with an empty list and they are
    // destroyed on return.
    OCArray<CPoliLinija2d> stare;
    stare.Swap(m_Rupe);
    m_Rupe.Swap(p.m_Rupe);
    return *this;
}

void CPovrsina2d::Copy(CPovrsina2d const& p)
{
    // Without this check, assigning an area to itself would delete its holes before they are
    // copied.
    if (this == &p) return;
    m_Kontura = p.m_Kontura;
    m_Rupe.RemoveAll();
    for (int i = 0; i < p.m_Rupe.GetSize(); i++)
        m_Rupe.Add(p.m_Rupe[i]);
}

int CPovrsina2d::operator==(CPovrsina2d const& p) const
{
    CToler const& tol = CToler::gDefltTol;
    // With equal hole counts, finding a separate partner for each hole of this area also uses up
    // all holes of the other, so one direction of matching is enough.
    if (m_Kontura.IsNotEqual(p.m_Kontura, tol) || BrojRupa() != p.BrojRupa()) return 0;
    // Each hole of the other area matches at most one hole of this one.
    std::vector<bool> upotrebljena(p.BrojRupa(), false);
    for (int i = 0; i < BrojRupa(); i++)
    {
        bool nadjena = false;
        for (int j = 0; j < p.BrojRupa() && !nadjena; j++)
            if (!upotrebljena[j] && m_Rupe[i].IsEqual(p.m_Rupe[j], tol)) upotrebljena[j] = nadjena = true;
        if (!nadjena) return 0;
    }
    return 1;
}

int CPovrsina2d::operator!=(CPovrsina2d const& p) const
{
    return !(*this == p);
}

bool CPovrsina2d::SetKontura(CPoliLinija2d const& kontura, CToler const& tol)
{
    // All checks come before the assignment, so a refusal leaves the area as it was.
    if (!kontura.IspravnaKontura(tol)) return false;
    for (int i = 0; i < BrojRupa(); i++)
        if (CPoliLinija2d::OdnosKontura(kontura, m_Rupe[i], tol) != OPL_DRUGA_U_PRVOJ) return false;
    // kontura may be this area's own contour, reached through GetKontura, in which case there is
    // nothing to copy.
    if (&kontura != &m_Kontura) m_Kontura = kontura;
    return true;
}

CPoliLinija2d const* CPovrsina2d::GetRupu(int n) const
{
    S4_ASSERT(n < BrojRupa() && n >= 0);
    return &m_Rupe[n];
}

void CPovrsina2d::GetRupu(int n, CPoliLinija2d& p) const
{
    S4_ASSERT(n < BrojRupa() && n >= 0);
    p = m_Rupe[n];
}

void CPovrsina2d::BrisiRupu(int n)
{
    S4_ASSERT(n < BrojRupa() && n >= 0);
    m_Rupe.RemoveAt(n);
}

void CPovrsina2d::BrisiSve()
{
    m_Kontura.BrisiSve();
    m_Rupe.RemoveAll();
}

void CPovrsina2d::ForceSamopresecanje(int i, bool ima) const
{
    Granica(i).ForceSamopresecanje(ima);
}

CTacka2d CPovrsina2d::GetCvor(int i, int j) const
{
    return Granica(i).GetCvor(j);
}

CTacka2d CPovrsina2d::GetPrevCvor(int i, int& j) const
{
    const int n = Granica(i).BrojCvorova();
    // The last node repeats the first, so the one before node 0 is n - 2. A square has n = 5
    // nodes, and stepping back from 0 gives 3, not the duplicate 4.
    j = j == 0 ? n - 2 : j - 1;
    return Granica(i).GetCvor(j);
}

CTacka2d CPovrsina2d::GetNextCvor(int i, int& j) const
{
    const int n = Granica(i).BrojCvorova();
    // From the closing node the walk goes on to node 1, since node 0 is the same point: for a
    // square, 4 is followed by 1.
    j = j + 1 == n ? 1 : j + 1;
    return Granica(i).GetCvor(j);
}

bool CPovrsina2d::IsCvor(CTacka2d const& p, int& i, int& j, CToler const& tol) const
{
    for (int b = -1; b < BrojRupa(); b++)
    {
        CPoliLinija2d const& g = Granica(b);
        // Leaving out the closing node makes j unique for each point; with no nodes the loop does
        // not run. i and j change only on success.
        for (int k = 0; k < g.BrojCvorova() - 1; k++)
            if (g.GetCvor(k).IsEqual(p, tol))
            {
                i = b;
                j = k;
                return true;
            }
    }
    return false;
}

bool CPovrsina2d::GetSegment(int i, int j, CSegment2d*& seg) const
{
    return Granica(i).GetSegment(j, seg);
}

int CPovrsina2d::BrojTacakaZaRazvlacenje() const
{
    int n = 0;
    // Each segment counts once and each arc once more, so a square with one side bent into an arc
    // gives 4 + 1 = 5.
    for (int b = -1; b < BrojRupa(); b++)
        n += Granica(b).BrojSegmenata() + Granica(b).BrojLukova();
    return n;
}

double CPovrsina2d::Povrsina(CToler const& tol) const
{
    double p = m_Kontura.Povrsina(tol);
    for (int i = 0; i < BrojRupa(); i++)
        p -= m_Rupe[i].Povrsina(tol);
    return p;
}

// Weighs each centroid by its surface and takes the holes as negative. A 10 x 10 contour centred
// at (5, 5) with a 2 x 2 hole centred at (8, 5) gives x = (500 - 32) / 96 = 4.875 and y = (500 -
// 20) / 96 = 5.
CTacka2d CPovrsina2d::GetTeziste(CToler const& tol) const
{
    const CTacka2d c0 = m_Kontura.GetTeziste(tol);
    if (BrojRupa() == 0) return c0;
    double a = m_Kontura.Povrsina(tol);
    CVektor2d s = (c0 - CTacka2d(0, 0)) * a;
    for (int i = 0; i < BrojRupa(); i++)
    {
        const double ah = m_Rupe[i].Povrsina(tol);
        s = s - (m_Rupe[i].GetTeziste(tol) - CTacka2d(0, 0)) * ah;
        a -= ah;
    }
    // When the holes take up nearly the whole contour the division would blow up, so the contour's
    // own centroid is returned.
    if (a < tol.GetTackaToler()) return m_Kontura.GetTeziste(tol);
    return CTacka2d(0, 0) + s / a;
}

CGabarit2d CPovrsina2d::GetGabarit() const
{
    return m_Kontura.GetGabarit();
}

void CPovrsina2d::GetGabarit(CGabarit2d& g) const
{
    m_Kontura.GetGabarit(g);
}

void CPovrsina2d::GetRadijalniGabarit(CGabarit2d& g, CTacka2d const& centar, CToler const& tol) const
{
    m_Kontura.GetRadijalniGabarit(g, centar, tol);
}

int CPovrsina2d::PripadaTackaEx(CTacka2d const& p, CToler const& tol) const
{
    const int r = m_Kontura.TackaPripadaKonturi(p, tol);
    // Outside the contour (0) or on it (1) is already the final answer; the holes matter only for
    // a point strictly inside.
    if (r < 2) return r;
    for (int i = 0; i < BrojRupa(); i++)
    {
        const int h = m_Rupe[i].TackaPripadaKonturi(p, tol);
        if (h == 2) return 0;
        if (h == 1) return 1;
    }
    return 2;
}

bool CPovrsina2d::PripadaTacka(CTacka2d const& p, CToler const& tol) const
{
    // Points on the contour or on the edge of a hole belong to the area; only the strict inside of
    // a hole is excluded. This spares the caller from telling 1 and 2 of PripadaTackaEx apart.
    if (m_Kontura.TackaPripadaKonturi(p, tol) == 0) return false;
    for (int i = 0; i < BrojRupa(); i++)
        if (m_Rupe[i].TackaPripadaKonturi(p, tol) == 2) return false;
    return true;
}

bool CPovrsina2d::PripadaDuz(CDuz2d const& d, CToler const& tol) const
{
    // The contour must answer 2 and every hole 0; any other answer rejects the segment. Arcs and
    // polylines below follow the same pattern.
    if (m_Kontura.PripadaDuz(d, tol) != 2) return false;
    for (int i = 0; i < BrojRupa(); i++)
        if (m_Rupe[i].PripadaDuz(d, tol) != 0) return false;
    return true;
}

bool CPovrsina2d::PripadaLuk(CLuk2d const& l, CToler const& tol) const
{
    if (m_Kontura.PripadaLuk(l, tol) != 2) return false;
    for (int i = 0; i < BrojRupa(); i++)
        if (m_Rupe[i].PripadaLuk(l, tol) != 0) return false;
    return true;
}

bool CPovrsina2d::PripadaPolilinija(CPoliLinija2d const& p, CToler const& tol) const
{
    if (m_Kontura.PripadaPolilinija(p, tol) != 2) return false;
    for (int i = 0; i < BrojRupa(); i++)
        if (m_Rupe[i].PripadaPolilinija(p, tol) != 0) return false;
    return true;
}

void CPovrsina2d::Transformisi(CTransform2d const& t)
{
    m_Kontura.Transformisi(t);
    for (int i = 0; i < BrojRupa(); i++)
        m_Rupe[i].Transformisi(t);
}

// Cutting at the contour and at each hole leaves pieces that cross no boundary, so the midpoint of
// a piece can stand for the whole of it. NajduziUnutra relies on this.
void CPovrsina2d::Dijagonale(CPoliLinija2d& d1, CPoliLinija2d& d2, CToler const& tol) const
{
    const CGabarit2d g = GetGabarit();
    const CTacka2d m = g.GetMinTeme(), M = g.GetMaxTeme();
    d1 = CPoliLinija2d(CDuz2d(m, M), CToler::gDefltTol);
    d2 = CPoliLinija2d(CDuz2d(CTacka2d(m.GetX(), M.GetY()), CTacka2d(M.GetX(), m.GetY())), CToler::gDefltTol);
    for (int b = -1; b < BrojRupa(); b++)
    {
        d1.UsitniSa(Granica(b), tol);
        d2.UsitniSa(Granica(b), tol);
    }
}

namespace
{
// The longest piece of d whose midpoint is strictly inside, longer than najbolji.
int NajduziUnutra(CPovrsina2d const& pov, CPoliLinija2d const& d, double& najbolji, CToler const& tol)
{
    // najbolji is a squared length that goes both in and out: a piece must beat the value passed
    // in, and -1 comes back when none does.
    int nadjen = -1;
    for (int k = 0; k < d.BrojSegmenata(); k++)
    {
        const CTacka2d a = d.GetCvor(k), b = d.GetCvor(k + 1);
        const CTacka2d s = a + (b - a) / 2;
        const double kv = CTacka2d::KvadratOdstojanjaTacaka(a, b);
        // The strict comparison keeps the earlier piece when two are equally long.
        if (pov.PripadaTackaEx(s, tol) == 2 && kv > najbolji)
        {
            najbolji = kv;
            nadjen = k;
        }
    }
    return nadjen;
}
} // namespace

void CPovrsina2d::TackaSaUnutrasnjosti(CTacka2d& p, CToler const& tol) const
{
    // An empty contour has no diagonals to search, so p keeps its value.
    if (m_Kontura.BrojCvorova() == 0) return;
    CPoliLinija2d d1, d2;
    Dijagonale(d1, d2, tol);
    // One best value serves both diagonals, so the second replaces p only when it has a strictly
    // longer piece.
    double najbolji = -1;
    for (CPoliLinija2d const* d : {&d1, &d2})
    {
        const int k = NajduziUnutra(*this, *d, najbolji, tol);
        if (k >= 0) p = d->GetCvor(k) + (d->GetCvor(k + 1) - d->GetCvor(k)) / 2;
    }
}

void CPovrsina2d::GetDijagonalu(int prva, CTacka2d& a, CTacka2d& b, CToler const& tol) const
{
    CDuz2d izabrana;
    if (m_Kontura.BrojCvorova() > 0)
    {
        CPoliLinija2d d1, d2;
        Dijagonale(d1, d2, tol);
        // Each diagonal is judged by itself here, and starting from 0 rules out pieces of zero
        // length.
        double n1 = 0, n2 = 0;
        const int k1 = NajduziUnutra(*this, d1, n1, tol);
        const int k2 = NajduziUnutra(*this, d2, n2, tol);
        CPoliLinija2d const* d = nullptr;
        int k = -1;
        // A nonzero prva prefers the first diagonal and zero the second; either falls back on the
        // other when the preferred one has no inside piece. With none on both, a and b are the
        // ends of a default CDuz2d.
        if (prva ? k1 >= 0 : k2 < 0 && k1 >= 0)
            d = &d1, k = k1;
        else if (k2 >= 0)
            d = &d2, k = k2;
        if (d) izabrana = CDuz2d(d->GetCvor(k), d->GetCvor(k + 1));
    }
    a = izabrana.GetTeme1();
    b = izabrana.GetTeme2();
}

void CPovrsina2d::GetPovrsinuBezLukova(CPovrsina2d& izlaz) const
{
    // izlaz is emptied before this area is read, so it must be a different object.
    izlaz.BrisiSve();
    CPoliLinija2d const* p = nullptr;
    m_Kontura.GetPoliLinijuBezLukova(p);
    // p points at a polyline that izlaz does not own, so it is copied before the next call sets p
    // again.
    izlaz.m_Kontura = *p;
    for (int i = 0; i < BrojRupa(); i++)
    {
        m_Rupe[i].GetPoliLinijuBezLukova(p);
        izlaz.m_Rupe.Add(*p);
    }
}

void CPovrsina2d::IzjednaciIstaTemenaKontura()
{
    m_Kontura.IzjednaciZadnjiCvor();
    for (int i = 0; i < BrojRupa(); i++)
        m_Rupe[i].IzjednaciZadnjiCvor();
}

void CPovrsina2d::Peglanje(CToler const& tol)
{
    m_Kontura.Peglanje(tol);
    for (int i = 0; i < BrojRupa(); i++)
        m_Rupe[i].Peglanje(tol);
}

// Runs from cheap to costly tests: validity, extents, one node, crossings, then the remaining
// nodes and the existing holes. Changes nothing; the caller adds the hole with DodajRupu after a
// 1.
int CPovrsina2d::MozeSeDodatiRupa(CPoliLinija2d const& p, CToler const& tol) const
{
    // A hole must itself be a contour.
    if (!p.IspravnaKontura(tol)) return 0;
    if (CGabarit2d::Disjunktni(p.GetGabarit(), GetGabarit(), tol)) return 0;
    if (PripadaTackaEx(p.GetCvor(0), tol) != 2) return 0;
    for (int b = -1; b < BrojRupa(); b++)
    {
        // Subdivision runs on copies and adds nodes where the two lines meet, so unchanged counts
        // mean they do not. A square of 5 nodes whose sides cross a boundary at two points would
        // come back with 7. Once crossings are ruled out, a single node of an existing hole is
        // enough below to tell whether that hole lies inside p.
        CPoliLinija2d g(Granica(b)), q(p);
        CPoliLinija2d::UzajamnoUsitnjavanje(g, q, tol);
        if (g.BrojCvorova() != Granica(b).BrojCvorova() || q.BrojCvorova() != p.BrojCvorova()) return 0;
    }
    // PripadaTackaEx of every node, each boundary indexed once for all of them.
    const CPripadnostKonturi uKonturi(m_Kontura, tol);
    std::vector<CPripadnostKonturi> uRupama;
    uRupama.reserve(BrojRupa());
    for (int i = 0; i < BrojRupa(); i++)
        uRupama.emplace_back(m_Rupe[i], tol);
    auto polozaj = [&](CTacka2d const& t)
    {
        const int r = uKonturi.Polozaj(t);
        if (r < 2) return r;
        for (auto const& u : uRupama)
        {
            const int h = u.Polozaj(t);
            if (h == 2) return 0;
            if (h == 1) return 1;
        }
        return 2;
    };
    // Node 0 was tested above and the last node repeats it, so for a square only nodes 1 to 3
    // remain.
    for (int k = 1; k < p.BrojSegmenata(); k++)
        if (polozaj(p.GetCvor(k)) != 2) return 0;
    // Holes must not overlap: none may lie inside the new one.
    for (int i = 0; i < BrojRupa(); i++)
        if (p.TackaPripadaKonturi(m_Rupe[i].GetCvor(0), tol) == 2) return 0;
    return 1;
}

void CPovrsina2d::UsitniKonturuSa(CPoliLinija2d const& p, CToler const& tol)
{
    m_Kontura.UsitniSa(p, tol);
}

void CPovrsina2d::UsitniRupuSa(int n, CPoliLinija2d const& p, CToler const& tol)
{
    S4_ASSERT(n < BrojRupa() && n >= 0);
    // Only the hole gains nodes, as p is const; MozeSeDodatiRupa instead uses the mutual form,
    // which divides both lines.
    m_Rupe[n].UsitniSa(p, tol);
}
