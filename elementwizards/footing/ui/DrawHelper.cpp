#include "elementwizards/footing/ui/DrawHelper.h"

#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezPoprecnogPreseka.h"

#include <algorithm>

CDrawHelper::CDrawHelper(CCmndGfxContext* gc, const pgLinija* olovka, double razmera)
    : m_pGc(gc), m_dRazmera(razmera), m_pOlovka(olovka)
{
    CBaseManager mgr;
    CId id;
    if (!CDokument::exists(mgr, id)) return;
    if (TOtvoreno<const CDokument> dokument{mgr, id}) m_dRazmeraCrteza = dokument->GetRazmera();
}

void CDrawHelper::Crtaj(const CPoliLinija2d& poli)
{
    if (!m_pGc || poli.BrojCvorova() < 2) return;
    if (m_pOlovka) m_pGc->SelectPen(*m_pOlovka);
    m_pGc->Polyline(poli, CGfxContext::Plain);
}

void CDrawHelper::DrawRectangle(double x, double y, double sirina, double visina)
{
    CPoliLinija2d poli;
    const CTacka2d t[] = {CTacka2d(x, y), CTacka2d(x + sirina, y), CTacka2d(x + sirina, y + visina),
                          CTacka2d(x, y + visina), CTacka2d(x, y)};
    for (int i = 0; i + 1 < 5; ++i)
        poli.DodajSegment(CDuz2d(t[i], t[i + 1]), CToler::gDefltTol, false);
    Crtaj(poli);
}

void CDrawHelper::DrawPadFootingOutline(const SFootingSketch& s)
{
    Crtaj(PadFootingOutline(s));
    if (m_pGc && m_pDrugaOlovka)
    {
        const CDuz2d vrh = PadFootingTopLine(s);
        m_pGc->SelectPen(*m_pDrugaOlovka);
        m_pGc->Line(vrh.GetTeme1(), vrh.GetTeme2());
    }
}

void CDrawHelper::DrawStripFootingOutline(const SFootingSketch& s)
{
    CPoliLinija2d poli[3];
    StripFootingOutline(s, poli);
    for (const CPoliLinija2d& p : poli)
        Crtaj(p);
    if (m_pGc && m_pDrugaOlovka)
    {
        const CDuz2d vrh = StripFootingTopLine(s);
        m_pGc->SelectPen(*m_pDrugaOlovka);
        m_pGc->Line(vrh.GetTeme1(), vrh.GetTeme2());
    }
}

CCrtezSipke CDrawHelper::BarShapeDrawing(const COblikovanjeArmatureItem& item, const APodaciOblikSipke& oblik,
                                         const CPoliLinija2d& skica, bool sirinaPoPrecniku,
                                         CGeometrijaSipke& geometrija) const
{
    SaviOblikSipke(skica, SSavijanjeOblika(item, oblik.m_bKaoUzengija), oblik.m_eKukaPocetak,
                   oblik.m_eKukaKraj, m_dRazmera, geometrija);
    CCrtezSipke crtez;
    crtez.m_pGeometrija = &geometrija;
    crtez.m_dRazmera = m_dRazmera;
    crtez.m_dPoluprecnikSipke = item.GetPrecnik() / 2 / m_dRazmera;
    crtez.m_dPoluprecnikSavijanja = item.GetR1() / m_dRazmera;
    if (m_pOlovka) crtez.m_olovka = *m_pOlovka;
    crtez.m_olovka.m_dDebljina = sirinaPoPrecniku ? item.GetPrecnik() / m_dRazmera : 0.001;
    return crtez;
}

void CDrawHelper::DrawBarShape(const COblikovanjeArmatureItem& item, const APodaciOblikSipke& oblik,
                               const CPoliLinija2d& skica, bool sirinaPoPrecniku)
{
    CGeometrijaSipke geometrija;
    const CCrtezSipke crtez = BarShapeDrawing(item, oblik, skica, sirinaPoPrecniku, geometrija);
    if (m_pGc) crtez.Crtaj(m_pGc);
}

double CDrawHelper::GetBarShapeLength(const CPoliLinija2d& skica, const COblikovanjeArmatureItem& item,
                                      bool kaoUzengija, int kukaPocetak, int kukaKraj,
                                      CPoliLinija3d& rezultat) const
{
    CGeometrijaSipke geometrija;
    SaviOblikSipke(skica, SSavijanjeOblika(item, kaoUzengija), kukaPocetak, kukaKraj, m_dRazmera, geometrija);
    rezultat = geometrija.GetPoliLinija3d();
    return rezultat.Duzina() * m_dRazmera;
}

std::vector<OCArray<CTacka>> CDrawHelper::CrossSectionCentres(const CTacka& baza, const CLinijaSerije& linija,
                                                              const CPodaciTriSegmentaSerije& serija) const
{
    std::vector<OCArray<CTacka>> redovi;
    const CPoliLinija3d& poli = linija.GetPoli3d();
    if (poli.BrojCvorova() < 2) return redovi;
    const CTacka A = poli.GetCvor(0);
    CVektor u(A, poli.GetCvor(poli.BrojCvorova() - 1));
    const double L = poli.Duzina();
    if (u.Duzina() <= CToler::gDefltTol.GetTackaToler()) return redovi;
    u = u * (1.0 / u.Duzina());
    const CVektor n = serija.m_bGlavna ? CVektor(u.GetY(), -u.GetX(), 0) : CVektor(-u.GetY(), u.GetX(), 0);

    const OCArray<CSegmentLinijeSerije>& segmenti = linija.GetSegmenteLS();
    const int broj = std::min(3, static_cast<int>(segmenti.GetSize()));
    for (int i = 0; i < broj; ++i)
    {
        const CSegmentLinijeSerije& s = segmenti[i];
        const double kraj = i + 1 < segmenti.GetSize() ? segmenti[i + 1].GetPocParam() : 1.0;
        const CTacka pocetak = baza + n * (serija.m_segmenti[i].m_dPrecnik / 2 / m_dRazmera);
        OCArray<CTacka> red;
        const int prva = s.GetPripadaPocSipka() ? 0 : 1;
        const int poslednja = s.GetPripadaKrajSipka() ? s.GetBrojKomada() - 1 : s.GetBrojKomada() - 2;
        for (int k = prva; k <= poslednja; ++k)
            red.Add(pocetak + u * (s.GetParametarNaKomJeSipka(k, kraj) * L));
        redovi.push_back(red);
    }
    return redovi;
}

void CDrawHelper::DrawFootingCrossSectionSketch(const CTacka& baza, const CLinijaSerije& linija,
                                                const CPodaciTriSegmentaSerije& serija)
{
    if (!m_pGc) return;
    const std::vector<OCArray<CTacka>> redovi = CrossSectionCentres(baza, linija, serija);
    for (size_t i = 0; i < redovi.size(); ++i)
    {
        CCrtezPoprecnogPreseka presek;
        presek.m_centriSipki = redovi[i];
        presek.m_dRazmera = m_dRazmera;
        presek.m_boja = m_pOlovka ? static_cast<int>(m_pOlovka->m_crBoja) : 0;
        presek.m_vNormala = CVektor::zVektor;
        presek.m_dPoluprecnik = serija.m_segmenti[i].m_dPrecnik / 2;
        presek.Crtaj(m_pGc);
    }
}
