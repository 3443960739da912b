#include "elementwizards/column/ui/EditWithGCStubPreview.h"

#include "elementwizards/column/ui/PoliLinijeSkice.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "command/core/Misc.h"
#include "coresvc/Translator.h"
#include "elementwizards/framework/PrelomTeksta.h"
#include "elementwizards/framework/ui/PregledTabele.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CrtezPoprecnogPreseka.h"
#include "gfxcontext/CrtezSipke.h"
#include "gfxcontext/SimbolKota.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciStilaKote_Serija.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_Sipka.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace
{
constexpr wchar_t kTahoma[] = L"Tahoma";

CString Prevod(const wchar_t* tekst)
{
    return gPyLang.Do(tekst);
}

// The bending items a paint needs, read in one go.
struct SSavijanja
{
    COblikovanjeArmatureItem uzengija, sPrimer, glavna;
};

SSavijanja ProcitajSavijanja(const CEtazniStub& etaza)
{
    SSavijanja s;
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return s;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return s;
    const CPropis& propis = dokument->GetPropis();
    CMisc::GetOblArm(propis, etaza.m_strCelikUzengije, etaza.m_strOblArmUzengije, s.uzengija);
    if (const CCelikItem* primer = propis.GetCelikExample())
        if (const CCelikItem* celik = propis.GetCelik(primer->GetNaziv()))
            if (const COblikovanjeArmatureItem* item = celik->GetOblArmExampleZaUzengije()) s.sPrimer = *item;
    CMisc::GetOblArm(propis, etaza.m_strCelik, etaza.m_strOblArm, s.glavna);
    return s;
}

// A bar of the sketches, both ends hooked toward its turn; k turns item metres into units.
CCrtezSipke CrtezSkice(const CGeometrijaSipke& g, int boja, const COblikovanjeArmatureItem& item,
                       bool uzengija, double k)
{
    CCrtezSipke c;
    c.PostaviOlovku(boja);
    c.m_pGeometrija = &g;
    c.m_eZavrsetakPocetka = c.m_eZavrsetakKraja = 1;
    c.m_dPoluprecnikSipke = item.GetPrecnik() / 2 * k;
    c.m_dUgaoKuke = uzengija ? item.GetAlfa_u() : item.GetAlfa();
    c.m_dDuzinaKuke = (uzengija ? item.GetL2() : item.GetL1()) * k;
    c.m_dPoluprecnikSavijanja = (uzengija ? item.GetR3() : item.GetR1()) / 2 * k;
    return c;
}

CGeometrijaSipke Geometrija(const CPoliLinija3d& poli)
{
    CGeometrijaSipke g(poli);
    if (poli.DaLiJeLinija(CToler::gDefltTol)) g.SetNormala(CVektor::zVektor, CToler::gDefltTol);
    return g;
}

void Obelezi(CCmndGfxContext* gc, const CGeometrijaSipke& g, double vrednost, double metaraPoJedinici)
{
    CArray<SZakonPromene> zakoni;
    CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(g, zakoni);
    CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(gc, 1.0, g, vrednost, metaraPoJedinici, zakoni, -1,
                                                           1, 0);
}
} // namespace

