// Standard bar shapes: values given to projections and segments, and the overall length L.
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <map>

namespace
{
double TolTacke()
{
    return CToler::gDefltTol.GetTackaToler();
}

// The smallest length of a free projection.
double MinDuzina()
{
    return 10 * TolTacke();
}

// The sum of the constants of the listed projections and the list of the others.
double ZbirKonstanti(OCArray<CVrednostProjekcije> const& proj, CArray<int> const& lista, CArray<int>& ostale)
{
    double s = 0;
    ostale.RemoveAll();
    // Fractions of L join the variables in ostale, so a caller must give them letters before
    // passing that list to RasporediSrazmerno, which changes variables only.
    for (int k : lista)
        if (proj.GetAt(k).GetTip() == tvpKonstanta)
            s += proj[k].GetConst();
        else
            ostale.Add(k);
    return s;
}
} // namespace

CVrednostProjekcije& CTipskiLinEnt::Projekcija(int i)
{
    const int nX = m_ProjX.GetSize();
    // With three X projections, index 2 is the last X projection and index 4 is Y projection 1.
    // There is no range check, so i must lie within the joint numbering.
    return i < nX ? m_ProjX.ElementAt(i) : m_ProjY.ElementAt(i - nX);
}

void CTipskiLinEnt::DodeliNovoSlovo(int i)
{
    const int slovo = NadjiPrviNekorisceniIndex();
    // Entering the letter before the next search keeps a loop over several projections from
    // handing the same letter to two of them.
    m_KoriscenaSlova[slovo] = 0;
    Projekcija(i).Set_Prom(slovo, 1);
}

// Shared ending for changes that touch projections only. The segment setters write out the same
// three steps instead, because they must store their own datum between the refresh of the segments
// and that of the markers.
void CTipskiLinEnt::Zatvori()
{
    RefresujPodatkeSegmenata();
    ReinitMapuKoriscenihNdxSlova();
    RefreshMarkere(0);
}

// Shares t among the letters by drawn width, then splits a letter's share by coefficient. Two
// listed projections A and 3A, both drawn 50 wide, with t = 200 give w = 100, c = 4 and d = 100,
// so A becomes 50 and 3A becomes 150, which again add up to t.
void CTipskiLinEnt::RasporediSrazmerno(int osa, CArray<int> const& slobodne, double t, bool bProcL)
{
    OCArray<CVrednostProjekcije> const& proj = osa ? m_ProjX : m_ProjY;
    CArray<double> const& poz = osa ? m_PozX : m_PozY;
    std::map<int, double> w, c;
    double d = 0;
    for (int k : slobodne)
    {
        const double sirina = poz.GetAt(k + 1) - poz.GetAt(k);
        const int h = proj.GetAt(k).GetIndexSlova();
        w[h] += sirina;
        c[h] += proj[k].GetKoef();
        d += sirina;
    }
    // Both axes are walked, not just the listed projections: a letter that receives a value has to
    // receive it wherever it occurs, or the shape would keep a variable whose value is already
    // settled.
    for (auto* niz : {&m_ProjX, &m_ProjY})
        for (CVrednostProjekcije& p : *niz)
        {
            if (p.GetTip() != tvpPromenljiva || !w.count(p.GetIndexSlova())) continue;
            const int h = p.GetIndexSlova();
            const double v = w[h] * t / d * p.GetKoef() / c[h];
            bProcL ? p.Set_ProcL(v) : p.Set_Const(v);
        }
}

int CTipskiLinEnt::DodeliProjekcijiKonstVrednost(int i, double v)
{
    if (v < MinDuzina()) return 0;
    CVrednostProjekcije& p = Projekcija(i);
    if (p.GetTip() == tvpPromenljiva)
    {
        const int h = p.GetIndexSlova();
        // The value of the bare letter. Setting 2A to 300 makes A 150, so 0.5A elsewhere becomes
        // 75. Letter and unit are taken before the loop because the loop also turns p itself into
        // a constant.
        const double u = v / p.GetKoef();
        for (auto* niz : {&m_ProjX, &m_ProjY})
            for (CVrednostProjekcije& q : *niz)
                if (q.GetTip() == tvpPromenljiva && q.GetIndexSlova() == h) q.Set_Const(u * q.GetKoef());
    }
    else
        p.Set_Const(v);
    Zatvori();
    return 1;
}

