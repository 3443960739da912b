// Offsets, segments, shared bars and bar points of a cross-section line.
#include "geometryzvx/series/LinijaPoprecnogPreseka.h"

#include "classlib/CString.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <memory>
#include <vector>

// The spacing that new segments start with in PostaviGeometriju, shared by all cross-section
// lines.
double CLinijaPoprecnogPreseka::gm_dPoslednjiZadatRazmak = 10.0;

namespace
{
const double kDvaPi = 2.0 * 3.14159265358979323846;

double DuzinaSegmentaPoligona(CPoliLinija3d const& p, int i)
{
    ASegment3d* s = nullptr;
    if (i < 0 || i >= p.BrojSegmenata() || !p.GetSegment(i, s) || !s) return 0.0;
    // The caller owns the segment that GetSegment hands out, so it is held here and released on
    // return.
    std::unique_ptr<ASegment3d> seg(s);
    return seg->Duzina();
}
} // namespace

// Copies the offset geometry and its validity along with the inputs, so nothing is recalculated. A
// field added to the class must be added here by hand.
CLinijaPoprecnogPreseka const& CLinijaPoprecnogPreseka::operator=(CLinijaPoprecnogPreseka const& l)
{
    if (this == &l) return *this;
    m_Geometrija = l.m_Geometrija;
    m_dOfsetPocetak = l.m_dOfsetPocetak;
    m_dOfsetKraj = l.m_dOfsetKraj;
    m_nizOfsetaSegmenata = l.m_nizOfsetaSegmenata;
    m_nizSegmenata = l.m_nizSegmenata;
    m_OfsetovanaGeometrija = l.m_OfsetovanaGeometrija;
    m_eTipGeometrije = l.m_eTipGeometrije;
    m_bValidanOfset = l.m_bValidanOfset;
    return *this;
}

// A circle is accepted as it is, a polyline when it lies in one plane; anything else is
// unsupported and has no segments. T is filled by the plane test and not used.
CLinijaPoprecnogPreseka::ETipGeometrije CLinijaPoprecnogPreseka::_TipGeometrije(CGeometrijaSipke const& g)
{
    if (g.GetTip() == tgsKrug) return eKruznica;
    if (g.GetTip() != tgsPoli) return eNepodrzana;
    CTransform T;
    return g.GetPoliLinija3d().Ravanska(T, CToler::gDefltTol) ? ePoliLinija : eNepodrzana;
}

// Classifies g itself, so it can be called before m_eTipGeometrije has been brought up to date for
// the new geometry.
int CLinijaPoprecnogPreseka::_BrojSegmenata(CGeometrijaSipke const& g)
{
    switch (_TipGeometrije(g))
    {
    case ePoliLinija:
        return g.GetPoliLinija3d().BrojSegmenata();
    case eKruznica:
        return 1;
    default:
        return 0;
    }
}

int CLinijaPoprecnogPreseka::BrojSegmenata() const
{
    switch (m_eTipGeometrije)
    {
    case ePoliLinija:
        return m_Geometrija.GetPoliLinija3d().BrojSegmenata();
    case eKruznica:
        return 1;
    default:
        return 0;
    }
}

// Measured on the offset geometry, so the length changes with the offsets, whereas BrojSegmenata
// counts on the original one. A circle ignores the index.
double CLinijaPoprecnogPreseka::DuzinaSegmenta(int i) const
{
    switch (m_eTipGeometrije)
    {
    case ePoliLinija:
        return DuzinaSegmentaPoligona(m_OfsetovanaGeometrija.GetPoliLinija3d(), i);
    case eKruznica:
        return kDvaPi * m_OfsetovanaGeometrija.GetPoluprecnikKruga();
    default:
        return 0.0;
    }
}

// A polyline segment needs a bar at both ends. On a circle the last bar falls on the first, so a
// count of 3 yields two distinct points.
int CLinijaPoprecnogPreseka::MinBrojKomadaSegmenta(int) const
{
    switch (m_eTipGeometrije)
    {
    case ePoliLinija:
        return 2;
    case eKruznica:
        return 3;
    default:
        return 0;
    }
}