CEditWithGCStubPreview::CEditWithGCStubPreview(CWizardStub* wizard) : m_pWizard(wizard)
{
    const CEntPrDataSet_Dijalog& dijalog = gEntDrawSett.getR().m_Dijalog;
    m_penSkica.m_crBoja = (COLORREF)dijalog.m_NormalnaLinija;
    m_penKota.m_crBoja = (COLORREF)dijalog.m_SekundarnaLinija;
    m_tekstKoteSipke =
        CEntityDrawSettings::GetTekstKote(SerijaUPoduznomPreseku, tiKonstSerijaUPoduznomPreseku);
    m_linijaSerije =
        CEntityDrawSettings::GetKotnaLinija(SerijaUPoprecnomPreseku, tiKonstSerijaUPoprecnomPreseku);
    m_linijaSipke = CEntityDrawSettings::GetKotnaLinija(Sipka, tiSipka);

    // A damaged drawing's font of height 0 takes the default height.
    const SPodaciPregledaTabele tabela = gfnProcitajPodatkePregledaTabele();
    m_dMetaraPoJedinici = tabela.m_dMetaraPoJedinici;
    m_dFaktor = tabela.m_dJedinicaPoMetru;
    const COLORREF rgb = tabela.m_boja;
    const double visina = tabela.m_dVisinaFonta;
    m_penTabela.m_crBoja = rgb;
    m_dVisinaTeksta = visina * m_dFaktor;
    const double t = m_dVisinaTeksta;
    m_d08t = 0.8 * t;
    m_d04t = 0.4 * t;
    m_d18t = 1.8 * t;
    m_d14t = 1.4 * t;
    m_tekstTabele.m_dVisina = t;
    m_tekstTabele.m_crBoja = rgb;
    m_tekstKota.m_dVisina = 0.5 * t;
    m_tekstKota.m_crBoja = rgb;
}

void CEditWithGCStubPreview::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc || !m_pWizard) return;
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const double f = m_dFaktor, W = s.m_dSirinaTabele * f, Hh = s.m_dVisinaZaglavlja * f,
                 Hr = s.m_dVisinaTabele * f;
    const double Y0 = -Hh, Y1 = -(Hh + Hr);
    const double granice[] = {0.17 * W, 0.34 * W, 0.56 * W, 0.78 * W};

    gc->SelectPen(m_penTabela);
    gc->Polyline(Poli2d({{0, 0}, {W, 0}, {W, Y0}, {0, Y0}, {0, 0}}), CGfxContext::Plain);
    for (double x : granice)
        gc->Polyline(Poli2d({{x, 0}, {x, Y0}}), CGfxContext::Plain);

    gc->SelectFont(m_tekstTabele, kTahoma, 0, 0);
    gc->Text(Prevod(L"Stub"), CTacka2d(0.085 * W, -0.2 * Hh), 6);
    OCArray<CString> redovi;
    redovi.Add(Prevod(L"Od kote") + L" (m)");
    redovi.Add(Prevod(L"Do kote") + L" (m)");
    const CVektor2d x(1, 0);
    gc->MultilineText(redovi, CTacka2d(0.255 * W, -0.5 * Hh), x, CGfxContext::HorizontalCentre,
                      CGfxContext::VerticalCentre);
    for (auto [tekst, kolona] : {std::pair{L"Poprecni presek stuba", 0.45},
                                 {L"Glavna armatura", 0.67},
                                 {L"Poprecna armatura (uzengije)", 0.89}})
    {
        PodeliTekstNaRedove(Prevod(tekst), redovi, 15);
        gc->MultilineText(redovi, CTacka2d(kolona * W, -0.5 * Hh), x, CGfxContext::HorizontalCentre,
                          CGfxContext::VerticalCentre);
    }

    gc->SelectPen(m_penTabela);
    gc->Polyline(Poli2d({{0, Y0}, {0, Y1}, {W, Y1}, {W, Y0}}), CGfxContext::Plain);
    for (double g : granice)
        gc->Polyline(Poli2d({{g, Y0}, {g, Y1}}), CGfxContext::Plain);

    // The pages keep one column type at least; a data without one draws the empty table.
    if (m_pWizard->m_stubovi.GetSize() == 0) return;
    const CObjectsAndLevels<CEtazniStub> stub = m_pWizard->m_stubovi[0];
    _NacrtajRed(stub);

    if (m_bPrimeriOznaka)
    {
        const double t = m_dVisinaTeksta;
        NacrtajPrimerOznakeGlavneArmature(CTacka(0.56 * W + 0.2 * W, Y0 - 0.5 * Hr + 0.2 * t + t, 0),
                                          s.m_fmtGlavna1, s.m_fmtGlavna2);
        NacrtajPrimerOznakeUzengija(CTacka(0.98 * W, Y0 - 0.95 * Hr + t + 4.2 * t, 0), s.m_fmtUzengije1,
                                    s.m_fmtUzengije2);
        NacrtajPrimerOznakeSArmature(CTacka(0.98 * W, Y0 - 0.95 * Hr + 1.4 * t, 0), s.m_fmtS1, s.m_fmtS2);
    }
    if (stub.m_aObjekti.GetSize() > 0) _NacrtajSkice(stub.m_aObjekti[0]);
}