int CTipskiLinEnt::DodeliProjekcijiPromenljivu(int i, int slovo, double koef)
{
    // A zero coefficient is refused because the setters for constants and fractions divide by it
    // to find the value of the letter. Other projections with the same letter are not changed
    // here.
    if (slovo < 0 || koef == 0) return 0;
    Projekcija(i).Set_Prom(slovo, koef);
    Zatvori();
    return 1;
}

namespace
{
// The fractions of L on an axis are refused when they pass the whole with other projections
// beside them, or miss it without.
bool Odbijeno(double zbir, bool mesana)
{
    // Fractions 0.6 and 0.4 are refused beside a constant, since nothing would be left for it, but
    // accepted alone. Fractions 0.5 and 0.4 alone are refused because they do not make up the
    // whole.
    return mesana ? zbir >= 0.9999 : std::fabs(zbir - 1) > 1e-4;
}
} // namespace

bool CTipskiLinEnt::OdbijeniProcentiL() const
{
    double zbir = 0;
    bool mesana = false;
    for (CVrednostProjekcije const& p : m_nOsaL ? m_ProjX : m_ProjY)
        if (p.GetTip() == tvpProcL)
            zbir += p.GetConst();
        else
            mesana = true;
    return Odbijeno(zbir, mesana);
}

// The new sum of fractions on the L axis is worked out before anything is written, so a refusal
// needs no rollback.
int CTipskiLinEnt::DodeliProjekcijiProcL(int i, double f)
{
    const int nX = m_ProjX.GetSize();
    CVrednostProjekcije& p = Projekcija(i);
    OCArray<CVrednostProjekcije> const& osaL = m_nOsaL ? m_ProjX : m_ProjY;
    const bool naOsiL = m_nOsaL ? i < nX : i >= nX;
    double zbir = 0;
    bool mesana = false;
    if (p.GetTip() == tvpPromenljiva)
    {
        const int h = p.GetIndexSlova();
        // The fraction that belongs to coefficient 1. Giving 0.2 to A makes 2A on either axis 0.4,
        // and if both lie on the L axis they add 0.6 to the sum tested below.
        const double b = f / p.GetKoef();
        // The L axis is tested even when p lies on the other one, because its letter may occur on
        // both.
        for (CVrednostProjekcije const& q : osaL)
            if (q.GetTip() == tvpPromenljiva && q.GetIndexSlova() == h)
                zbir += b * q.GetKoef();
            else if (q.GetTip() == tvpProcL)
                zbir += q.GetConst();
            else
                mesana = true;
        if (Odbijeno(zbir, mesana)) return 0;
        for (auto* niz : {&m_ProjX, &m_ProjY})
            for (CVrednostProjekcije& q : *niz)
                if (q.GetTip() == tvpPromenljiva && q.GetIndexSlova() == h) q.Set_ProcL(b * q.GetKoef());
    }
    else if (naOsiL)
    {
        for (int k = 0; k < osaL.GetSize(); ++k)
            if (&osaL[k] == &p)
                zbir += f;
            else if (osaL[k].GetTip() == tvpProcL)
                zbir += osaL[k].GetConst();
            else
                mesana = true;
        if (Odbijeno(zbir, mesana)) return 0;
    }
    // For a former variable this repeats the loop's result with f exactly as given, free of the
    // rounding from dividing and multiplying by the coefficient.
    p.Set_ProcL(f);
    Zatvori();
    return 1;
}

