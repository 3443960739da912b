// Lengths of a series line and of its segments, their counts and spacings, the owners of the
// bars on the borders of the segments and the bars drawn in sparse display.
#include "geometryzvx/series/LinijaSerije.h"

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <vector>

// Segments store only their start. Each ends where the next one begins and the last ends at 1, so
// they cover the line without gaps.
double CLinijaSerije::KrajSegmenta(int i) const
{
    return i + 1 < m_nizSegmenata.GetSize() ? m_nizSegmenata[i + 1].GetPocParam() : 1.0;
}

double CLinijaSerije::DuzinaKruga() const
{
    return m_Poli3d.Duzina();
}

// The length over which bars are spread. Unless sve is set, a straight line or the chord of a
// parallel arc is shortened by the sine of the bar angle, which measures it square to the bars: 10
// at 30 degrees gives 5. A circle counts only its shortened arc, and a radial arc its full arc
// length.
double CLinijaSerije::GetSumaL(CToler const& tol, int sve) const
{
    if (m_Poli3d.BrojSegmenata() < 1) return 0.0;
    if (m_eTipGeomLinije == eKrug)
    {
        CLuk skraceni;
        NapraviSkraceniLukOdKruga(skraceni, tol);
        return skraceni.Duzina();
    }
    CDuz duz;
    CLuk luk;
    const double pokrivenDeo = sve ? 1.0 : std::fabs(std::sin(m_dUgao));
    if (m_Poli3d.GetSegment(0, duz, luk, tol) == ASegment3d::SG_DUZ3D) return duz.Duzina() * pokrivenDeo;
    if (m_bRadijalno) return luk.Duzina();
    return CTacka::OdstojanjeTacaka(luk.GetTeme1(), luk.GetTeme2()) * pokrivenDeo;
}

double CLinijaSerije::GetSumaLzaDlg(CToler const& tol) const
{
    // For a circle the dialog shows the whole circumference, not the shortened arc that GetSumaL
    // measures.
    return m_eTipGeomLinije == eKrug ? DuzinaKruga() : GetSumaL(tol, 0);
}

double CLinijaSerije::GetDuzinaSegmenta(int i, int uProcentima, CToler const& tol) const
{
    const double deo = KrajSegmenta(i) - m_nizSegmenata[i].GetPocParam();
    // A segment from 0.25 to 0.75 gives 50 in percent, or half of the length square to the bars.
    return deo * (uProcentima ? 100.0 : GetSumaL(tol, 0));
}

double CLinijaSerije::GetPravaDuzinaSegmenta(int i, CToler const& tol) const
{
    // Measured along the line itself, without the sine of the bar angle.
    return (KrajSegmenta(i) - m_nizSegmenata[i].GetPocParam()) * GetSumaL(tol, 1);
}

// Gives the length that counts and spacings are worked out from, and the least number of bars
// allowed. The last segment of a circle runs on to the closing point and holds one more bar, hence
// 3 instead of 2.
double CLinijaSerije::DuzinaZaBrojKomada(int i, int& nMin) const
{
    nMin = PoslednjiNaKrugu(i) ? 3 : 2;
    const double L = PoslednjiNaKrugu(i) ? DuzinaKruga() * (1.0 - m_nizSegmenata[i].GetPocParam())
                                         : GetDuzinaSegmenta(i, 0, CToler::gDefltTol);
    // The slope lengthens the path: 10 at a slope of 60 degrees becomes 20.
    return L / std::cos(m_dNagib);
}

int CLinijaSerije::SetRazmakNaSegmentu(int i, double e)
{
    int nMin = 2;
    const double L = DuzinaZaBrojKomada(i, nMin);
    if (!m_nizSegmenata[i].SetRazmak(e, L, nMin)) return 0;
    // A new spacing changes the count, and with it which neighbour is denser, so the owners of the
    // shared bars have to be settled again.
    OdrediPripadnostSipkiNaIvicahSegmenata();
    return 1;
}

int CLinijaSerije::SetBrojKomadaNaSegmentu(int i, int n)
{
    // One bar cannot mark both borders of a segment. Zero is let through here and judged below.
    if (n < 0 || n == 1 || n > CSegmentLinijeSerije::kMaxBrojKomada) return 0;
    int nMin = 2;
    const double L = DuzinaZaBrojKomada(i, nMin);
    CSegmentLinijeSerije& segment = m_nizSegmenata[i];
    if (n == 0)
    {
        const int unutrasnji = i > 0 && i + 1 < m_nizSegmenata.GetSize();
        // Only a segment with neighbours on both sides may be empty, and neither of them may be
        // empty too; otherwise a shared border would have no bar to belong to.
        if (!unutrasnji || m_nizSegmenata[i - 1].ImaNulaKomada() || m_nizSegmenata[i + 1].ImaNulaKomada())
            return 0;
        segment.SetNulaKomada(L);
    }
    // The user counts the bars that the last segment of a circle shows.
    else if (!segment.SetBrojKomada(PoslednjiNaKrugu(i) ? n + 1 : n, L, nMin))
        return 0;
    OdrediPripadnostSipkiNaIvicahSegmenata();
    return 1;
}