void CEditWithGCStubPreview::_NacrtajRed(const CObjectsAndLevels<CEtazniStub>& stub)
{
    CCmndGfxContext* gc = GetGC();
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const double W = s.m_dSirinaTabele * m_dFaktor, Hr = s.m_dVisinaTabele * m_dFaktor,
                 Y0 = -s.m_dVisinaZaglavlja * m_dFaktor, t = m_dVisinaTeksta;
    gc->Text(stub.m_strNaziv, CTacka2d(0.085 * W, Y0 - 0.2 * Hr), 6);
    CString tekst;
    tekst.Format(L"%d%s", stub.m_nKomada, (const wchar_t*)Prevod(L"kom"));
    gc->Text(tekst, CTacka2d(0.085 * W, Y0 - 0.2 * Hr - 1.8 * t), 6);
    const CArray<double, double>& kote = stub.m_Nivoi.m_aKote;
    if (kote.GetSize() < 2) return;
    const double lo = kote[0], hi = kote[1];
    tekst.Format(L" %.2f", lo);
    gc->Text(Prevod(L"od") + tekst, CTacka2d(0.255 * W, Y0 - 0.5 * Hr + 0.5 * t + 1.8 * t), 6);
    tekst.Format(L" %.2f", hi);
    gc->Text(Prevod(L"do") + tekst, CTacka2d(0.255 * W, Y0 - 0.5 * Hr + 0.5 * t), 6);
    tekst.Format(L" %.2f", hi - lo);
    gc->Text(CString(L"h=") + tekst, CTacka2d(0.255 * W, Y0 - 0.5 * Hr - 0.5 * t - 0.8 * t), 6);
}

