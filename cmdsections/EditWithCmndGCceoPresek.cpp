/*
 * Draws the preview of a whole cross-section and turns mouse clicks in it into edits of the bar
 * layout. The layout, the outlines and the bar spots are kept in section coordinates; m_T takes
 * them to the preview and m_Tinv takes the cursor back. Draw picks one of the display modes, and
 * the section mode also refills the spot arrays that the mouse handlers test against, so a click
 * meets the spots of the last drawing. ObnoviOplatu builds the outline around the stirrups, with
 * an offset per segment and optionally a slab. Choices of a leg, a segment or a hovered bar are
 * stored here and then reported to the dialog.
 */
#include "cmdsections/EditWithCmndGCceoPresek.h"
#include "cmdsections/AcadDrawingSwitch_ceoPresek.h"
#include "cmdsections/IDijalogCeoPresek.h"
#include "cmdsections/kernel/OplataOkoUzengija.h"
#include "cmdsections/kernel/OplataPreseka.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "command/core/OznakePregleda.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CrtezSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"
#include "ui/CMenu.h"
#include "ui/Cursor.h"
#include "ui/Mouse.h"

#include <algorithm>
#include <cmath>

namespace
{
// Pick distances in pixels: a leg, an outline segment.
constexpr long kDoLinije = 6;
constexpr long kDoSegmenta = 4;
// The "+" marks keep this many pixels from the edges.
constexpr long kUvlacenje = 10;

// The width is in pixels and at least 1, so 0.3 becomes 1 and a thin bar stays visible when zoomed
// out. Callers convert real diameters with ToDevice first.
pgLinija Pero(COLORREF boja, double piksela)
{
    pgLinija l;
    l.m_dDebljina = std::max(1.0, piksela);
    l.m_bDebljinaUPikselima = 1;
    l.m_crBoja = boja;
    return l;
}

// One colour serves the chosen leg, the free bar spots and the chosen outline segment.
COLORREF BojaIsticanja()
{
    return (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SelektovanaLinija;
}

// The polyline is taken by value, so the transformation works on a copy and the caller's section
// coordinates stay as they are.
void Nacrtaj(CCmndGfxContext* gc, CPoliLinija3d p, CTransform const& T)
{
    p.Transformisi(T);
    gc->Polyline3d(p, CGfxContext::Plain);
}

// Where the ray from the centre of w along (dx, dy) leaves w; the centre for no direction.
CTacka2d IzlazIzProzora(CGabarit2d const& w, double dx, double dy)
{
    const CTacka2d c = w.GetCentar();
    const double hx = (w.GetMaxTeme().GetX() - w.GetMinTeme().GetX()) / 2,
                 hy = (w.GetMaxTeme().GetY() - w.GetMinTeme().GetY()) / 2;
    // The value -1 means that no side has been met yet. With half sizes 100 and 50 and direction
    // (0.8, 0.6) the sides are met at 125 and 83.3; the smaller wins and the exit lies at (66.7,
    // 50) from the centre. Components near zero are skipped because they would divide by almost
    // nothing.
    double t = -1;
    if (std::fabs(dx) > 1e-12) t = hx / std::fabs(dx);
    if (std::fabs(dy) > 1e-12) t = t < 0 ? hy / std::fabs(dy) : std::min(t, hy / std::fabs(dy));
    if (t < 0) return c;
    return CTacka2d(c.GetX() + t * dx, c.GetY() + t * dy);
}
} // namespace

CEditWithCmndGCceoPresek::CEditWithCmndGCceoPresek()
{
    // Both transformations become the identity before the early returns below, so the object has a
    // usable pair even without a working database or document.
    m_T.SetJed();
    m_Tinv.SetJed();
    if (!acdbHostApplicationServices()->workingDatabase()) return;
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    SetRazmera(d->GetRazmera());
    m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
    mgr.closeobj(d);
}

CEditWithCmndGCceoPresek::~CEditWithCmndGCceoPresek() = default;

void CEditWithCmndGCceoPresek::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    // The old switch has to go before a new one is built for the same window.
    m_pSwitch.reset();
    m_pSwitch = std::make_unique<CAcadDrawingSwitch_ceoPresek>(this);
}

