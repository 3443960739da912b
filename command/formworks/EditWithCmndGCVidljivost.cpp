/*
 * Draws the preview in one of three modes: bars through the highlighting utility, meshes through
 * its mesh counterpart, or the geometry of a single position. Draw picks the path from the public
 * members each time it runs, so mode, flags and highlight maps must be set before it. The
 * constructor takes the mesh pen and the metres per unit that the drawing needs later.
 */
#include "command/formworks/EditWithCmndGCVidljivost.h"
#include "command/core/HighlightedMrezaRedrawUtility.h"
#include "command/formworks/AcadDrawingSwitch_Vidljivost.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"

CEditWithCmndGCVidljivost::CEditWithCmndGCVidljivost()
{
    const epgBojaMreze& boje = gEntDrawSett.getR().m_Mreza.m_Boja;
    m_CrtezMreze.PostaviOlovku(boje.m_nBojaMreze, boje.m_nBojaDijagonale);
    m_CrtezMreze.m_eTip = 0;
    CBaseManager mgr;
    if (CDokument* d = CDokument::getR(mgr))
    {
        // Without a document the scale keeps its default of 1.0.
        m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
    }
}

CEditWithCmndGCVidljivost::~CEditWithCmndGCVidljivost()
{
    delete m_pPrekidac;
}

void CEditWithCmndGCVidljivost::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    // A repeated subclassing replaces the switch instead of leaking the earlier one.
    delete m_pPrekidac;
    m_pPrekidac = new CAcadDrawingSwitch_Vidljivost(this);
}

void CEditWithCmndGCVidljivost::PostaviTablu(double sirina, double visina)
{
    m_CrtezMreze.m_eTip = 0;
    m_CrtezMreze.m_dSirina = sirina;
    m_CrtezMreze.m_dVisina = visina;
}

void CEditWithCmndGCVidljivost::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    // The switch exists only after PreSubclassWindow; until then the underlay counts as off.
    const bool podloga = m_pPrekidac && m_pPrekidac->GetDrawStatus();
    if (m_nRezim == kSipke)
    {
        if (podloga) CEditWithCmndGCPreview::Draw();
        const CHighlightedRedrawUtility::CSavijanja bezSavijanja;
        if (m_bImaPozicijaSipki)
            return CHighlightedRedrawUtility::HighlightedRedraw(gc, m_nPrikazSipki, m_idOplata,
                                                                m_mapIstaknuteSipke, bezSavijanja);
        // With no bar position the call asks for display 1, all formworks, with an empty highlight
        // map, so no bar stands out.
        CId nijedna;
        const CHighlightedRedrawUtility::CIstaknute bez;
        return CHighlightedRedrawUtility::HighlightedRedraw(gc, 1, nijedna, bez, bezSavijanja);
    }
    if (m_nRezim == kMreze)
    {
        // The lone sheet returns before the underlay is considered, so the base drawing is not
        // painted with it.
        if (m_bGeometrijaPozicije) return m_CrtezMreze.Crtaj(gc);
        if (podloga) CEditWithCmndGCPreview::Draw();
        if (m_bImaPozicijaMreza)
            return CHighlightedMrezaRedrawUtility::HighlightedRedraw(
                gc, m_nPrikazMreza, m_idOplata, m_mapIstaknuteMreze, m_CrtezMreze, nullptr, -1);
        CId nijedna;
        const CHighlightedMrezaRedrawUtility::CIstaknute bez;
        return CHighlightedMrezaRedrawUtility::HighlightedRedraw(gc, 2, nijedna, bez, m_CrtezMreze, nullptr,
                                                                 -1);
    }
    NacrtajGeometrijuPozicije();
}

void CEditWithCmndGCVidljivost::NacrtajGeometrijuPozicije()
{
    if (!m_bImaPozicijaSipki || m_mapIstaknuteSipke.GetCount() == 0) return;
    // Only the first entry of the map is drawn. Its key is the handle of the position; the value
    // is not used.
    POSITION pos = m_mapIstaknuteSipke.GetStartPosition();
    long long kljuc = 0;
    int vrednost = 0;
    m_mapIstaknuteSipke.GetNextAssoc(pos, kljuc, vrednost);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId oid;
    // The false argument keeps an unknown handle from creating a new id, so a stale key ends the
    // drawing here.
    if (!db || db->getAcDbObjectId(oid, false, AcDbHandle((uint64_t)kljuc)) != Acad::eOk) return;
    CId id(oid);
    CGeometrijaSipke geometrija;
    {
        CBaseManager mgr;
        S4Object* o = mgr.getobjR(id);
        auto* p = dynamic_cast<APozicijaSipke*>(o);
        if (p)
        {
            geometrija = p->GetGeometrijuSipke();
            geometrija.Transformisi(p->GetStvoriteljskuTr());
        }
        // An object of another type must be closed too, hence the close before the return.
        if (o) mgr.closeobj(o);
        if (!p) return;
    }
    const CEntPrDataSet_Sipka& sett = gEntDrawSett.getR().m_Sipka;
    CCrtezSipke crtez;
    crtez.PostaviOlovku(sett.m_Boja.m_nBojaSipke);
    crtez.m_bojaSimbolaSloja = (int)AcedGetRGB(sett.m_SimbolSloja.m_nBoja);
    crtez.m_bSimbolSlojaUSvojojBoji = sett.m_SimbolSloja.m_bSopstvenaBoja;
    crtez.m_pGeometrija = &geometrija;
    CCmndGfxContext* gc = GetGC();
    crtez.Crtaj(gc);
    CArray<SZakonPromene> zakoni;
    CHighlightedRedrawUtility::InicijalizacijaZakonaPromeneSegmenata(id, zakoni);
    // With fewer laws than the geometry calls for, the bar stays drawn but gets no marking.
    if (zakoni.GetSize() < CHighlightedRedrawUtility::BrojZakona(geometrija)) return;
    CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(gc, GetRazmera(), geometrija, 1.0,
                                                           m_dMetaraPoJedinici, zakoni, -1, 1, 0);
}
