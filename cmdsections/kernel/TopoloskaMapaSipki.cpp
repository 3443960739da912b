/*
 * Reduces flat stirrups to a pattern of occupied grid edges and looks it up in
 * gKatalogTopoloskihMapa. NapraviIPrepoznaj drives the work: it collects the distinct x and y
 * values, cuts the polylines at them, marks one edge per piece and compares the pattern with the
 * templates in four quarter turns, plain and mirrored. The turn that matched is then applied to
 * the real polylines, and DajLiniju reads the template's lines back at their coordinates. The
 * pattern carries no sizes; these come from the X and Y lists.
 */
#include "cmdsections/kernel/TopoloskaMapaSipki.h"

#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

OCArray<CTopoloskaMapaSipki> gKatalogTopoloskihMapa;

namespace
{
using COkce = CTopoloskaMapaSipki::COkceMape;

// The entries of columns k0 .. k0+nK-1 and rows v0 .. v0+nV-1.
void Izdvoji(CTopoloskaMapaSipki& m, int k0, int v0, int nK, int nV)
{
    // Copied into a separate array because Okce still reads with the old column count. Dropping
    // the first of 3 columns reads entry 1 + k + 3v and writes entry k + 2v.
    OCArray<COkce> okca;
    okca.SetSize(nK * nV);
    for (int v = 0; v < nV; ++v)
        for (int k = 0; k < nK; ++k)
            okca[k + v * nK] = m.Okce(k0 + k, v0 + v);
    m.m_aOkca = okca;
    m.m_nKolona = nK;
    m.m_nVrsta = nV;
}

bool PrazanRed(CTopoloskaMapaSipki const& m, int v)
{
    for (int k = 0; k < m.m_nKolona; ++k)
        if (m.Okce(k, v).GetFlags()) return false;
    return true;
}

bool PraznaKolona(CTopoloskaMapaSipki const& m, int k)
{
    for (int v = 0; v < m.m_nVrsta; ++v)
        if (m.Okce(k, v).GetFlags()) return false;
    return true;
}

bool DoleUPrvomRedu(CTopoloskaMapaSipki const& m)
{
    for (int k = 0; k < m.m_nKolona; ++k)
        if (m.Okce(k, 0).Dole()) return true;
    return false;
}

void Prazna(CTopoloskaMapaSipki& m, int nK, int nV)
{
    m.m_nKolona = nK;
    m.m_nVrsta = nV;
    m.m_aOkca.RemoveAll();
    m.m_aOkca.SetSize(nK * nV);
}

double GridToler(CToler const& tol)
{
    return 2 * tol.GetTackaToler();
}

CTransform Rotacija(double ugao, CVektor const& osa)
{
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), osa, ugao);
    return t;
}

} // namespace

// Every usable chord gives two angles, one for each axis, chosen by the range its own angle falls
// in: 30 degrees gives -30 and 60, 120 gives 60 and -30, -30 gives 30 and -60. Chords too short in
// the xy projection, or without an angle, are skipped.
void UgloviUOse(CPoliLinija3d const& p, std::vector<double>& uglovi, CToler const& tol)
{
    double const pi = std::numbers::pi;
    uglovi.clear();
    for (int i = 0; i + 1 < p.BrojCvorova(); ++i)
    {
        CVektor2d const v(CTacka2d(p.GetCvor(i)), CTacka2d(p.GetCvor(i + 1)));
        double a = 0;
        if (v.Duzina() <= tol.GetTackaToler() || !v.GetAlfa(a, tol)) continue;
        if (a >= 0 && a < pi / 2)
            uglovi.insert(uglovi.end(), {-a, pi / 2 - a});
        else if (a >= pi / 2)
            uglovi.insert(uglovi.end(), {pi - a, pi / 2 - a});
        else if (a < -pi / 2)
            uglovi.insert(uglovi.end(), {pi - a, 3 * pi / 2 - a});
        else
            uglovi.insert(uglovi.end(), {-a, -pi / 2 - a});
    }
    std::sort(uglovi.begin(), uglovi.end());
    std::vector<double> ostaju;
    // Runs from the largest angle down and compares with the last one kept, not with the
    // neighbour. With a tolerance of 0.01, 1.016 stays, 1.008 goes and 1.000 stays. The kept
    // angles come out descending, so they are copied back in reverse.
    for (int i = (int)uglovi.size() - 1; i >= 0; --i)
        if (ostaju.empty() || ostaju.back() - uglovi[i] > tol.GetVektorToler()) ostaju.push_back(uglovi[i]);
    uglovi.assign(ostaju.rbegin(), ostaju.rend());
}