void CEditWithCmndGCceoPresek::PostaviRaspored(CRasporedSipkiPreseka const& raspored)
{
    m_Raspored = raspored;
    // The chosen leg is highlighted as wide as the thickest stirrup: diameters 8, 10 and 12 give
    // 12.
    m_dSirinaIsticanja = 0;
    for (int i = 0; i < m_Raspored.m_aFi.GetSize(); ++i)
        m_dSirinaIsticanja = std::max(m_dSirinaIsticanja, m_Raspored.m_aFi[i]);
    // The choice is kept by index, so it is dropped once the new layout has too few legs for it.
    if (m_nIzabranaLinija >= m_Raspored.m_aLinije.GetSize()) m_nIzabranaLinija = -1;
}

void CEditWithCmndGCceoPresek::PostaviTransformacijuKanonski(CTransform const& t, CToler const& tol)
{
    CTransform T;
    T.SetJed();
    // The first stirrup's canonical transformation is applied before t. For a circular section, or
    // without stirrups, t acts alone.
    if (!Kruzna() && m_Raspored.m_aUzengije.GetSize() > 0)
        m_Raspored.m_aUzengije[0].GetTransformacijuUkanonskiPolozaj(T, tol, nullptr);
    T.DodajTransform(t);
    PostaviTransformaciju(T);
}

void CEditWithCmndGCceoPresek::PostaviTransformaciju(CTransform const& t)
{
    m_T = t;
    m_Tinv = t;
    // m_Tinv has to match m_T, because cursor positions and the slab outline go back through it. A
    // transformation that cannot be inverted leaves the identity here.
    if (!m_Tinv.InvertujTransformaciju()) m_Tinv.SetJed();
}

void CEditWithCmndGCceoPresek::PostaviNacinPrikaza(int vrsta)
{
    if (vrsta == m_nNacinPrikaza) return;
    m_nNacinPrikaza = vrsta;
    // Each mode shows content of a different extent, so a real change asks for a new zoom-all. The
    // mode may be set before the window exists, hence the handle test.
    if (m_hWnd) SetZoomAllGabarit(1);
}

void CEditWithCmndGCceoPresek::OcistiSegment()
{
    // Polyline and segment index are valid as a pair and are cleared together; the dialog is told
    // so that it can follow.
    m_nPoliSegmenta = m_nSegment = -1;
    if (m_pDijalog) m_pDijalog->IzabranSegmentOplate(false);
}

void CEditWithCmndGCceoPresek::OcistiOplatu(CToler const&)
{
    m_aOplataBezPloce.RemoveAll();
    m_aOplata.RemoveAll();
    // With the offsets gone, PostaviOfsetSegmenta returns false until an outline is built again
    // with a reset.
    m_aOfseti.RemoveAll();
    OcistiSegment();
}

int CEditWithCmndGCceoPresek::ObnoviOplatu(bool crtaj, double c, bool resetuj, bool ploca, double debljina,
                                           int strana, int obim, CToler const& tol)
{
    // The outline is built in stages: around the stirrups with cover c, then the segment offsets,
    // then the slab. m_aOplataBezPloce holds the result before the slab and m_aOplata the final
    // one. The result is 0 when the offsets or the slab could not be applied, and 1 otherwise,
    // also when there is no outline at all.
    if (!crtaj || m_Raspored.m_aUzengije.GetSize() == 0)
    {
        OcistiOplatu(tol);
        return 1;
    }
    if (!DajOplatuOkoUzengija(m_Raspored.m_aUzengije, m_Raspored.m_aPozicije, m_aOplataBezPloce, c,
                              m_Raspored.m_nTip, nullptr, tol))
    {
        OcistiOplatu(tol);
        return 1;
    }
    // A reset gives every segment of every polyline a zero offset, so polylines of 4 and 6
    // segments give 10 entries. The chosen segment is dropped because its indices belong to the
    // old outline.
    if (resetuj)
    {
        int n = 0;
        for (int i = 0; i < m_aOplataBezPloce.GetSize(); ++i)
            n += m_aOplataBezPloce[i].BrojSegmenata();
        m_aOfseti.SetSize(n);
        for (int i = 0; i < n; ++i)
            m_aOfseti[i] = 0;
        OcistiSegment();
    }
    else
    {
        // The offsets are tried on a copy. If they cannot be applied, both outlines stay at the
        // plain shape around the stirrups instead of a half-changed one.
        OCArray<CPoliLinija3d> sa = m_aOplataBezPloce;
        if (!PrimeniOfsetSegmenata(sa, m_aOfseti, tol))
        {
            m_aOplata = m_aOplataBezPloce;
            return 0;
        }
        m_aOplataBezPloce = sa;
    }
    m_aOplata = m_aOplataBezPloce;
    if (!ploca) return 1;
    // The slab is added in preview coordinates, so the outline is turned by m_T first. It then
    // returns through m_Tinv, because drawing applies m_T once more.
    for (int i = 0; i < m_aOplata.GetSize(); ++i)
        m_aOplata[i].Transformisi(m_T);
    const bool dodata = ProjektujPolilinijeNaRavan(m_aOplata, debljina, debljina, strana, obim, tol);
    for (int i = 0; i < m_aOplata.GetSize(); ++i)
        m_aOplata[i].Transformisi(m_Tinv);
    return dodata ? 1 : 0;
}

