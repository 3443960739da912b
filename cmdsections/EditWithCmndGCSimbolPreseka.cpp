/*
 * Previews edited section symbols on top of the drawing's bars and meshes. Postavi reads the
 * entities once into parallel arrays, a drawing object and an info record per symbol, and closes
 * them again; the later setters change these copies and request a redraw, so no entity is written
 * here. Style and label act through the texts, so their setters update the info record and rebuild
 * the texts from it. End marks, the gap and the text direction go straight into the drawing
 * objects, and the info record keeps what was read. Postavi has to run before the setters, which
 * otherwise find empty arrays.
 */
#include "cmdsections/EditWithCmndGCSimbolPreseka.h"
#include "cmdsections/AcadDrawingSwitch_SimbolPreseka.h"
#include "command/core/HighlightedMrezaRedrawUtility.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Simbol.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezMreze.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_SimbolPreseka.h"
#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"

#include <algorithm>

namespace
{
const char* const kIzvor = "EditWithCmndGCSimbolPreseka";

// The style of the name, the list's first when it lacks it; false without a style.
bool Stil(const CString& ime, CPodaciStilaKote_SimbolPreseka& stil)
{
    // The scale comes back as an extra output; the preview takes its scale from the document, so
    // this one is dropped.
    double razmera = 0;
    return DajStilSimbolaPreseka(nullptr, ime, stil, razmera);
}
} // namespace

bool JePravaRupa(double pocetak, double duzina)
{
    // A start of 0.2 with length 0.6 ends at 0.8 and passes. A start of 0.5 with length 0.5 ends
    // at 1 and fails, and so does the start of -1 that stands for a line without a gap.
    const CToler& tol = CToler::gDefltTol;
    return CToler::Veci(pocetak, 0, tol) && CToler::Manji(pocetak + duzina, 1, tol) &&
           CToler::Veci(duzina, 0, tol);
}

CEditWithCmndGCSimbolPreseka::CEditWithCmndGCSimbolPreseka() = default;
CEditWithCmndGCSimbolPreseka::~CEditWithCmndGCSimbolPreseka() = default;

void CEditWithCmndGCSimbolPreseka::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    // The old switch is destroyed before the new one is built; with the assignment alone both
    // would exist for the same window for a moment.
    m_pSwitch.reset();
    m_pSwitch = std::make_unique<CAcadDrawingSwitch_SimbolPreseka>(this);
}

void CEditWithCmndGCSimbolPreseka::PreDraw()
{
    SetCurrentViewColors();
}

