// Scaling, stretching and grip editing of the 2D polyline.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <vector>

namespace
{
// Scaling is about the origin, so a negative k also carries the point to the opposite side of it.
CTacka2d Puta(double k, CTacka2d const& p)
{
    return CTacka2d(k * p.GetX(), k * p.GetY());
}
} // namespace

// The scaled segments collect in r, which replaces the polyline only at the end, so a return of 0
// leaves the old shape in place. A line that is empty under tol after scaling stops the work, as
// does an arc that cannot be rebuilt.
int CPoliLinija2d::Skaliranje(double k, CToler const& tol)
{
    CPoliLinija2d r;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        CDuz2d duz;
        CLuk2d luk;
        if (GetSegment(i, duz, luk, tol) == CSegment2d::SG_DUZ2D)
        {
            duz.Set(Puta(k, duz.GetTeme1()), Puta(k, duz.GetTeme2()));
            if (duz.IsEmpty(tol) || !r.DodajSegmentBezProvereSamopresec(duz, tol, false)) return 0;
        }
        else
        {
            int greska = 0;
            // Three scaled points define the new arc; the one at parameter 0.5 lies between the
            // ends and fixes the side of the chord.
            const CLuk2d novi(Puta(k, luk.GetTeme1()), Puta(k, luk.GetTackaNaLuku(0.5)),
                              Puta(k, luk.GetTeme2()), greska);
            if (greska != 0 || !r.DodajSegmentBezProvereSamopresec(novi, tol, false)) return 0;
        }
    }
    *this = r;
    return 1;
}

// One index outside 0 to n - 1 makes the call return before rezultat is touched. rezultat may be
// this polyline itself, which is then changed in place.
void CPoliLinija2d::Stretch(CVektor2d const& v, CArray<int, int> const& cvorovi, CPoliLinija2d& rezultat,
                            CToler const& tol) const
{
    const int n = BrojCvorova();
    std::vector<int> lista(cvorovi.begin(), cvorovi.end());
    if (std::any_of(lista.begin(), lista.end(), [n](int j) { return j < 0 || j >= n; })) return;
    if (IspravnaKontura(tol))
    {
        // The closing node moves with node 0.
        const bool prvi = std::count(lista.begin(), lista.end(), 0) != 0;
        const bool posl = std::count(lista.begin(), lista.end(), n - 1) != 0;
        // The partner is added only when it is missing, because each entry of lista is one move
        // and a second one would shift the node by 2v.
        if (prvi && !posl) lista.push_back(n - 1);
        if (posl && !prvi) lista.push_back(0);
    }
    if (&rezultat != this) rezultat = *this;
    // The arc of segment i with one end at p keeps its bulge; an arc that shrinks to a point,
    // or an arc entry whose points are collinear, becomes a line.
    auto prilagodi = [&](int i, bool pomeraKraj, CTacka2d const& p)
    {
        if (rezultat.m_IndeksiLukova[i + 1] == -1) return;
        CDuz2d duz;
        CLuk2d luk, novi;
        if (rezultat.GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D &&
            !(pomeraKraj ? luk.GetTeme1() : luk.GetTeme2()).IsEqual(p, tol) &&
            novi.Init(pomeraKraj ? luk.GetTeme1() : p, pomeraKraj ? p : luk.GetTeme2(),
                      luk.GetZakrivljenost()))
            rezultat.m_saLuka[rezultat.m_IndeksiLukova[i + 1]] = novi.GetTackaNaLuku(0.5).GetAcGePoint();
        else
            rezultat.ZameniLukoveDuzima(i, 1);
    };
    for (int j : lista)
    {
        // The neighbouring arcs are adjusted before the node is stored, since prilagodi reads them
        // with their old ends. Node 0 has no segment before it and node n - 1 none after it.
        const CTacka2d p = rezultat.GetCvor(j) + v;
        if (j >= 1) prilagodi(j - 1, true, p);
        if (j <= n - 2) prilagodi(j, false, p);
        rezultat.m_Cvorovi[j] = p.GetAcGePoint();
    }
    rezultat.setDirty();
}