namespace
{
// The flat index of segment s of polyline p; -1 outside the outline or the covers.
int RavanIndeks(OCArray<CPoliLinija3d> const& oplata, int brojOfseta, int p, int s)
{
    // The offsets lie in one row over all polylines. With polylines of 4 and 6 segments, segment 2
    // of polyline 1 has index 4 + 2 = 6.
    if (p < 0 || p >= oplata.GetSize() || s < 0 || s >= oplata[p].BrojSegmenata()) return -1;
    int i = s;
    for (int k = 0; k < p; ++k)
        i += oplata[k].BrojSegmenata();
    return i < brojOfseta ? i : -1;
}
} // namespace

double CEditWithCmndGCceoPresek::DajOfsetSegmenta(int p, int s) const
{
    // Indices refer to the outline before the slab, since the slab may change the segments. An
    // unknown segment reads as 0, just like one without an offset.
    const int i = RavanIndeks(m_aOplataBezPloce, m_aOfseti.GetSize(), p, s);
    return i < 0 ? 0 : m_aOfseti[i];
}

bool CEditWithCmndGCceoPresek::PostaviOfsetSegmenta(int p, int s, double ofset)
{
    const int i = RavanIndeks(m_aOplataBezPloce, m_aOfseti.GetSize(), p, s);
    if (i < 0) return false;
    // Only the number is stored; the outline follows when ObnoviOplatu runs without a reset.
    m_aOfseti[i] = ofset;
    return true;
}

int CEditWithCmndGCceoPresek::SaberiOfsete(double& c)
{
    const int n = m_aOfseti.GetSize();
    if (n == 0) return 0;
    // A common offset is moved into the cover: with c = 3 and four offsets of 0.5, c becomes 3.5
    // and the offsets 0, and the result is 0. Offsets 0.5, 0.5 and 0 differ, so the result is 1
    // and nothing changes. The comparison is exact, without tolerance.
    const double v = m_aOfseti[0];
    for (int i = 1; i < n; ++i)
        if (m_aOfseti[i] != v) return 1;
    if (v == 0) return 0;
    c += v;
    for (int i = 0; i < n; ++i)
        m_aOfseti[i] = 0;
    return 0;
}

int CEditWithCmndGCceoPresek::TackaBlizu(CTacka const& p, double r, bool samoDodeljene) const
{
    // The search covers the spots of the last drawing; p and r are in section units.
    return TackaBlizu(m_aTacke, m_aFi, m_aKljucevi, samoDodeljene ? &m_Raspored.m_Dodela : nullptr, p, r);
}

