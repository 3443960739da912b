/*
 * Keeps three neighbouring segment lengths adding up to L while the user edits any one of them.
 * The lengths live in the series data, and each control group works on its own segment there. A
 * group reports a new length to OnLengthChanged, which corrects the other lengths and the
 * permitted ranges and then shows all three again. Other changes are handed straight to the page's
 * handler. After SetDimensions, ResetSegmentShares fits the lengths to the new L and
 * RecomputeLengths the ranges.
 */
#include "elementwizards/footing/ui/TriSerijeCtrlGroup.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "geometryzvx/primitives/Toler.h"

namespace
{
constexpr double kMin = CSerijaCtrlGroup::kMinDuzina;

bool Jednaki(double a, double b)
{
    return CToler::Jednaki(a, b, CToler::gDefltTol);
}
} // namespace

// The groups hold pointers to the segments and to this object, so serija must outlive it and the
// object must not be copied or moved. They are given the parameter L because m_dL is declared
// after m_grupe and is not yet set at that point.
CTriSerijeCtrlGroup::CTriSerijeCtrlGroup(double L, double drugaDuzina, double av, double ah,
                                         const int (&ids)[12], CPodaciTriSegmentaSerije* serija,
                                         CPodaciTriSegmentaSerije* drugaSerija,
                                         ATriSerijeNotificationHandler* handler)
    : m_pSerija(serija), m_pDrugaSerija(drugaSerija), m_pHandler(handler),
      m_grupe{CSerijaCtrlGroup(L, kMin, L, ids[0], ids[1], ids[2], ids[3], &serija->m_segmenti[0], this),
              CSerijaCtrlGroup(L, kMin, L, ids[4], ids[5], ids[6], ids[7], &serija->m_segmenti[1], this),
              CSerijaCtrlGroup(L, 0.0, L, ids[8], ids[9], ids[10], ids[11], &serija->m_segmenti[2], this)},
      m_dL(L), m_dDrugaDuzina(drugaDuzina), m_dAv(av), m_dAh(ah)
{
    const double m2 = PostaviMinimumDrugog();
    m_grupe[1].SetMaximum(L - m2);
    const double u = L - Duzina(0) - m2;
    // With L = 0 nothing remains for segment 3, and kMin stands in so that the range does not
    // collapse.
    m_grupe[2].SetMaximum(u > 0 ? u : kMin);
    m_dMetaraPoJedinici = SJediniceCrteza::IzDokumenta().m_dMetaraPoJedinici;
}

void CTriSerijeCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    for (CSerijaCtrlGroup& g : m_grupe)
        g.DoDataExchange(dx);
}

int CTriSerijeCtrlGroup::ResetSegmentShares(const CString& celik)
{
    const double zbir = Duzina(0) + Duzina(1) + Duzina(2);
    // Compared with a tolerance, since a sum of doubles may miss L in its last digits.
    if (!Jednaki(zbir, m_dL) && !Jednaki(m_dL, 0.0))
    {
        // Lengths 1, 1, 1 with L = 2.5 become 0.75, 1 and 0.75.
        Duzina(0) = 0.3 * m_dL;
        Duzina(1) = 0.4 * m_dL;
        Duzina(2) = 0.3 * m_dL;
    }
    for (CSerijaCtrlGroup& g : m_grupe)
        g.InitControls(celik);
    return 1;
}

void CTriSerijeCtrlGroup::SetCelik(const CString& celik)
{
    for (CSerijaCtrlGroup& g : m_grupe)
        g.SetCelik(celik);
}

void CTriSerijeCtrlGroup::SetProcentualno(bool procentualno)
{
    for (CSerijaCtrlGroup& g : m_grupe)
        g.SetPercent(procentualno);
}

void CTriSerijeCtrlGroup::SetDirectionFlag(bool glavna)
{
    m_pSerija->m_bGlavna = glavna;
}

void CTriSerijeCtrlGroup::SetDimensions(double L, double drugaDuzina, double av, double ah)
{
    m_dL = L;
    m_dDrugaDuzina = drugaDuzina;
    m_dAv = av;
    m_dAh = ah;
    for (CSerijaCtrlGroup& g : m_grupe)
        g.SetTotal(L);
}

void CTriSerijeCtrlGroup::RecomputeLengths()
{
    const double m2 = PostaviMinimumDrugog();
    m_grupe[1].SetMaximum(m_dL - m2);
    m_grupe[2].SetMaximum(m_dL - Duzina(0) - m2);
    for (CSerijaCtrlGroup& g : m_grupe)
        g.Refresh();
}

void CTriSerijeCtrlGroup::OnSeriesChanged(CSerijaCtrlGroup* grupa, int sta)
{
    if (m_pHandler) m_pHandler->OnSeriesChanged(this, grupa, sta);
}

void CTriSerijeCtrlGroup::OnLengthChanged(CSerijaCtrlGroup* grupa)
{
    double &s1 = Duzina(0), &s2 = Duzina(1), &s3 = Duzina(2);
    const double L = m_dL;
    CSerijaCtrlGroup &g2 = m_grupe[1], &g3 = m_grupe[2];
    if (grupa == &m_grupe[0])
    {
        if (Jednaki(L - s1, 0.0))
        {
            s2 = s3 = 0.0;
            g2.SetMinimum(0.0);
            g3.SetMaximum(0.0);
        }
        else
        {
            // Read before the minimum is changed below. Take L = 3 and lengths 0.9, 1.2, 0.9:
            // segment 1 set to 1.5 keeps s3 and leaves s2 = 0.6; set to 2.4, it drops s3 to 0 and
            // s2 is again 0.6.
            const double m2 = g2.GetMinimum();
            g2.SetMaximum(L - m2);
            g3.SetMaximum(L - s1 - m2);
            if (s3 + s1 > L) s3 = 0.0;
            g2.SetMinimum(kMin);
            s2 = L - s1 - s3;
        }
    }
    else if (grupa == &g2)
    {
        if (Jednaki(s2, 0.0))
        {
            // Segment 2 may be empty only while segment 3 is, so segment 1 takes the whole length.
            s1 = L;
            g3.SetMaximum(0.0);
        }
        else
        {
            // Segment 1 gives way only when it must. From 0.9, 1.2, 0.9 with L = 3, s2 = 1.5
            // leaves s3 = 0.6, while s2 = 2.5 cuts s1 to 0.5 and s3 to 0.
            if (s2 + s1 > L) s1 = L - s2;
            s3 = L - s1 - s2;
            g3.SetMaximum(L - s1 - kMin);
            g2.SetMinimum(Jednaki(s3, 0.0) ? 0.0 : kMin);
        }
    }
    else if (grupa == &g3)
    {
        if (s3 + s1 >= L) return;
        g2.SetMinimum(Jednaki(s3, 0.0) ? 0.0 : kMin);
        // Segment 1 is left alone and the middle one takes up the change: s3 from 0.9 to 0.6 makes
        // s2 1.5.
        s2 = L - s3 - s1;
    }
    else
        return;
    // The lengths changed after their groups were last shown.
    for (CSerijaCtrlGroup& g : m_grupe)
        g.Refresh();
}

double& CTriSerijeCtrlGroup::Duzina(int i)
{
    // A reference into the series data, so assigning to it changes the wizard's data at once.
    return m_pSerija->m_segmenti[i].m_dDuzina;
}

double CTriSerijeCtrlGroup::PostaviMinimumDrugog()
{
    const double m2 = Jednaki(Duzina(2), 0.0) ? 0.0 : kMin;
    m_grupe[1].SetMinimum(m2);
    return m2;
}
