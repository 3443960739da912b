#include "elementwizards/footing/ui/DrawHelper.h"

#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/GeometrijskiPodaciZaKotiranjeSerije.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezPoprecnogPreseka.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_Sipka.h"

#include <algorithm>

namespace
{
// The named style of a class, its first when the name is not there; null without one.
const CFilerUser* NadjiStil(const CDokument& d, EKlasaStilaKotiranja klasa, const CString& ime)
{
    const AConfigList* lista = d.GetStilKoteR().ConfigListR(klasa);
    if (!lista || lista->Count() <= 0) return nullptr;
    return lista->DataR(std::max(0, lista->Find(ime)));
}

// Copies of the dimension line and text of a class with their sizes times the factor.
template <class TCrtez>
void PostaviPodesavanja(SCrtezOznake<TCrtez>& o, EKlasaStilaKotiranja klasa, ETipInstance tip, double faktor)
{
    o.m_linija = CEntityDrawSettings::GetKotnaLinija(klasa, tip);
    o.m_tekst = CEntityDrawSettings::GetTekstKote(klasa, tip);
    o.m_linija.m_dVelicinaSimbola *= faktor;
    o.m_linija.m_dZazor *= faktor;
    o.m_tekst.m_FontPozicije.m_dVisina *= faktor;
    o.m_tekst.m_FontKote.m_dVisina *= faktor;
    o.m_crtez.m_pKotnaLinija = &o.m_linija;
    o.m_crtez.m_pTekstKote = &o.m_tekst;
}

// Draws with the zoom-all extents left alone, then widens them by the given point.
template <class TCrtanje> void BezZoomAll(CCmndGfxContext* gc, const CTacka& t, TCrtanje crtaj)
{
    const int prethodni = gc->SetZoomAllUpdateStatus(0);
    crtaj();
    gc->SetZoomAllUpdateStatus(prethodni);
    gc->UpdateZoomAllGabarit(CTacka2d(t.GetX(), t.GetY()));
}
} // namespace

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

std::unique_ptr<SCrtezOznake<CCrtezKoteSipkeStd>> CDrawHelper::SeriesLabelDrawing(const SOznakaSerije& o,
                                                                                  bool presek) const
{
    CBaseManager mgr;
    CId id;
    if (!o.m_pKotiranje || !CDokument::exists(mgr, id)) return nullptr;
    TOtvoreno<const CDokument> dokument{mgr, id};
    if (!dokument) return nullptr;
    const EKlasaStilaKotiranja klasa = presek ? SerijaUPoprecnomPreseku : SerijaUOsnovi;
    const auto* stil = dynamic_cast<const CPodaciStilaKote_Serija*>(NadjiStil(*dokument, klasa, o.m_strStil));
    if (!stil) return nullptr;
    int medjukota = 0;
    if (const auto* s = dynamic_cast<const CPodaciStilaKote_SerijaUPreseku*>(stil))
        medjukota = s->m_stilOznake.m_nMedjukota;
    else if (const auto* s = dynamic_cast<const CPodaciStilaKote_SerijaUOsnovi*>(stil))
        medjukota = s->m_stilOznake.m_nMedjukota;
    const CDvaFormataTekstaKote& sablon =
        medjukota == 1 || medjukota == 2 ? stil->m_kotaSaMedjukotom : stil->m_kotaBezMedjukote;

    auto rezultat = std::make_unique<SCrtezOznake<CCrtezKoteSipkeStd>>();
    PostaviPodesavanja(*rezultat, klasa, presek ? tiKonstSerijaUPoprecnomPreseku : tiKonstSerijaUOsnovi,
                       o.m_dFaktor);
    const CGeometrijskiPodaciZaKotiranjeSerije& k = *o.m_pKotiranje;
    CTumacJezikaKote_Serija t;
    t.m_nPozicija = o.m_nPozicija;
    t.m_nBrojKomada = k.m_nUkupnoSipki;
    t.m_dDuzinaSerije = k.m_dDuzina * m_dRazmera;
    for (int i = 0; i < k.m_nizRazmaka.GetSize(); ++i)
        t.m_arrRazmaci.Add(k.m_nizRazmaka[i] * m_dRazmera);
    t.m_ZakonDuzine = SZakonPromene(o.m_dDuzinaSipke);
    t.m_FormatDuzine = stil->m_formatDuzine;
    t.m_FormatRazmaka = stil->m_formatRazmaka;
    t.m_sOznakaObostrano = stil->m_strObostrano;
    t.m_sVrstaArmature = o.m_strOznakaCelika;
    t.m_sPrecnik = o.m_strOznaka;
    t.m_sKomentar = L"txt";
    t.m_sOznakaOplate = L"form";
    t.m_FormatPozicije = rezultat->m_tekst.m_FormatPozicije;

    CCrtezKoteSipkeStd& crtez = rezultat->m_crtez;
    t.DajNizOznacenihTekstova(sablon.m_prviFormat, crtez.m_nizTekstovaGore, nullptr);
    t.DajNizOznacenihTekstova(sablon.m_drugiFormat, crtez.m_nizTekstovaDole, nullptr);
    crtez.m_tSimbol = o.m_tA;
    crtez.m_tPocetak = o.m_tB;
    crtez.m_vPravac = o.m_vPravac;
    crtez.m_vSmerElementa = o.m_vSmer;
    crtez.m_dRazmera = m_dRazmera;
    crtez.m_bRavnanjePoSredini = stil->m_bRavnanjePoSredini;
    return rezultat;
}

