/*
 * Paints the cross-section dialog's preview: a single position's bar, or the drawing's bars with
 * some highlighted. Setters store the content and position, and Draw chooses from them, with a
 * non-empty m_istaknute overriding the content. Both highlighting paths go through IstaknuteSipke.
 */
#include "cmdsections/EditWithCmndGCPoprecniPresek.h"
#include "cmdsections/AcadDrawingSwitch_PoprecniPresek.h"
#include "cmdsections/GeometrijaPozicijeZaPregled.h"
#include "cmdsections/KontroleDijalogaPreseka.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/HostAppServices.h"

#include <algorithm>

CEditWithCmndGCPoprecniPresek::CEditWithCmndGCPoprecniPresek() = default;
CEditWithCmndGCPoprecniPresek::~CEditWithCmndGCPoprecniPresek() = default;

void CEditWithCmndGCPoprecniPresek::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    m_pSwitch.reset();
    m_pSwitch = std::make_unique<CAcadDrawingSwitch_PoprecniPresek>(this);
}

void CEditWithCmndGCPoprecniPresek::PreDraw()
{
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

void CEditWithCmndGCPoprecniPresek::PostaviSadrzaj(int sadrzaj)
{
    m_nSadrzaj = sadrzaj;
    CKontroleDijalogaPreseka::JedinicnoMapiranje(GetGC());
}

void CEditWithCmndGCPoprecniPresek::PostaviPoziciju(const CId& pozicija)
{
    if (pozicija == m_idPozicije) return;
    m_idPozicije = pozicija;
    // The markings belong to the previous position's bar and must not carry over to the new one.
    m_nMarkiranje1 = m_nMarkiranje2 = 0;
    m_bUzengija = 0;
    CKontroleDijalogaPreseka::PodaciPozicije(pozicija, m_bUzengija, m_nKukaPocetak, m_nKukaKraj);
}

// Runs the base drawing only while the switch reports its draw status as on, then paints the
// highlight over it. Draw passes 0 for the chosen formwork's bars and 1 for all bars.
void CEditWithCmndGCPoprecniPresek::IstaknuteSipke(int vrsta, const OCArray<CId>& ids)
{
    if (m_pSwitch && m_pSwitch->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
    CKontroleDijalogaPreseka::IstaknuteSipke(GetGC(), vrsta, m_idOplate, ids);
}

void CEditWithCmndGCPoprecniPresek::Draw()
{
    if (!GetGC()) return;
    // Checked before the content, so while this list holds any id its bars are shown even in
    // geometry mode; emptying it brings the chosen content back.
    if (m_istaknute.GetSize() > 0)
    {
        IstaknuteSipke(1, m_istaknute);
        return;
    }
    if (m_nSadrzaj == kSipkeOplate || m_nSadrzaj == kSveSipke)
    {
        OCArray<CId> sama;
        sama.Add(m_idPozicije);
        IstaknuteSipke(m_nSadrzaj == kSipkeOplate ? 0 : 1, sama);
        return;
    }
    if (m_nSadrzaj == kGeometrija) GeometrijaPozicije();
}

void CEditWithCmndGCPoprecniPresek::GeometrijaPozicije()
{
    CrtajGeometrijuPozicijeZaPregled(GetGC(), GetRazmera(), m_idPozicije, m_bUzengija, m_nKukaPocetak,
                                     m_nKukaKraj, m_nMarkiranje1, m_nMarkiranje2, m_nBoja);
}
