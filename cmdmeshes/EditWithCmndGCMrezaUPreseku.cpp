/*
 * Previews a mesh in section, with m_nSadrzaj choosing between the section geometry, the meshes of
 * one or every formwork, and the tiling. The caller gives the input line first, then sets the
 * offsets and has the offset line rebuilt from it; the records in m_zapisi bring the side points,
 * areas and sheets. Clicks count only in the geometry view, where they pick a segment, or a shape
 * segment or projection box when a typical parent is set, and the dialog is told of a changed
 * pick. Drawing the geometry also calls the dialog back to refresh its segment lengths.
 */
#include "cmdmeshes/EditWithCmndGCMrezaUPreseku.h"
#include "cmdmeshes/OlovkaPregleda.h"
#include "cmdmeshes/AcadDrawingSwitch_MrezaUPreseku.h"
#include "cmdmeshes/GCMrezaUPresekuNotifier.h"
#include "coresvc/Assert.h"
#include "command/core/HighlightedMrezaRedrawUtility.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "command/typical/EditWithCmndGCTipska.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezSipke.h"
#include "gfxcontext/Mapping2d3d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "settings/EntityDrawSettings.h"

#include <cmath>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// The document is open only while the value is read; without a document the result is 0, which
// draws no bending lines.
int SavijanjeIzDokumenta()
{
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    const int savijanje = d ? d->DajSavijanjeMrezUPreseku() : 0;
    if (d) mgr.closeobj(d);
    return savijanje;
}

// The mesh-in-section colour: the own colour of the appearance parameters when they have one.
int BojaMrezeUPreseku()
{
    // The flag bit alone is not enough: a negative own colour index also falls back to the section
    // symbol colour of the settings.
    const CParametriPrikazaEntiteta& p = g_parametriIzgledaMrezePopPresek;
    return (p.m_nImaPodatke & CParametriPrikazaEntiteta::eipSopstvenaBoja) && p.m_nSopstvenaBoja >= 0
               ? p.m_nSopstvenaBoja
               : gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku;
}

void NacrtajSipku(CCmndGfxContext* gc, CGeometrijaSipke const& g, pgLinija const& olovka, double razmera)
{
    CCrtezSipke crtez;
    crtez.m_pGeometrija = &g;
    crtez.m_olovka = olovka;
    crtez.m_dRazmera = razmera;
    crtez.Crtaj(gc);
}

// The lengths along the line, with the default law of each segment.
void Obelezi(CCmndGfxContext* gc, CGeometrijaSipke const& g, double razmera, double mpu, int tekuci,
             int iznad)
{
    // The laws are built from the geometry on each call, so their number and order follow its
    // current segments.
    CArray<SZakonPromene> zakoni;
    CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(g, zakoni);
    CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(gc, razmera, g, 1.0, mpu, zakoni, tekuci, iznad,
                                                           0);
}

// The type returned by GetSegment tells which of the two outputs holds the segment, and only that
// one is measured.
double DuzinaSegmenta(CPoliLinija3d const& p, int i)
{
    CDuz duz;
    CLuk luk;
    return p.GetSegment(i, duz, luk, Tol()) == ASegment3d::SG_LUK3D ? luk.Duzina() : duz.Duzina();
}
} // namespace

CEditWithCmndGCMrezaUPreseku::CEditWithCmndGCMrezaUPreseku()
{
    {
        // Without a document the unit and the scale keep the defaults of their members.
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        if (d)
        {
            m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            m_dRazmera = d->GetRazmera();
            mgr.closeobj(d);
        }
    }
    // The base preview gets the scale only here, after the document has had its chance to replace
    // the default.
    SetRazmera(m_dRazmera);
    const auto& podesavanja = gEntDrawSett.getR();
    const auto& boje = podesavanja.m_Mreza.m_Boja;
    m_crtezMreza.PostaviOlovku(boje.m_nBojaMreze, boje.m_nBojaDijagonale);
    m_crtezPoplocavanja.m_olovka = OlovkaPregleda(1, AcedGetRGB(boje.m_nBojaDijagonale));
    m_crtezPoplocavanja.m_olovkaDijagonale = m_crtezPoplocavanja.m_olovka;
    m_olovkaRavnihTabli = OlovkaPregleda(1, AcedGetRGB(boje.m_nBojaMreze));
    // The settings hold no colour of their own for sloped sheets.
    m_olovkaKosihTabli = OlovkaPregleda(1, AcedGetRGB(boje.m_nBojaReprezenta));
    m_olovkaOblasti = OlovkaPregleda(1, (unsigned long)podesavanja.m_Dijalog.m_SekundarnaLinija);
    m_olovkaRefTable = OlovkaPregleda(5, (unsigned long)podesavanja.m_Dijalog.m_SekundarnaLinija);
}

