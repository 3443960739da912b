// Filling the drawing cache of a series line.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <cmath>

namespace
{
// Fills the drawing cache of a series line with 2D geometry: bar lines, section points, outline
// polylines, offset lines and the limits of the segments. NapuniKesh empties the cache and passes
// the work on by the kind of line; a straight line is handled here, laid on the X axis from 0 to
// its length L. For each segment SipkeZaCrtanje gives two arrays with a common index, the bar
// parameters and the flags of the chosen bars, and those flags decide which of the paired cache
// arrays a bar or point goes into.
const double kPi = 3.14159265358979323846;

// Nonzero for the two kinds that show each bar as points. The result also goes to DodajPoliOkvir
// as its last argument.
int PresekVrsta(EtipSerije vrsta)
{
    return vrsta == eKonstSerijaUPoprecnomPreseku || vrsta == ePromSerijaUPoprecnomPreseku;
}

CPoliLinija2d Okvir(CTacka2d const& a, CTacka2d const& b, CToler const& tol)
{
    return CPoliLinija2d(CDuz2d(a, b), tol);
}

// A bar line or tick into the array of the chosen bars or of the others.
void DodajSipku(CKeshZaCrtanjeLinijeSerije& kesh, CDuz2d const& d, int izabrana)
{
    (izabrana ? kesh.m_nizRetkihSipki : kesh.m_nizSipki).Add(d);
}

void DodajPresek(CKeshZaCrtanjeLinijeSerije& kesh, CTacka2d const& p, int izabrana)
{
    (izabrana ? kesh.m_nizRetkihPreseka : kesh.m_nizPreseka).Add(p);
}
} // namespace

// Both arrays are refilled on each call, so a caller may reuse them from segment to segment. When
// PoslednjiNaKrugu(i) holds, the last bar is left out: of 5 bars, 0 to 3 remain.
void CLinijaSerije::SipkeZaCrtanje(int i, int redakPrikaz, CArray<double>& parametri,
                                   CArray<int>& izabrane) const
{
    parametri.RemoveAll();
    izabrane.RemoveAll();
    CSegmentLinijeSerije const& seg = m_nizSegmenata[i];
    const int k = seg.GetBrojKomada();
    const int razmatrane = PoslednjiNaKrugu(i) ? k - 1 : k;
    const double kraj = KrajSegmenta(i);
    for (int j = 0; j < razmatrane; ++j)
    {
        parametri.Add(seg.GetParametarNaKomJeSipka(j, kraj));
        izabrane.Add(0);
    }
    // With full display the flags all stay 0, so no bar reaches the arrays of chosen bars.
    if (!redakPrikaz) return;
    // Indices outside the segment's bars are ignored.
    CArray<int> const& indeksi = seg.DajNizIndeksovZaRedakPrikaz();
    for (int n = 0; n < indeksi.GetSize(); ++n)
        if (indeksi[n] >= 0 && indeksi[n] < razmatrane) izabrane[indeksi[n]] = 1;
    // Has to follow the loop above, to clear the flag of an end bar that is listed but does not
    // belong to the segment. The bar keeps its parameter and is drawn with the others.
    if (razmatrane > 0 && !seg.GetPripadaPocSipka()) izabrane[0] = 0;
    if (razmatrane > 0 && !seg.GetPripadaKrajSipka()) izabrane[razmatrane - 1] = 0;
}

void CLinijaSerije::NapuniKesh(CKeshZaCrtanjeLinijeSerije& kesh, EtipSerije vrsta, double ofsPoc,
                               double ofsKraj, double ofsGore, double ofsDole, CToler const& tol,
                               int redakPrikaz) const
{
    // Both fillers only add to the cache, so it must be emptied first. A line without segments
    // leaves it empty.
    kesh.Reset();
    if (m_Poli3d.BrojSegmenata() == 0) return;
    if (m_eTipGeomLinije == eDuz)
        NapuniKeshDuzi(kesh, vrsta, ofsPoc, ofsKraj, ofsGore, ofsDole, tol, redakPrikaz);
    else
        NapuniKeshLuka(kesh, vrsta, ofsPoc, ofsKraj, ofsGore, ofsDole, tol, redakPrikaz);
}