void CEditWithGCStubPreview::_NacrtajSkice(const CEtazniStub& etaza)
{
    CCmndGfxContext* gc = GetGC();
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const double W = s.m_dSirinaTabele * m_dFaktor, Hr = s.m_dVisinaTabele * m_dFaktor,
                 Y0 = -s.m_dVisinaZaglavlja * m_dFaktor, p = s.m_dProcenatSkaliranjaSipki;
    const CEntityPropertyDataSet& sett = gEntDrawSett.getR();

    gc->SelectPen(m_penSkica);
    const double u = std::min(0.7 * Hr, 0.17 * W) / 1200;
    const double xs = 0.45 * W - 600 * u, ys = Y0 - 0.7 * Hr;
    const double xg = 0.67 * W - 600 * u, yg = Y0 - 0.8 * Hr;
    const double xu = 0.89 * W - 600 * u, yu = Y0 - 0.35 * Hr;
    gc->Polyline(
        Poli2d({{xs, ys}, {xs + 1200 * u, ys}, {xs + 1200 * u, ys + 500 * u}, {xs, ys + 500 * u}, {xs, ys}}),
        CGfxContext::Plain);

    CCrtezPoprecnogPreseka presek;
    presek.m_vNormala = CVektor::zVektor;
    presek.m_dRazmera = 1.0;
    presek.m_dPoluprecnik = 10 * u;
    presek.m_boja = (int)AcedGetRGB(sett.m_PoprecniPresek.m_BojaSipke.m_nBoja);
    for (double dx : {100.0, 600.0, 1100.0})
        for (double dy : {100.0, 400.0})
            presek.m_centriSipki.Add(CTacka(xs + dx * u, ys + dy * u, 0));
    presek.Crtaj(gc);

    const SSavijanja savijanja = ProcitajSavijanja(etaza);
    const double mm = 1000 * u * p / 100;
    const int bojaUzengije = sett.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije;
    const int bojaSipke = sett.m_Sipka.m_Boja.m_nBojaSipke;

    const CGeometrijaSipke uzengijaPreseka = Geometrija(Poli3d({{xs + 1150 * u, ys + 450 * u, 0},
                                                                {xs + 50 * u, ys + 450 * u, 0},
                                                                {xs + 50 * u, ys + 50 * u, 0},
                                                                {xs + 1150 * u, ys + 50 * u, 0},
                                                                {xs + 1150 * u, ys + 450 * u, 0}}));
    CrtezSkice(uzengijaPreseka, bojaUzengije, savijanja.uzengija, true, mm).Crtaj(gc);
    const CGeometrijaSipke uzengija = Geometrija(Poli3d({{xu + 800 * u, yu + 400 * u, 0},
                                                         {xu, yu + 400 * u, 0},
                                                         {xu, yu, 0},
                                                         {xu + 800 * u, yu, 0},
                                                         {xu + 800 * u, yu + 400 * u, 0}}));
    CrtezSkice(uzengija, bojaUzengije, savijanja.uzengija, true, mm).Crtaj(gc);
    Obelezi(gc, uzengija, 100, m_dMetaraPoJedinici);

    CSimbolKota kota(gc, m_penKota, m_tekstKota, kTahoma);
    kota.SetHorizTextAlign(CSimbolKota::EHT_ON_LINE);
    kota.SetEndMarker(CSimbolKota::EM_TICKS);
    kota.CrtajOrto(CSimbolKota::EO_HORIZONTAL, ys - 130 * u, CTacka2d(xs, ys), CTacka2d(xs + 1200 * u, ys),
                   L"H");
    kota.CrtajOrto(CSimbolKota::EO_VERTICAL, xs - 80 * u, CTacka2d(xs, ys), CTacka2d(xs, ys + 500 * u), L"B");

    const CGeometrijaSipke sPreseka =
        Geometrija(Poli3d({{xs + 630 * u, ys + 55 * u, 0}, {xs + 630 * u, ys + 445 * u, 0}}));
    CrtezSkice(sPreseka, bojaSipke, savijanja.sPrimer, false, mm).Crtaj(gc);
    const CGeometrijaSipke sSkica =
        Geometrija(Poli3d({{xu + 1200 * u, yu, 0}, {xu + 1200 * u, yu + 400 * u, 0}}));
    CrtezSkice(sSkica, bojaSipke, savijanja.sPrimer, false, mm).Crtaj(gc);
    Obelezi(gc, sSkica, 100, m_dMetaraPoJedinici);

    const CGeometrijaSipke glavna =
        Geometrija(Poli3d({{xg + 0.04 * W, yg, 0}, {xg, yg, 0}, {xg, yg + 0.6 * Hr, 0}}));
    CrtezSkice(glavna, bojaSipke, savijanja.glavna, false, W / 20 * p / 100).Crtaj(gc);
    Obelezi(gc, glavna, 0.01, m_dMetaraPoJedinici);
}

void CEditWithGCStubPreview::NacrtajPrimerOznakeGlavneArmature(const CTacka& kraj,
                                                               const CFormatTekstaKote& prvi,
                                                               const CFormatTekstaKote& drugi)
{
    _NacrtajPrimer(epGlavna, kraj, prvi, drugi);
}

void CEditWithGCStubPreview::NacrtajPrimerOznakeUzengija(const CTacka& kraj, const CFormatTekstaKote& prvi,
                                                         const CFormatTekstaKote& drugi)
{
    _NacrtajPrimer(epUzengija, kraj, prvi, drugi);
}

void CEditWithGCStubPreview::NacrtajPrimerOznakeSArmature(const CTacka& kraj, const CFormatTekstaKote& prvi,
                                                          const CFormatTekstaKote& drugi)
{
    _NacrtajPrimer(epS, kraj, prvi, drugi);
}