CEditWithCmndGCMrezaUPreseku::~CEditWithCmndGCMrezaUPreseku()
{
    delete m_pPrekidac;
}

void CEditWithCmndGCMrezaUPreseku::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    // The control can be subclassed more than once, so the former switch is deleted first; on the
    // first pass the pointer is null and the delete does nothing.
    delete m_pPrekidac;
    m_pPrekidac = new CAcadDrawingSwitch_MrezaUPreseku(this);
}

// Starts a new section: the offset line equals the input until OsveziOfsetGeometrije runs, and the
// pick returns to the first segment.
void CEditWithCmndGCMrezaUPreseku::PostaviGeometrijuPreseka(CGeometrijaSipke const& geometrija)
{
    m_ulaznaGeometrija = geometrija;
    m_ofsetGeometrija = geometrija;
    m_bPodaciSpremni = 1;
    m_nIzabraniSegment = 0;
    m_bRavanska = 0;
    CTransform T;
    // The plane test decides whether the polyline can be offset and picked by segment; the
    // transform it yields is not needed here.
    if (geometrija.GetTip() == tgsPoli && geometrija.GetPoliLinija3d().Ravanska(T, Tol())) m_bRavanska = 1;
}

// Each call starts again from the input line, so repeated calls with the same offsets give the
// same result instead of adding up.
void CEditWithCmndGCMrezaUPreseku::OsveziOfsetGeometrije()
{
    m_ofsetGeometrija = m_ulaznaGeometrija;
    m_nRezultatOfseta = 0;
    // A polyline that is not plane enters neither branch and keeps the result 0, like any type
    // other than a polyline or a circle.
    if (m_ulaznaGeometrija.GetTip() == tgsPoli && m_bRavanska)
        m_nRezultatOfseta =
            m_ofsetGeometrija.OfsetPolilinije(m_ofsetiSegmenata, -m_dPocetniOfset, -m_dKrajnjiOfset, 1) ? 1
                                                                                                        : 0;
    else if (m_ulaznaGeometrija.GetTip() == tgsKrug)
        m_nRezultatOfseta = m_ofsetGeometrija.OfsetKruga(m_dOfsetKruga, m_dPreklopKruga) ? 1 : 0;
    // The offset works in place on the copy, so after a failure the input is copied back and the
    // preview never shows a half-changed line.
    if (!m_nRezultatOfseta) m_ofsetGeometrija = m_ulaznaGeometrija;
}

// Records add up from call to call. One record is enough to allow drawing, even when no input line
// was given.
void CEditWithCmndGCMrezaUPreseku::DodajPodatkeMreze(CMrezaUPresekuEditData const& podaci)
{
    m_zapisi.Add(podaci);
    m_bPodaciSpremni = 1;
}

void CEditWithCmndGCMrezaUPreseku::IzracunajPoplocavanja()
{
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide.
    const SRezultatPoplocavanjaUPreseku r =
        ::IzracunajPoplocavanja(m_zapisi, m_dMetaraPoJedinici, SavijanjeIzDokumenta());
    // When nothing was tiled, the flags keep their earlier values. m_bTablePrikazane is only
    // switched on here, never off.
    if (!r.bPoplocano) return;
    m_bAuto = r.bAuto;
    m_bCikCak = r.bCikCak;
    m_crtezPoplocavanja.m_bPoplocana = true;
    if (r.bImaTabli) m_bTablePrikazane = 1;
}