int CEditWithCmndGCceoPresek::TackaBlizu(OCArray<CTacka> const& tacke, CArray<double, double> const& fi,
                                         CArray<int, int> const& kljucevi, CDodelaPozicija const* dodela,
                                         CTacka const& p, double r)
{
    const double px = p.GetX(), py = p.GetY();
    for (int i = 0; i < tacke.GetSize(); ++i)
    {
        const double dx = tacke[i].GetX() - px, dy = tacke[i].GetY() - py;
        // Squares are compared to spare the root. For diameter 16 and r = 2 the limit is 10, so a
        // cursor 6 and 8 away, at distance 10, still hits. The first spot in order wins, not the
        // nearest.
        const double granica = fi[i] / 2 + r;
        if (dx * dx + dy * dy > granica * granica) continue;
        if (!dodela) return i;
        CId id;
        double d = 0;
        int uzengija = 0;
        // With an assignment table given, a free spot does not end the search; a later assigned
        // one may still match.
        if (dodela->Daj(kljucevi[i], id, d, uzengija)) return i;
    }
    return -1;
}

CTacka CEditWithCmndGCceoPresek::UPresek(CPoint point)
{
    // The path is pixels to preview coordinates, then through m_Tinv to the section, where the
    // spots, legs and outlines are kept.
    const CTacka2d w = GetGC()->ToWorld(point);
    CTacka p(w.GetX(), w.GetY(), 0);
    p.Transformisi(m_Tinv);
    return p;
}

void CEditWithCmndGCceoPresek::Draw()
{
    if (!m_pDijalog) return;
    // The spots are emptied in each mode and refilled by the section mode alone, so no stale spot
    // can be hit after a change of mode.
    m_aTacke.RemoveAll();
    m_aKljucevi.RemoveAll();
    m_aFi.RemoveAll();
    switch (m_nNacinPrikaza)
    {
    case kPresek:
        NacrtajPresek();
        break;
    case kPozicija:
        NacrtajPoziciju();
        break;
    case kSipkeOplate:
    case kSveSipke:
        NacrtajCrtez();
        break;
    default:
        break;
    }
}

