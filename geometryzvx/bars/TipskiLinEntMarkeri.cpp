// Standard bar shapes: markers, offsets, degrees of freedom and mirroring.
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>

namespace
{
double TolTacke()
{
    return CToler::gDefltTol.GetTackaToler();
}

// Markers on staro move to novo.
void PomeriMarkere(int& a, int& b, int staro, int novo)
{
    if (a == staro) a = novo;
    if (b == staro) b = novo;
}

// The near offset: markers on position 0 go to the offset line and back.
void PostaviBliziOfset(double v, double& ofset, int& a, int& b, int n)
{
    if (std::fabs(v) > TolTacke())
    {
        ofset = v;
        if (n > 0) PomeriMarkere(a, b, 0, -1);
    }
    else
    {
        ofset = 0;
        PomeriMarkere(a, b, -1, 0);
    }
}

void PostaviDaljiOfset(double v, double& ofset, int& a, int& b, int n)
{
    if (std::fabs(v) > TolTacke())
    {
        ofset = v;
        if (n > 0) PomeriMarkere(a, b, 2 * n, 2 * n + 1);
    }
    else
    {
        ofset = 0;
        PomeriMarkere(a, b, 2 * n + 1, 2 * n);
    }
}

// The smallest drawn size of an offset along one axis; 1e50 without two positions.
double MaxVelicina(CArray<double> const& poz)
{
    const int p = poz.GetSize();
    if (p < 2) return 1e50;
    const double delilac = p == 2 ? 3 : 2;
    double v = (poz[1] - poz[0]) / delilac;
    if (p > 2) v = std::min(v, (poz[p - 1] - poz[p - 2]) / delilac);
    return v;
}

double RelativnaPoz(double o, double t, double m, bool bBlizi)
{
    if (o == 0) return 0;
    const double faktor = m == 0 ? 1 : t / m;
    if (bBlizi) return (o > 0 ? -t / 2 : t / 2) - o / 2 * faktor;
    return o / 2 * faktor + (o > 0 ? t / 2 : -t / 2);
}

double KoordMarkera(CArray<double> const& poz, int i, double blizi, double dalji)
{
    const int n = poz.GetSize() - 1;
    if (n < 0) return 0;
    if (i == -1) return poz[0] + blizi;
    if (i == 2 * n + 1) return poz[n] + dalji;
    if (i % 2 == 0) return poz.GetAt(i / 2);
    return (poz.GetAt(i / 2) + poz.GetAt(i / 2 + 1)) / 2;
}

double DobijenaKoordMarkera(OCArray<CVrednostProjekcije> const& proj, int i, double blizi, double dalji)
{
    const int n = proj.GetSize();
    auto koord = [&](int k)
    {
        double s = 0;
        for (int j = 0; j < k; ++j)
            s += proj.GetAt(j).GetConst();
        return s;
    };
    if (i == -1) return -blizi;
    if (i == 2 * n + 1) return koord(n) + dalji;
    const int k = (i + 1) / 2;
    double v = koord(k);
    if (i % 2 != 0) v -= proj.GetAt(k - 1).GetConst() / 2;
    return v;
}

// Whether a projection between two different markers of an axis of n projections passes.
template <class Uslov> bool RasponIma(OCArray<CVrednostProjekcije> const& proj, int a, int b, Uslov&& uslov)
{
    const int n = proj.GetSize();
    const int l = std::min(a, b), u = std::max(a, b);
    if ((l == -1 && u == 0) || (l == 2 * n && u == 2 * n + 1)) return false;
    const int od = std::max(l, 0) / 2, doK = (std::min(u, 2 * n) - 1) / 2;
    for (int k = od; k <= doK && k < n; ++k)
        if (uslov(proj[k])) return true;
    return false;
}

// Whether a projection before the marker passes (none for a marker on 0 or -1).
template <class Uslov> bool LevoIma(OCArray<CVrednostProjekcije> const& proj, int marker, Uslov&& uslov)
{
    if (marker <= 0) return false;
    for (int k = 0; k <= (marker - 1) / 2 && k < proj.GetSize(); ++k)
        if (uslov(proj[k])) return true;
    return false;
}

bool NijeKonstanta(CVrednostProjekcije const& p)
{
    return p.GetTip() != tvpKonstanta;
}

bool Promenljiva(CVrednostProjekcije const& p)
{
    return p.GetTip() == tvpPromenljiva;
}
} // namespace