// Gives one length per segment, in the order of the offset line and in the units of its geometry.
// A circle yields an empty list, so the caller must not count on a first element.
std::vector<double> CEditWithCmndGCMrezaUPreseku::DuzineSegmenata() const
{
    std::vector<double> duzine;
    if (m_ofsetGeometrija.GetTip() != tgsPoli) return duzine;
    const CPoliLinija3d& p = m_ofsetGeometrija.GetPoliLinija3d();
    for (int i = 0; i < p.BrojSegmenata(); ++i)
        duzine.push_back(DuzinaSegmenta(p, i));
    return duzine;
}

// Returns true only when the pick changed, so a second click on the same segment causes no
// notification or redraw. No distance limit is applied: a click far from the line still picks its
// nearest segment.
bool CEditWithCmndGCMrezaUPreseku::IzaberiSegment(CTacka2d const& tacka)
{
    if (m_ulaznaGeometrija.GetTip() != tgsPoli || !m_bRavanska) return false;
    CPoliLinija3d p = m_ulaznaGeometrija.GetPoliLinija3d();
    // The clicked point is in view coordinates, so a copy of the line is brought into the view
    // before distances are measured.
    if (GetGC()) p.Transformisi(GetGC()->GetMapping2d3d().GetInvTransform());
    double odstojanje = 0;
    const int s = p.NajbliziSegmentNaProjekciji(tacka, odstojanje, Tol());
    if (s < 0 || s == m_nIzabraniSegment) return false;
    m_nIzabraniSegment = s;
    return true;
}

// Segments go before projection boxes, and at most one of the two stays picked. The result says
// whether the pick changed, not whether something was hit.
bool CEditWithCmndGCMrezaUPreseku::IzaberiTipsko(CTacka2d const& tacka, double t)
{
    int poli = -1, segment = -1;
    double najblize = t;
    for (int i = 0; i < (int)m_tipskePoli.GetSize(); ++i)
    {
        const CPoliLinija2d& p = m_tipskePoli[i];
        for (int k = 0; k < p.BrojSegmenata(); ++k)
        {
            CDuz2d duz;
            CLuk2d luk;
            const double d = p.GetSegment(k, duz, luk, Tol()) == CSegment2d::SG_LUK2D
                                 ? luk.OdstojanjeDoTacke(tacka, Tol())
                                 : duz.OdstojanjeDoTacke(tacka, Tol());
            // The limit shrinks with each hit. With t = 3 and distances 2.5, 1 and 1, all three
            // pass in turn and the last one stays picked, since an equal distance also counts.
            if (d <= najblize)
            {
                najblize = d;
                poli = i;
                segment = k;
            }
        }
    }
    // The segment choice follows the search; a chosen segment clears the box.
    bool promena = poli != m_nIzabranaTipskaPoli || segment != m_nIzabraniTipskiSegment;
    m_nIzabranaTipskaPoli = poli;
    m_nIzabraniTipskiSegment = segment;
    if (segment >= 0)
    {
        m_nIzabraniGabarit = -1;
        return promena;
    }
    // No segment was hit but one was picked before: this click only clears that pick, and the
    // boxes are tried from the next click on.
    if (promena)
    {
        m_nIzabraniGabarit = -1;
        return true;
    }
    for (int i = 0; i < (int)m_gabaritiProjekcija.GetSize(); ++i)
    {
        CGabarit2d g = m_gabaritiProjekcija[i];
        // A copy of the box is widened by the pick tolerance, so a box of no height or width can
        // still be hit. Where boxes overlap, the first in the list wins.
        g.Prosiri(t);
        if (g.PripadaTacka(tacka, Tol()))
        {
            const bool drugi = i != m_nIzabraniGabarit;
            m_nIzabraniGabarit = i;
            return drugi;
        }
    }
    // A click outside every box clears a box pick, and counts as a change only if there was one.
    if (m_nIzabraniGabarit < 0) return false;
    m_nIzabraniGabarit = -1;
    return true;
}