void CLinijaPoprecnogPreseka::PostaviGeometriju(CGeometrijaSipke const& g)
{
    m_Geometrija = g;
    m_dOfsetPocetak = m_dOfsetKraj = 0.0;
    const ETipGeometrije tip = _TipGeometrije(g);
    const int n = _BrojSegmenata(g);
    // Both arrays must have their new size before _IzracunajKesiranePodatke, which walks through
    // them.
    m_nizOfsetaSegmenata.RemoveAll();
    for (int j = 0; j < n; ++j)
        m_nizOfsetaSegmenata.Add(0.0);
    m_nizSegmenata.SetSize(n);
    if (tip == ePoliLinija)
    {
        CPoliLinija3d const& p = g.GetPoliLinija3d();
        const bool zatvorena = p.Zatvorena(CToler::gDefltTol);
        for (int j = 0; j < n; ++j)
        {
            CSegmentLinijeSerije& s = m_nizSegmenata[j];
            s.SetRazmak(gm_dPoslednjiZadatRazmak, DuzinaSegmentaPoligona(p, j), 2);
            s.SetPripadaPocSipka(1);
            // Each segment takes its starting bar, and the last one of an open line also takes the
            // final bar, so a corner is not counted twice. _RaspodeliIvicneTacke later decides the
            // corners again by density.
            s.SetPripadaKrajSipka(j == n - 1 && !zatvorena);
            s.SetPocParam(0.0);
        }
    }
    else if (tip == eKruznica)
    {
        CSegmentLinijeSerije& s = m_nizSegmenata[0];
        s.SetRazmak(gm_dPoslednjiZadatRazmak, kDvaPi * g.GetPoluprecnikKruga(), 3);
        s.SetPripadaPocSipka(1);
        s.SetPripadaKrajSipka(1);
        s.SetPocParam(0.0);
    }
    _IzracunajKesiranePodatke();
}

void CLinijaPoprecnogPreseka::PostaviOfsetPocetak(double d)
{
    m_dOfsetPocetak = d;
    _IzracunajKesiranePodatke();
}

void CLinijaPoprecnogPreseka::PostaviOfsetKraj(double d)
{
    m_dOfsetKraj = d;
    _IzracunajKesiranePodatke();
}

void CLinijaPoprecnogPreseka::PostaviOfsetSegmenta(int i, double d)
{
    // An index out of range is ignored without any recalculation.
    if (i < 0 || i >= BrojSegmenata() || i >= m_nizOfsetaSegmenata.GetSize()) return;
    m_nizOfsetaSegmenata[i] = d;
    _IzracunajKesiranePodatke();
}

void CLinijaPoprecnogPreseka::PostaviOfsetSve(double d)
{
    for (int i = 0; i < m_nizOfsetaSegmenata.GetSize(); ++i)
        m_nizOfsetaSegmenata[i] = d;
    // A circle has no ends, so its end offsets stay 0.
    m_dOfsetPocetak = m_dOfsetKraj = m_eTipGeometrije == ePoliLinija ? d : 0.0;
    _IzracunajKesiranePodatke();
}

void CLinijaPoprecnogPreseka::PostaviSegment(int i, CSegmentLinijeSerije const& s)
{
    if (i < 0 || i >= BrojSegmenata() || i >= m_nizSegmenata.GetSize()) return;
    m_nizSegmenata[i] = s;
    // The offsets are untouched, so the geometry is not recalculated. The corners are shared out
    // again, which can overwrite the end flags that came with s.
    _RaspodeliIvicneTacke();
}