void CEditWithCmndGCceoPresek::NacrtajPresek()
{
    CCmndGfxContext* gc = GetGC();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const CToler& tol = CToler::gDefltTol;
    const COLORREF isticanje = BojaIsticanja();
    // The stirrups, bent, from their canonical position back onto their axes.
    const COLORREF bojaUzengije = AcedGetRGB(s.m_Sipka.m_Boja.m_nBojaUzengije);
    // Stirrup k, its position and its diameter share an index, so the loop stops at the shorter of
    // the first two arrays. An id that does not open as a bar position is skipped.
    for (int k = 0; k < m_Raspored.m_aUzengije.GetSize() && k < m_Raspored.m_aPozicije.GetSize(); ++k)
    {
        CBaseManager mgr;
        const auto* pozicija = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(m_Raspored.m_aPozicije[k]));
        if (!pozicija) continue;
        CPoliLinija3d savijena;
        pozicija->DajSavijenuKanonizovanuPolilinijuPozicije(savijena, nullptr, false, nullptr);
        mgr.closeobj(pozicija);
        if (!Kruzna())
        {
            CTransform C;
            m_Raspored.m_aUzengije[k].GetTransformacijuUkanonskiPolozaj(C, tol, nullptr);
            // C leads from the stirrup's place to the canonical position, so its inverse puts the
            // bent shape back. Circular stirrups are drawn as they come.
            if (C.InvertujTransformaciju()) savijena.Transformisi(C);
        }
        const double fi = k < m_Raspored.m_aFi.GetSize() ? m_Raspored.m_aFi[k] : 0;
        // The pen shows the true diameter: scaled by m_T to preview units, then converted to
        // pixels.
        gc->SelectPen(Pero(bojaUzengije, gc->ToDevice(fi * m_T.GetScale(), 1)));
        Nacrtaj(gc, savijena, m_T);
    }
    // The chosen leg.
    if (!Kruzna() && m_nIzabranaLinija >= 0 && m_nIzabranaLinija < m_Raspored.m_aLinije.GetSize())
        if (const CSegment2d* seg = m_Raspored.m_aLinije[m_nIzabranaLinija].GetSegment())
        {
            gc->SelectPen(Pero(isticanje, gc->ToDevice(m_dSirinaIsticanja * m_T.GetScale(), 1)));
            Nacrtaj(gc, CPoliLinija3d(CPoliLinija2d(*seg, tol), tol), m_T);
        }
    // The bar spots: assigned ones as discs, free ones as crosses.
    if (m_Raspored.m_aUzengije.GetSize() > 0)
    {
        // The three arrays run parallel and stay in section units for the hit test; drawing uses a
        // transformed copy of each point.
        m_Raspored.DajTackeSipki(m_aTacke, m_aKljucevi, m_aFi, tol);
        const COLORREF dodeljena = (COLORREF)s.m_Dijalog.m_TackastiSimbol;
        for (int i = 0; i < m_aTacke.GetSize(); ++i)
        {
            CTacka t = m_aTacke[i];
            t.Transformisi(m_T);
            const double fi = m_aFi[i] * m_T.GetScale();
            CId id;
            double fiDodele = 0;
            int uzengija = 0;
            if (m_Raspored.m_Dodela.Daj(m_aKljucevi[i], id, fiDodele, uzengija))
            {
                CDC* dc = gc->GetSafeDC();
                if (!dc) continue;
                const CPoint q = gc->ToDevice(CTacka2d(t.GetX(), t.GetY()));
                // The radius is at least 2 pixels so that a small bar remains visible. Ellipse
                // leaves out the right and bottom edge, hence the + 1: centre 50 and radius 2
                // cover pixels 48 to 52.
                const long r = std::max(2L, gc->ToDevice(fi / 2, 1));
                CPen pero(PS_SOLID, 1, dodeljena);
                CBrush cetka(dodeljena);
                CPen* staroPero = dc->SelectObject(&pero);
                CBrush* staraCetka = dc->SelectObject(&cetka);
                dc->Ellipse(q.x - r, q.y - r, q.x + r + 1, q.y + r + 1);
                // The former brush and pen go back before the context is released and before the
                // local ones are destroyed, since a GDI object must not be deleted while selected.
                dc->SelectObject(staraCetka);
                dc->SelectObject(staroPero);
                gc->ReleaseSafeDC();
                continue;
            }
            // The cross spans the bar diameter and its stroke is a fifth of it: a scaled diameter
            // of 20 gives arms of 10 and a stroke of 4, converted to pixels.
            gc->SelectPen(Pero(isticanje, gc->ToDevice(fi / 5, 1)));
            const CDuz2d h(CTacka2d(t.GetX() - fi / 2, t.GetY()), CTacka2d(t.GetX() + fi / 2, t.GetY()));
            const CDuz2d v(CTacka2d(t.GetX(), t.GetY() - fi / 2), CTacka2d(t.GetX(), t.GetY() + fi / 2));
            gc->Polyline3d(CPoliLinija3d(CPoliLinija2d(h, tol), tol), CGfxContext::Plain);
            gc->Polyline3d(CPoliLinija3d(CPoliLinija2d(v, tol), tol), CGfxContext::Plain);
        }
    }
    // The outlines, then the chosen segment.
    if (m_pDijalog->PlocaUkljucena())
    {
        // The outline without the slab goes underneath in the secondary colour; the final outline
        // drawn next covers it where the two coincide.
        gc->SelectPen(Pero((COLORREF)s.m_Dijalog.m_SekundarnaLinija, 1));
        for (int i = 0; i < m_aOplataBezPloce.GetSize(); ++i)
            Nacrtaj(gc, m_aOplataBezPloce[i], m_T);
    }
    gc->SelectPen(Pero((COLORREF)s.m_Dijalog.m_NormalnaLinija, 1));
    for (int i = 0; i < m_aOplata.GetSize(); ++i)
        Nacrtaj(gc, m_aOplata[i], m_T);
    // The stored indices are checked again because the outline may have been rebuilt with fewer
    // polylines or segments since the choice.
    if (m_nPoliSegmenta >= 0 && m_nPoliSegmenta < m_aOplataBezPloce.GetSize())
    {
        CPoliLinija3d const& p = m_aOplataBezPloce[m_nPoliSegmenta];
        if (m_nSegment >= 0 && m_nSegment < p.BrojSegmenata())
        {
            CPoliLinija3d jedan;
            // With the same first and last index the middle part is exactly the chosen segment;
            // the parts before and after it are not requested.
            p.RastaviNa3Dela(m_nSegment, m_nSegment, nullptr, &jedan, nullptr);
            gc->SelectPen(Pero(isticanje, 1));
            Nacrtaj(gc, jedan, m_T);
        }
    }
}

