#include "cmdsections/EditWithCmndGCPoprecniPresek.h"
#include "cmdsections/AcadDrawingSwitch_PoprecniPresek.h"
#include "command/HighlightedRedrawUtility.h"
#include "command/Misc.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"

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
    if (CCmndGfxContext* gc = GetGC())
    {
        CMapping2d3d m = gc->GetMapping2d3d();
        CTransform J;
        J.SetJed();
        m.SetTransform(J);
        gc->SetMapping2d3d(m);
    }
}

void CEditWithCmndGCPoprecniPresek::PostaviPoziciju(const CId& pozicija)
{
    if (pozicija == m_idPozicije) return;
    m_idPozicije = pozicija;
    m_nMarkiranje1 = m_nMarkiranje2 = 0;
    m_bUzengija = 0;
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija)))
    {
        m_bUzengija = p->GetUzengija() ? 1 : 0;
        m_nKukaPocetak = p->GetTipKuke(0);
        m_nKukaKraj = p->GetTipKuke(1);
        mgr.closeobj(p);
    }
}

void CEditWithCmndGCPoprecniPresek::IstaknuteSipke(int vrsta, const OCArray<CId>& ids)
{
    if (m_pSwitch && m_pSwitch->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
    CHighlightedRedrawUtility::CIstaknute istaknute;
    CHighlightedRedrawUtility::CSavijanja savijanja;
    istaknute.InitHashTable(17);
    savijanja.InitHashTable(17);
    for (int i = 0; i < ids.GetSize(); ++i)
        istaknute.SetAt(ids[i].AsInt64(), 0);
    CId oplata = m_idOplate;
    CHighlightedRedrawUtility::HighlightedRedraw(GetGC(), vrsta, oplata, istaknute, savijanja);
}

void CEditWithCmndGCPoprecniPresek::Draw()
{
    if (!GetGC()) return;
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

bool CEditWithCmndGCPoprecniPresek::SavijenaGeometrija(CGeometrijaSipke& ravna,
                                                       CGeometrijaSipke& savijena) const
{
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_idPozicije));
    if (!p) return false;
    ravna = p->GetGeometrijuSipke();
    ravna.Transformisi(p->GetStvoriteljskuTr());
    savijena = ravna;
    if (ravna.GetTip() == tgsSpirala)
    {
        savijena.PoliLinearizuj();
        mgr.closeobj(p);
        return true;
    }
    COblikovanjeArmatureItem oblik;
    if (!p->GetPosebnoOblikovanje(oblik))
        if (const CDokument* d = CDokument::getR(mgr))
        {
            oblik = d->GetPropis().GetOblArm(*p);
            mgr.closeobj(d);
        }
    mgr.closeobj(p);
    CPoliLinija3d poli;
    CMisc::SaviProizvoljnuSipku(ravna, (ETipPokazivaca)m_nMarkiranje1, (ETipPokazivaca)m_nMarkiranje2,
                                (ETipKuke)m_nKukaPocetak, (ETipKuke)m_nKukaKraj, poli, m_bUzengija, oblik,
                                false, nullptr);
    savijena.SetPoliLinija3d(poli, CToler::gDefltTol);
    return true;
}

void CEditWithCmndGCPoprecniPresek::GeometrijaPozicije()
{
    CGeometrijaSipke ravna, savijena;
    if (m_idPozicije.IsNull() || !SavijenaGeometrija(ravna, savijena)) return;
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const int boja = m_nBoja != -1 ? m_nBoja
                     : m_bUzengija ? s.m_Sipka.m_Boja.m_nBojaUzengije
                                   : s.m_Sipka.m_Boja.m_nBojaSipke;
    pgLinija pero;
    pero.m_dDebljina = 1;
    pero.m_bDebljinaUPikselima = 1;
    pero.m_crBoja = AcedGetRGB(boja);
    CCrtezSipke crtez;
    crtez.m_pGeometrija = &savijena;
    crtez.m_transform.SetJed();
    crtez.m_dRazmera = GetRazmera();
    crtez.m_olovka = pero;
    crtez.Crtaj(GetGC());

    double metara = 0.01;
    {
        CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
        if (const CDokument* d = CDokument::getR(mgr))
        {
            metara = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
    }
    CArray<SZakonPromene> zakoni;
    CId id = m_idPozicije;
    CHighlightedRedrawUtility::InicijalizacijaZakonaPromeneSegmenata(id, zakoni);
    if (zakoni.GetSize() < CHighlightedRedrawUtility::BrojZakona(ravna))
        CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(ravna, zakoni);
    CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(GetGC(), GetRazmera(), ravna, 1, metara, zakoni,
                                                           -1, 1, 0);
}
