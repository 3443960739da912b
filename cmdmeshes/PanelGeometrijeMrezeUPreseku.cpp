/*
 * Carries the offsets, laps and segment lengths typed in the panel into the preview object and has
 * the preview rebuild its offset geometry. An entry that brings no new value returns false and
 * rebuilds nothing. After a change to the line's offsets the common offset is worked out again,
 * because it holds just while the start, the end and the segments agree. In the other direction, a
 * change of the chosen segment or of the offset result is read back from the preview into the
 * shown length and the enabled states.
 */
#include "cmdmeshes/PanelGeometrijeMrezeUPreseku.h"
#include "cmdmeshes/EditWithCmndGCMrezaUPreseku.h"
#include "geometryzvx/primitives/Toler.h"

#include <vector>

// Leaves everything as it is in edit mode, where the values belong to existing meshes.
void CPanelGeometrijeMrezeUPreseku::PocetneVrednosti()
{
    CEditWithCmndGCMrezaUPreseku& p = m_pregled;
    if (p.m_bRezimEditovanja) return;
    if (p.m_ulaznaGeometrija.GetTip() == tgsPoli && p.m_bRavanska)
    {
        m_a = m_aPoc = m_aKraj = m_aSeg = 0.0;
        p.m_dPocetniOfset = p.m_dKrajnjiOfset = 0;
        // One entry for each segment of the input line; the size is later the bound for the chosen
        // segment's index.
        p.m_ofsetiSegmenata.SetSize(p.m_ulaznaGeometrija.GetPoliLinija3d().BrojSegmenata());
        for (int i = 0; i < p.m_ofsetiSegmenata.GetSize(); ++i)
            p.m_ofsetiSegmenata[i] = 0;
        m_dZajednickiOfset = 0;
        ProveriZajednickiOfset();
    }
    else if (p.m_ulaznaGeometrija.GetTip() == tgsKrug)
    {
        p.m_dOfsetKruga = p.m_dPreklopKruga = 0;
        m_aKruga = p.m_dOfsetKruga;
        m_preklop = p.m_dPreklopKruga;
    }
}

// The result is constantly true, so a handler can return it as its own "applied".
bool CPanelGeometrijeMrezeUPreseku::Primeni()
{
    m_pregled.OsveziOfsetGeometrije();
    return true;
}

bool CPanelGeometrijeMrezeUPreseku::UnesiPocetniOfset(double v)
{
    m_aPoc = v;
    if (v == m_pregled.m_dPocetniOfset) return false;
    m_pregled.m_dPocetniOfset = v;
    Primeni();
    ProveriZajednickiOfset();
    return true;
}

bool CPanelGeometrijeMrezeUPreseku::UnesiKrajnjiOfset(double v)
{
    m_aKraj = v;
    if (v == m_pregled.m_dKrajnjiOfset) return false;
    m_pregled.m_dKrajnjiOfset = v;
    Primeni();
    ProveriZajednickiOfset();
    return true;
}

bool CPanelGeometrijeMrezeUPreseku::UnesiOfsetSegmenta(double v)
{
    CEditWithCmndGCMrezaUPreseku& p = m_pregled;
    const int s = p.m_nIzabraniSegment;
    // The chosen segment may lie outside the array, for instance when none is chosen; nothing is
    // stored then.
    if (s < 0 || s >= p.m_ofsetiSegmenata.GetSize()) return false;
    m_aSeg = v;
    if (v == p.m_ofsetiSegmenata[s]) return false;
    p.m_ofsetiSegmenata[s] = v;
    Primeni();
    ProveriZajednickiOfset();
    return true;
}

bool CPanelGeometrijeMrezeUPreseku::UnesiZajednickiOfset(std::optional<double> v)
{
    // While there is no common offset the stored value is 1e6, so an ordinary typed value counts
    // as a change. An empty edit leaves the separate offsets alone.
    if (!v || *v == m_dZajednickiOfset) return false;
    CEditWithCmndGCMrezaUPreseku& p = m_pregled;
    m_a = m_dZajednickiOfset = *v;
    m_aPoc = m_aKraj = m_aSeg = *v;
    p.m_dPocetniOfset = p.m_dKrajnjiOfset = *v;
    for (int i = 0; i < p.m_ofsetiSegmenata.GetSize(); ++i)
        p.m_ofsetiSegmenata[i] = *v;
    return Primeni();
}

bool CPanelGeometrijeMrezeUPreseku::UnesiOfsetKruga(double v)
{
    m_aKruga = v;
    if (v == m_pregled.m_dOfsetKruga) return false;
    m_pregled.m_dOfsetKruga = v;
    return Primeni();
}

