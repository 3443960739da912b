/*
 * Previews an anchorage at a bar end or the division of a bar into lapped parts, depending on the
 * mode in the shared dialog data; in length mode it draws nothing. For an anchorage,
 * IzgradiSidrenje writes the resulting polyline into that data and sets m_bIspravno, CrtajSidrenje
 * draws and labels it, and the notifier is then told. DrawEx reads the same flag to decide on the
 * notice. Division only reads the data and shows the whole bar when the split fails.
 */
#include "command/splicing/EditWithCmndGCTipSidrenja.h"

#include "command/splicing/KomandaSidrenje.h"
#include "command/core/PripremaPregleda.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "geometryzvx/dimensions/OdredjivacSmeraKote.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>
#include <cmath>

namespace
{
// "ls", "d1", "ls-d1", "ls-d1-d2", "d2", translated once.
const CString* Oznake()
{
    // Filled on the first call and kept for the life of the program, so a later change of language
    // does not reach these labels. The constructor makes that call, keeping translation out of
    // painting.
    static const CString oznake[5] = {gPyLang.Do(L"ls"), gPyLang.Do(L"d1"), gPyLang.Do(L"ls-d1"),
                                      gPyLang.Do(L"ls-d1-d2"), gPyLang.Do(L"d2")};
    return oznake;
}

CTacka2d U2d(CTacka const& p)
{
    return CTacka2d(p.GetX(), p.GetY());
}

pgLinija Olovka(int boja)
{
    pgLinija olovka;
    // The width counts in pixels because of the flag on the next line, so the lines do not thicken
    // when the preview is zoomed.
    olovka.m_dDebljina = 2.0;
    olovka.m_bDebljinaUPikselima = 1;
    olovka.m_crBoja = AcedGetRGB(boja);
    return olovka;
}

void CrtajSipku(CCmndGfxContext* gc, CGeometrijaSipke const& g, int boja)
{
    CCrtezSipke crtez;
    crtez.m_pGeometrija = &g;
    crtez.m_olovka = Olovka(boja);
    crtez.Crtaj(gc);
}
} // namespace

// Shapes up to 2 have the single label ls. Shape 3 splits it into d1 and ls-d1, and higher ones
// into d1, ls-d1-d2 and d2, so the labels of a shape add up to ls. The reference stays valid
// because the labels are static.
CString const& CEditWithCmndGCTipSidrenja::OznakaSegmenta(int oblik, int i)
{
    const CString* o = Oznake();
    if (oblik <= 2) return o[0];
    if (i == 0) return o[1];
    if (oblik == 3) return o[2];
    return i == 1 ? o[3] : o[4];
}

CEditWithCmndGCTipSidrenja::CEditWithCmndGCTipSidrenja(CGCTipSidrenjaNotifier* notifier,
                                                       CPodaciZaDlgTipSidrenja* data)
    : m_pNotifier(notifier), m_pData(data)
{
    CBaseManager mgr;
    // Without a document the scale and the metres per unit keep their initial values.
    if (CDokument* d = CDokument::getR(mgr))
    {
        SetRazmera(d->GetRazmera());
        m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
    }
    Oznake();
}

void CEditWithCmndGCTipSidrenja::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

int CEditWithCmndGCTipSidrenja::IzgradiSidrenje()
{
    // Starts again from the bar as given and clears the old polyline, so repeated paints with
    // changed values do not build on an earlier result. The bar in the data is left unchanged.
    m_geometrija = m_pData->m_geometrija;
    m_pData->m_sidrenje = CPoliLinija3d();
    m_bIspravno = m_geometrija.Sidrenje(m_pData->m_sidrenje, (eOblikSidrenja)m_nOblik, m_dLs, m_dD1, m_dD2,
                                        m_bObrni, m_pData->m_bNaPocetku, 0, CToler::gDefltTol);
    return m_bIspravno;
}