void CEditWithCmndGCceoPresek::NacrtajPoziciju()
{
    // Just the first position of the layout is shown. The bent shape is what gets drawn, while the
    // unbent geometry g carries the segment labels.
    if (m_Raspored.m_aPozicije.GetSize() == 0) return;
    CBaseManager mgr;
    const auto* pozicija = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(m_Raspored.m_aPozicije[0]));
    if (!pozicija) return;
    const CToler& tol = CToler::gDefltTol;
    CGeometrijaSipke g = pozicija->GetGeometrijuSipke();
    CTransform C;
    g.GetTransformacijuUkanonskiPolozaj(C, tol);
    // The canonical step comes first and the creation transformation second. The bent polyline is
    // already canonical and gets the second alone, so both shapes end up in the same place.
    C.DodajTransform(pozicija->GetStvoriteljskuTr());
    g.Transformisi(C);
    CPoliLinija3d savijena;
    pozicija->DajSavijenuKanonizovanuPolilinijuPozicije(savijena, nullptr, false, nullptr);
    savijena.Transformisi(pozicija->GetStvoriteljskuTr());
    const bool uzengija = pozicija->GetUzengija() != 0;
    // The id and the stirrup flag are copied before closing because both are needed afterwards.
    CId id = pozicija->objectId();
    mgr.closeobj(pozicija);

    CCmndGfxContext* gc = GetGC();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const CGeometrijaSipke prikaz(savijena);
    CCrtezSipke crtez;
    // The drawing object holds a pointer to prikaz, which therefore has to live until Crtaj is
    // done.
    crtez.m_pGeometrija = &prikaz;
    crtez.m_transform.SetJed();
    crtez.m_dRazmera = GetRazmera();
    crtez.m_olovka =
        Pero(AcedGetRGB(uzengija ? s.m_Sipka.m_Boja.m_nBojaUzengije : s.m_Sipka.m_Boja.m_nBojaSipke), 1);
    crtez.Crtaj(gc);

    CArray<SZakonPromene> zakoni;
    CHighlightedRedrawUtility::InicijalizacijaZakonaPromeneSegmenata(id, zakoni);
    // If fewer rules are stored than the geometry calls for, default ones are set up so that the
    // labelling has enough.
    if (zakoni.GetSize() < CHighlightedRedrawUtility::BrojZakona(g))
        CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(g, zakoni);
    CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(gc, GetRazmera(), g, C.GetScale(),
                                                           m_dMetaraPoJedinici, zakoni, -1, 1, 0);
}