void CLinijaSerije::NapuniKeshDuzi(CKeshZaCrtanjeLinijeSerije& kesh, EtipSerije vrsta, double ofsPoc,
                                   double ofsKraj, double ofsGore, double ofsDole, CToler const& tol,
                                   int redakPrikaz) const
{
    const int presek = PresekVrsta(vrsta);
    const double L = CTacka::OdstojanjeTacaka(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(1));
    const double a = m_dUgao;
    const double h = m_dVisina;
    // Stays zero without a positive height; the offset outline below then closes around the base
    // line alone.
    const CVektor2d b = h > 0 ? CVektor2d(h * std::cos(a), h * std::sin(a)) : CVektor2d(0, 0);
    // Half a tick, laid off to both sides of the line: for L = 10 the tick is 1 long and a plan
    // tick 0.7.
    const CVektor2d tik(0, 0.05 * L);
    const CVektor2d plan(0.035 * L * std::cos(a), 0.035 * L * std::sin(a));
    kesh.m_OsnovnaDuz = CDuz2d(CTacka2d(0, 0), CTacka2d(L, 0));

    CArray<double> parametri;
    CArray<int> izabrane;
    const int n = m_nizSegmenata.GetSize();
    for (int i = 0; i < n; ++i)
    {
        const int poslednji = i == n - 1;
        const CTacka2d p0(m_nizSegmenata[i].GetPocParam() * L, 0);
        const CTacka2d p1(KrajSegmenta(i) * L, 0);
        SipkeZaCrtanje(i, redakPrikaz, parametri, izabrane);
        const int m = parametri.GetSize();
        auto sipka = [&](int j) { return CTacka2d(parametri[j] * L, 0); };

        kesh.DodajPoliOkvir(Okvir(p0, p1, tol), i, -1, presek);
        if (h > 0)
        {
            // The start edge also carries the index of the segment before, so a border between two
            // segments is added once. Only the last segment needs an end edge.
            kesh.DodajPoliOkvir(Okvir(p0, p0 + b, tol), i, i > 0 ? i - 1 : -1, 0);
            if (poslednji) kesh.DodajPoliOkvir(Okvir(p1, p1 + b, tol), i, -1, 0);
            kesh.DodajPoliOkvir(Okvir(p0 + b, p1 + b, tol), i, -1, presek);
            // Full display skips the first and last bar, whose places the edges take: of 5 bars, 1
            // to 3 are added. Sparse display goes through them all, because each must be sorted by
            // its flag.
            if (vrsta == eKonstSerijaUPoduznomPreseku)
                for (int j = redakPrikaz ? 0 : 1; j < (redakPrikaz ? m : m - 1); ++j)
                    DodajSipku(kesh, CDuz2d(sipka(j), sipka(j) + b), izabrane[j]);
        }
        else if (redakPrikaz)
        {
            for (int j = 0; j < m; ++j)
                DodajSipku(kesh, CDuz2d(sipka(j) - tik, sipka(j) + tik), izabrane[j]);
        }
        else
        {
            // These ticks mark the segment borders and are tied to no segment, hence the two -1
            // indices.
            kesh.DodajPoliOkvir(Okvir(p0 - tik, p0 + tik, tol), -1, -1, 0);
            if (poslednji) kesh.DodajPoliOkvir(Okvir(p1 - tik, p1 + tik, tol), -1, -1, 0);
        }
        if (presek)
            for (int j = 0; j < m; ++j)
            {
                DodajPresek(kesh, sipka(j), izabrane[j]);
                if (h > 0) DodajPresek(kesh, sipka(j) + b, izabrane[j]);
            }
        if (vrsta == eKonstSerijaUOsnovi)
            for (int j = 0; j < m; ++j)
                DodajSipku(kesh, CDuz2d(sipka(j) - plan, sipka(j) + plan), izabrane[j]);
        kesh.m_nizPocetakSegmenta.Add(p0.GetX());
        kesh.m_nizKrajSegmenta.Add(p1.GetX());
    }
    kesh.m_bRadijalno = 0;
    // Without height the ticks stand square to the line, so the angle is a right one whatever
    // m_dUgao holds.
    kesh.m_dUgaoSipki = h != 0 ? a : kPi / 2;

    CToler const& tolOfs = CToler::gDefltTol;
    auto ofsetna = [&](CTacka2d const& p, CTacka2d const& q)
    { kesh.m_nizOfsetnihLinija.Add(Okvir(p, q, tolOfs)); };
    if (vrsta == eKonstSerijaUOsnovi || (presek && h == 0))
    {
        // Here the offsets only prolong the base line, and ofsGore and ofsDole have no effect.
        if (ofsPoc > tol.GetTackaToler()) ofsetna(CTacka2d(-ofsPoc, 0), CTacka2d(0, 0));
        if (ofsKraj > tol.GetTackaToler()) ofsetna(CTacka2d(L, 0), CTacka2d(L + ofsKraj, 0));
        return;
    }
    if (vrsta != eKonstSerijaUPoduznomPreseku && !presek) return;
    if (ofsPoc == 0 && ofsKraj == 0 && ofsGore == 0 && ofsDole == 0) return;
    // Bars along the line leave no parallelogram to enclose them.
    const double sinA = std::sin(a);
    if (std::fabs(sinA) <= tol.GetTackaToler()) return;
    // The upper side starts from whichever line is higher. With offsets 1 and 2, b.y = 5 gives 6
    // and -2, while b.y = -5 gives 1 and -7.
    const double gore = b.GetY() > 0 ? b.GetY() + ofsGore : ofsGore;
    const double dole = b.GetY() > 0 ? -ofsDole : b.GetY() - ofsDole;
    // The end offsets are measured square to the bars, so along X they grow by 1/|sin a|. At 30
    // degrees k is 2, and ofsPoc = 3 moves the left side by 6.
    const double k = 1 / std::fabs(sinA);
    const double nagib = std::cos(a) / sinA;
    auto leva = [&](double y) { return CTacka2d(-k * ofsPoc + y * nagib, y); };
    auto desna = [&](double y) { return CTacka2d(L + k * ofsKraj + y * nagib, y); };
    const CTacka2d A = leva(gore), B = desna(gore), C = desna(dole), D = leva(dole);
    // A side is added when it moves itself or when a neighbour's offset changes its length. With
    // ofsGore alone, the left, right and upper sides appear and the lower one does not.
    if (ofsPoc != 0 || ofsGore != 0 || ofsDole != 0) ofsetna(A, D);
    if (ofsKraj != 0 || ofsGore != 0 || ofsDole != 0) ofsetna(B, C);
    if (ofsPoc != 0 || ofsKraj != 0 || ofsGore != 0) ofsetna(A, B);
    if (ofsPoc != 0 || ofsKraj != 0 || ofsDole != 0) ofsetna(D, C);
}