int CTipskiLinEnt::DodeliSegmentuDuzinu(int pl, int j, double x)
{
    CSegmentTLE& s = GetSegmentTLE_W(pl, j);
    // Clearing the datum leaves the projections with the values they have.
    if (x == 0)
    {
        s.SetPrazanPodatak();
        Zatvori();
        return 1;
    }
    if (x < MinDuzina()) return 0;
    const int osa = s.GetTip() == tstHorizontalan ? 1 : 0;
    CArray<int> const lista = osa ? s.GetNizNdxXproj() : s.GetNizNdxYproj();
    if (lista.GetSize() == 0) return 0;
    OCArray<CVrednostProjekcije>& proj = osa ? m_ProjX : m_ProjY;
    const int pomak = osa ? 0 : m_ProjX.GetSize();
    CArray<int> slobodne;
    const double zbir = ZbirKonstanti(proj, lista, slobodne);
    bool sve;
    if (slobodne.GetSize() == 0)
    {
        // The constants already add up to x, so the projections stay as they are and only the
        // datum is stored.
        if (std::fabs(zbir - x) <= TolTacke())
        {
            RefresujPodatkeSegmenata();
            ReinitMapuKoriscenihNdxSlova();
            s.SetDuzina(x);
            RefreshMarkere(0);
            return 1;
        }
        sve = true;
    }
    else
        sve = zbir >= x - TolTacke();
    // RasporediSrazmerno finds its targets by letter, so fractions, and constants that are to be
    // spread again, first become variables. Existing variables keep their letters and carry the
    // result to other projections that share them.
    for (int k : lista)
        if (proj[k].GetTip() == tvpProcL || (sve && proj[k].GetTip() == tvpKonstanta))
            DodeliNovoSlovo(pomak + k);
    if (sve) slobodne.Copy(lista);
    s.SetPrazanPodatak();
    RasporediSrazmerno(osa, slobodne, sve ? x : x - zbir, false);
    RefresujPodatkeSegmenata();
    ReinitMapuKoriscenihNdxSlova();
    // Stored after the refresh, which would otherwise replace x by the sum of the projections with
    // its rounding.
    s.SetDuzina(x);
    RefreshMarkere(0);
    return 1;
}

int CTipskiLinEnt::DodeliSegmentuProcL(int pl, int j, double x)
{
    CSegmentTLE& s = GetSegmentTLE_W(pl, j);
    const int osa = s.GetTip() == tstHorizontalan ? 1 : 0;
    CArray<int> const lista = osa ? s.GetNizNdxXproj() : s.GetNizNdxYproj();
    if (lista.GetSize() == 0) return 0;
    OCArray<CVrednostProjekcije>& proj = osa ? m_ProjX : m_ProjY;
    const int pomak = osa ? 0 : m_ProjX.GetSize();
    double zbir = 0;
    CArray<int> slobodne;
    for (int k : lista)
        if (proj.GetAt(k).GetTip() == tvpProcL)
            zbir += proj[k].GetConst();
        else
            slobodne.Add(k);
    bool sve;
    if (slobodne.GetSize() == 0)
    {
        if (std::fabs(zbir - x) < 1e-4)
        {
            RefresujPodatkeSegmenata();
            ReinitMapuKoriscenihNdxSlova();
            s.SetProcL(x);
            RefreshMarkere(0);
            return 1;
        }
        sve = true;
    }
    else
        sve = zbir > x - 1e-4;
    // The check on the L axis can only follow the spread, since shared letters may carry new
    // fractions there from the other axis. These copies allow the way back.
    const OCArray<CVrednostProjekcije> staraX = m_ProjX, staraY = m_ProjY;
    for (int k : lista)
        if (proj[k].GetTip() == tvpKonstanta || (sve && proj[k].GetTip() == tvpProcL))
            DodeliNovoSlovo(pomak + k);
    if (sve) slobodne.Copy(lista);
    s.SetPrazanPodatak();
    RasporediSrazmerno(osa, slobodne, sve ? x : x - zbir, true);
    if (OdbijeniProcentiL())
    {
        m_ProjX = staraX;
        m_ProjY = staraY;
        // The restored projections do not use the letters that DodeliNovoSlovo entered in the map,
        // so the map is rebuilt.
        ReinitMapuKoriscenihNdxSlova();
        return 0;
    }
    RefresujPodatkeSegmenata();
    ReinitMapuKoriscenihNdxSlova();
    s.SetProcL(x);
    RefreshMarkere(0);
    return 1;
}