void CEditWithCmndGCceoPresek::NacrtajCrtez()
{
    if (m_pSwitch && m_pSwitch->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
    CHighlightedRedrawUtility::CIstaknute istaknute;
    CHighlightedRedrawUtility::CSavijanja savijanja;
    // The hash tables get their size while still empty, before the first SetAt.
    istaknute.InitHashTable(17);
    savijanja.InitHashTable(17);
    for (int i = 0; i < m_Raspored.m_aPozicije.GetSize(); ++i)
        istaknute.SetAt(m_Raspored.m_aPozicije[i].AsInt64(), 0);
    // The main position is highlighted even if no stirrup of the layout uses it; if one does, the
    // same key is simply set again.
    if (!m_Raspored.m_idGlavna.IsNull()) istaknute.SetAt(m_Raspored.m_idGlavna.AsInt64(), 0);
    CId oplata = m_pDijalog->DajOplatu();
    CHighlightedRedrawUtility::HighlightedRedraw(GetGC(), m_nNacinPrikaza == kSipkeOplate ? 0 : 1, oplata,
                                                 istaknute, savijanja);
}

void CEditWithCmndGCceoPresek::DrawEx()
{
    if (!m_pDijalog || m_Raspored.m_nTip != 0 || m_Raspored.m_aLinije.GetSize() == 0) return;
    int linija = 0;
    // If leg 0 reports VlasnikPocetka and there is a second leg, leg 1 gives the direction
    // instead.
    if (m_Raspored.m_aLinije[0].VlasnikPocetka() && m_Raspored.m_aLinije.GetSize() > 1) linija = 1;
    const CSegment2d* seg = m_Raspored.m_aLinije[linija].GetSegment();
    if (!seg) return;
    CTacka a(seg->GetTeme1().GetX(), seg->GetTeme1().GetY(), 0),
        b(seg->GetTeme2().GetX(), seg->GetTeme2().GetY(), 0);
    a.Transformisi(m_T);
    b.Transformisi(m_T);
    // The direction is measured after m_T, so the marks follow the section as it is turned in the
    // preview. A leg of zero length has no direction and would divide by zero below.
    const double dx = b.GetX() - a.GetX(), dy = b.GetY() - a.GetY(), d = std::hypot(dx, dy);
    if (d <= 0) return;
    CCmndGfxContext* gc = GetGC();
    // The margin is fixed in pixels and converted at the current zoom, so the marks keep their
    // distance from the edges. They lie on opposite sides of the window centre along the leg's
    // direction, not at the ends of the leg.
    const double u = gc->ToWorld(kUvlacenje, 0);
    const CGabarit2d& w = gc->GetVisibleWorldWindow();
    const CGabarit2d uzi(CTacka2d(w.GetMinTeme().GetX() + u, w.GetMinTeme().GetY() + u),
                         CTacka2d(w.GetMaxTeme().GetX() - u, w.GetMaxTeme().GetY() - u));
    const CPoint tacke[2] = {gc->ToDisplayDevice(IzlazIzProzora(uzi, dx / d, dy / d)),
                             gc->ToDisplayDevice(IzlazIzProzora(uzi, -dx / d, -dy / d))};
    gfnNapisiOznakePregleda(gc,
                            [&](CDC* dc)
                            {
                                const CString plus(L"+");
                                const int pola = dc->GetTextExtent(plus).cy / 2;
                                for (const CPoint& t : tacke)
                                    dc->TextOut(t.x, t.y + pola, plus);
                            });
}

void CEditWithCmndGCceoPresek::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnLButtonDown(flags, point);
    // Clicks with Shift or Ctrl are left to the base class.
    if (!m_pDijalog || (flags & (MK_SHIFT | MK_CONTROL)) || m_nNacinPrikaza != kPresek) return;
    const CToler& tol = CToler::gDefltTol;
    const CTacka p = UPresek(point);
    // One pixel in section units: ToWorld gives preview units and the scale of m_T is divided out.
    // The lower bound prevents a division by zero.
    const double piksel = GetGC()->ToWorld(1L, 0) / std::max(1e-12, m_T.GetScale());
    const int i = TackaBlizu(p, piksel, false);
    if (i >= 0)
    {
        const int kljuc = m_aKljucevi[i];
        CId id;
        double fi = 0;
        int uzengija = 0;
        // A click toggles the spot: an assigned one loses its bar, a free one gets the main
        // position with its diameter and stirrup flag.
        if (m_Raspored.m_Dodela.Daj(kljuc, id, fi, uzengija))
            m_Raspored.UkloniDodelu(kljuc, tol);
        else
            m_Raspored.m_Dodela.Postavi(kljuc, m_Raspored.m_idGlavna, m_Raspored.m_dFiGlavne,
                                        m_Raspored.m_bUzengija);
        RequestRedraw();
        return;
    }
    if (Kruzna()) return;
    // Spots come before legs and legs before outline segments. A click on the leg already chosen
    // counts as no new choice, so it can still reach a segment lying close by.
    if (IzaberiLiniju(p)) return;
    IzaberiSegmentOplate(p);
}

bool CEditWithCmndGCceoPresek::IzaberiLiniju(CTacka const& p)
{
    const CToler& tol = CToler::gDefltTol;
    const CTacka2d q(p.GetX(), p.GetY());
    int najbliza = -1;
    double najmanje = 0;
    for (int i = 0; i < m_Raspored.m_aLinije.GetSize(); ++i)
    {
        const CSegment2d* seg = m_Raspored.m_aLinije[i].GetSegment();
        if (!seg) continue;
        const double d = seg->OdstojanjeDoTacke(q, tol);
        // The strict comparison keeps the lower index when two legs are equally near.
        if (najbliza < 0 || d < najmanje)
        {
            najbliza = i;
            najmanje = d;
        }
    }
    // If 6 pixels are 3 preview units and the scale of m_T is 0.5, the limit is 6 section units.
    const double granica = GetGC()->ToWorld(kDoLinije, 0) / std::max(1e-12, m_T.GetScale());
    if (najbliza < 0 || najmanje > granica || najbliza == m_nIzabranaLinija) return false;
    // The index is stored before the dialog is notified, so the dialog already finds the new leg
    // when it asks.
    m_nIzabranaLinija = najbliza;
    m_pDijalog->IzabranaLinija();
    RequestRedraw();
    return true;
}