void CEditWithCmndGCMrezaUPreseku::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnLButtonDown(flags, point);
    // Clicks with Ctrl held go to the base preview alone and never change the pick.
    if (flags & MK_CONTROL) return;
    Klik(point, true);
}

// The right button picks a segment as the left one does, but Klik ignores it when a typical parent
// is set.
void CEditWithCmndGCMrezaUPreseku::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnRButtonDown(flags, point);
    if (flags & MK_CONTROL) return;
    Klik(point, false);
}

void CEditWithCmndGCMrezaUPreseku::Klik(CPoint point, bool levi)
{
    // Only the geometry view holds pickable lines; in the other contents a click ends here.
    if (m_nSadrzaj != 0) return;
    S4_ASSERT(m_pDlg);
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    if (!m_pTipskiRoditelj)
    {
        // The dialog is told before the redraw is requested, so it can react to the new segment
        // before the preview is drawn with it.
        if (!IzaberiSegment(gc->ToWorld(point))) return;
        m_pDlg->PromenjenIzabraniSegment();
        RequestRedraw();
        return;
    }
    if (!levi) return;
    // The tolerance is 3 device units turned into world units, so the reach of a click on the
    // screen does not depend on the zoom.
    if (!IzaberiTipsko(gc->ToWorld(point), gc->ToWorld(3L, 1))) return;
    m_pTipskiRoditelj->SelectionChanged();
    RequestRedraw();
}

void CEditWithCmndGCMrezaUPreseku::PreDraw()
{
    SetCurrentViewColors();
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
}

