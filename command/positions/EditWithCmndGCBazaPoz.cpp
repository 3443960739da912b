/*
 * Keeps one bar geometry together with a list of view transforms, draws it in the control, and
 * lets the user pick its segments and a reference point. Drawing, hit testing and the segment
 * readings work on a transformed copy that GeometrijaUPogledu builds on demand, so code that
 * changes the geometry or the current view must clear m_bPogledAzuran. Mouse, key and menu
 * handlers change the current segment or the reference position, then notify the dialog in m_pDlg
 * or ask for a redraw. Inserting and deleting segments is left to that dialog; the Posle...
 * methods then bring the stored indices back in line with the new segment numbering.
 */
#include "command/positions/EditWithCmndGCBazaPoz.h"
#include "command/positions/AcadDrawingSwitch_BazaPoz.h"
#include "command/positions/GCBazaPozicijaNotifier.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "entitystore/VarPozicijaSipke.h"
#include "settings/EntityDrawSettings.h"
#include "uicontrols/StavrixMessageBox.h"
#include "gfx/CBrush.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"
#include "ui/CMenu.h"
#include "ui/Cursor.h"
#include "ui/Mouse.h"
#include "ui/Window.h"

#include <cmath>

namespace
{
// Degrees in one radian, 180/π; the atan2 results below are multiplied by it.
const double kStepeni = 57.29577951308232;

// A plane polyline lying in a plane parallel to the view's XY plane.
bool UravniXY(CPoliLinija3d const& poli)
{
    // A polyline that is not plane fails at once. Otherwise the Z axis is carried through the
    // plane's transform and must stay collinear with Z.
    CTransform T;
    if (!poli.Ravanska(T, CToler::gDefltTol)) return false;
    CVektor z = CVektor::zVektor;
    z.Transformisi(T);
    return z.Kolinearan(CVektor::zVektor, CToler::gDefltTol);
}

// The disc of radius 4 pixels about the device point.
void Disk(CDC* dc, CPoint const& d)
{
    // Ellipse outlines with the pen and fills with the brush selected in the DC, so callers select
    // both beforehand.
    dc->Ellipse(d.x - 4, d.y - 4, d.x + 4, d.y + 4);
}
} // namespace

// The scale comes from the document when one can be opened, and the document is closed again only
// in that case. Without one, SetRazmera gets the value m_dRazmera already had.
CEditWithCmndGCBazaPoz::CEditWithCmndGCBazaPoz()
{
    m_crtezSipke.PostaviOlovku(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    CBaseManager mgr;
    if (CDokument* d = CDokument::getR(mgr))
    {
        m_dRazmera = d->GetRazmera();
        mgr.closeobj(d);
    }
    SetRazmera(m_dRazmera);
}

// The control owns the switch created in PreSubclassWindow.
CEditWithCmndGCBazaPoz::~CEditWithCmndGCBazaPoz()
{
    delete m_pSwitch;
}

void CEditWithCmndGCBazaPoz::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    // The dialog shown again after a pick subclasses the control again.
    delete m_pSwitch;
    m_pSwitch = new CAcadDrawingSwitch_BazaPoz(this);
}

// Scale of the current view, or the neutral 1.0 when there is no geometry or the view index lies
// past the list.
double CEditWithCmndGCBazaPoz::RazmeraPogleda() const
{
    if (!m_bImaGeometriju || m_nTekuciPogled >= m_pogledi.GetSize()) return 1.0;
    return m_pogledi[m_nTekuciPogled].GetScale();
}

// Starts over with g and a single view t at index 0; views collected for the previous geometry are
// dropped. The dialog is told last, when geometry, view and segment already agree.
void CEditWithCmndGCBazaPoz::PostaviGeometriju(CGeometrijaSipke const& g, CTransform const& t, CId id,
                                               int promenljiva)
{
    m_geometrija = g;
    m_bImaGeometriju = 1;
    m_bPogledAzuran = 0;
    m_bPromenljiva = promenljiva;
    m_pogledi.RemoveAll();
    m_pogledi.Add(t);
    m_nTekuciPogled = 0;
    m_idPozicije = id;
    // The current segment survives if the new polyline still has it: with 4 segments index 3
    // stays, while index 4 resets segment and reference to 0. Circles and spirals leave the
    // indices as they are.
    if (g.GetTip() == tgsPoli && g.GetPoliLinija3d().BrojSegmenata() <= m_nTekuciSegment) ResetujSegment();
    if (m_pDlg) m_pDlg->TekuciSegmentPromenjen();
}