void CEditWithCmndGCTipSidrenja::Draw()
{
    if (!m_pData || m_pData->m_nMod == CPodaciZaDlgTipSidrenja::kDuzina) return;
    if (m_pData->m_nMod == CPodaciZaDlgTipSidrenja::kRavnomernaPodela)
        CrtajPodelu();
    else
        CrtajSidrenje();
}

void CEditWithCmndGCTipSidrenja::CrtajSidrenje()
{
    CCmndGfxContext* gc = GetGC();
    // Comes before the test of gc, so the data and the validity flag are refreshed even when there
    // is nothing to draw on.
    IzgradiSidrenje();
    const CPoliLinija3d& sidrenje = m_pData->m_sidrenje;
    const CToler& tol = CToler::gDefltTol;
    CGabarit2d okvir;
    if (sidrenje.BrojSegmenata() > 0)
    {
        const CGabarit& g = sidrenje.GetGabarit();
        okvir = CGabarit2d(U2d(g.GetMinTeme()), U2d(g.GetMaxTeme()));
        // Leaves room around the anchorage by the diagonal of its box: for one of 30 by 40 units
        // the margin is 50.
        okvir.Prosiri(std::hypot(g.GetDeltaX(), g.GetDeltaY()));
    }
    else
    {
        const CPoliLinija3d& sipka = m_pData->m_geometrija.GetPoliLinija3d();
        if (sipka.BrojCvorova() == 0) return;
        const CGabarit& g = sipka.GetGabarit();
        // With no anchorage built, the view centres on the bar end being anchored, with a margin
        // of a quarter of the bar's diagonal.
        const CTacka2d kraj = U2d(sipka.GetCvor(m_pData->m_bNaPocetku ? 0 : sipka.BrojCvorova() - 1));
        okvir = CGabarit2d(kraj, kraj);
        okvir.Prosiri(0.25 * std::hypot(g.GetDeltaX(), g.GetDeltaY()));
    }
    if (!gc) return;
    // Drawing must not widen the zoom extents, since the bar can be far longer than its anchorage.
    // The status is put back before okvir is passed on as the extent to show.
    const int status = gc->SetZoomAllUpdateStatus(0);
    const auto& boje = gEntDrawSett.getR().m_Sipka.m_Boja;
    if (m_bIspravno && sidrenje.BrojSegmenata() > 0)
    {
        CGeometrijaSipke crtez;
        crtez.SetPoliLinija3d(sidrenje, tol);
        CrtajSipku(gc, crtez, boje.m_nBojaReprezentaSipke);
        const CGabarit& g = sidrenje.GetGabarit();
        pgTekst tekst;
        // The text takes 15% of the largest extent, divided by the scale; the offset below
        // multiplies it back. For an extent of 40 and a scale of 50 the height is 0.12 and the
        // labels stand 6 units off their segments.
        tekst.m_dVisina = 0.15 * std::max({g.GetDeltaX(), g.GetDeltaY(), g.GetDeltaZ()}) / GetRazmera();
        tekst.m_crBoja = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst;
        gc->SelectFont(tekst, L"Arial", 0, 1.0);
        const COdredjivacSmeraKote smer(sidrenje);
        for (int i = 0; i < sidrenje.BrojSegmenata(); ++i)
        {
            const CVektor pomak = smer.SmerSeg(i) * (tekst.m_dVisina * GetRazmera());
            const CTacka2d p1 = U2d(sidrenje.GetCvor(i) + pomak), p2 = U2d(sidrenje.GetCvor(i + 1) + pomak);
            gc->TextOverLine(OznakaSegmenta(m_nOblik, i), p1, p2, 0);
        }
    }
    CrtajSipku(gc, m_pData->m_geometrija, boje.m_nBojaSipke);
    gc->SetZoomAllUpdateStatus(status);
    gc->UpdateZoomAllGabarit(okvir);
    // Told last, when the polyline and the validity flag already match what was painted.
    if (m_pNotifier) m_pNotifier->OnTipSidrenjaNacrtan();
}