// Fits the bars again after the length of the line has changed. With poKeepCount each segment's
// own setting decides whether its count or its spacing is kept; without it zadrziRazmak decides
// for all of them.
void CLinijaSerije::OsveziDuzineSegmenata(CToler const& tol, int zadrziRazmak, int poKeepCount)
{
    const double ukupno = (m_eTipGeomLinije == eKrug ? DuzinaKruga() : GetSumaL(tol, 0)) / std::cos(m_dNagib);
    const int n = m_nizSegmenata.GetSize();
    for (int i = 0; i < n; ++i)
    {
        CSegmentLinijeSerije& s = m_nizSegmenata[i];
        const double L = (KrajSegmenta(i) - s.GetPocParam()) * ukupno;
        const int nMin = PoslednjiNaKrugu(i) ? 3 : 2;
        // Read before the count or spacing is set, because that step is given a minimum of at
        // least two bars. The empty state is put back afterwards.
        const int bioNula = s.ImaNulaKomada();
        // The previous segment has already been refitted in this pass, so the test sees its new
        // state and two empty segments cannot end up side by side.
        const int mozeNula = i > 0 && i + 1 < n && !m_nizSegmenata[i - 1].ImaNulaKomada();
        const int zadrziBroj = poKeepCount ? s.DajOdrzavajBrojKomada() != 0 : !zadrziRazmak;
        if (zadrziBroj)
            s.SetBrojKomada(s.GetBrojKomada(), L, nMin);
        else
            s.SetRazmak(s.GetRazmak(), L, nMin);
        if (bioNula && mozeNula) s.SetNulaKomada(L);
    }
    OdrediPripadnostSipkiNaIvicahSegmenata();
}

// Neighbouring segments both count the bar on their common border, and this decides which of them
// owns it. It relies on the counts and starts of the segments, so it runs after each change of
// them.
void CLinijaSerije::OdrediPripadnostSipkiNaIvicahSegmenata()
{
    const int n = m_nizSegmenata.GetSize();
    if (n < 1) return;
    auto svoje = [&](int j)
    { return m_nizSegmenata[j].GetBrojKomada() - m_nizSegmenata[j].GetBrojIskljucenihSipkiIzBroja(); };

    // The denser segment takes the shared bar; a tie goes to the later one.
    std::vector<double> korak(n);
    for (int i = 0; i < n; ++i)
    {
        const int komada = m_nizSegmenata[i].GetBrojKomada();
        // The step is a share of the line for each gap: from 0 to 0.5 with 6 bars it is 0.1. Empty
        // segments divide by 1 instead of a negative number.
        korak[i] = (KrajSegmenta(i) - m_nizSegmenata[i].GetPocParam()) / (komada > 1 ? komada - 1 : 1);
    }
    // The outermost bars have no second segment to share them with.
    m_nizSegmenata[0].SetPripadaPocSipka(1);
    for (int i = 1; i < n; ++i)
    {
        CSegmentLinijeSerije& pre = m_nizSegmenata[i - 1];
        CSegmentLinijeSerije& s = m_nizSegmenata[i];
        // An empty segment cannot own a bar, so its neighbour takes it. Otherwise steps of 0.05
        // before and 0.1 after give the bar to the previous segment.
        const int prethodnom = s.ImaNulaKomada() || (!pre.ImaNulaKomada() && korak[i - 1] < korak[i]);
        pre.SetPripadaKrajSipka(prethodnom);
        s.SetPripadaPocSipka(!prethodnom);
    }
    m_nizSegmenata[n - 1].SetPripadaKrajSipka(1);

    // A segment left with fewer than two bars of its own takes them from neighbours that keep
    // two or more.
    for (int j = 0; j < n; ++j)
    {
        CSegmentLinijeSerije& s = m_nizSegmenata[j];
        // The closing bar of a circle is not shown and does not count as one of the segment's own.
        if (s.ImaNulaKomada() || svoje(j) - PoslednjiNaKrugu(j) >= 2) continue;
        // A neighbour needs three bars so that two remain after giving one away.
        if (!s.GetPripadaPocSipka() && j > 0 && svoje(j - 1) >= 3)
        {
            s.SetPripadaPocSipka(1);
            m_nizSegmenata[j - 1].SetPripadaKrajSipka(0);
            // One bar taken at the start may be enough, and then the neighbour on the other side
            // keeps its own.
            if (svoje(j) - PoslednjiNaKrugu(j) == 2) continue;
        }
        if (!s.GetPripadaKrajSipka() && j + 1 < n && svoje(j + 1) >= 3)
        {
            s.SetPripadaKrajSipka(1);
            m_nizSegmenata[j + 1].SetPripadaPocSipka(0);
        }
    }

    // The mark of sparse display follows the shared bar to its owner.
    for (int j = 1; j < n; ++j)
    {
        CSegmentLinijeSerije& pre = m_nizSegmenata[j - 1];
        CSegmentLinijeSerije& s = m_nizSegmenata[j];
        CArray<int>& nizPre = pre.m_nizIndeksaZaRedakPrikaz;
        CArray<int>& niz = s.m_nizIndeksaZaRedakPrikaz;
        // The same bar is the last index in the previous segment and index 0 in the next. The
        // tests look only at the ends of the lists, so they depend on ascending indices.
        const int poslednja = pre.GetBrojKomada() - 1;
        const bool A = !nizPre.IsEmpty() && nizPre[nizPre.GetUpperBound()] == poslednja;
        const bool B = !niz.IsEmpty() && niz[0] == 0;
        if (!A && !B) continue;
        if (!pre.ImaNulaKomada() && pre.GetPripadaKrajSipka())
        {
            // The owner gets the mark if it lacks it, and the other list loses its copy, so the
            // bar is marked once.
            if (!A) nizPre.Add(poslednja);
            if (B) niz.RemoveAt(0);
        }
        else if (!s.ImaNulaKomada() && s.GetPripadaPocSipka())
        {
            if (A) nizPre.RemoveAt(nizPre.GetUpperBound());
            if (!B) niz.InsertAt(0, 0);
        }
    }
}