// Appends a view unless an equal one is listed; returns 1 when added, 0 when not. The current view
// index does not move, so the new view appears when SledeciPogled reaches it.
int CEditWithCmndGCBazaPoz::DodajPogled(CTransform const& t)
{
    // Column 3 of the first three rows holds the translation. Clearing it makes views that differ
    // just by a shift count as the same view.
    CTransform bezPomeraja(t);
    for (int r = 0; r < 3; ++r)
        bezPomeraja.SetKoef(r, 3, 0.0);
    for (int i = 0; i < m_pogledi.GetSize(); ++i)
        if (m_pogledi[i] == bezPomeraja) return 0;
    m_pogledi.Add(bezPomeraja);
    m_bPogledAzuran = 0;
    return 1;
}

// Steps cyclically: with 3 views the index runs 0, 1, 2, 0. The dialog is notified although the
// segment index stays, because the Dx, Dy and angle readings depend on the view.
void CEditWithCmndGCBazaPoz::SledeciPogled()
{
    m_bPogledAzuran = 0;
    if (m_pogledi.GetSize() > 0) m_nTekuciPogled = (m_nTekuciPogled + 1) % (int)m_pogledi.GetSize();
    if (m_pDlg) m_pDlg->TekuciSegmentPromenjen();
}

// Returns a reference to the cached copy, refreshed first if stale. The next refresh overwrites
// that object, so a caller that wants to transform the result must copy it, as NajblizjiSegment
// does.
CGeometrijaSipke const& CEditWithCmndGCBazaPoz::GeometrijaUPogledu()
{
    if (!m_bImaGeometriju) return m_geometrija;
    if (!m_bPogledAzuran) OsveziGeometrijuUPogledu();
    return m_geometrijaUPogledu;
}

// Always starts from the untransformed m_geometrija, so view transforms do not accumulate; with no
// view at the current index the copy stays untransformed.
void CEditWithCmndGCBazaPoz::OsveziGeometrijuUPogledu()
{
    m_geometrijaUPogledu = m_geometrija;
    if (m_nTekuciPogled < m_pogledi.GetSize()) m_geometrijaUPogledu.Transformisi(m_pogledi[m_nTekuciPogled]);
    m_bPogledAzuran = 1;
}

