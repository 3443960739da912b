/*
 * Draws a variable series over its area from a cache filled by NapuniKesh, and for a series in
 * plan adds a representative bar worked out at each drawing from the dialog's series. Draw also
 * renews the candidates, which the base class tests against the mouse, DrawEx marks and a right
 * click turns into the fixed point. The frames, markers and pens come from the static helpers of
 * the series-line preview, so both previews look alike.
 */
#include "cmdbarseries/previews/EditWithCmndGCOblastSerije.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu2.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/OblastSerije.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Mouse.h"

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// The polyline moved by T and flattened with its arcs.
CPoliLinija2d UKesh(CPoliLinija3d p, CTransform const& T)
{
    // p is a copy, so the transform leaves the caller's polyline as it was. The transform has to
    // come first, since the projection drops the third coordinate.
    p.Transformisi(T);
    CPoliLinija2d out;
    p.GetProjektovanuPoli2dSaLukovima(out, Tol());
    return out;
}

using Linija = CEditWithCmndGCLinijaSerije;
} // namespace

CEditWithCmndGCOblastSerije::CEditWithCmndGCOblastSerije() = default;

void CEditWithCmndGCOblastSerije::NapuniKesh(CLinijaSerije const& linija, COblastSerije const& oblast)
{
    // The area fill needs the four offsets, which only the dialog has. Without a dialog these two
    // kinds also fall back to the fill along the line, with zero offsets.
    if ((m_eTip == ePromSerijaUOsnovi || m_eTip == ePromSerijaUPoduznomPreseku) && m_pDijalog)
        linija.NapuniKeshOblasti(m_kesh, oblast, m_eTip, m_pDijalog->DajOfsetL(), m_pDijalog->DajOfsetR(),
                                 m_pDijalog->DajOfsetStrane0(), m_pDijalog->DajOfsetStrane2(), Tol());
    else
        linija.NapuniKesh(m_kesh, m_eTip, 0.0, 0.0, 0.0, 0.0, Tol(), 0);
}

bool CEditWithCmndGCOblastSerije::NultiSegmentGore()
{
    // False also stands for no dialog or no area, so a caller cannot tell these from a first
    // segment on the lower side.
    if (!m_pDijalog) return false;
    COblastSerije const* oblast = m_pDijalog->DajOblastSerije();
    if (!oblast) return false;
    CLinijaSerije const& linija = m_pDijalog->DajLinijuSerije();
    CTransform T;
    linija.GetTransformToKesh(T, Tol());
    CPoliLinija3d kontura;
    oblast->GetKaoPoli3d(kontura, Tol());
    // Both the area's outline and the line go through the same T, so the sides are compared in the
    // cache plane, where this preview shows them.
    return COblastSerije::NultiSegmentGore(UKesh(kontura, T), UKesh(linija.GetPoli3d(), T), linija.GetUgao(),
                                           Tol()) != 0;
}

void CEditWithCmndGCOblastSerije::IzaberiSegment(int i)
{
    // OsveziPodatkeSegmenta passes no index, so the new one must already be stored when the dialog
    // is told to refresh its segment data.
    m_nTekuciSegment = i;
    if (m_pDijalog) m_pDijalog->OsveziPodatkeSegmenta();
    RequestRedraw();
}

void CEditWithCmndGCOblastSerije::PreDraw()
{
    GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

void CEditWithCmndGCOblastSerije::Draw()
{
    if (!m_pDijalog || m_pDijalog->ViseSerija()) return;
    CCmndGfxContext* gc = GetGC();
    const CEntPrDataSet_Dijalog& boje = gEntDrawSett.getR().m_Dijalog;

    // What is drawn later lies on top: first the bars, then the series line over them, then the
    // frames with the current segment, then the representative bar and the fixed point.
    gc->SelectPen(Linija::Olovka(boje.m_SekundarnaLinija));
    for (int i = 0; i < m_kesh.m_nizSipki.GetSize(); ++i)
        gc->Line(m_kesh.m_nizSipki[i].GetTeme1(), m_kesh.m_nizSipki[i].GetTeme2());
    gc->SelectPen(Linija::Olovka(RGB(224, 224, 0)));
    gc->Polyline(m_kesh.m_LinijaSerije2d, CGfxContext::Plain);
    Linija::NacrtajOkvire(gc, m_kesh, m_nTekuciSegment, Linija::Olovka(boje.m_NormalnaLinija),
                          Linija::Olovka(boje.m_SelektovanaLinija));
    if (m_eTip == ePromSerijaUOsnovi) NacrtajReprezent();

    CLinijaSerije const& linija = m_pDijalog->DajLinijuSerije();
    Linija::NacrtajFiksnuTacku(gc, linija, boje.m_TackastiSimbol);
    // Renewed at each drawing so that the hover test and the right click work with the candidates
    // of the line now shown.
    Linija::OsveziKandidate(linija, m_kandidati);
}

void CEditWithCmndGCOblastSerije::NacrtajReprezent()
{
    // The cast gives null both for a missing series and for one of another type, so the check
    // below covers the two cases.
    auto* serija = dynamic_cast<CPromSerijaUosnovi*>(m_pDijalog->DajSeriju());
    CVarPozicijaSipke* pozicija = m_pDijalog->DajPoziciju();
    if (!serija || !pozicija) return;
    if (pozicija->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata() == 0) return;

    CPoliLinija3d sipka;
    // With GetReprezent set the representative is one straight segment at the bar parameter;
    // otherwise the series gives its polyline. The value osnovni is needed only for the call and
    // is not used afterwards.
    if (serija->GetReprezent())
    {
        const CDuz duz = serija->GetLinijaSerije().GetJednogReprezentaNaParamOblasti(
            serija->GetOblastSerije(), serija->GetParamSipke(), Tol());
        sipka.DodajSegment(duz, TPL_KRAJ, 0, Tol());
    }
    else
    {
        double osnovni = 0;
        serija->GetReprezentaNaParam(sipka, osnovni, Tol());
    }
    CTransform T;
    // Both branches give the bar in the space of the series line, so it takes the same transform
    // to the cache plane as the outlines.
    m_pDijalog->DajLinijuSerije().GetTransformToKesh(T, Tol());
    CCmndGfxContext* gc = GetGC();
    gc->SelectPen(Linija::Olovka(AcedGetRGB(gEntDrawSett.getR().m_SerijaUOsnovi.m_BojaSipke.m_nBoja)));
    gc->Polyline(UKesh(sipka, T), CGfxContext::Plain);
}

void CEditWithCmndGCOblastSerije::DrawEx()
{
    if (m_pDijalog)
        Linija::NacrtajKandidata(GetGC(), m_pDijalog->DajLinijuSerije(), m_kandidati, m_nKandidat);
}

bool CEditWithCmndGCOblastSerije::BiraSegment() const
{
    return m_pDijalog && !m_pDijalog->ViseSerija();
}

void CEditWithCmndGCOblastSerije::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnRButtonDown(flags, point);
    if ((flags & MK_CONTROL) || m_nKandidat < 0 || !m_pDijalog) return;
    CLinijaSerije const& linija = m_pDijalog->DajLinijuSerije();
    // A click on the point that is already fixed sends nothing, so the dialog is not asked to
    // store an unchanged line.
    if (linija.GetIndexFiksneTacke() == m_nKandidat) return;
    CLinijaSerije nova(linija);
    nova.SetIndexFiksneTacke(m_nKandidat);
    m_pDijalog->PostaviLinijuSerije(nova);
    SetZoomAllGabarit(0);
}