bool CPanelGeometrijeMrezeUPreseku::UnesiPreklop(double v)
{
    CEditWithCmndGCMrezaUPreseku& p = m_pregled;
    if (!p.m_bRezimEditovanja)
    {
        m_preklop = v;
        if (v == p.m_dPreklopKruga) return false;
        p.m_dPreklopKruga = v;
        return Primeni();
    }
    // Edit mode compares with the lap shared by the edited meshes, not with the preview's own lap.
    if (v == m_dZajednickiPreklop) return false;
    m_dZajednickiPreklop = p.m_dPreklopKruga = v;
    if (p.m_zapisi.GetSize() == 1) p.m_zapisi[0].m_geometrija.SetDuzinaPreklopa(v);
    return false;
}

bool CPanelGeometrijeMrezeUPreseku::KrajnjiSegment() const
{
    // A line of one segment has index 0 as both first and last. No lengths give false, which keeps
    // a caller from indexing an empty vector.
    const int n = (int)m_pregled.DuzineSegmenata().size();
    const int s = m_pregled.m_nIzabraniSegment;
    return n > 0 && (s == 0 || s == n - 1);
}

bool CPanelGeometrijeMrezeUPreseku::UnesiDuzinuSegmenta(double v)
{
    CEditWithCmndGCMrezaUPreseku& p = m_pregled;
    const std::vector<double> duzine = p.DuzineSegmenata();
    const int n = (int)duzine.size(), s = p.m_nIzabraniSegment;
    // The end-segment test must come first: it proves that s is a valid index before duzine[s] is
    // read.
    if (!KrajnjiSegment() || v == duzine[s]) return false;
    // A length of zero or less, within the tolerance, is refused and the edit goes back to the
    // present length.
    if (CToler::ManjiJednak(v, 0, CToler::gDefltTol))
    {
        m_duzinaSegmenta = duzine[s];
        return false;
    }
    // Length plus offset stays constant at the moved end. With length 5 and end offset 0.5, a new
    // length of 4 gives the offset 5 + 0.5 - 4 = 1.5. A single segment takes this branch, so its
    // end moves and its start stays.
    if (s == n - 1)
    {
        p.m_dKrajnjiOfset = duzine[n - 1] + p.m_dKrajnjiOfset - v;
        m_aKraj = p.m_dKrajnjiOfset;
    }
    else
    {
        p.m_dPocetniOfset = duzine[0] + p.m_dPocetniOfset - v;
        m_aPoc = p.m_dPocetniOfset;
    }
    Primeni();
    ProveriZajednickiOfset();
    return true;
}

void CPanelGeometrijeMrezeUPreseku::ProveriZajednickiOfset()
{
    const CEditWithCmndGCMrezaUPreseku& p = m_pregled;
    // The reference is the common edit or, when that is empty, the segment's edit. That lets the
    // common value return: with "a" empty and start, end and segments all at 0.2, it becomes 0.2
    // again.
    const std::optional<double> r = m_a ? m_a : m_aSeg;
    bool isti = r && p.m_dPocetniOfset == *r && p.m_dKrajnjiOfset == *r;
    for (int i = 0; isti && i < p.m_ofsetiSegmenata.GetSize(); ++i)
        isti = CToler::Jednaki(p.m_ofsetiSegmenata[i], *r, CToler::gDefltTol);
    if (isti)
    {
        if (!m_a) m_a = r;
        m_dZajednickiOfset = *r;
    }
    else
    {
        m_a.reset();
        m_dZajednickiOfset = kBezZajednickog;
    }
}

void CPanelGeometrijeMrezeUPreseku::PromenjenIzabraniSegment()
{
    CEditWithCmndGCMrezaUPreseku& p = m_pregled;
    if (p.m_bRezimEditovanja) return;
    const int s = p.m_nIzabraniSegment;
    if (s >= 0 && s < p.m_ofsetiSegmenata.GetSize()) m_aSeg = p.m_ofsetiSegmenata[s];
    // The length is shown just for an offset polyline with content 0; otherwise the earlier value
    // and state stay.
    if (p.m_ofsetGeometrija.GetTip() != tgsPoli || p.m_nSadrzaj != 0) return;
    const std::vector<double> duzine = p.DuzineSegmenata();
    if (s >= 0 && s < (int)duzine.size()) m_duzinaSegmenta = duzine[s];
    m_bDuzinaSegmentaOmogucena = KrajnjiSegment();
}

void CPanelGeometrijeMrezeUPreseku::OsveziDuzineSegmenata()
{
    CEditWithCmndGCMrezaUPreseku& p = m_pregled;
    if (p.m_bRezimEditovanja) return;
    // Set before the return below, so that OK follows the offset result for a circle too.
    m_bOkOmogucen = p.m_nRezultatOfseta == 1;
    if (p.m_ofsetGeometrija.GetTip() != tgsPoli || p.m_nSadrzaj != 0) return;
    const std::vector<double> duzine = p.DuzineSegmenata();
    const int s = p.m_nIzabraniSegment;
    if (s >= 0 && s < (int)duzine.size()) m_duzinaSegmenta = duzine[s];
    m_bDuzinaSegmentaOmogucena = KrajnjiSegment();
}