void CEditWithCmndGCTipSidrenja::CrtajPodelu()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    const CPodaciZaDlgTipSidrenja& d = *m_pData;
    const double L = d.m_geometrija.Duzina();
    if (L <= 0) return;
    // The built-in standard is only the fallback; the document's own replaces it when a document
    // can be opened.
    COblikovanjeArmatureItem item = CPropis::Ugradjeni().GetOblArm(d.m_strCelik, d.m_strOblArm);
    {
        CBaseManager mgr;
        if (CDokument* dok = CDokument::getR(mgr))
        {
            item = dok->GetPropis().GetOblArm(d.m_strCelik, d.m_strOblArm);
            mgr.closeobj(dok);
        }
    }
    CCrtezSipke crtez;
    crtez.m_olovka = Olovka(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    crtez.m_eZavrsetakPocetka = d.m_nKukaPocetak;
    crtez.m_eZavrsetakKraja = d.m_nKukaKraj;
    // Sizes grow with the bar: at L = 1200, k is 4, so a 0.012 m diameter at 0.01 m per unit is
    // drawn with a radius of 0.6 * 4 = 2.4 units.
    const double k = L / 300;
    crtez.m_dPoluprecnikSavijanja =
        (d.m_bUzengija ? item.GetR3() : item.GetR2()) / 2 / m_dMetaraPoJedinici * k;
    crtez.m_dPoluprecnikSipke = item.GetPrecnik() / 2 / m_dMetaraPoJedinici * k;
    crtez.m_dDuzinaKuke = (d.m_bUzengija ? item.GetL2() : item.GetL1()) / m_dMetaraPoJedinici * k;
    crtez.m_dUgaoKuke = d.m_bUzengija ? item.GetAlfa_u() : item.GetAlfa();
    crtez.m_dRazmera = 50 * k;
    const CToler& tol = CToler::gDefltTol;
    const CPoliLinija3d& poli = d.m_geometrija.GetPoliLinija3d();
    CPoliLinija3d deo, poslednji;
    CArray<CTransform, CTransform const&> polozaji, polozajPoslednjeg;
    int podeljeno = 0;
    // A single part needs no split and falls through to the whole bar. Uniform division goes by
    // count and yields one shape; the other goes by part length and returns the last part
    // separately.
    if (m_nBrojDelova > 1)
        podeljeno = d.m_bUniformno ? poli.PodeliNaDelove(m_nBrojDelova, m_dPreklop, deo, polozaji, tol)
                                   : poli.PodeliNaDelove2(d.m_dDuzinaDela, d.m_dPreklop, deo, polozaji,
                                                          poslednji, polozajPoslednjeg, tol);
    if (!podeljeno)
    {
        crtez.m_pGeometrija = &d.m_geometrija;
        crtez.Crtaj(gc);
        return;
    }
    auto crtaj = [&](CPoliLinija3d const& p, CArray<CTransform, CTransform const&> const& tr)
    {
        for (int i = 0; i < tr.GetSize(); ++i)
        {
            CPoliLinija3d komad = p;
            komad.Transformisi(tr[i]);
            // Copies the bar's geometry and replaces only the polyline, so its other properties
            // carry over to the part. crtez points to this local copy, hence it is drawn within
            // the same pass.
            CGeometrijaSipke g = d.m_geometrija;
            g.SetPoliLinija3d(komad, tol);
            crtez.m_pGeometrija = &g;
            crtez.Crtaj(gc);
        }
    };
    crtaj(deo, polozaji);
    // Stays empty after a uniform division, so this draws only a separate last part.
    if (poslednji.BrojSegmenata() > 0) crtaj(poslednji, polozajPoslednjeg);
}

void CEditWithCmndGCTipSidrenja::DrawEx()
{
    if (!m_pData || m_pData->m_nMod == CPodaciZaDlgTipSidrenja::kDuzina || m_bIspravno) return;
    Obavestenje(CString(gPyLang.Do(L"Promenjena geometrija je neispravna")), 1);
}