void CTipskiLinEnt::SetPocMarker(int x, int y)
{
    m_nPocMarkerX = x;
    m_nPocMarkerY = y;
}

void CTipskiLinEnt::SetKrajMarker(int x, int y)
{
    m_nKrajMarkerX = x;
    m_nKrajMarkerY = y;
}

void CTipskiLinEnt::SetOfsetLevo(double v)
{
    PostaviBliziOfset(v, m_dOfsetLevo, m_nPocMarkerX, m_nKrajMarkerX, m_ProjX.GetSize());
}

void CTipskiLinEnt::SetOfsetDesno(double v)
{
    PostaviDaljiOfset(v, m_dOfsetDesno, m_nPocMarkerX, m_nKrajMarkerX, m_ProjX.GetSize());
}

void CTipskiLinEnt::SetOfsetDole(double v)
{
    PostaviBliziOfset(v, m_dOfsetDole, m_nPocMarkerY, m_nKrajMarkerY, m_ProjY.GetSize());
}

void CTipskiLinEnt::SetOfsetGore(double v)
{
    PostaviDaljiOfset(v, m_dOfsetGore, m_nPocMarkerY, m_nKrajMarkerY, m_ProjY.GetSize());
}

double CTipskiLinEnt::GetMaxAbsOfset() const
{
    return std::max({std::fabs(m_dOfsetLevo), std::fabs(m_dOfsetDesno), std::fabs(m_dOfsetGore),
                     std::fabs(m_dOfsetDole)});
}

double CTipskiLinEnt::GetMaxTopolVelicinuOfseta() const
{
    return std::min(MaxVelicina(m_PozX), MaxVelicina(m_PozY));
}

double CTipskiLinEnt::GetRelativnuPozOfsetaZaDlgLevo() const
{
    return RelativnaPoz(m_dOfsetLevo, GetMaxTopolVelicinuOfseta(), GetMaxAbsOfset(), true);
}

double CTipskiLinEnt::GetRelativnuPozOfsetaZaDlgDole() const
{
    return RelativnaPoz(m_dOfsetDole, GetMaxTopolVelicinuOfseta(), GetMaxAbsOfset(), true);
}

double CTipskiLinEnt::GetRelativnuPozOfsetaZaDlgDesno() const
{
    return RelativnaPoz(m_dOfsetDesno, GetMaxTopolVelicinuOfseta(), GetMaxAbsOfset(), false);
}

double CTipskiLinEnt::GetRelativnuPozOfsetaZaDlgGore() const
{
    return RelativnaPoz(m_dOfsetGore, GetMaxTopolVelicinuOfseta(), GetMaxAbsOfset(), false);
}

CTacka2d CTipskiLinEnt::GetMarkerPos(int x, int y) const
{
    return CTacka2d(
        KoordMarkera(m_PozX, x, GetRelativnuPozOfsetaZaDlgLevo(), GetRelativnuPozOfsetaZaDlgDesno()),
        KoordMarkera(m_PozY, y, GetRelativnuPozOfsetaZaDlgDole(), GetRelativnuPozOfsetaZaDlgGore()));
}

CTacka2d CTipskiLinEnt::GetPocMarkerPos() const
{
    return GetMarkerPos(m_nPocMarkerX, m_nPocMarkerY);
}

CTacka2d CTipskiLinEnt::GetKrajMarkerPos() const
{
    return GetMarkerPos(m_nKrajMarkerX, m_nKrajMarkerY);
}