// The meaning of the five outputs depends on the shape. A spiral gives axis length, phase height,
// base diameter, bar length and the sum of laps; a circle gives diameter and lap. A polyline
// segment gives its length, the X and Y components of its chord, then the angle in degrees if the
// polyline lies parallel to XY or the Z component otherwise, and for arcs the rise.
void CEditWithCmndGCBazaPoz::PodaciTekucegSegmenta(double& Ds, double& Dx, double& Dy, double& cetvrta,
                                                   double& Fn)
{
    // Zeroed first, so the early returns and the outputs a shape does not use leave 0 instead of
    // old values.
    Ds = Dx = Dy = cetvrta = Fn = 0.0;
    CGeometrijaSipke const& g = GeometrijaUPogledu();
    switch (g.GetTip())
    {
    case tgsSpirala:
        Ds = CTacka::OdstojanjeTacaka(g.GetPocetakOseSpirale(), g.GetKrajOseSpirale());
        Dx = g.GetVisinuFazeSpirale();
        Dy = 2.0 * g.GetPoluprecnikOsnoveSpirale();
        cetvrta = g.Duzina();
        Fn = g.DajZbirPreklopaSpirale();
        return;
    case tgsKrug:
        Ds = 2.0 * g.GetPoluprecnikKruga();
        Dx = g.GetDuzinaPreklopa();
        return;
    default:
        break;
    }
    CPoliLinija3d const& poli = g.GetPoliLinija3d();
    if (m_nTekuciSegment < 0 || m_nTekuciSegment >= poli.BrojSegmenata()) return;
    const bool P = UravniXY(poli);
    CDuz duz;
    CLuk luk;
    if (poli.GetSegment(m_nTekuciSegment, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D)
    {
        Ds = luk.Duzina();
        const CVektor tetiva = luk.GetTeme2() - luk.GetTeme1();
        Dx = tetiva.GetX();
        Dy = tetiva.GetY();
        // The vector from the chord's midpoint to the arc's midpoint has the arc's rise as its
        // length.
        const CTacka sredinaTetive = luk.GetTeme1() + tetiva * 0.5;
        const CVektor strela = luk.SrednjaTacka() - sredinaTetive;
        if (P)
        {
            cetvrta = std::atan2(Dy, Dx) * kStepeni;
            // The chord turned 90 degrees to the left gives the rise its sign: positive for a
            // bulge on the left of the direction of travel. For a chord (10, 0) and a rise vector
            // (0, -2), levo is (0, 10), the dot product is -20 and Fn becomes -2.
            const CVektor levo(-tetiva.GetY(), tetiva.GetX(), 0.0);
            const double d = strela.Duzina();
            Fn = strela.GetX() * levo.GetX() + strela.GetY() * levo.GetY() < 0 ? -d : d;
        }
        else
        {
            // Outside a plane parallel to XY left and right are not defined by X and Y, so the
            // rise stays unsigned and the Z component replaces the angle.
            cetvrta = tetiva.GetZ();
            Fn = strela.Duzina();
        }
        return;
    }
    const CVektor v = duz.GetTeme2() - duz.GetTeme1();
    Ds = v.Duzina();
    Dx = v.GetX();
    Dy = v.GetY();
    if (P)
    {
        cetvrta = std::atan2(Dy, Dx) * kStepeni;
        // atan2 gives -180 to 180; a straight segment is reported from 0 up to 360, so direction
        // (0, -5) turns from -90 into 270.
        if (cetvrta < 0) cetvrta += 360.0;
    }
    else
        cetvrta = v.GetZ();
}

// Copies both lists. Entry i of indeksi is the outside number of view i, which
// IzaberiPogledZaIzvestaj relies on to turn a number into a position in the view list.
void CEditWithCmndGCBazaPoz::PostaviPogledeZaIzvestaj(OCArray<CTransform> const& pogledi,
                                                      CArray<int, int> const& indeksi, int uzengija)
{
    m_poglediZaIzvestaj.RemoveAll();
    for (int i = 0; i < pogledi.GetSize(); ++i)
        m_poglediZaIzvestaj.Add(pogledi[i]);
    m_indeksiZaIzvestaj.RemoveAll();
    for (int i = 0; i < indeksi.GetSize(); ++i)
        m_indeksiZaIzvestaj.Add(indeksi[i]);
    m_bUzengija = uzengija;
}

// Translates an outside number into a list position: with numbers 4, 7, 9 the argument 7 selects
// position 1. A negative or unknown number leaves -1, meaning no chosen view; among duplicates the
// first wins.
void CEditWithCmndGCBazaPoz::IzaberiPogledZaIzvestaj(int indeks)
{
    m_nIzabraniPogledZaIzvestaj = -1;
    if (indeks < 0) return;
    for (int i = 0; i < m_indeksiZaIzvestaj.GetSize(); ++i)
        if (m_indeksiZaIzvestaj[i] == indeks)
        {
            m_nIzabraniPogledZaIzvestaj = i;
            return;
        }
}

void CEditWithCmndGCBazaPoz::ResetujSegment()
{
    m_nTekuciSegment = 0;
    m_nReferentni = 0;
    m_bReferentniSredina = 0;
}

// Takes g in the coordinates of the current view and stores it in the base coordinates by applying
// the inverse view. If the transform cannot be inverted, g is stored as given.
void CEditWithCmndGCBazaPoz::PostaviGeometrijuIzPogleda(CGeometrijaSipke const& g)
{
    m_geometrija = g;
    if (m_nTekuciPogled < m_pogledi.GetSize())
    {
        CTransform inverzna(m_pogledi[m_nTekuciPogled]);
        if (inverzna.InvertujTransformaciju()) m_geometrija.Transformisi(inverzna);
    }
    m_bPogledAzuran = 0;
}

// Moves through the report views cyclically, by position and not by outside number. From -1 (none
// chosen) with 3 views, forward gives 0 and backward gives 2; an empty list changes nothing and
// avoids a modulo by zero.
void CEditWithCmndGCBazaPoz::PomeriPogledZaIzvestaj(int napred)
{
    const int n = (int)m_poglediZaIzvestaj.GetSize();
    if (n == 0) return;
    if (napred)
        m_nIzabraniPogledZaIzvestaj = (m_nIzabraniPogledZaIzvestaj + 1) % n;
    else if (--m_nIzabraniPogledZaIzvestaj < 0)
        m_nIzabraniPogledZaIzvestaj = n - 1;
}

// The new segment follows the current one and becomes current itself. The hover index counted the
// old segments, so it is dropped.
void CEditWithCmndGCBazaPoz::PosleUmetanjaIza()
{
    ++m_nTekuciSegment;
    m_nHoverIndeks = -1;
}

// The new segment takes over the current index, so that index stays and now denotes the new
// segment. A reference at or beyond it moves up: with current segment 2, reference 2 becomes 3 and
// reference 1 stays.
void CEditWithCmndGCBazaPoz::PosleUmetanjaIspred()
{
    if (m_nReferentni >= m_nTekuciSegment) ++m_nReferentni;
    m_nHoverIndeks = -1;
}

void CEditWithCmndGCBazaPoz::PosleBrisanjaSegmenta()
{
    // Must run before m_nTekuciSegment is lowered, since it compares with the deleted index.
    // Deleting segment 2 turns reference 3 into 2 and leaves reference 2 alone; compared with the
    // lowered index 1, reference 2 would shift too.
    if (m_nTekuciSegment < m_nReferentni) --m_nReferentni;
    m_nHoverIndeks = -1;
    if (m_nTekuciSegment > 0) --m_nTekuciSegment;
}

// Refuses when the reference point is the middle of the current segment, which would vanish with
// it, and when the polyline would be left without segments. OnKeyDown checks the same two
// conditions itself in order to show a message.
int CEditWithCmndGCBazaPoz::MozeSeBrisatiSegment() const
{
    if (m_bReferentniSredina && m_nReferentni == m_nTekuciSegment) return 0;
    return m_geometrija.GetTip() == tgsPoli && m_geometrija.GetPoliLinija3d().BrojSegmenata() > 1;
}

int CEditWithCmndGCBazaPoz::ReferentnaTacka(CGeometrijaSipke const& g, CTacka& p) const
{
    return TackaPolozaja(g, m_nReferentni, m_bReferentniSredina, p);
}

// Turns a position number into a point in the coordinates of g. For a polyline, indeks is a node,
// or a segment whose middle is meant when sredina is set; circles and spirals ignore sredina. A
// number out of range returns false and leaves p untouched.
bool CEditWithCmndGCBazaPoz::TackaPolozaja(CGeometrijaSipke const& g, int indeks, int sredina, CTacka& p)
{
    if (indeks < 0) return false;
    switch (g.GetTip())
    {
    case tgsKrug:
    {
        if (indeks > 4) return false;
        CTacka c, naKrugu;
        double preklop;
        CVektor normala;
        g.GetKrug(c, naKrugu, preklop, normala);
        const double r = g.GetPoluprecnikKruga();
        CVektor u = naKrugu - c;
        u.Normalizuj(CToler::gDefltTol);
        // The product of the radius direction and the normal lies in the circle's plane,
        // perpendicular to u. Positions are 0 for the centre, 1 and 2 for the ends of the diameter
        // through naKrugu, 3 and 4 for those of the perpendicular one.
        CVektor w = u * normala;
        w.Normalizuj(CToler::gDefltTol);
        const CVektor smer[5] = {CVektor(0, 0, 0), u * r, u * -r, w * r, w * -r};
        p = c + smer[indeks];
        return true;
    }
    case tgsSpirala:
    {
        if (indeks > 8) return false;
        CTacka s, e;
        double r, h;
        CVektor normala;
        g.GetSpirala(s, e, r, h, normala);
        CVektor w = (e - s) * normala;
        w.Normalizuj(CToler::gDefltTol);
        w *= r;
        // The remainder by 3 selects the axis start, end or middle, and the group of three selects
        // the axis itself, its +w side or its -w side. Index 7 gives remainder 1 and the third
        // group: the axis end moved by -w.
        const CVektor pomak = indeks < 3 ? CVektor(0, 0, 0) : indeks < 6 ? w : -w;
        const CTacka tacke[3] = {s, e, s + (e - s) * 0.5};
        p = tacke[indeks % 3] + pomak;
        return true;
    }
    default:
    {
        CPoliLinija3d const& poli = g.GetPoliLinija3d();
        const int n = poli.BrojSegmenata();
        if (n == 0) return false;
        if (!sredina)
        {
            // Index n is allowed here because n segments have nodes 0 to n; the middle of a
            // segment stops at n - 1.
            if (indeks > n) return false;
            p = poli.GetCvor(indeks);
            return true;
        }
        if (indeks >= n) return false;
        CDuz duz;
        CLuk luk;
        p = poli.GetSegment(indeks, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D ? luk.SrednjaTacka()
                                                                                         : duz.SrednjaTacka();
        return true;
    }
    }
}

// Orbiting replaces just the transform inside the drawing mapping; the geometry and the list of
// views stay unchanged, so the cached copy remains valid.
void CEditWithCmndGCBazaPoz::PromenaTransformacijeOrbite(CTransform const& transform, int zoomAll)
{
    if (m_bImaGeometriju && GetGC())
    {
        CMapping2d3d mapping = GetGC()->GetMapping2d3d();
        mapping.SetTransform(transform);
        GetGC()->SetMapping2d3d(mapping);
    }
    if (zoomAll) SetZoomAllGabarit(1);
    RequestRedraw();
}

void CEditWithCmndGCBazaPoz::PreDraw()
{
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

// Editing takes precedence over everything else. The sketch is used for display kind 2 while fewer
// than two positions are in the map; with two or more, the kind passed on becomes 0.
void CEditWithCmndGCBazaPoz::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!m_bImaGeometriju || !gc) return;
    if (m_bUredjivanje) return NacrtajUredjivanje();
    if (m_nVrstaPrikaza == 2 && m_mapPozicija.GetCount() < 2) return NacrtajSkicu();
    // The drawing itself goes first, when switched on, so that the highlighted bars come out over
    // it.
    if (m_pSwitch && m_pSwitch->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
    const int vrsta = m_mapPozicija.GetCount() < 2 ? m_nVrstaPrikaza : 0;
    CHighlightedRedrawUtility::HighlightedRedraw(gc, vrsta, m_idOplate, m_mapPozicija, m_mapSavijanja);
}

// Shared by editing and the sketch: draws the bar, then its labels. g must already be in the
// coordinates to be shown.
void CEditWithCmndGCBazaPoz::NacrtajSaOznakama(CGeometrijaSipke const& g)
{
    CCmndGfxContext* gc = GetGC();
    m_pGeometrijaZaCrtanje = &g;
    m_crtezSipke.m_pGeometrija = m_pGeometrijaZaCrtanje;
    m_crtezSipke.m_dRazmera = m_dRazmera;
    m_crtezSipke.Crtaj(gc);
    CArray<SZakonPromene> zakoni;
    CHighlightedRedrawUtility::InicijalizacijaZakonaPromeneSegmenata(m_idPozicije, zakoni);
    // A position not (or no longer) in the drawing: the values of the shown geometry.
    if (zakoni.GetSize() < CHighlightedRedrawUtility::BrojZakona(g))
        CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(g, zakoni);
    CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(gc, GetRazmera(), g, RazmeraPogleda(), m_dTacnost,
                                                           zakoni, m_nTekuciSegment, 1, 0);
    // Cleared because g can be a local of the caller, as in NacrtajSkicu, and the pointers would
    // outlive it.
    m_crtezSipke.m_pGeometrija = nullptr;
    m_pGeometrijaZaCrtanje = nullptr;
}

void CEditWithCmndGCBazaPoz::NacrtajUredjivanje()
{
    CCmndGfxContext* gc = GetGC();
    CGeometrijaSipke const& g = GeometrijaUPogledu();
    NacrtajSaOznakama(g);
    // A variable bar gets no segment highlight and no reference disc, in step with
    // BrojSegmenataZaUredjivanje, which reports no editable segments for it.
    if (m_bPromenljiva) return;
    CEntPrDataSet_Dijalog const& boje = gEntDrawSett.getR().m_Dijalog;
    if (g.GetTip() == tgsPoli && m_nTekuciSegment >= 0 &&
        m_nTekuciSegment < g.GetPoliLinija3d().BrojSegmenata())
    {
        CDuz duz;
        CLuk luk;
        CPoliLinija3d segment;
        // The current segment is copied into a polyline of its own and drawn again over the bar in
        // the selection colour.
        if (g.GetPoliLinija3d().GetSegment(m_nTekuciSegment, duz, luk, CToler::gDefltTol) ==
            ASegment3d::SG_LUK3D)
            segment.DodajSegment(luk, TPL_KRAJ, 0, CToler::gDefltTol);
        else
            segment.DodajSegment(duz, TPL_KRAJ, 0, CToler::gDefltTol);
        pgLinija pero;
        pero.m_crBoja = (COLORREF)boje.m_SelektovanaLinija;
        gc->SelectPen(pero);
        gc->Polyline3d(segment, CGfxContext::Plain);
    }
    CTacka referentna;
    // The disc is painted directly on the device context with a fixed pixel size, so a simulated
    // drawing pass skips it.
    if (gc->IsSimulateDraw() || !ReferentnaTacka(g, referentna)) return;
    CDC* dc = gc->GetSafeDC();
    if (!dc) return;
    const COLORREF boja = (COLORREF)boje.m_TackastiSimbol;
    CPen pen(PS_SOLID, 1, boja);
    CBrush brush(boja);
    CPen* staraOlovka = dc->SelectObject(&pen);
    CBrush* staraCetka = dc->SelectObject(&brush);
    Disk(dc, gc->ToDevice(UPreview(referentna)));
    // The old brush and pen go back before the local ones are destroyed, since GDI objects must
    // not be deleted while selected in a DC.
    dc->SelectObject(staraCetka);
    dc->SelectObject(staraOlovka);
    gc->ReleaseSafeDC();
}

void CEditWithCmndGCBazaPoz::NacrtajSkicu()
{
    CToler const& tol = CToler::gDefltTol;
    // Works on a copy, as straightening and turning the bar for the sketch must not reach
    // m_geometrija.
    CGeometrijaSipke g(m_geometrija);
    if (g.GetTip() == tgsPoli)
    {
        g.PoliLinearizuj();
        CTransform T(g.MakeMostHorizontalPolyline(tol));
        CTransform ravna;
        const bool uRavni = g.GetPoliLinija3d().Ravanska(ravna, tol) != 0;
        auto pogled3d = [&]
        {
            AcGeMatrix3d v;
            g.JedanPogled3dSipke(-1, v, tol);
            return CTransform(v);
        };
        const int izabrani = m_nIzabraniPogledZaIzvestaj;
        // With no valid chosen view, a plane bar keeps the transform from
        // MakeMostHorizontalPolyline, while a spatial one starts from the first report view, if
        // there is one, and adds the 3D view. The range test also covers a choice left over from a
        // longer list.
        if (izabrani < 0 || izabrani >= m_poglediZaIzvestaj.GetSize())
        {
            if (!uRavni)
            {
                if (m_poglediZaIzvestaj.GetSize() > 0) T = m_poglediZaIzvestaj[0];
                T.DodajTransform(pogled3d());
            }
        }
        else
        {
            T = m_poglediZaIzvestaj[izabrani];
            // A chosen view is used as it stands for a plane bar; the identity transform adds
            // nothing. A spatial bar also gets the 3D view.
            T.DodajTransform(uRavni ? CTransform() : pogled3d());
        }
        g.Transformisi(T);
    }
    NacrtajSaOznakama(g);
}

// In the sketch with a chosen report view, the notice takes the place of the hover marker.
void CEditWithCmndGCBazaPoz::DrawEx()
{
    if (!GetGC()) return;
    if (!m_bUredjivanje && m_nVrstaPrikaza == 2 && m_nIzabraniPogledZaIzvestaj >= 0)
        return Obavestenje(gPyLang.Do(L"Korisnicki zadat polozaj"), 0);
    NacrtajMarkerPolozaja();
}

// Draws the marker on the display context over the finished picture; a negative hover index means
// there is none.
void CEditWithCmndGCBazaPoz::NacrtajMarkerPolozaja()
{
    CCmndGfxContext* gc = GetGC();
    CTacka p;
    if (m_nHoverIndeks < 0 || !TackaPolozaja(GeometrijaUPogledu(), m_nHoverIndeks, m_bHoverSredina, p))
        return;
    const CPoint d = gc->ToDisplayDevice(UPreview(p));
    CRect prozor;
    GetClientRect(&prozor);
    prozor.DeflateRect(2, 2);
    if (!prozor.PtInRect(d)) return;
    CDC* dc = gc->GetSafeDisplayDC();
    if (!dc) return;
    CBrush brush((COLORREF)(gc->GetBackgroundColor() ^ 0xC0C0C0));
    // XOR drawing combines the brush with the pixels below. Over the background the background
    // colour cancels out and leaves 0xC0C0C0: on white the brush is 0x3F3F3F, and 0xFFFFFF ^
    // 0x3F3F3F is 0xC0C0C0. The null pen keeps an outline from being XORed as well.
    CBrush* staraCetka = dc->SelectObject(&brush);
    CPen* staraOlovka = static_cast<CPen*>(dc->SelectStockObject(NULL_PEN));
    const int rop = dc->SetROP2(R2_XORPEN);
    Disk(dc, d);
    dc->SetROP2(rop);
    dc->SelectObject(staraOlovka);
    dc->SelectObject(staraCetka);
    gc->ReleaseSafeDisplayDC(dc);
}

// Needs a graphics context; callers check GetGC() beforehand.
CTacka2d CEditWithCmndGCBazaPoz::UPreview(CTacka const& tacka) const
{
    return GetGC()->GetMapping2d3d().ToDrawing2d(tacka);
}

void CEditWithCmndGCBazaPoz::Obavesti()
{
    if (m_pDlg) m_pDlg->TekuciSegmentPromenjen();
    RequestRedraw();
}

// Zero stands for nothing to edit: no geometry, a variable bar, or a circle or spiral. Callers
// must test for it before using the count as a divisor.
int CEditWithCmndGCBazaPoz::BrojSegmenataZaUredjivanje() const
{
    if (!m_bImaGeometriju || m_bPromenljiva || m_geometrija.GetTip() != tgsPoli) return 0;
    return m_geometrija.GetPoliLinija3d().BrojSegmenata();
}

void CEditWithCmndGCBazaPoz::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    const int n = m_bUredjivanje ? BrojSegmenataZaUredjivanje() : 0;
    // Outside editing, keys go to the base class. While a polyline is edited they are handled
    // here, and keys not listed below are swallowed.
    if (n == 0) return CEditWithCmndGCPreview::OnKeyDown(ch, repeat, flags);
    const int k = m_nTekuciSegment;
    switch (ch)
    {
    case VK_HOME:
    case VK_END:
        m_nTekuciSegment = ch == VK_HOME ? 0 : n - 1;
        if (m_nTekuciSegment != k) Obavesti();
        break;
    case VK_LEFT:
    case VK_DOWN:
    case VK_UP:
    case VK_RIGHT:
        // Adding n first keeps the dividend from going negative, as % in C++ keeps the sign: with
        // n = 4 and k = 0 a step back gives 3 % 4 = 3.
        m_nTekuciSegment = (n + k + (ch == VK_UP || ch == VK_RIGHT ? 1 : -1)) % n;
        if (n > 1) Obavesti();
        break;
    case VK_DELETE:
        if (n < 2) break;
        // Deleting this segment would remove the point the reference stands on, so the user gets a
        // message instead of the confirmation.
        if (m_bReferentniSredina && m_nReferentni == k)
        {
            CStavrixMessageBox::MessageBoxW(
                gPyLang.Do(L"Trenutni polozaj referentne tacke onemogucava brisanje ovog segmenta."),
                gPyLang.Do(L"Greska"), MB_OK);
            break;
        }
        if (CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Izabrani segment ce biti obrisan."),
                                            gPyLang.Do(L"Greska"), MB_OKCANCEL) != IDOK)
            break;
        if (m_pDlg) m_pDlg->ObrisiSegment();
        Obavesti();
        break;
    default:
        break;
    }
}