bool CTopoloskaMapaSipki::operator==(CTopoloskaMapaSipki const& m) const
{
    if (m_nKolona != m.m_nKolona || m_nVrsta != m.m_nVrsta || m_aOkca.GetSize() != m.m_aOkca.GetSize())
        return false;
    for (int i = 0; i < m_aOkca.GetSize(); ++i)
        if (m_aOkca[i] != m.m_aOkca[i]) return false;
    return true;
}

void CTopoloskaMapaSipki::Skrati()
{
    // Each step tests the count again because the one before may have changed it. In a map built
    // from stirrups the last row can hold only horizontal edges, so it is empty when the outline
    // ends in a tip at the top.
    if (m_nVrsta > 0 && PrazanRed(*this, m_nVrsta - 1)) Izdvoji(*this, 0, 0, m_nKolona, m_nVrsta - 1);
    if (m_nVrsta > 0 && PrazanRed(*this, 0)) Izdvoji(*this, 0, 1, m_nKolona, m_nVrsta - 1);
    if (m_nKolona > 0 && PraznaKolona(*this, m_nKolona - 1)) Izdvoji(*this, 0, 0, m_nKolona - 1, m_nVrsta);
    if (m_nKolona > 0 && PraznaKolona(*this, 0)) Izdvoji(*this, 1, 0, m_nKolona - 1, m_nVrsta);
}

// Takes grid point (x, y) to (-y, x) and shifts it right by the row count R. A left edge in row r
// becomes a bottom edge in column R - 1 - r, and a bottom edge becomes a left edge in column R -
// r, which for r = 0 is the extra column R. Diagonals swap their direction. Only the flags are
// carried over, not the line indices.
void CTopoloskaMapaSipki::Rotiraj90()
{
    int const C = m_nKolona, R = m_nVrsta;
    CTopoloskaMapaSipki n;
    Prazna(n, R + (R > 0 && DoleUPrvomRedu(*this) ? 1 : 0), C);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c)
        {
            COkce const& o = Okce(c, r);
            if (o.Levo()) n.Okce(R - 1 - r, c).SetDole(true);
            if (o.Dole()) n.Okce(R - r, c).SetLevo(true);
            if (o.DijagDole()) n.Okce(R - 1 - r, c).SetDijagGore(true);
            if (o.DijagGore()) n.Okce(R - 1 - r, c).SetDijagDole(true);
        }
    n.Skrati();
    m_nKolona = n.m_nKolona;
    m_nVrsta = n.m_nVrsta;
    m_aOkca = n.m_aOkca;
}

// Works like Rotiraj90 but keeps the columns: a left edge or diagonal in row r goes to row R - 1 -
// r, a bottom edge to R - r. With two rows, a bottom edge in row 0 lands in the extra row 2.
void CTopoloskaMapaSipki::Preslikaj()
{
    int const C = m_nKolona, R = m_nVrsta;
    CTopoloskaMapaSipki n;
    Prazna(n, C, R + (R > 0 && DoleUPrvomRedu(*this) ? 1 : 0));
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c)
        {
            COkce const& o = Okce(c, r);
            if (o.Levo()) n.Okce(c, R - 1 - r).SetLevo(true);
            if (o.Dole()) n.Okce(c, R - r).SetDole(true);
            if (o.DijagDole()) n.Okce(c, R - 1 - r).SetDijagGore(true);
            if (o.DijagGore()) n.Okce(c, R - 1 - r).SetDijagDole(true);
        }
    n.Skrati();
    m_nKolona = n.m_nKolona;
    m_nVrsta = n.m_nVrsta;
    m_aOkca = n.m_aOkca;
}