CTacka2d CTipskiLinEnt::GetMarkerDobijeniPos(int x, int y) const
{
    return CTacka2d(DobijenaKoordMarkera(m_ProjX, x, m_dOfsetLevo, m_dOfsetDesno),
                    DobijenaKoordMarkera(m_ProjY, y, m_dOfsetDole, m_dOfsetGore));
}

int CTipskiLinEnt::NemaStepenSlobodeY() const
{
    if (JeliOdredjenaDuzinaPoY()) return 1;
    bool sviProcL = true;
    for (CVrednostProjekcije const& p : m_ProjY)
        if (p.GetTip() != tvpProcL) sviProcL = false;
    if (sviProcL) return 1;
    return YosaFunkcijaOdXose() && XosaFunkcijaOdYose() ? 1 : 0;
}

namespace
{
bool Spregnute(CTipskiLinEnt const& t)
{
    return !t.JeliOdredjenaDuzinaPoX() && !t.JeliOdredjenaDuzinaPoY() && t.YosaFunkcijaOdXose() &&
           t.XosaFunkcijaOdYose();
}
} // namespace

void CTipskiLinEnt::GetStepeneSlobodeZaUnos(int& x, int& y) const
{
    if (Spregnute(*this))
    {
        x = m_nPocMarkerX == m_nKrajMarkerX ? 1 : 0;
        y = m_nPocMarkerX != m_nKrajMarkerX ? 1 : 0;
        return;
    }
    x = JeliOdredjenaDuzinaPoX();
    y = NemaStepenSlobodeY();
    if (YosaFunkcijaOdXose() && !XosaFunkcijaOdYose()) y = m_nPocMarkerY == m_nKrajMarkerY ? 1 : 0;
}

bool CTipskiLinEnt::RefreshX()
{
    const int n = m_ProjX.GetSize();
    if (JeliOdredjenaDuzinaPoX())
    {
        if (m_nKrajMarkerX == m_nPocMarkerX) return true;
        m_nKrajMarkerX = m_nPocMarkerX;
        return false;
    }
    if (m_nPocMarkerX != m_nKrajMarkerX && RasponIma(m_ProjX, m_nPocMarkerX, m_nKrajMarkerX, NijeKonstanta))
        return true;
    if (LevoIma(m_ProjX, m_nPocMarkerX, NijeKonstanta))
        m_nKrajMarkerX = m_dOfsetLevo != 0 ? -1 : 0;
    else
        m_nKrajMarkerX = m_dOfsetDesno != 0 ? 2 * n + 1 : 2 * n;
    return false;
}

bool CTipskiLinEnt::RefreshY()
{
    const int m = m_ProjY.GetSize();
    const bool yOdX = YosaFunkcijaOdXose();
    if (m_nPocMarkerY == m_nKrajMarkerY && yOdX) return true;
    if (m_nPocMarkerY != m_nKrajMarkerY && RasponIma(m_ProjY, m_nPocMarkerY, m_nKrajMarkerY, Promenljiva))
        return true;
    auto slobodna = [&](CVrednostProjekcije const& p)
    {
        if (p.GetTip() != tvpPromenljiva) return false;
        if (yOdX) return true;
        for (CVrednostProjekcije const& x : m_ProjX)
            if (x.GetTip() == tvpPromenljiva && x.GetIndexSlova() == p.GetIndexSlova()) return false;
        return true;
    };
    if (LevoIma(m_ProjY, m_nPocMarkerY, slobodna))
        m_nKrajMarkerY = m_dOfsetDole != 0 ? -1 : 0;
    else
        m_nKrajMarkerY = m_dOfsetGore != 0 ? 2 * m + 1 : 2 * m;
    return false;
}