void CEditWithCmndGCSimbolPreseka::Postavi(const OCArray<CId>& izvorista, const OCArray<CId>& odredista)
{
    m_izvorista = izvorista;
    m_odredista = odredista;
    // Emptying before SetSize gives fresh elements, so no text or mark of an earlier selection
    // survives. Afterwards index i means the same symbol in the id, info and drawing arrays.
    m_crteziIzvorista.RemoveAll();
    m_crteziOdredista.RemoveAll();
    m_infoIzvorista.RemoveAll();
    m_infoOdredista.RemoveAll();
    m_crteziIzvorista.SetSize(m_izvorista.GetSize());
    m_infoIzvorista.SetSize(m_izvorista.GetSize());
    m_crteziOdredista.SetSize(m_odredista.GetSize());
    m_infoOdredista.SetSize(m_odredista.GetSize());

    CBaseManager mgr;
    double metara = 1, razmera = 1;
    // Without a document both values stay 1 and so does the factor.
    if (const CDokument* d = CDokument::getR(mgr))
    {
        metara = d->GetKolikoJeMetaraACADUnit();
        razmera = d->GetRazmera();
        mgr.closeobj(d);
    }
    // With 0.01 metres per unit and a scale of 50 the factor is 0.0002. A scale of zero or below
    // is left out of the division.
    const double faktor = razmera > 0 ? metara / razmera : metara;
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();

    for (int i = 0; i < m_izvorista.GetSize(); ++i)
    {
        const CSimbolPresekaIzvoriste* izv = nullptr;
        Strict_OpenEntityR(mgr, m_izvorista[i], izv, kIzvor, __LINE__);
        const CSimbolPresekaOdrediste* odr = nullptr;
        // Label and style are stored at the target, so each source opens the target it points to,
        // whether or not that target is among m_odredista. It is closed as soon as both strings
        // are copied.
        Strict_OpenEntityR(mgr, izv->GetOdrediste(), odr, kIzvor, __LINE__);
        SSimbolPresekaIzvoristeInfo& info = m_infoIzvorista[i];
        info.m_strLabela = odr->GetLabela();
        info.m_strStil = odr->GetStilKotiranja();
        Strict_CloseEntity(mgr, odr, kIzvor, __LINE__);
        info.m_nZavrsetak1 = izv->GetZavrsetak1();
        info.m_nZavrsetak2 = izv->GetZavrsetak2();
        info.m_bUpravanTekst = izv->GetUpravanTekst();
        info.m_dPocetakRupe = izv->GetParamPocetkaRupe();
        info.m_dDuzinaRupe = izv->GetParamDuzinaRupe();
        CCrtezSimbolaPresekaIzvorista& c = m_crteziIzvorista[i];
        c.m_vNormala = izv->GetNormala();
        c.m_tPocetak = izv->GetIzvoriste().GetTeme1();
        c.m_tKraj = izv->GetIzvoriste().GetTeme2();
        c.m_dPocetakPrekida = info.m_dPocetakRupe;
        c.m_dDuzinaPrekida = info.m_dDuzinaRupe;
        c.m_nSimbolPocetka = info.m_nZavrsetak1;
        c.m_nSimbolKraja = info.m_nZavrsetak2;
        c.m_bTekstDuzStrelice = info.m_bUpravanTekst != 0;
        // The drawing keeps the address of the shared settings, not a copy, so the settings object
        // has to outlive the drawing objects.
        c.m_pPodesavanja = &s.m_SimbolPreseka.m_Izvoriste;
        c.m_dRazmera = faktor;
        c.m_dFaktorSimbola = 1.0;
        Strict_CloseEntity(mgr, izv, kIzvor, __LINE__);
        // The texts need just the info record, so they are built after the entity is closed.
        TekstoviIzvorista(i);
    }
    for (int i = 0; i < m_odredista.GetSize(); ++i)
    {
        const CSimbolPresekaOdrediste* odr = nullptr;
        Strict_OpenEntityR(mgr, m_odredista[i], odr, kIzvor, __LINE__);
        SSimbolPresekaOdredisteInfo& info = m_infoOdredista[i];
        info.m_strStil = odr->GetStilKotiranja();
        info.m_strLabela = odr->GetLabela();
        // A drawing scale of 50 and a scale factor of 2 give 25; a factor of zero or below falls
        // back to the drawing scale.
        info.m_dRazmera = odr->GetScaleFactor() > 0 ? razmera / odr->GetScaleFactor() : razmera;
        CCrtezSimbolaPresekaOdredista& c = m_crteziOdredista[i];
        c.m_tacka = odr->GetPozicijaOdredista();
        c.m_vPravac = odr->GetPravacOdredista();
        c.m_pPodesavanja = &s.m_SimbolPreseka.m_Odrediste;
        c.m_dRazmera = faktor;
        Strict_CloseEntity(mgr, odr, kIzvor, __LINE__);
        TekstoviOdredista(i);
    }
}

void CEditWithCmndGCSimbolPreseka::TekstoviIzvorista(int i)
{
    CPodaciStilaKote_SimbolPreseka stil;
    CCrtezSimbolaPresekaIzvorista& c = m_crteziIzvorista[i];
    // Cleared before the style lookup, so a symbol without any style shows no stale texts. The
    // label position then keeps its former value.
    c.m_nizTekstova.RemoveAll();
    if (!Stil(m_infoIzvorista[i].m_strStil, stil)) return;
    c.m_ePolozajLabele = stil.m_iPolozaj;
    CTumacJezikaKote_SimbolPresekaIzvoriste tumac;
    tumac.m_sLabela = m_infoIzvorista[i].m_strLabela;
    tumac.DajNizOznacenihTekstova(stil.m_oznakaIzvorista, c.m_nizTekstova, nullptr);
}

void CEditWithCmndGCSimbolPreseka::TekstoviOdredista(int i)
{
    CPodaciStilaKote_SimbolPreseka stil;
    CCrtezSimbolaPresekaOdredista& c = m_crteziOdredista[i];
    c.m_nizTekstovaGore.RemoveAll();
    c.m_nizTekstovaDole.RemoveAll();
    // Without a style both text lists stay empty and the line option is left as it was.
    if (!Stil(m_infoOdredista[i].m_strStil, stil)) return;
    c.m_bCrtajLiniju = stil.m_bPrikazSeparatora;
    CTumacJezikaKote_SimbolPresekaOdrediste tumac;
    tumac.m_sLabela = m_infoOdredista[i].m_strLabela;
    tumac.m_dRazmera = m_infoOdredista[i].m_dRazmera;
    tumac.DajNizOznacenihTekstova(stil.m_oznakaOdredista.m_prviFormat, c.m_nizTekstovaGore, nullptr);
    tumac.DajNizOznacenihTekstova(stil.m_oznakaOdredista.m_drugiFormat, c.m_nizTekstovaDole, nullptr);
}