// Scans column by column, upwards in each, so the first edge found is the leftmost one, or the
// lowest of a vertical line. The run of edges with the same index is followed from there.
bool CTopoloskaMapaSipki::DajLiniju(int a, CArray<double, double> const& X, CArray<double, double> const& Y,
                                    CDuz2d& duz, CToler const& tol) const
{
    auto tacka = [&](int k, int v, CTacka2d& t)
    {
        // A run may end one step past the map's last column or row, so the index is checked
        // against the coordinate lists and not against the map.
        if (k < 0 || v < 0 || k >= X.GetSize() || v >= Y.GetSize()) return false;
        t = CTacka2d(X[k], Y[v]);
        return true;
    };
    CTacka2d p, q;
    for (int i = 0; i < m_nKolona; ++i)
        for (int j = 0; j < m_nVrsta; ++j)
        {
            COkce const& o = Okce(i, j);
            if (o.Levo() && o.GetLinijaLevo() == a)
            {
                int f = j + 1;
                while (f < m_nVrsta && Okce(i, f).Levo() && Okce(i, f).GetLinijaLevo() == a)
                    ++f;
                if (!tacka(i, j, p) || !tacka(i, f, q)) return false;
                duz = CDuz2d(p, q);
                return true;
            }
            if (o.Dole() && o.GetLinijaDole() == a)
            {
                int d = i + 1;
                while (d < m_nKolona && Okce(d, j).Dole() && Okce(d, j).GetLinijaDole() == a)
                    ++d;
                if (!tacka(i, j, p) || !tacka(d, j, q)) return false;
                duz = CDuz2d(p, q);
                return true;
            }
            if (o.DijagDole() && o.GetLinijaDijagDole() == a)
            {
                int m = 1;
                while (i + m < m_nKolona && j - m >= 0 && Okce(i + m, j - m).DijagDole() &&
                       Okce(i + m, j - m).GetLinijaDijagDole() == a)
                    ++m;
                // The falling diagonal is found at its upper left end, point (i, j + 1), and
                // followed down; p and q are swapped so that the result runs upwards.
                if (!tacka(i, j + 1, p) || !tacka(i + m, j - m + 1, q)) return false;
                duz = CDuz2d(q, p);
                return true;
            }
            if (o.DijagGore() && o.GetLinijaDijagGore() == a)
            {
                int m = 1;
                while (i + m < m_nKolona && j + m < m_nVrsta && Okce(i + m, j + m).DijagGore() &&
                       Okce(i + m, j + m).GetLinijaDijagGore() == a)
                    ++m;
                if (!tacka(i, j, p) || !tacka(i + m, j + m, q)) return false;
                duz = CDuz2d(p, q);
                CToler mreza(tol);
                mreza.SetTackaToler(GridToler(tol));
                // A matching pattern does not make the grid points collinear, since the steps in X
                // and Y may differ from square to square. Each inner point is checked, with m = 3
                // the points 1 and 2.
                for (int k = 1; k < m; ++k)
                {
                    CTacka2d t;
                    if (!tacka(i + k, j + k, t) || duz.OdstojanjeDoTacke(t, mreza) > GridToler(tol))
                        return false;
                }
                return true;
            }
        }
    return false;
}

bool CTopoloskaMapaSipki::DodajKoordinatu(CArray<double, double>& lista, double v, double t)
{
    int const n = lista.GetSize();
    if (n == 0 || v > lista[n - 1])
    {
        if (n > 0 && v <= lista[n - 1] + t) return false;
        lista.Add(v);
        return true;
    }
    // Here v is not above the last value, so i is below n and lista[i] exists. With {0, 100} and t
    // = 2, 50 goes in at index 1 and 99 is refused.
    int const i = (int)(std::lower_bound(lista.GetData(), lista.GetData() + n, v) - lista.GetData());
    if ((i > 0 && v - lista[i - 1] <= t) || lista[i] - v <= t) return false;
    lista.InsertAt(i, v);
    return true;
}

int CTopoloskaMapaSipki::NadjiKoordinatu(CArray<double, double> const& lista, double v, double t)
{
    // Ascending: the first value within t is at or after the first one not below v - t.
    int const n = lista.GetSize();
    // Takes the first value in range, not the nearest: in {0, 100, 103} with t = 2, 102 gives
    // index 1.
    int const i = (int)(std::lower_bound(lista.GetData(), lista.GetData() + n, v - t) - lista.GetData());
    return i < n && std::fabs(lista[i] - v) <= t ? i : -1;
}

void CTopoloskaMapaSipki::DajRotacijeUOse(CPoliLinija3d const& p, OCArray<CTransform>& izlaz,
                                          CToler const& tol)
{
    izlaz.RemoveAll();
    std::vector<double> uglovi;
    UgloviUOse(p, uglovi, tol);
    for (double u : uglovi)
        izlaz.Add(Rotacija(u, CVektor(0, 0, 1)));
}