int CTipskiLinEnt::RefreshMarkere(int)
{
    if (!m_bAzurirajMarkere) return 1;
    const int n = m_ProjX.GetSize(), m = m_ProjY.GetSize();
    auto unutra = [](int marker, int k) { return marker > 0 && marker < 2 * k; };
    if (ImaProcL() && (unutra(m_nPocMarkerX, n) || unutra(m_nKrajMarkerX, n) || unutra(m_nPocMarkerY, m) ||
                       unutra(m_nKrajMarkerY, m)))
    {
        if (m_nPocMarkerX > 0) m_nPocMarkerX = m_dOfsetLevo != 0 ? -1 : 0;
        if (m_nPocMarkerY > 0) m_nPocMarkerY = m_dOfsetDole != 0 ? -1 : 0;
        if (m_nKrajMarkerX < 2 * n) m_nKrajMarkerX = m_dOfsetDesno != 0 ? 2 * n + 1 : 2 * n;
        if (m_nKrajMarkerY < 2 * m) m_nKrajMarkerY = m_dOfsetGore != 0 ? 2 * m + 1 : 2 * m;
        if (YosaFunkcijaOdXose()) m_nKrajMarkerY = m_nPocMarkerY;
        return 0;
    }
    bool rezultat = true;
    if (Spregnute(*this))
    {
        const bool razX = m_nPocMarkerX != m_nKrajMarkerX, razY = m_nPocMarkerY != m_nKrajMarkerY;
        if (razX != razY) return (razX ? RefreshX() : RefreshY()) ? 1 : 0;
        RefreshX();
        m_nKrajMarkerY = m_nPocMarkerY;
        return 0;
    }
    rezultat = RefreshX();
    if (NemaStepenSlobodeY())
    {
        if (m_nKrajMarkerY != m_nPocMarkerY) rezultat = false;
        m_nKrajMarkerY = m_nPocMarkerY;
    }
    else if (!RefreshY())
        rezultat = false;
    return rezultat ? 1 : 0;
}

void CSegmentTLE::ObrniPoX(double c, double e, int n)
{
    const CTacka2d a = m_Duz.GetTeme1(), b = m_Duz.GetTeme2();
    m_Duz.Set(CTacka2d(c + e - a.GetX(), a.GetY()), CTacka2d(c + e - b.GetX(), b.GetY()));
    for (int& k : m_NdxX)
        k = n - 1 - k;
}

void CSegmentTLE::ObrniPoY(double c, double e, int n)
{
    const CTacka2d a = m_Duz.GetTeme1(), b = m_Duz.GetTeme2();
    m_Duz.Set(CTacka2d(a.GetX(), c + e - a.GetY()), CTacka2d(b.GetX(), c + e - b.GetY()));
    for (int& k : m_NdxY)
        k = n - 1 - k;
}

namespace
{
// Mirrors one axis: its projections, positions, markers, offsets and the segments' share.
void ObrniOsu(OCArray<CVrednostProjekcije>& proj, CArray<double>& poz, int& poc, int& kraj, double& blizi,
              double& dalji, OCArray<CSegmentTLE>& segmenti, void (CSegmentTLE::*obrni)(double, double, int))
{
    const int n = proj.GetSize();
    for (int i = 0; i < n / 2; ++i)
        std::swap(proj[i], proj[n - 1 - i]);
    double c = 0, e = 0;
    if (poz.GetSize() > 0)
    {
        c = poz[0];
        e = poz[poz.GetSize() - 1];
        CArray<double> stare;
        stare.Copy(poz);
        const int k = poz.GetSize() - 1;
        for (int i = 0; i <= k; ++i)
            poz[i] = c + e - stare[k - i];
    }
    poc = 2 * n - poc;
    kraj = 2 * n - kraj;
    for (CSegmentTLE& s : segmenti)
        (s.*obrni)(c, e, n);
    std::swap(blizi, dalji);
}
} // namespace

void CTipskiLinEnt::ObrniPoX()
{
    ObrniOsu(m_ProjX, m_PozX, m_nPocMarkerX, m_nKrajMarkerX, m_dOfsetLevo, m_dOfsetDesno, m_Segmenti,
             &CSegmentTLE::ObrniPoX);
}

void CTipskiLinEnt::ObrniPoY()
{
    ObrniOsu(m_ProjY, m_PozY, m_nPocMarkerY, m_nKrajMarkerY, m_dOfsetDole, m_dOfsetGore, m_Segmenti,
             &CSegmentTLE::ObrniPoY);
}