void CEditWithCmndGCceoPresek::IzaberiSegmentOplate(CTacka const& p)
{
    const CToler& tol = CToler::gDefltTol;
    const double granica = GetGC()->ToWorld(kDoSegmenta, 0) / std::max(1e-12, m_T.GetScale());
    for (int k = 0; k < m_aOplataBezPloce.GetSize(); ++k)
    {
        double d = 0;
        const int s = m_aOplataBezPloce[k].NajbliziSegmentNaProjekciji(CTacka2d(p.GetX(), p.GetY()), d, tol);
        // The first polyline with a segment near enough wins, even if a later one is nearer. The
        // segment already chosen is passed over, so another click there can reach one of a later
        // polyline.
        if (s < 0 || d >= granica || (k == m_nPoliSegmenta && s == m_nSegment)) continue;
        m_nPoliSegmenta = k;
        m_nSegment = s;
        m_pDijalog->IzabranSegmentOplate(true);
        RequestRedraw();
        return;
    }
}

void CEditWithCmndGCceoPresek::OnMouseMove(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnMouseMove(flags, point);
    CCmndGfxContext* gc = GetGC();
    if (!m_pDijalog || m_nNacinPrikaza != kPresek || IsPanning() || gc->IsDynamicPanActive() ||
        gc->IsDynamicZoomActive())
        return;
    // Hovering uses no extra margin and considers assigned spots alone: the cursor has to be
    // within the bar itself.
    const int i = TackaBlizu(UPresek(point), 0, true);
    CId id;
    if (i >= 0)
    {
        double fi = 0;
        int uzengija = 0;
        m_Raspored.m_Dodela.Daj(m_aKljucevi[i], id, fi, uzengija);
    }
    // The id stays null when no bar is under the cursor, so leaving a bar also counts as a change.
    // The dialog is called on changes, not on every mouse move.
    if (id == m_idPodKursorom) return;
    m_idPodKursorom = id;
    m_pDijalog->PrikaziPoziciju(m_idPodKursorom);
}

void CEditWithCmndGCceoPresek::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnRButtonDown(flags, point);
    if (!m_pDijalog || (flags & (MK_SHIFT | MK_CONTROL)) || m_nNacinPrikaza != kPresek || Kruzna() ||
        m_nIzabranaLinija < 0 || m_nIzabranaLinija >= m_Raspored.m_aLinije.GetSize())
        return;
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    // ClientToScreen overwrites its argument, hence the copy; the menu needs screen coordinates.
    CPoint naEkranu = point;
    ClientToScreen(&naEkranu);
    CMenu meni;
    meni.CreatePopupMenu();
    // A negative index means the leg has no symmetric counterpart, and the item is greyed.
    const bool ima = m_Raspored.m_aLinije[m_nIzabranaLinija].GetSimetricna() >= 0;
    meni.AppendMenu(MF_STRING | (ima ? 0 : MF_GRAYED), kSimetricno, gPyLang.Do(L"Simetricno"));
    // The menu belongs to this window, so the choice arrives in OnCommand as kSimetricno.
    meni.TrackPopupMenu(TPM_LEFTBUTTON, naEkranu.x, naEkranu.y, this);
}

BOOL CEditWithCmndGCceoPresek::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word carries the command id; other commands go on to the base class.
    if (LOWORD(wParam) != kSimetricno) return CEditWithCmndGCPreview::OnCommand(wParam, lParam);
    // The index is checked again because the command arrives as a separate message after the menu
    // was opened.
    if (m_nIzabranaLinija >= 0 && m_nIzabranaLinija < m_Raspored.m_aLinije.GetSize())
    {
        m_Raspored.PrenesiNaSimetricnu(m_nIzabranaLinija);
        RequestRedraw();
    }
    return TRUE;
}