void CLinijaPoprecnogPreseka::_IzracunajKesiranePodatke()
{
    // The type comes first, because DuzinaSegmenta and MinBrojKomadaSegmenta below choose their
    // branch by it.
    m_eTipGeometrije = _TipGeometrije(m_Geometrija);
    // Starting again from the original geometry keeps repeated calls from adding one offset on top
    // of another.
    m_OfsetovanaGeometrija = m_Geometrija;
    if (m_eTipGeometrije == eNepodrzana)
    {
        // Unsupported geometry is kept without an offset and counts as valid.
        m_bValidanOfset = true;
        return;
    }
    if (m_eTipGeometrije == eKruznica)
        m_bValidanOfset = m_OfsetovanaGeometrija.OfsetKruga(
                              m_nizOfsetaSegmenata.GetSize() ? m_nizOfsetaSegmenata[0] : 0.0, 0.0) != 0;
    else
    {
        CArray<double, double> ofseti;
        for (int i = 0; i < m_nizOfsetaSegmenata.GetSize(); ++i)
            ofseti.Add(m_nizOfsetaSegmenata[i]);
        m_bValidanOfset =
            m_OfsetovanaGeometrija.OfsetPolilinije(ofseti, -m_dOfsetPocetak, -m_dOfsetKraj, 1) != 0;
    }
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
    {
        CSegmentLinijeSerije& s = m_nizSegmenata[i];
        // The segment length may have changed. The value that was set last, count or spacing, is
        // passed on again and the other follows the new length.
        if (s.GetZadnjiSetBrojKomada())
            s.SetBrojKomada(s.GetBrojKomada(), DuzinaSegmenta(i), MinBrojKomadaSegmenta(i));
        else
            s.SetRazmak(s.GetRazmak(), DuzinaSegmenta(i), MinBrojKomadaSegmenta(i));
    }
    // Must come after the counts are updated, since the shares depend on them.
    _RaspodeliIvicneTacke();
}

// Two neighbouring segments meet in one corner bar, and this gives it to exactly one of them.
// Lines that are not planar polylines are left alone.
void CLinijaPoprecnogPreseka::_RaspodeliIvicneTacke()
{
    if (m_OfsetovanaGeometrija.GetTip() != tgsPoli || _TipGeometrije(m_OfsetovanaGeometrija) != ePoliLinija)
        return;
    CPoliLinija3d const& p = m_OfsetovanaGeometrija.GetPoliLinija3d();
    const int n = std::min(p.BrojSegmenata(), m_nizSegmenata.GetSize());
    if (n < 1) return;
    CToler const& tol = CToler::gDefltTol;
    std::vector<double> l(n), g(n);
    for (int i = 0; i < n; ++i)
    {
        l[i] = DuzinaSegmentaPoligona(p, i);
        const int k = m_nizSegmenata[i].GetBrojKomada();
        // Density is the number of gaps per unit of length: 11 bars over 100 give 10 / 100 = 0.1.
        // A segment of zero length gets a huge density, which avoids the division and lets it win
        // the corner against a normal neighbour.
        g[i] = CToler::Jednaki(l[i], 0.0, tol) ? 1e40 : (k < 2 ? 0 : k - 1) / l[i];
    }
    // A closed line has one more corner, where the last segment meets segment 0.
    const int granica = p.Zatvorena(tol) ? n : n - 1;
    for (int i = 0; i < granica; ++i)
    {
        const int j = (i + 1) % n;
        bool uzimaI;
        // The denser segment takes the bar, then the longer one, and on a full tie the one with
        // the even index i takes it, otherwise its successor. In a square with equal sides,
        // segments 0 and 2 take both their corners and segments 1 and 3 take none.
        if (!CToler::Jednaki(g[i], g[j], tol))
            uzimaI = g[i] > g[j];
        else if (!CToler::Jednaki(l[i], l[j], tol))
            uzimaI = l[i] > l[j];
        else
            uzimaI = i % 2 == 0;
        m_nizSegmenata[i].SetPripadaKrajSipka(uzimaI);
        m_nizSegmenata[j].SetPripadaPocSipka(!uzimaI);
    }
}

void CLinijaPoprecnogPreseka::_DodajTackeSegmenta(int i, OCArray<CTacka>& tacke) const
{
    CSegmentLinijeSerije const& s = m_nizSegmenata[i];
    const int n = s.GetBrojKomada();
    if (m_eTipGeometrije == ePoliLinija)
    {
        ASegment3d* seg = nullptr;
        CPoliLinija3d const& p = m_OfsetovanaGeometrija.GetPoliLinija3d();
        if (i >= p.BrojSegmenata() || !p.GetSegment(i, seg) || !seg) return;
        std::unique_ptr<ASegment3d> vlasnik(seg);
        for (int k = 0; k < n; ++k)
        {
            // Skips an end bar that belongs to the neighbour, so the corner point is not added
            // twice.
            if ((k == 0 && !s.GetPripadaPocSipka()) || (k == n - 1 && !s.GetPripadaKrajSipka())) continue;
            tacke.Add(seg->Linear(s.GetParametarNaKomJeSipka(k, 1.0)));
        }
    }
    else if (m_eTipGeometrije == eKruznica)
    {
        CTacka const& c = m_OfsetovanaGeometrija.GetCentarKruga();
        // The last bar is left out because a full turn brings it back to the first: 5 bars give 4
        // points.
        for (int k = 0; k + 1 < n; ++k)
        {
            // A new transform for each bar measures its angle from the starting point, so rounding
            // does not build up from bar to bar.
            CTransform T;
            T.Rotiraj(c, m_OfsetovanaGeometrija.GetNormalaKruga(),
                      kDvaPi * s.GetParametarNaKomJeSipka(k, 1.0));
            CTacka t = m_OfsetovanaGeometrija.GetTackaNaKrugu();
            t.Transformisi(T);
            tacke.Add(t);
        }
    }
}