void CEditWithGCStubPreview::_NacrtajPrimer(EVrstaPrimera vrsta, const CTacka& kraj,
                                            const CFormatTekstaKote& prvi, const CFormatTekstaKote& drugi)
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    const EKlasaStilaKotiranja klasa = vrsta == epUzengija ? SerijaUPoduznomPreseku : Sipka;
    std::unique_ptr<ATumacJezikaKote> tumac;
    double razmera = 1.0;
    {
        CBaseManager mgr;
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta)) return;
        TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
        if (!dokument) return;
        razmera = dokument->GetRazmera();
        const CPropis& propis = dokument->GetPropis();
        const CCelikItem* primer = propis.GetCelikExample();
        const CCelikItem* celik = primer ? propis.GetCelik(primer->GetNaziv()) : nullptr;
        const COblikovanjeArmatureItem* item = !celik              ? nullptr
                                               : vrsta == epGlavna ? celik->GetOblArmExampleZaSipke()
                                                                   : celik->GetOblArmExampleZaUzengije();
        const CString naziv = dokument->GetStilKoteR().DajDefaultNazivStila(klasa, 0);
        const AConfigList* lista = dokument->GetStilKoteR().ConfigListR(klasa);
        const CFilerUser* stil = nullptr;
        if (lista && lista->Count() > 0)
        {
            const int i = lista->Find(naziv);
            stil = lista->DataR(i >= 0 ? i : 0);
        }
        auto popuni = [&](SPoljaPozicijeSipke& t, SPoljaObostrano& o, const CString& obostrano)
        {
            o.m_sOznakaObostrano = obostrano;
            if (item) t.m_sPrecnik = item->GetNaziv();
            t.m_sOznakaUzengije = propis.GetCelikOznakaZaUzengijuUKotiStr();
            if (celik) t.m_sVrstaArmature = celik->GetOznakaUzengije();
            t.m_FormatPozicije = m_tekstKoteSipke.m_FormatPozicije;
        };
        if (vrsta == epGlavna)
        {
            auto t = std::make_unique<CTumacJezikaKote_Sipka>();
            t->m_nPozicija = 1;
            t->m_BrojKomadaSipki.PostaviJedan(1);
            t->m_ZakonDuzine = SZakonPromene(2.23);
            const auto* s = dynamic_cast<const CPodaciStilaKote_Sipka*>(stil);
            popuni(*t, *t, s ? s->m_strObostrano : CString());
            if (s) t->m_FormatDuzine = s->m_formatDuzine;
            tumac = std::move(t);
        }
        else
        {
            auto t = std::make_unique<CTumacJezikaKote_Serija>();
            t->m_nPozicija = vrsta == epUzengija ? 2 : 3;
            t->m_nBrojKomada = 25;
            t->m_dDuzinaSerije = 2.44;
            t->m_ZakonDuzine = SZakonPromene(vrsta == epUzengija ? 0.25 : 0.11);
            t->m_bUzengija = true;
            t->m_arrRazmaci.Add(0.1);
            const auto* s = dynamic_cast<const CPodaciStilaKote_Serija*>(stil);
            popuni(*t, *t, s ? s->m_strObostrano : CString());
            if (s)
            {
                t->m_FormatDuzine = s->m_formatDuzine;
                t->m_FormatRazmaka = s->m_formatRazmaka;
            }
            tumac = std::move(t);
        }
    }

    gfnSkalirajVisineOznake(m_tekstKoteSipke, razmera);

    CCrtezKoteSipkeStd crtez;
    tumac->DajNizOznacenihTekstova(prvi, crtez.m_nizTekstovaGore, nullptr);
    tumac->DajNizOznacenihTekstova(drugi, crtez.m_nizTekstovaDole, nullptr);
    crtez.m_dRazmera = m_dMetaraPoJedinici;
    crtez.m_pKotnaLinija = vrsta == epUzengija ? &m_linijaSerije : &m_linijaSipke;
    crtez.m_pTekstKote = &m_tekstKoteSipke;
    crtez.m_vPravac = CVektor(1, 0, 0);
    crtez.m_vSmerElementa = CVektor(0, 1, 0);
    gfnNacrtajOznakuPregleda(gc, crtez, kraj, 1.0);
}