void CEditWithCmndGCSimbolPreseka::PostaviStil(const CString& stil)
{
    // One style goes to every symbol on both sides. The info record is set first because the text
    // builders read the style name from there.
    for (int i = 0; i < m_infoIzvorista.GetSize(); ++i)
    {
        m_infoIzvorista[i].m_strStil = stil;
        TekstoviIzvorista(i);
    }
    for (int i = 0; i < m_infoOdredista.GetSize(); ++i)
    {
        m_infoOdredista[i].m_strStil = stil;
        TekstoviOdredista(i);
    }
    RequestRedraw();
}

void CEditWithCmndGCSimbolPreseka::PostaviZavrsetak1(int zavrsetak)
{
    // The info record is not touched, so InfoIzvorista still reports the end mark that Postavi
    // read.
    for (int i = 0; i < m_crteziIzvorista.GetSize(); ++i)
        m_crteziIzvorista[i].m_nSimbolPocetka = zavrsetak;
    RequestRedraw();
}

void CEditWithCmndGCSimbolPreseka::PostaviZavrsetak2(int zavrsetak)
{
    for (int i = 0; i < m_crteziIzvorista.GetSize(); ++i)
        m_crteziIzvorista[i].m_nSimbolKraja = zavrsetak;
    RequestRedraw();
}

void CEditWithCmndGCSimbolPreseka::PostaviJednodelan(int jednodelan)
{
    for (int i = 0; i < m_crteziIzvorista.GetSize(); ++i)
    {
        CCrtezSimbolaPresekaIzvorista& c = m_crteziIzvorista[i];
        const SSimbolPresekaIzvoristeInfo& info = m_infoIzvorista[i];
        if (jednodelan)
        {
            // A negative start means no gap. The gap that was read remains in the info record, so
            // switching back to two parts can restore it.
            c.m_dPocetakPrekida = -1.0;
            c.m_dDuzinaPrekida = 0;
        }
        else if (JePravaRupa(info.m_dPocetakRupe, info.m_dDuzinaRupe))
        {
            c.m_dPocetakPrekida = info.m_dPocetakRupe;
            c.m_dDuzinaPrekida = info.m_dDuzinaRupe;
        }
        else
        {
            // A line read without a usable gap gets one in the middle: it starts at 0.2 and ends
            // at 0.2 + 0.6 = 0.8, leaving a fifth of the line at each end.
            c.m_dPocetakPrekida = 0.2;
            c.m_dDuzinaPrekida = 0.6;
        }
    }
    RequestRedraw();
}

void CEditWithCmndGCSimbolPreseka::PostaviUpravanTekst(int upravan)
{
    for (int i = 0; i < m_crteziIzvorista.GetSize(); ++i)
        m_crteziIzvorista[i].m_bTekstDuzStrelice = upravan != 0;
    RequestRedraw();
}

void CEditWithCmndGCSimbolPreseka::PostaviLabelu(int par, const CString& labela)
{
    // Each side is checked against its own array, since the two may differ in length. An index
    // outside both changes no label and just causes a redraw.
    if (par >= 0 && par < m_infoIzvorista.GetSize())
    {
        m_infoIzvorista[par].m_strLabela = labela;
        TekstoviIzvorista(par);
    }
    if (par >= 0 && par < m_infoOdredista.GetSize())
    {
        m_infoOdredista[par].m_strLabela = labela;
        TekstoviOdredista(par);
    }
    RequestRedraw();
}

void CEditWithCmndGCSimbolPreseka::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    // The host drawing comes first so that bars, meshes and symbols land on top of it.
    if (m_pSwitch && m_pSwitch->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
    // The reinforcement is background: it does not widen the zoom-all extents.
    const int status = gc->SetZoomAllUpdateStatus(0);
    CId nijedna;
    CHighlightedRedrawUtility::CIstaknute istaknute;
    CHighlightedRedrawUtility::CSavijanja savijanja;
    // The highlight set is empty and the formwork id null: kind 1 draws all bars and none stands
    // out.
    CHighlightedRedrawUtility::HighlightedRedraw(gc, 1, nijedna, istaknute, savijanja);
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    CCrtezMreze mreze;
    mreze.PostaviOlovku(s.m_Mreza.m_Boja.m_nBojaMreze, s.m_Mreza.m_Boja.m_nBojaDijagonale);
    CHighlightedMrezaRedrawUtility::CIstaknute istaknuteMreze;
    CHighlightedMrezaRedrawUtility::HighlightedRedraw(gc, 2, nijedna, istaknuteMreze, mreze, nullptr, -1);
    // The former status is back before the symbols are drawn, so they can count towards the
    // zoom-all extents.
    gc->SetZoomAllUpdateStatus(status);
    for (int i = 0; i < m_crteziIzvorista.GetSize(); ++i)
        m_crteziIzvorista[i].Crtaj(gc);
    for (int i = 0; i < m_crteziOdredista.GetSize(); ++i)
        m_crteziOdredista[i].Crtaj(gc);
}