// Finds the segment nearest to a point of the drawing plane, with the distance in that plane's
// units. When it cannot search, it returns false with index 0 and distance 1e40.
bool CEditWithCmndGCBazaPoz::NajblizjiSegment(CTacka2d const& tacka, int& indeks, double& odstojanje)
{
    indeks = 0;
    odstojanje = 1e40;
    if (!m_bImaGeometriju || m_bPromenljiva || m_geometrija.GetTip() != tgsPoli || !GetGC()) return false;
    CPoliLinija3d poli = GeometrijaUPogledu().GetPoliLinija3d();
    // The inverse of the mapping's transform brings the polyline into the system of the drawing
    // plane, where the cursor point already is.
    poli.Transformisi(GetGC()->GetMapping2d3d().GetInvTransform());
    indeks = poli.NajbliziSegmentNaProjekciji(tacka, odstojanje, CToler::gDefltTol);
    return odstojanje < 1e40;
}

// Finds the marked position under the cursor within 8 pixels, converted to drawing units. The
// outputs count only when it returns true, since a circle or spiral candidate may be written and
// then rejected as too far.
bool CEditWithCmndGCBazaPoz::PogodjenPolozaj(CTacka2d const& tacka, int& indeks, int& sredina)
{
    if (!m_bImaGeometriju || !GetGC()) return false;
    const double t = GetGC()->ToWorld(8L, 1);
    CGeometrijaSipke const& g = GeometrijaUPogledu();
    int najbolji = -1;
    double najblize = 0;
    // Candidate (i, s) replaces the best only when strictly nearer.
    auto probaj = [&](int i, int s, int redni)
    {
        CTacka p;
        if (!TackaPolozaja(g, i, s, p)) return;
        const double d = CTacka2d::OdstojanjeTacaka(tacka, UPreview(p));
        if (najbolji >= 0 && d >= najblize) return;
        najbolji = redni;
        najblize = d;
        indeks = i;
        sredina = s;
    };
    if (g.GetTip() == tgsPoli)
    {
        int b = 0;
        double d = 0;
        // For a polyline the limit applies to the segment, not to the point. Once segment 2 is
        // within reach, the nearest of node 2, its middle and node 3 is taken, however far along
        // the segment it lies.
        if (m_bPromenljiva || !NajblizjiSegment(tacka, b, d) || d > t) return false;
        probaj(b, 0, 0);
        probaj(b, 1, 1);
        probaj(b + 1, 0, 2);
        return najbolji >= 0;
    }
    const int n = g.GetTip() == tgsKrug ? 5 : 9;
    for (int i = 0; i < n; ++i)
        probaj(i, 0, i);
    // Circles and spirals have no segment to aim at, so the position itself must lie within the
    // limit.
    return najbolji >= 0 && najblize < t;
}