void CLinijaSerije::PostaviRedakPrikazNaPodrazumevano(int i)
{
    m_nizSegmenata[i].PodrazumevaneVrednostiIndeksovZaRedakPrikaz(PoslednjiNaKrugu(i));
}

void CLinijaSerije::PostaviNizIndeksovZaRedakPrikaz(int i, CArray<int> const& niz)
{
    m_nizSegmenata[i].PostaviNizIndeksovZaRedakPrikaz(niz);
}

int CLinijaSerije::PrebaciNizoveIndeksovZaRedakPrikaz(CLinijaSerije const& l)
{
    // All counts are compared before anything is copied, so a refusal leaves the lists of this
    // line as they were. The indices would not fit segments with other counts.
    if (m_nizSegmenata.GetSize() != l.m_nizSegmenata.GetSize()) return 0;
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
        if (m_nizSegmenata[i].GetBrojKomada() != l.m_nizSegmenata[i].GetBrojKomada()) return 0;
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
        m_nizSegmenata[i].m_nizIndeksaZaRedakPrikaz = l.m_nizSegmenata[i].m_nizIndeksaZaRedakPrikaz;
    return 1;
}

// Fills five arrays that run in step, one entry for each bar: segment, index within it, place on
// the line, whether it is shown in sparse display and whether it stands on a border of its
// segment.
void CLinijaSerije::DajPodatkeCrtaZaIzbor(CArray<int>& segmenti, CArray<int>& sipke,
                                          CArray<double>& parametri, CArray<int>& prikazane,
                                          CArray<int>& krajnje) const
{
    segmenti.RemoveAll();
    sipke.RemoveAll();
    parametri.RemoveAll();
    prikazane.RemoveAll();
    krajnje.RemoveAll();
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
    {
        CSegmentLinijeSerije const& s = m_nizSegmenata[i];
        const int n = s.GetBrojKomada();
        // The closing bar of a circle coincides with the first one and is left out.
        const int doSipke = PoslednjiNaKrugu(i) ? n - 1 : n;
        std::vector<char> uNizu(n > 0 ? n : 0, 0);
        for (int j = 0; j < s.m_nizIndeksaZaRedakPrikaz.GetSize(); ++j)
        {
            const int k = s.m_nizIndeksaZaRedakPrikaz[j];
            // Indices beyond the present count are passed over rather than written outside the
            // flags.
            if (k >= 0 && k < n) uNizu[k] = 1;
        }
        const double kraj = KrajSegmenta(i);
        for (int k = 0; k < doSipke; ++k)
        {
            // A bar on a shared border is listed only by the segment that owns it, so it appears
            // once.
            if ((k == 0 && !s.GetPripadaPocSipka()) || (k == n - 1 && !s.GetPripadaKrajSipka())) continue;
            segmenti.Add(i);
            sipke.Add(k);
            parametri.Add(s.GetParametarNaKomJeSipka(k, kraj));
            prikazane.Add(uNizu[k]);
            krajnje.Add(k == 0 || k == n - 1);
        }
    }
}

void CLinijaSerije::PostaviPodatkeCrtaZaIzbor(CArray<int> const& segmenti, CArray<int> const& sipke,
                                              CArray<int> const& prikazane)
{
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
        m_nizSegmenata[i].PostaviPodatkeCrtaZaIzbor(i, segmenti, sipke, prikazane);
}