int CTipskiLinEnt::DodeliSegmentuUgao(int pl, int j, double a)
{
    CSegmentTLE& s = GetSegmentTLE_W(pl, j);
    const double tg = std::tan(a);
    // An angle of 0 or 90 degrees leaves the extents undefined.
    if (s.GetTip() != tstKos || std::fabs(tg) <= TolTacke() || std::fabs(std::cos(a)) <= TolTacke()) return 0;
    CArray<int> const listaX = s.GetNizNdxXproj(), listaY = s.GetNizNdxYproj();
    if (listaX.GetSize() == 0 || listaY.GetSize() == 0) return 0;
    CArray<int> fx, fy;
    const double sx = ZbirKonstanti(m_ProjX, listaX, fx);
    const double sy = ZbirKonstanti(m_ProjY, listaY, fy);
    const double e = TolTacke();
    int osa = -1;
    CArray<int> oslobodjene;
    double cilj = 0;
    // An axis whose projections are all constants decides the other one. With X fixed at 100 and a
    // tangent of 0.5, Y must total 50: a constant 20 leaves 30 for the free projections, while a
    // constant 60 is too much and all of Y is spread anew.
    if (fx.GetSize() == 0)
    {
        const double c = tg * sx;
        osa = 0;
        if (fy.GetSize() == 0 && std::fabs(c - sy) <= e)
        {
            s.SetUgao(a);
            RefreshMarkere(0);
            return 1;
        }
        const bool sve = fy.GetSize() == 0 || sy >= c - e;
        oslobodjene.Copy(sve ? listaY : fy);
        cilj = sve ? c : c - sy;
    }
    else if (fy.GetSize() == 0)
    {
        const double c = sy / tg;
        osa = 1;
        const bool sve = sx >= c - e;
        oslobodjene.Copy(sve ? listaX : fx);
        cilj = sve ? c : c - sx;
    }
    if (osa >= 0)
    {
        // A target that is not a length would spread non-positive constants.
        if (cilj < MinDuzina()) return 0;
        OCArray<CVrednostProjekcije>& proj = osa ? m_ProjX : m_ProjY;
        const int pomak = osa ? 0 : m_ProjX.GetSize();
        for (int k : oslobodjene)
            if (proj[k].GetTip() != tvpPromenljiva) DodeliNovoSlovo(pomak + k);
        s.SetPrazanPodatak();
        RasporediSrazmerno(osa, oslobodjene, cilj, false);
    }
    else
    {
        // Neither axis is fixed, so both sides are tied to one letter. The X coefficients add up
        // to 1 and the Y coefficients to the tangent, which holds the angle for any value of the
        // letter. X widths 50 and 150 get 0.25 and 0.75, and a single Y projection gets 0.5 for a
        // tangent of 0.5.
        const int b = listaX.GetSize() == 1 && listaY.GetSize() == 1 ? m_ProjX[listaX[0]].GetIndexSlova()
                                                                     : NadjiPrviNekorisceniIndex();
        double dx = 0, dy = 0;
        for (int k : listaX)
            dx += m_PozX.GetAt(k + 1) - m_PozX.GetAt(k);
        for (int k : listaY)
            dy += m_PozY.GetAt(k + 1) - m_PozY.GetAt(k);
        for (int k : listaX)
            m_ProjX[k].Set_Prom(b, (m_PozX[k + 1] - m_PozX[k]) / dx);
        for (int k : listaY)
            m_ProjY[k].Set_Prom(b, (m_PozY[k + 1] - m_PozY[k]) * tg / dy);
    }
    RefresujPodatkeSegmenata();
    ReinitMapuKoriscenihNdxSlova();
    // The refresh may have stored an angle from atan, so the given one is written over it
    // afterwards.
    s.SetUgao(a);
    RefreshMarkere(0);
    return 1;
}

int CTipskiLinEnt::SetL(double L)
{
    const int n = m_ProjX.GetSize();
    const double m = MinDuzina();
    double s = L;
    // L is measured between the markers, so an offset counts when a marker stands on its line, and
    // once even if both do. With L = 1000 and a left offset of 50, a fraction of 0.4 resolves to
    // 380.
    if (m_nPocMarkerX == -1 || m_nKrajMarkerX == -1)
    {
        s -= m_dOfsetLevo;
        if (s < m) return 0;
    }
    if (m_nPocMarkerX == 2 * n + 1 || m_nKrajMarkerX == 2 * n + 1)
    {
        s -= m_dOfsetDesno;
        if (s < m) return 0;
    }
    double zbir = 0;
    int promenljivih = 0;
    for (CVrednostProjekcije const& p : m_ProjX)
        if (p.GetTip() == tvpKonstanta)
            zbir += p.GetConst();
        else if (p.GetTip() == tvpProcL)
            zbir += s * p.GetConst();
        else
            ++promenljivih;
    // Each remaining variable must still get the smallest length. Nothing has been written up to
    // this point, so a refusal leaves the shape as it was.
    if (s < promenljivih * m + zbir) return 0;
    for (auto* niz : {&m_ProjX, &m_ProjY})
        for (CVrednostProjekcije& p : *niz)
            if (p.GetTip() == tvpProcL) p.Set_Const(s * p.GetConst());
    return 1;
}