void CEditWithCmndGCBazaPoz::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnLButtonDown(flags, point);
    if (!m_bUredjivanje || (flags & MK_CONTROL)) return;
    S4_ASSERT(m_pDlg);
    int i = 0;
    double d = 0;
    // No distance limit applies: a click anywhere selects the nearest segment, and a click on the
    // current one causes no notification.
    if (!NajblizjiSegment(GetGC()->ToWorld(point), i, d) || i == m_nTekuciSegment) return;
    m_nTekuciSegment = i;
    Obavesti();
}

void CEditWithCmndGCBazaPoz::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnRButtonDown(flags, point);
    // While editing, a right click near a position makes it the reference; elsewhere on a polyline
    // it opens the segment menu. Clicks in the orbit zone or with Ctrl held are left to the base
    // class, which has already run.
    if (UZoniPopUpOrbita(point) || (flags & MK_CONTROL) || !m_bUredjivanje) return;
    S4_ASSERT(m_pDlg);
    int i = 0, s = 0;
    if (PogodjenPolozaj(GetGC()->ToWorld(point), i, s))
    {
        if (i == m_nReferentni && s == m_bReferentniSredina) return;
        m_nReferentni = i;
        m_bReferentniSredina = s;
        RequestRedraw();
        return;
    }
    if (!m_bImaGeometriju || m_bPromenljiva || m_geometrija.GetTip() != tgsPoli) return;
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    CPoint naEkranu = point;
    // TrackPopupMenu expects screen coordinates, while the mouse message carries client ones.
    ClientToScreen(&naEkranu);
    PrikaziMeniSegmenata(naEkranu);
}