// Each segment gives a grip at its start node, each real arc one more at its middle, and an open
// polyline one at its last node. Four segments with one arc give 5 grips when closed and 6 when
// open.
int CPoliLinija2d::BrojGripova(CToler const& tol) const
{
    if (BrojCvorova() == 0) return 0;
    int g = BrojSegmenata() + (IspravnaKontura(tol) ? 0 : 1);
    CDuz2d duz;
    CLuk2d luk;
    // An arc entry whose points are collinear under tol is a line here and has no middle grip.
    for (int i = 0; i < BrojSegmenata(); i++)
        if (m_IndeksiLukova[i + 1] != -1 && GetSegment(i, duz, luk, tol) == CSegment2d::SG_LUK2D) g++;
    return g;
}

// The order is start node, then arc middle, segment by segment; GripujTacke counts its indices the
// same way, so both need the same tol.
void CPoliLinija2d::GetGripTacke(OCArray<CTacka2d>& tacke, CToler const& tol) const
{
    const int g = BrojGripova(tol);
    tacke.SetSize(g);
    int k = 0;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        CDuz2d duz;
        CLuk2d luk;
        tacke[k++] = GetCvor(i);
        if (GetSegment(i, duz, luk, tol) == CSegment2d::SG_LUK2D) tacke[k++] = luk.SrednjaTacka();
    }
    // One place is left over only when the polyline is not a closed contour.
    if (k < g) tacke[k] = GetZadnjiCvor();
}

int CPoliLinija2d::BrojTacakaZaRazvlacenje(CToler const& tol) const
{
    return BrojGripova(tol);
}

int CPoliLinija2d::GripujTacke(CVektor2d const& v, CArray<int, int> const& indeksi, CToler const& tol)
{
    if (BrojSegmenata() == 0) return 0;
    const int g = BrojGripova(tol);
    // The extra place stands for the closing node of a contour, which has no grip of its own and
    // takes its flag from grip 0.
    std::vector<char> pomeren(g + 1, 0);
    for (int i : indeksi)
    {
        if (i < 0 || i > g) return 0;
        pomeren[i] = 1;
    }
    if (IspravnaKontura(tol)) pomeren[g] = pomeren[0];
    CPoliLinija2d r;
    int k = 0;
    for (int c = 0; c < BrojSegmenata(); c++)
    {
        CDuz2d duz;
        CLuk2d luk;
        const bool jeLuk = GetSegment(c, duz, luk, tol) == CSegment2d::SG_LUK2D;
        // k is the grip of the segment's start. With k = 3 a line ends at grip 4, while an arc has
        // its middle at 4 and its end at 5.
        const int kraj = k + (jeLuk ? 2 : 1);
        const CTacka2d a = pomeren[k] ? GetCvor(c) + v : GetCvor(c);
        const CTacka2d b = pomeren[kraj] ? GetCvor(c + 1) + v : GetCvor(c + 1);
        const bool krajevi = pomeren[k] || pomeren[kraj];
        if (!jeLuk && krajevi)
        {
            duz.Set(a, b);
            if (duz.IsEmpty(tol)) return 0;
        }
        if (jeLuk && (krajevi || pomeren[k + 1]))
        {
            // Unmarked points stay where they are, so dragging the middle alone changes the
            // curvature, and marking all three shifts the whole arc.
            const CTacka2d m = pomeren[k + 1] ? luk.SrednjaTacka() + v : luk.SrednjaTacka();
            if (!luk.Init(a, m, b, tol)) return 0;
        }
        if (!r.DodajSegment(jeLuk ? static_cast<CSegment2d const&>(luk) : duz, tol, false)) return 0;
        k = kraj;
    }
    *this = r;
    return 1;
}