void CTipskiLinEnt::ProbajRazresitiDuzineProj()
{
    if (m_ProjX.GetSize() == 0) return;
    double k = 0, f = 0;
    for (CVrednostProjekcije const& p : m_ProjX)
        if (p.GetTip() == tvpPromenljiva)
            return;
        else if (p.GetTip() == tvpKonstanta)
            k += p.GetConst();
        else
            f += p.GetConst();
    // Fractions that reach the whole leave no room for the constants.
    if (k == 0 || f >= 0.9999) return;
    // From L = k + f * L. Constants of 300 with fractions 0.25 and 0.15 give L = 500, and the
    // fractions become 125 and 75.
    const double L = k / (1 - f);
    for (auto* niz : {&m_ProjX, &m_ProjY})
        for (CVrednostProjekcije& p : *niz)
            if (p.GetTip() == tvpProcL) p.Set_Const(L * p.GetConst());
    RefresujPodatkeSegmenata();
    ReinitMapuKoriscenihNdxSlova();
}

void CTipskiLinEnt::ZameniProcentePromenljivama()
{
    const int nX = m_ProjX.GetSize();
    for (int i = 0; i < nX + m_ProjY.GetSize(); ++i)
        if (Projekcija(i).GetTip() == tvpProcL) DodeliNovoSlovo(i);
}

// Brings segment data back in line with the projections. An oblique segment gets an angle whenever
// its projections determine one, even if none was set, while a horizontal or vertical segment only
// has an existing length or fraction updated or cleared.
void CTipskiLinEnt::RefresujPodatkeSegmenata()
{
    for (CSegmentTLE& s : m_Segmenti)
    {
        CArray<int> const& lx = s.GetNizNdxXproj();
        CArray<int> const& ly = s.GetNizNdxYproj();
        if (s.GetTip() == tstKos)
        {
            if (lx.GetSize() == 0 || ly.GetSize() == 0)
            {
                s.SetPrazanPodatak();
                continue;
            }
            CVrednostProjekcije const& prva = m_ProjX.GetAt(lx[0]);
            const ETipVrednostiProj b = prva.GetTip();
            const int h = prva.GetIndexSlova();
            // The angle is known when all projections are constants or all carry the same letter,
            // which cancels out: A across and 2A up give atan(2). Fractions of L or mixed kinds
            // clear the datum.
            bool dosledan = b != tvpProcL;
            double sx = 0, sy = 0;
            auto saberi =
                [&](OCArray<CVrednostProjekcije> const& proj, CArray<int> const& lista, double& zbir)
            {
                for (int k : lista)
                {
                    CVrednostProjekcije const& p = proj.GetAt(k);
                    if (p.GetTip() != b || (b == tvpPromenljiva && p.GetIndexSlova() != h)) dosledan = false;
                    zbir += b == tvpKonstanta ? p.GetConst() : p.GetKoef();
                }
            };
            saberi(m_ProjX, lx, sx);
            saberi(m_ProjY, ly, sy);
            if (!dosledan || sx == 0)
                s.SetPrazanPodatak();
            else if (s.GetTipSetovanogPodatka() != spsUgao ||
                     std::fabs(std::tan(s.GetSetedValue()) * sx - sy) > TolTacke())
                s.SetUgao(std::atan(sy / sx));
            continue;
        }
        OCArray<CVrednostProjekcije> const& proj = s.GetTip() == tstHorizontalan ? m_ProjX : m_ProjY;
        CArray<int> const& lista = s.GetTip() == tstHorizontalan ? lx : ly;
        const ESetovanPodatakSeg podatak = s.GetTipSetovanogPodatka();
        if (podatak != spsDuzina && podatak != spsProcL) continue;
        const ETipVrednostiProj trazeni = podatak == spsDuzina ? tvpKonstanta : tvpProcL;
        double zbir = 0;
        bool svi = true;
        for (int k : lista)
        {
            if (proj.GetAt(k).GetTip() != trazeni) svi = false;
            zbir += proj[k].GetConst();
        }
        // One projection of another kind is enough to drop the datum. Otherwise it follows the
        // sum: a length of 300 made of 100 and 200 becomes 350 once the second is set to 250.
        if (!svi)
            s.SetPrazanPodatak();
        else if (podatak == spsDuzina)
            s.SetDuzina(zbir);
        else
            s.SetProcL(zbir);
    }
}