// The control is the owner of the menu, so the chosen item arrives in its own OnCommand.
void CEditWithCmndGCBazaPoz::PrikaziMeniSegmenata(CPoint const& naEkranu)
{
    CMenu meni;
    meni.CreatePopupMenu();
    meni.AppendMenu(MF_STRING, kSledeciSegment, gPyLang.Do(L"Sledeci segment"));
    meni.AppendMenu(MF_STRING, kPrethodniSegment, gPyLang.Do(L"Prethodni segment"));
    meni.AppendMenu(MF_SEPARATOR);
    meni.AppendMenu(MF_STRING, kNoviIza, gPyLang.Do(L"Novi segment - iza"));
    meni.AppendMenu(MF_STRING, kNoviIspred, gPyLang.Do(L"Novi segment - ispred"));
    meni.AppendMenu(MF_STRING | (MozeSeBrisatiSegment() ? 0u : MF_GRAYED), kBrisanjeSegmenta,
                    gPyLang.Do(L"Brisanje segmenta"));
    meni.TrackPopupMenu(TPM_LEFTBUTTON, naEkranu.x, naEkranu.y, this);
}

BOOL CEditWithCmndGCBazaPoz::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    switch (id)
    {
    case kSledeciSegment:
    case kPrethodniSegment:
    {
        const int n = BrojSegmenataZaUredjivanje();
        if (n == 0) return TRUE;
        // Steps cyclically as the arrow keys do; n is added so that going back from segment 0
        // gives n - 1.
        m_nTekuciSegment = (n + m_nTekuciSegment + (id == kSledeciSegment ? 1 : -1)) % n;
        if (n > 1) Obavesti();
        return TRUE;
    }
    case kNoviIza:
    case kNoviIspred:
        S4_ASSERT(m_pDlg);
        // 1 inserts behind the current segment, 0 in front of it.
        m_pDlg->UmetniSegment(id == kNoviIza ? 1 : 0);
        return TRUE;
    case kBrisanjeSegmenta:
        S4_ASSERT(m_pDlg);
        m_pDlg->ObrisiSegment();
        return TRUE;
    default:
        return CEditWithCmndGC::OnCommand(wParam, lParam);
    }
}

