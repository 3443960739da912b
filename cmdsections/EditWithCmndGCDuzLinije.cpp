/*
 * Paints the along-a-line preview in one of four contents and turns mouse clicks into a segment
 * selection. The dialog hands over the record, content, formwork and position through the setters;
 * Draw picks the branch by content, and DrawEx adds a message when the last drawn geometry was
 * marked invalid. Clicks end in IzaberiSegment, which updates the selected index that CrtajLiniju
 * highlights, tells the listener and asks for a redraw.
 */
#include "cmdsections/EditWithCmndGCDuzLinije.h"
#include "cmdsections/AcadDrawingSwitch_DuzLinije.h"
#include "cmdsections/GeometrijaPozicijeZaPregled.h"
#include "cmdsections/KontroleDijalogaPreseka.h"
#include "cmdsections/PodaciDuzLinije.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezPoprecnogPreseka.h"
#include "gfxcontext/CrtezSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"

CEditWithCmndGCDuzLinije::CEditWithCmndGCDuzLinije() = default;
// Defined here, where the switch's header is included: the class header only forward-declares
// AAcadDrawingSwitch, and unique_ptr needs the complete type to delete it.
CEditWithCmndGCDuzLinije::~CEditWithCmndGCDuzLinije() = default;

void CEditWithCmndGCDuzLinije::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    // The old switch is destroyed before the new one is constructed; the assignment alone would
    // let two of them exist on this window for a moment.
    m_pSwitch.reset();
    m_pSwitch = std::make_unique<CAcadDrawingSwitch_DuzLinije>(this);
}

void CEditWithCmndGCDuzLinije::PreDraw()
{
    SetCurrentViewColors();
}

void CEditWithCmndGCDuzLinije::PostaviSadrzaj(int sadrzaj)
{
    m_nSadrzaj = sadrzaj;
    CKontroleDijalogaPreseka::JedinicnoMapiranje(GetGC());
}

void CEditWithCmndGCDuzLinije::PostaviPoziciju(const CId& pozicija)
{
    // The stirrup flag and hook types are looked up once per id and kept for later draws, so
    // setting the same position again costs nothing.
    if (pozicija == m_idPozicije) return;
    m_idPozicije = pozicija;
    m_bUzengija = 0;
    CKontroleDijalogaPreseka::PodaciPozicije(pozicija, m_bUzengija, m_nKukaPocetak, m_nKukaKraj);
}

double CEditWithCmndGCDuzLinije::PoluprecnikPreseka() const
{
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_pPodaci ? m_pPodaci->m_idPozicije : CId()));
    if (!p) return 0.5;
    double r = 0.5;
    if (const CDokument* d = CDokument::getR(mgr))
    {
        const double metara = d->GetKolikoJeMetaraACADUnit();
        if (metara > 0) r = 0.5 * d->GetPropis().GetOblArm(*p).GetPrecnik() / metara;
        mgr.closeobj(d);
    }
    mgr.closeobj(p);
    return r;
}

void CEditWithCmndGCDuzLinije::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    switch (m_nSadrzaj)
    {
    case kGeometrijaPozicije:
    {
        // Clears a false left by an earlier line drawing; otherwise DrawEx would go on showing the
        // invalid-geometry message over the bar.
        m_bValidnaGeometrija = true;
        const int boja = g_parametriIzgledaSipkePopPresek.m_bFarbajSopstvenomBojom > 0
                             ? g_parametriIzgledaSipkePopPresek.m_nSopstvenaBoja
                             : -1;
        CrtajGeometrijuPozicijeZaPregled(gc, GetRazmera(), m_idPozicije, m_bUzengija, m_nKukaPocetak,
                                         m_nKukaKraj, m_nMarkiranje1, m_nMarkiranje2, boja);
        break;
    }
    case kGeometrijaLinije:
        CrtajLiniju();
        break;
    case kSipkeOplate:
    case kSveSipke:
    {
        // The base drawing comes first so that the highlighted bars are painted over it. The
        // switch is null until PreSubclassWindow has run.
        if (m_pSwitch && m_pSwitch->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
        m_bValidnaGeometrija = true;
        OCArray<CId> sama;
        sama.Add(m_idPozicije);
        CKontroleDijalogaPreseka::IstaknuteSipke(gc, m_nSadrzaj == kSipkeOplate ? 0 : 1, m_idOplate, sama);
        break;
    }
    default:
        break;
    }
}

