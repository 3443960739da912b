#include "command/typical/EditWithCmndGCTipska.h"
#include "command/core/PripremaPregleda.h"
#include "command/typical/IParentTipskaDlg.h"
#include "command/typical/TipskiPregled.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/EntityDrawSettings.h"
#include "gfx/CBrush.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"

#include <algorithm>
#include <cmath>

void CEditWithCmndGCTipska::UmetniUniz(CArray<double, double const&>& niz, double vrednost)
{
    for (int i = 0; i < niz.GetSize(); ++i)
    {
        if (niz[i] > vrednost)
        {
            niz.InsertAt(i, vrednost);
            return;
        }
    }
    niz.Add(vrednost);
}

namespace
{
template <class F> void Marker(CDC* dc, int crtaj, unsigned long boja, CPoint const& c, int r, F oblik)
{
    if (!crtaj || !dc) return;
    CBrush cetka((COLORREF)boja);
    CPen* staraOlovka = static_cast<CPen*>(dc->SelectStockObject(NULL_PEN));
    CBrush* staraCetka = dc->SelectObject(&cetka);
    oblik(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
    dc->SelectObject(staraCetka);
    dc->SelectObject(staraOlovka);
}
} // namespace

void CEditWithCmndGCTipska::KruzniMarker(CDC* dc, int crtaj, unsigned long boja, CPoint const& centar, int r)
{
    Marker(dc, crtaj, boja, centar, r, [dc](int l, int t, int d, int b) { dc->Ellipse(l, t, d, b); });
}

void CEditWithCmndGCTipska::PravougaoniMarker(CDC* dc, int crtaj, unsigned long boja, CPoint const& centar,
                                              int r)
{
    Marker(dc, crtaj, boja, centar, r, [dc](int l, int t, int d, int b) { dc->Rectangle(l, t, d, b); });
}

void CEditWithCmndGCTipska::CrtanjeOpste(CCmndGfxContext* gc, unsigned long boja, CTipskiLinEnt const& tle,
                                         OCArray<CGabarit2d>& gabaritiLabela, int oznakaPoc, int oznakaKraj,
                                         int kruzicPoc, int kruzicKraj, int crtajMarkere, ETipKuke kukaPoc,
                                         ETipKuke kukaKraj, ETipPokazivaca pokazivacPoc,
                                         ETipPokazivaca pokazivacKraj, int selPoli, int selSegment,
                                         int selLabela, double faktorTeksta,
                                         OCArray<CPoliLinija2d> const& poliZaDijalog,
                                         OCArray<CPoliLinija2d> const* savijenePoli)
{
    CTipskiPregled::SCrtanje s;
    s.boja = boja;
    s.oznakaPoc = oznakaPoc, s.oznakaKraj = oznakaKraj, s.kruzicPoc = kruzicPoc, s.kruzicKraj = kruzicKraj;
    s.crtajMarkere = crtajMarkere;
    s.kukaPoc = kukaPoc, s.kukaKraj = kukaKraj, s.pokazivacPoc = pokazivacPoc,
    s.pokazivacKraj = pokazivacKraj;
    s.selPoli = selPoli, s.selSegment = selSegment, s.selLabela = selLabela;
    s.faktorTeksta = faktorTeksta;
    s.poliZaDijalog = &poliZaDijalog;
    s.savijenePoli = savijenePoli;
    CTipskiPregled::Crtanje(gc, tle, gabaritiLabela, s);
}

CEditWithCmndGCTipska::CEditWithCmndGCTipska()
{
    CTipskiPregled::PostaviOblik(m_tipskiLinEnt, m_poliZaDijalog, CTipskiPregled::PodrazumevaniOblik());
}

CEditWithCmndGCTipska::~CEditWithCmndGCTipska() = default;

void CEditWithCmndGCTipska::SetTipskiLinEnt(CTipskiLinEnt const& tle)
{
    CTipskiPregled::PostaviOblik(m_tipskiLinEnt, m_poliZaDijalog, tle);
    m_nSelPoli = m_nSelSegment = m_nSelLabela = -1;
}

void CEditWithCmndGCTipska::RefreshujSavijeneGeom(CSavijacGeometrijeSipke const& savijac)
{
    CToler const& tol = CToler::gDefltTol;
    m_savijenePoli.RemoveAll();
    double u = 1;
    if (m_poliZaDijalog.GetSize() > 0)
    {
        CGabarit2d g = m_poliZaDijalog[0].GetGabarit();
        for (int i = 1; i < m_poliZaDijalog.GetSize(); ++i)
            g.Prosiri(m_poliZaDijalog[i].GetGabarit());
        u = std::max(std::fabs(g.GetDeltaX()), std::fabs(g.GetDeltaY())) / 85;
    }
    CSavijacGeometrijeSipke s(savijac);
    s.m_dDuzinaKuke = 5 * u;
    s.m_dPrecnikTrna = 3 * u;
    s.m_dPrecnikSipke = 0.1;
    for (int i = 0; i < m_poliZaDijalog.GetSize(); ++i)
    {
        const CPoliLinija3d poli(m_poliZaDijalog[i], tol);
        CGeometrijaSipke geometrija;
        geometrija.SetPoliLinija3d(poli, tol);
        if (poli.DaLiJeLinija(tol))
        {
            CVektor smer(poli.GetCvor(0), poli.GetCvor(1));
            smer.Normalizuj(tol);
            if (CVektor::zVektor.Ortogonalan(smer, tol)) geometrija.SetNormala(CVektor::zVektor, tol);
        }
        CGeometrijaSipke savijena;
        int uspeh = 0;
        s.Modifikuj(uspeh, geometrija, savijena, nullptr);
        CPoliLinija2d projekcija;
        savijena.GetPoliLinija3d().GetProjektovanuPoli2dSaLukovima(projekcija, tol);
        m_savijenePoli.Add(projekcija);
    }
}

void CEditWithCmndGCTipska::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

void CEditWithCmndGCTipska::Draw()
{
    CEntityPropertyDataSet const& podesavanja = gEntDrawSett.getR();
    unsigned long boja = 0;
    if (g_parametriIzgledaSipke.m_bFarbajSopstvenomBojom)
        boja = AcedGetRGB(g_parametriIzgledaSipke.GetBoja());
    else if (m_tipskiLinEnt.GetSpecijalna())
        boja = 0x4CB122;
    else if (m_tipskiLinEnt.GetUzengija())
        boja = AcedGetRGB(podesavanja.m_Sipka.m_Boja.m_nBojaUzengije);
    else
        boja = AcedGetRGB(podesavanja.m_Sipka.m_Boja.m_nBojaSipke);
    CrtanjeOpste(GetGC(), boja, m_tipskiLinEnt, m_gabaritiLabela, m_bOznakaPoc, m_bOznakaKraj, m_bKruzicPoc,
                 m_bKruzicKraj, m_bCrtajMarkere, m_eTipKuke1, m_eTipKuke2, m_eTipPokazivaca1,
                 m_eTipPokazivaca2, m_nSelPoli, m_nSelSegment, m_nSelLabela, 1.0, m_poliZaDijalog,
                 &m_savijenePoli);
}

void CEditWithCmndGCTipska::DrawEx()
{
    if (!m_bCrtajMarkere) return;
    CTipskiPregled::NacrtajMarkerPodMisem(GetGC(), m_tipskiLinEnt, m_nMarkerPodMisemX, m_nMarkerPodMisemY,
                                          m_bMarkerSamoPocetni);
}

void CEditWithCmndGCTipska::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnLButtonDown(flags, point);
    if (!CTipskiPregled::LeviKlik(GetGC(), flags, point, m_tipskiLinEnt, m_poliZaDijalog, m_gabaritiLabela,
                                  false, m_nSelPoli, m_nSelSegment, m_nSelLabela))
        return;
    // Without a dialog the changed pick is only shown.
    if (m_pParentDlg) m_pParentDlg->InitPoljeZaUnos();
    RequestRedraw();
}

void CEditWithCmndGCTipska::OnMouseMove(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnMouseMove(flags, point);
    if (CTipskiPregled::MisPomeren(GetGC(), point, m_tipskiLinEnt, m_nMarkerPodMisemX, m_nMarkerPodMisemY,
                                   m_bMarkerSamoPocetni))
        Invalidate(FALSE);
}

void CEditWithCmndGCTipska::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnRButtonDown(flags, point);
    if (CTipskiPregled::DesniKlik(GetGC(), flags, point, m_tipskiLinEnt)) SetZoomAllGabarit(0);
}