void CEditWithCmndGCBazaPoz::OnMouseMove(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnMouseMove(flags, point);
    CCmndGfxContext* gc = GetGC();
    // During dynamic panning or zooming the hover logic stays out of the way and the capture is
    // not touched.
    if (!gc || gc->IsDynamicPanActive() || gc->IsDynamicZoomActive()) return;
    // The mouse is captured on the first move over the control, so that later moves keep arriving
    // after the cursor has left it; without that, leaving would go unnoticed.
    if (::GetCapture() != m_hWnd && ::GetActiveWindow() && (::GetWindow(m_hWnd, GW_OWNER) || GetParent()))
    {
        m_bPracenjeMisa = 1;
        SetCapture();
    }
    else
    {
        CPoint naEkranu = point;
        ClientToScreen(&naEkranu);
        if (::WindowFromPoint(naEkranu) != m_hWnd)
        {
            m_bPracenjeMisa = 0;
            // With the left button held the capture stays, so a drag may run outside the control.
            if (!(flags & MK_LBUTTON)) ::ReleaseCapture();
        }
    }
    if (!m_bUredjivanje || !m_bPracenjeMisa) return;
    int i = 0, s = 0;
    if (PogodjenPolozaj(gc->ToWorld(point), i, s))
    {
        // Nothing to repaint when the marker is already there, and the reference position, which
        // has its own disc, gets no marker.
        if ((i == m_nHoverIndeks && s == m_bHoverSredina) ||
            (i == m_nReferentni && s == m_bReferentniSredina))
            return;
        m_nHoverIndeks = i;
        m_bHoverSredina = s;
        InvalidateRect(nullptr, FALSE);
    }
    else if (m_nHoverIndeks >= 0)
    {
        m_nHoverIndeks = -1;
        InvalidateRect(nullptr, FALSE);
    }
}