void CDrawHelper::CrtajOznakuSerije(const SOznakaSerije& o, bool presek)
{
    if (!m_pGc) return;
    const auto oznaka = SeriesLabelDrawing(o, presek);
    if (!oznaka) return;
    const CCrtezKoteSipkeStd& crtez = oznaka->m_crtez;
    const double duzina = crtez.Duzina(m_pGc);
    BezZoomAll(m_pGc, crtez.m_tPocetak + crtez.m_vPravac * duzina, [&] { crtez.Crtaj(m_pGc); });
}

void CDrawHelper::DrawSeriesLabelSection(const SOznakaSerije& o)
{
    CrtajOznakuSerije(o, true);
}

void CDrawHelper::DrawSeriesLabelPlan(const SOznakaSerije& o)
{
    CrtajOznakuSerije(o, false);
}

std::unique_ptr<SCrtezOznake<CCrtezMultikote>> CDrawHelper::BarLabelsDrawing(const SOznakeSipki& o) const
{
    CBaseManager mgr;
    CId id;
    const int n = o.m_tacke.GetSize();
    if (n == 0 || o.m_pozicije.GetSize() < n || o.m_komadi.GetSize() < n || o.m_duzine.GetSize() < n ||
        o.m_oznake.GetSize() < n || !CDokument::exists(mgr, id))
        return nullptr;
    TOtvoreno<const CDokument> dokument{mgr, id};
    if (!dokument) return nullptr;
    const auto* stil = dynamic_cast<const CPodaciStilaKote_Sipka*>(NadjiStil(*dokument, Sipka, o.m_strStil));
    if (!stil) return nullptr;

    auto rezultat = std::make_unique<SCrtezOznake<CCrtezMultikote>>();
    PostaviPodesavanja(*rezultat, Sipka, tiSipka, o.m_dFaktor);
    CCrtezMultikote& crtez = rezultat->m_crtez;
    bool iste = true;
    for (int i = 1; i < n; ++i)
        iste = iste && o.m_pozicije[i] == o.m_pozicije[0];
    const bool jedna = stil->m_bSpajanjeKota && iste;
    int ukupno = 0;
    for (int i = 0; i < n; ++i)
        ukupno += o.m_komadi[i];

    CTumacJezikaKote_Sipka t;
    t.m_FormatDuzine = stil->m_formatDuzine;
    t.m_sOznakaObostrano = stil->m_strObostrano;
    t.m_sOznakaUzengije = dokument->GetPropis().GetCelikOznakaZaUzengijuUKotiStr();
    t.m_sVrstaArmature = o.m_strOznakaCelika;
    t.m_FormatPozicije = rezultat->m_tekst.m_FormatPozicije;
    for (int i = 0; i < (jedna ? 1 : n); ++i)
    {
        t.m_nPozicija = o.m_pozicije[i];
        t.m_sPrecnik = o.m_oznake[i];
        t.m_BrojKomadaSipki.PostaviJedan(jedna ? ukupno : o.m_komadi[i]);
        t.m_ZakonDuzine = SZakonPromene(o.m_duzine[i]);
        crtez.m_nizoviGore.Add(CNizOznacenihTekstova());
        crtez.m_nizoviDole.Add(CNizOznacenihTekstova());
        t.DajNizOznacenihTekstova(stil->m_kota.m_prviFormat, crtez.m_nizoviGore[i], nullptr);
        t.DajNizOznacenihTekstova(stil->m_kota.m_drugiFormat, crtez.m_nizoviDole[i], nullptr);
    }
    for (int i = 0; i < (jedna ? 1 : n); ++i)
    {
        crtez.m_nizTacaka.Add(o.m_tacke[i]);
        crtez.m_nizSmerova.Add(CVektor(1, 0, 0));
    }
    const double visina = rezultat->m_tekst.VisinaKote() / m_dRazmera;
    crtez.m_tPocetak = o.m_tacke[0] + CVektor(0, 1, 0) * (o.m_dPomak * visina);
    crtez.m_vPravac = CVektor(1, 0, 0);
    crtez.m_dRazmera = m_dRazmera;
    return rezultat;
}

void CDrawHelper::DrawBarLabels(const SOznakeSipki& o)
{
    if (!m_pGc) return;
    const auto oznaka = BarLabelsDrawing(o);
    if (!oznaka) return;
    const double visina = oznaka->m_tekst.VisinaKote() / m_dRazmera;
    const CCrtezMultikote& crtez = oznaka->m_crtez;
    BezZoomAll(m_pGc, crtez.m_tPocetak + CVektor(0, 1, 0) * visina, [&] { crtez.Crtaj(m_pGc); });
}