void CEditWithCmndGCDuzLinije::CrtajLiniju()
{
    if (!m_pPodaci) return;
    CCmndGfxContext* gc = GetGC();
    const CLinijaPoprecnogPreseka& linija = m_pPodaci->m_linija;
    // DrawEx reads this flag later. An invalid offset doesn't stop the drawing; the line is still
    // shown, with the message added.
    m_bValidnaGeometrija = linija.ValidanOfset();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();

    CCrtezSipke crtez;
    crtez.m_pGeometrija = &linija.Geometrija();
    crtez.m_transform.SetJed();
    crtez.m_dRazmera = GetRazmera();
    crtez.m_olovka.m_dDebljina = 1;
    crtez.m_olovka.m_bDebljinaUPikselima = 1;
    crtez.m_olovka.m_crBoja = (COLORREF)s.m_Dijalog.m_NormalnaLinija;
    crtez.Crtaj(gc);

    if (linija.TipGeometrije() == CLinijaPoprecnogPreseka::ePoliLinija)
    {
        const CPoliLinija3d& poli = linija.Geometrija().GetPoliLinija3d();
        // The index survives changes of the line and can be set from outside unchecked, so it may
        // lie past the last segment; then nothing is highlighted. With 3 segments, 0 to 2 pass.
        if (m_nIzabraniSegment >= 0 && m_nIzabraniSegment < poli.BrojSegmenata())
        {
            CDuz duz;
            CLuk luk;
            // Copying the segment into a polyline of its own lets one Polyline3d call draw both
            // arcs and straight pieces, over the line already drawn.
            CPoliLinija3d jedan;
            if (poli.GetSegment(m_nIzabraniSegment, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D)
                jedan.DodajSegment(luk, TPL_KRAJ, 0, CToler::gDefltTol);
            else
                jedan.DodajSegment(duz, TPL_KRAJ, 0, CToler::gDefltTol);
            pgLinija pero;
            pero.m_crBoja = (COLORREF)s.m_Dijalog.m_SelektovanaLinija;
            gc->SelectPen(pero);
            gc->Polyline3d(jedan, CGfxContext::Plain);
        }
    }
    // An unsupported geometry type still gets its line drawn above; only the bar sections are left
    // out.
    if (linija.TipGeometrije() == CLinijaPoprecnogPreseka::eNepodrzana) return;
    CCrtezPoprecnogPreseka preseci;
    linija.IzracunajMestaPreseka(preseci.m_centriSipki);
    preseci.m_vNormala = linija.DajNormaluPreseka();
    preseci.m_dRazmera = 1.0;
    preseci.m_dPoluprecnik = PoluprecnikPreseka();
    preseci.m_boja = (int)AcedGetRGB(g_parametriIzgledaSipkePopPresek.m_bFarbajSopstvenomBojom > 0
                                         ? g_parametriIzgledaSipkePopPresek.m_nSopstvenaBoja
                                         : s.m_PoprecniPresek.m_BojaSipke.m_nBoja);
    preseci.Crtaj(gc);
}

void CEditWithCmndGCDuzLinije::DrawEx()
{
    if (!m_bValidnaGeometrija)
        Obavestenje(CString(gPyLang.Do(ZA_PREVOD(L"Promenjena geometrija je neispravna"))), 1);
}

// Ignores clicks with Ctrl held, in other contents, or without a record or graphics context.
void CEditWithCmndGCDuzLinije::IzaberiSegment(UINT flags, CPoint point)
{
    CCmndGfxContext* gc = GetGC();
    if ((flags & MK_CONTROL) || m_nSadrzaj != kGeometrijaLinije || !m_pPodaci || !gc) return;
    const CLinijaPoprecnogPreseka& linija = m_pPodaci->m_linija;
    if (linija.TipGeometrije() == CLinijaPoprecnogPreseka::ePoliLinija)
    {
        const CTacka2d klik = gc->ToWorld(point);
        // A copy, because the transform below would otherwise alter the record's own line. The
        // inverse mapping brings it into the plane of the click, so the distances are comparable.
        CPoliLinija3d poli = linija.Geometrija().GetPoliLinija3d();
        poli.Transformisi(gc->GetMapping2d3d().GetInvTransform());
        double odstojanje = 0;
        const int s = poli.NajbliziSegmentNaProjekciji(klik, odstojanje, CToler::gDefltTol);
        // A negative result means no segment was found, and the previous selection stays.
        if (s >= 0 && s != m_nIzabraniSegment) m_nIzabraniSegment = s;
    }
    // The listener is told on each accepted click, even when the index is unchanged or the line
    // isn't a polyline, so it must cope with repeats.
    if (m_pPrimalac) m_pPrimalac->Obavestenje_IzabranSegment(m_nIzabraniSegment);
    RequestRedraw();
}

void CEditWithCmndGCDuzLinije::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnLButtonDown(flags, point);
    IzaberiSegment(flags, point);
}

void CEditWithCmndGCDuzLinije::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnRButtonDown(flags, point);
    IzaberiSegment(flags, point);
}