// raspored is an input too: an m_nTip that is not negative limits the mirrored matches to that
// template. A false return may come after m_nTip and m_aUzengije were filled, so raspored is
// complete only on true.
bool CTopoloskaMapaSipki::NapraviIPrepoznaj(OCArray<CPoliLinija3d> const& uzengije,
                                            CRasporedSipkiPreseka& raspored, bool samoSaOplatom,
                                            CToler const& tol)
{
    double const tg = GridToler(tol);
    OCArray<CPoliLinija2d> oplate, radne;
    oplate.SetSize(uzengije.GetSize());
    radne.SetSize(uzengije.GetSize());
    CGabarit2d gabarit;
    for (int i = 0; i < uzengije.GetSize(); ++i)
    {
        CPoliLinija3d const& u = uzengije[i];
        if (u.BrojLukova() > 0) return false;
        CTransform ravan;
        if (u.Ravanska(ravan, tol) != 1) return false;
        // In a plane not parallel to xy the projection would shorten the lengths.
        CVektor z(0, 0, 1);
        z.Transformisi(ravan);
        if (!z.Kolinearan(CVektor(0, 0, 1), tol)) return false;
        u.GetProjektovanuPoli2dSaLukovima(oplate[i], tol);
        oplate[i].Peglanje(tol);
        // The outline in oplate keeps its own nodes and goes into raspored later; radne is cut up
        // for the grid, first against itself. The cutter is a copy because radne[i] changes in the
        // call.
        radne[i] = oplate[i];
        CPoliLinija2d const kopija(radne[i]);
        radne[i].UsitniSa(kopija, tol);
        CGabarit2d g;
        oplate[i].GetGabarit(g);
        gabarit.ProsiriZaTacku(g.GetMinTeme());
        gabarit.ProsiriZaTacku(g.GetMaxTeme());
    }

    CArray<double, double> X, Y;
    bool gotovo = false;
    // Cutting a slanted segment at a new x creates a node with a new y, which needs a cut in turn:
    // on the segment from (0, 0) to (100, 100), x = 30 brings y = 30. The rounds go on until no
    // value is new; at most four of them cut, and the fifth must find nothing.
    for (int ciklus = 0; ciklus < 5 && !gotovo; ++ciklus)
    {
        std::vector<double> noviX, noviY;
        for (int i = 0; i < radne.GetSize(); ++i)
            for (int n = 0; n < radne[i].BrojCvorova(); ++n)
            {
                CTacka2d const t = radne[i].GetCvor(n);
                if (DodajKoordinatu(X, t.GetX(), tg)) noviX.push_back(t.GetX());
                if (DodajKoordinatu(Y, t.GetY(), tg)) noviY.push_back(t.GetY());
            }
        // The limit of 30 holds for the new values of one round, not for the total.
        if (noviX.size() > 30 || noviY.size() > 30) return false;
        gotovo = noviX.empty() && noviY.empty();
        if (gotovo) break;
        if (ciklus == 4) return false;
        CTacka2d const mn = gabarit.GetMinTeme(), mx = gabarit.GetMaxTeme();
        for (int i = 0; i < radne.GetSize(); ++i)
        {
            for (double x : noviX)
                radne[i].UsitniSaDuzi(CDuz2d(CTacka2d(x, mn.GetY() - 1), CTacka2d(x, mx.GetY() + 1)), tol);
            for (double y : noviY)
                radne[i].UsitniSaDuzi(CDuz2d(CTacka2d(mn.GetX() - 1, y), CTacka2d(mx.GetX() + 1, y)), tol);
        }
    }

    Prazna(*this, X.GetSize(), Y.GetSize());
    m_aLinije.RemoveAll();
    for (int i = 0; i < radne.GetSize(); ++i)
        for (int n = 0; n + 1 < radne[i].BrojCvorova(); ++n)
        {
            CTacka2d const a = radne[i].GetCvor(n), b = radne[i].GetCvor(n + 1);
            int const c1 = NadjiKoordinatu(X, a.GetX(), tg), c2 = NadjiKoordinatu(X, b.GetX(), tg);
            int const r1 = NadjiKoordinatu(Y, a.GetY(), tg), r2 = NadjiKoordinatu(Y, b.GetY(), tg);
            if (c1 < 0 || c2 < 0 || r1 < 0 || r2 < 0 || (c1 == c2 && r1 == r2)) return false;
            // The smaller column and row name the square of the piece. From (0, 1) to (1, 0) the
            // row falls as the column grows, so square (0, 0) gets the falling diagonal.
            // Overlapping stirrups set the same flag again without effect.
            COkce& o = Okce(std::min(c1, c2), std::min(r1, r2));
            if (c1 == c2)
                o.SetLevo(true);
            else if (r1 == r2)
                o.SetDole(true);
            else if ((r1 < r2) != (c1 < c2))
                o.SetDijagDole(true);
            else
                o.SetDijagGore(true);
        }
    Skrati();

    NapraviKatalog();
    CTransform T;
    int sablon = -1;
    CTransform M;
    auto uzima = [&](int k, bool preslikano, int trazeni)
    {
        if (samoSaOplatom && !gKatalogTopoloskihMapa[k].m_bSaOplatom) return false;
        if (preslikano && trazeni >= 0 && k != trazeni) return false;
        return gKatalogTopoloskihMapa[k] == *this;
    };
    for (int prolaz = 0; prolaz < 4 && sablon < 0; ++prolaz)
    {
        if (prolaz > 0)
        {
            // T turns with the map, so at a match it holds the same quarter turns as the pattern,
            // 180 degrees in the third pass.
            T.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), std::numbers::pi / 2);
            Rotiraj90();
        }
        for (int k = 0; k < gKatalogTopoloskihMapa.GetSize() && sablon < 0; ++k)
            if (uzima(k, false, -1))
            {
                sablon = raspored.m_nTip = k;
                M = T;
            }
        if (sablon >= 0) break;
        Preslikaj();
        int const trazeni = raspored.m_nTip;
        for (int k = 0; k < gKatalogTopoloskihMapa.GetSize() && sablon < 0; ++k)
            if (uzima(k, true, trazeni))
            {
                sablon = raspored.m_nTip = k;
                M = T;
                // Half a turn about x takes (x, y, z) to (x, -y, -z), which in the plane equals
                // the mirroring by Preslikaj. It comes after T, as the mirroring comes after
                // Rotiraj90.
                M.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), std::numbers::pi);
            }
        if (sablon >= 0) break;
        Preslikaj();
    }
    if (sablon < 0) return false;

    // The template's lines moved onto the stirrups.
    CTopoloskaMapaSipki const& t = gKatalogTopoloskihMapa[sablon];
    CTransform2d const M2(M);
    // A quarter turn exchanges x and y and a mirroring reverses y, so the old lists no longer fit.
    // They are refilled from the cut polylines, whose nodes carry the grid values.
    X.RemoveAll();
    Y.RemoveAll();
    for (int i = 0; i < radne.GetSize(); ++i)
    {
        radne[i].Transformisi(M2);
        oplate[i].Transformisi(M2);
        raspored.m_aUzengije.Add(CPoliLinija3d(oplate[i], tol));
        for (int n = 0; n < radne[i].BrojCvorova(); ++n)
        {
            DodajKoordinatu(X, radne[i].GetCvor(n).GetX(), tg);
            DodajKoordinatu(Y, radne[i].GetCvor(n).GetY(), tg);
        }
    }
    raspored.m_aLinije = t.m_aLinije;
    for (int k = 0; k < raspored.m_aLinije.GetSize(); ++k)
    {
        CDuz2d duz;
        if (!t.DajLiniju(k, X, Y, duz, tol)) return false;
        // DajLiniju gives lines upwards or rightwards; a false SmerSablona asks for the opposite
        // direction.
        if (!raspored.m_aLinije[k].SmerSablona()) duz.Obrni();
        raspored.m_aLinije[k].SetSegment(duz);
    }
    // A separate loop, because krak reads the segments of other lines and these must all be set
    // first.
    for (int k = 0; k < raspored.m_aLinije.GetSize(); ++k)
    {
        CLinijaArm& l = raspored.m_aLinije[k];
        CTacka2d const a = l.GetSegment()->GetTeme1(), b = l.GetSegment()->GetTeme2();
        auto krak = [&](int zavisna, CTacka2d const& tacka, CDuz2d& izlaz)
        {
            if (zavisna < 0 || zavisna >= raspored.m_aLinije.GetSize()) return false;
            CSegment2d const* s = raspored.m_aLinije[zavisna].GetSegment();
            if (!s || s->tip() != CSegment2d::SG_DUZ2D) return false;
            izlaz = static_cast<CDuz2d const&>(*s);
            // The leg is to start at the shared point: with that at (100, 0), a line from (100,
            // 80) to (100, 0) is reversed.
            if (!izlaz.GetTeme1().IsEqual(tacka, tol)) izlaz.Obrni();
            return true;
        };
        CDuz2d d;
        if (krak(l.GetZavisnaPocetak(), a, d)) l.SetKrakPre(d);
        if (krak(l.GetZavisnaKraj(), b, d)) l.SetKrakPosle(d);
        int const k1 = raspored.KrsticUTacki(CTacka(a), nullptr, tol);
        int const k2 = raspored.KrsticUTacki(CTacka(b), nullptr, tol);
        if (k1 < 0 || k2 < 0) return false;
        l.SetKrsticPocetka(k1);
        l.SetKrsticKraja(k2);
    }
    if (samoSaOplatom)
    {
        // M leads from the given stirrups to the template, so its inverse leads back. Without
        // samoSaOplatom this method leaves m_Transform untouched.
        raspored.m_Transform = M;
        raspored.m_Transform.InvertujTransformaciju();
    }
    return true;
}