void CEditWithCmndGCMrezaUPreseku::Draw()
{
    CCmndGfxContext* gc = GetGC();
    // m_bPodaciSpremni is set by PostaviGeometrijuPreseka and DodajPodatkeMreze; until one of them
    // has run, the preview stays empty.
    if (!gc || !m_bCrtanjeDozvoljeno || !m_bPodaciSpremni) return;
    switch (m_nSadrzaj)
    {
    case 0:
        NacrtajGeometriju(gc);
        break;
    case 1:
    case 2:
    {
        if (m_pPrekidac && m_pPrekidac->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
        CHighlightedMrezaRedrawUtility::CIstaknute istaknute(10);
        istaknute.SetAt(m_idPozicije.AsInt64(), 0);
        // Without an owner no list of entity ids is passed and the side points go in as -1, the
        // same values that CEditWithCmndGCBazaPozMreza passes.
        const CArray<CId>* idovi = m_pVlasnik ? &m_pVlasnik->DajIdoveEntiteta() : nullptr;
        const int bocne = m_pVlasnik ? m_pVlasnik->DajZajednickeBocneTacke() : -1;
        CHighlightedMrezaRedrawUtility::HighlightedRedraw(gc, m_nSadrzaj == 1 ? 1 : 2, m_idOplate, istaknute,
                                                          m_crtezMreza, idovi, bocne);
        break;
    }
    case 3:
        NacrtajPoplocavanje(gc);
        break;
    default:
        break;
    }
}

void CEditWithCmndGCMrezaUPreseku::NacrtajGeometriju(CCmndGfxContext* gc)
{
    // An example for faktor below: with scale 50 and 0.01 metres per unit it is 50 * 0.001 / 0.01
    // = 5 drawing units for one millimetre on paper.
    const auto& podesavanja = gEntDrawSett.getR();
    // Paper sizes of the side points into drawing units.
    const double faktor = m_dRazmera * 0.001 / m_dMetaraPoJedinici;
    if (m_pTipskiRoditelj)
    {
        const unsigned long boja = AcedGetRGB(BojaMrezeUPreseku());
        // The polylines in m_tipskePoli and the boxes handed over here are the ones IzaberiTipsko
        // searches on a click, so the indices of the pick refer to these lists.
        CEditWithCmndGCTipska::CrtanjeOpste(gc, boja, m_tipskiOblik, m_gabaritiProjekcija, m_nPrikaz[4],
                                            m_nPrikaz[0], m_nPrikaz[1], m_nPrikaz[2], m_nPrikaz[3],
                                            (ETipKuke)0, (ETipKuke)0, (ETipPokazivaca)0, (ETipPokazivaca)0,
                                            m_nIzabranaTipskaPoli, m_nIzabraniTipskiSegment,
                                            m_nIzabraniGabarit, 1 / m_dRazmera, m_tipskePoli, &m_tipskePoli);
        // The side points along the offset line made a pure polyline, a straight one in the view plane.
        CGeometrijaSipke linija = m_ofsetGeometrija;
        linija.PoliLinearizuj();
        // One straight segment does not define a plane by itself, so its normal is set to z;
        // longer lines keep their own.
        if (linija.GetPoliLinija3d().BrojSegmenata() == 1) linija.SetNormala(CVektor(0, 0, 1), Tol());
        for (int i = 0; i < m_zapisi.GetSize(); ++i)
            if (m_zapisi[i].m_nBocneTacke != 0)
                CHighlightedMrezaRedrawUtility::NacrtajBocneTacke(gc, linija, faktor / 3,
                                                                  m_zapisi[i].m_nBocneTacke, boja);
    }
    else if (m_bRezimEditovanja)
    {
        for (int i = 0; i < m_zapisi.GetSize(); ++i)
        {
            const CMrezaUPresekuEditData& z = m_zapisi[i];
            const unsigned long boja = AcedGetRGB(z.m_nBoja);
            NacrtajSipku(gc, z.m_geometrija, OlovkaPregleda(1, boja), m_dRazmera);
            if (z.m_nBocneTacke != 0)
                CHighlightedMrezaRedrawUtility::NacrtajBocneTacke(gc, z.m_geometrija, faktor, z.m_nBocneTacke,
                                                                  boja);
        }
        // Lengths are written only for a single record; with several records on view none is
        // labelled.
        if (m_zapisi.GetSize() == 1)
            Obelezi(gc, m_zapisi[0].m_geometrija, m_dRazmera, m_dMetaraPoJedinici, -1, 1);
    }
    else
    {
        NacrtajSipku(gc, m_ulaznaGeometrija,
                     OlovkaPregleda(1, (unsigned long)podesavanja.m_Dijalog.m_SekundarnaLinija), m_dRazmera);
        const unsigned long boja = AcedGetRGB(BojaMrezeUPreseku());
        // The offset line is drawn after the input, so where the two coincide, as after a failed
        // offset, the mesh colour lies on top.
        NacrtajSipku(gc, m_ofsetGeometrija, OlovkaPregleda(2, boja), m_dRazmera);
        for (int i = 0; i < m_zapisi.GetSize(); ++i)
            if (m_zapisi[i].m_nBocneTacke != 0)
                CHighlightedMrezaRedrawUtility::NacrtajBocneTacke(gc, m_ofsetGeometrija, faktor,
                                                                  m_zapisi[i].m_nBocneTacke, boja);
        const CPoliLinija3d& p = m_ulaznaGeometrija.GetPoliLinija3d();
        // The type is tested first, so the polyline is asked for its segments only when the input
        // really is one.
        if (m_ulaznaGeometrija.GetTip() == tgsPoli && m_bRavanska && p.BrojSegmenata() > 0)
        {
            if (m_nIzabraniSegment >= 0 && m_nIzabraniSegment < p.BrojSegmenata())
            {
                // The picked segment becomes a polyline of its own, so an arc and a straight
                // segment go through the same drawing call.
                CPoliLinija3d segment;
                CDuz duz;
                CLuk luk;
                if (p.GetSegment(m_nIzabraniSegment, duz, luk, Tol()) == ASegment3d::SG_LUK3D)
                    segment.DodajSegment(luk, TPL_KRAJ, 0, Tol());
                else
                    segment.DodajSegment(duz, TPL_KRAJ, 0, Tol());
                gc->SelectPen(OlovkaPregleda(1, (unsigned long)podesavanja.m_Dijalog.m_SelektovanaLinija));
                gc->Polyline3d(segment, CGfxContext::Plain);
            }
            CTacka prvi = p.GetCvor(0);
            // The marker is drawn straight on the device context, past the view mapping of the
            // graphics context, so the first node is mapped into the view here and then turned
            // into device coordinates.
            prvi.Transformisi(gc->GetMapping2d3d().GetInvTransform());
            if (CDC* dc = gc->GetSafeDC())
                CEditWithCmndGCTipska::KruzniMarker(
                    dc, 1, (unsigned long)podesavanja.m_Dijalog.m_TackastiSimbol,
                    gc->ToDevice(CTacka2d(prvi.GetX(), prvi.GetY())), CEditWithCmndGCTipska::m_nMarkerR);
            gc->ReleaseSafeDC();
        }
        if (m_ofsetGeometrija.GetTip() == tgsPoli || m_ofsetGeometrija.GetTip() == tgsKrug)
            Obelezi(gc, m_ofsetGeometrija, m_dRazmera, m_dMetaraPoJedinici, -1, 1);
    }
    S4_ASSERT(m_pDlg);
    // Runs on each drawing of the geometry, so m_pDlg must be set before the first one. The
    // handler is called from within the drawing: an unconditional redraw request there would keep
    // the preview repainting.
    m_pDlg->OsveziDuzineSegmenata();
}

// The polylines of a typical shape are summed only when its length is determined along both x and
// y. Otherwise the record's own geometry counts, freed of its scale factor: a length of 6 with
// factor 2 gives 3.
double CEditWithCmndGCMrezaUPreseku::DuzinaRazvijeneLinije(CMrezaUPresekuEditData const& z) const
{
    if (!m_pTipskiRoditelj || !m_tipskiOblik.JeliOdredjenaDuzinaPoX() ||
        !m_tipskiOblik.JeliOdredjenaDuzinaPoY())
        return z.m_geometrija.Duzina() / z.m_dFaktorRazmere;
    double w = 0;
    for (int i = 0; i < (int)m_tipskePoli.GetSize(); ++i)
        w += m_tipskePoli[i].Duzina();
    return w;
}

// Each record with an area is drawn from the bottom up: reference sheet, area, sheets if shown,
// then the developed line. The record's shift is applied to copies, so drawing leaves the record
// as it was.
void CEditWithCmndGCMrezaUPreseku::NacrtajPoplocavanje(CCmndGfxContext* gc)
{
    const int savijanje = SavijanjeIzDokumenta();
    for (int i = 0; i < m_zapisi.GetSize(); ++i)
    {
        CMrezaUPresekuEditData const& z = m_zapisi[i];
        if (!z.ImaOblast()) continue;
        const CReferentnaTabla& ref = z.m_refTabla;
        const CVektor2d pomeraj = z.m_pomeraj;

        // The reference sheet, its side shortened by the slope.
        CVektor2d o(ref.GetOrijentacija().GetX(), ref.GetOrijentacija().GetY());
        CVektor2d u(ref.GetUpravan().GetX(), ref.GetUpravan().GetY());
        // Only the side along the slope is shortened, by the cosine of an angle in radians. At 60
        // degrees the cosine is 0.5, so a side of 6 is drawn as 3 while the other keeps its
        // length.
        if (ref.GetUgaoNagiba() != 0)
        {
            if (ref.GetPravacNagiba() == 0)
                o = o * std::cos(ref.GetUgaoNagiba());
            else
                u = u * std::cos(ref.GetUgaoNagiba());
        }
        const CTacka2d P0 = ref.GetRefTacka() + pomeraj, P1 = P0 + o, P2 = P1 + u, P3 = P0 + u;
        // The first corner is repeated at the end, so the four steps of the loop also draw the
        // closing side from P3 back to P0.
        const CTacka2d temena[5] = {P0, P1, P2, P3, P0};
        CPoliLinija2d okvir;
        for (int k = 0; k < 4; ++k)
            okvir.DodajSegment(CDuz2d(temena[k], temena[k + 1]), Tol(), false);
        gc->SelectPen(m_olovkaRefTable);
        gc->Polyline3d(CPoliLinija3d(okvir, Tol()), CGfxContext::Plain);

        CTransform pomak;
        pomak.Transliraj(CVektor(pomeraj.GetX(), pomeraj.GetY(), 0));
        CPovrsina3d oblast = z.m_oblast;
        oblast.Transformisi(pomak);

        // One drawer serves both passes and all records, so the fields of the sheet pass are
        // emptied here; otherwise the sheets of the previous record would still be in it when this
        // area is drawn.
        m_crtezPoplocavanja.m_eTip = 3;
        m_crtezPoplocavanja.m_olovka = m_olovkaOblasti;
        m_crtezPoplocavanja.m_povrsina = oblast;
        m_crtezPoplocavanja.m_povrsinaPO = CPovrsina3d();
        m_crtezPoplocavanja.m_table.RemoveAll();
        m_crtezPoplocavanja.m_bPoplocana = false;
        m_crtezPoplocavanja.Crtaj(gc);

        if (m_bTablePrikazane)
        {
            // A slope within the tolerance of zero counts as flat, so a rounding remainder does
            // not change the pen.
            const bool kosa = !CToler::Jednaki(ref.GetUgaoNagiba(), 0, Tol());
            m_crtezPoplocavanja.m_eTip = 4;
            m_crtezPoplocavanja.m_olovka = kosa ? m_olovkaKosihTabli : m_olovkaRavnihTabli;
            m_crtezPoplocavanja.m_povrsina = CPovrsina3d();
            m_crtezPoplocavanja.m_povrsinaPO = oblast;
            m_crtezPoplocavanja.m_bPoplocana = z.m_nStanjePoplocanosti != 0;
            m_crtezPoplocavanja.m_table.SetSize(z.DajTable().GetSize());
            for (int k = 0; k < z.DajTable().GetSize(); ++k)
            {
                const CTabla& t = z.DajTable()[k];
                CCrtezTableData& d = m_crtezPoplocavanja.m_table[k];
                // Not every field is filled below, so the entry is first put back to its defaults.
                d = CCrtezTableData();
                d.m_povrsina.PostaviPovrsinu2d(t.GetGeometrija(ref));
                // Bending lines need both the document setting and a sheet with a surface of its
                // own; other sheets show the plain outline and diagonal.
                if (savijanje && t.ImaLiPovrsinuTable())
                    d.m_povrsina.PostaviNizDuzijSavijanja2d(t.GetPovrsinaTable().DajNizDuzijSavijanja2d());
                d.m_bDijagonala = true;
                // The corners are the sheet's own; the drawing takes them in the area.
                const CTransform2d uOblast = t.UOblast(ref);
                d.m_dijagonala1 = t.GetTLD1();
                d.m_dijagonala2 = t.GetTLD2();
                d.m_dijagonala1.Transformisi(uOblast);
                d.m_dijagonala2.Transformisi(uOblast);
            }
            m_crtezPoplocavanja.m_bCrtajTable = true;
            m_crtezPoplocavanja.Crtaj(gc);
        }

        // The developed line along x; a typical shape of fixed size gives its own length.
        const double w = DuzinaRazvijeneLinije(z);
        CPoliLinija3d linija;
        linija.DodajSegment(
            CDuz(CTacka(pomeraj.GetX(), pomeraj.GetY(), 0), CTacka(pomeraj.GetX() + w, pomeraj.GetY(), 0)),
            TPL_KRAJ, 0, Tol());
        const CGeometrijaSipke razvijena(linija);
        // Drawn last so that the line and its lengths lie over the sheets.
        NacrtajSipku(gc, razvijena, OlovkaPregleda(1, AcedGetRGB(BojaMrezeUPreseku())), m_dRazmera);
        Obelezi(gc, razvijena, m_dRazmera, m_dMetaraPoJedinici, 0, 0);
    }
}