void CLinijaPoprecnogPreseka::IzracunajMestaPreseka(OCArray<CTacka>& tacke) const
{
    tacke.RemoveAll();
    for (int i = 0; i < BrojSegmenata() && i < m_nizSegmenata.GetSize(); ++i)
        _DodajTackeSegmenta(i, tacke);
}

void CLinijaPoprecnogPreseka::IzracunajMestaPresekaSegmenta(int i, OCArray<CTacka>& tacke) const
{
    // The output is cleared before the index is checked, so a bad index leaves it empty.
    tacke.RemoveAll();
    if (i >= 0 && i < BrojSegmenata() && i < m_nizSegmenata.GetSize()) _DodajTackeSegmenta(i, tacke);
}

CVektor CLinijaPoprecnogPreseka::DajNormaluPreseka() const
{
    CVektor v(0, 0, 0);
    if (m_eTipGeometrije == ePoliLinija)
    {
        CTransform T;
        // The inverse is needed to carry the z axis from the flat position back into space. If
        // either step fails, the null vector is returned.
        if (!m_Geometrija.GetPoliLinija3d().Ravanska(T, CToler::gDefltTol) || !T.InvertujTransformaciju())
            return v;
        v = CVektor(0, 0, 1);
        v.Transformisi(T);
    }
    else if (m_eTipGeometrije == eKruznica)
        v = m_Geometrija.GetNormalaKruga();
    else
        return v;
    v.Normalizuj(CToler::gDefltTol);
    return v;
}

bool CLinijaPoprecnogPreseka::DaLiSuSviOfsetiIsti() const
{
    if (m_eTipGeometrije != ePoliLinija) return true;
    // The comparison is exact, so offsets that differ by rounding count as different. The two end
    // offsets must also match the segment offsets, as they do after PostaviOfsetSve.
    if (m_dOfsetPocetak != m_dOfsetKraj) return false;
    for (int i = 0; i < BrojSegmenata() && i < m_nizOfsetaSegmenata.GetSize(); ++i)
        if (m_nizOfsetaSegmenata[i] != m_dOfsetPocetak) return false;
    return true;
}

CString CLinijaPoprecnogPreseka::Dump() const
{
    CString t;
    // The letter follows the stored geometry, not m_eTipGeometrije, so a polyline that is not
    // planar still shows P.
    switch (m_Geometrija.GetTip())
    {
    case tgsPoli:
        t = L"P";
        break;
    case tgsKrug:
        t = L"K";
        break;
    case tgsSpirala:
        t = L"S";
        break;
    default:
        t = L"?";
        break;
    }
    const int n = m_nizOfsetaSegmenata.GetSize();
    t.AppendFormat(L"{p:%g k:%g s:[%d]{", m_dOfsetPocetak, m_dOfsetKraj, n);
    for (int i = 0; i < n; ++i)
        t.AppendFormat(L"%g%s", m_nizOfsetaSegmenata[i], i + 1 < n ? L"," : L"");
    t.AppendFormat(L"}{[%d]", m_nizSegmenata.GetSize());
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
    {
        CSegmentLinijeSerije const& s = m_nizSegmenata[i];
        // The two digits after pk are the flags for the start and end bar: 10 means that the
        // segment takes its start bar but not its end bar.
        t.AppendFormat(L"{b:%d r:%g i:%d pk:%d%d}", s.GetBrojKomada(), s.GetRazmak(),
                       s.GetBrojIskljucenihSipkiIzBroja(), s.GetPripadaPocSipka(), s.GetPripadaKrajSipka());
    }
    t += L"}\n";
    return t;
}
