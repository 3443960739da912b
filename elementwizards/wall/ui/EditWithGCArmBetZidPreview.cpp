#include "elementwizards/wall/ui/EditWithGCArmBetZidPreview.h"
#include "command/core/Misc.h"
#include "command/core/PripremaPregleda.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "elementwizards/framework/PrelomTeksta.h"
#include "elementwizards/framework/ui/PregledTabele.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/TumacJezikaKote_Serija.h"

#include <algorithm>
#include <initializer_list>

namespace
{
constexpr wchar_t kTahoma[] = L"Tahoma";

CString Prevod(const wchar_t* tekst)
{
    return gPyLang.Do(tekst);
}

CPoliLinija2d Linija2d(std::initializer_list<CTacka2d> tacke)
{
    CPoliLinija2d p;
    const CTacka2d* prethodna = nullptr;
    for (const CTacka2d& t : tacke)
    {
        if (prethodna) p.DodajSegment(CDuz2d(*prethodna, t), CToler::gDefltTol, false);
        prethodna = &t;
    }
    return p;
}

CPoliLinija3d Linija3d(const CTacka& a, const CTacka& b)
{
    CPoliLinija3d p;
    p.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, CToler::gDefltTol);
    return p;
}

CString SaBrojem(const CString& rec, double vrednost)
{
    CString s;
    s.Format(L" %.2f", vrednost);
    return rec + s;
}
} // namespace

CEditWithGCArmBetZidPreview::CEditWithGCArmBetZidPreview(CWizardArmBetZid* podaci) : m_pPodaci(podaci)
{
    m_tekstKote = CEntityDrawSettings::GetTekstKote(SerijaUPoduznomPreseku, tiNema);
    m_linijaKote = CEntityDrawSettings::GetKotnaLinija(SerijaUPoduznomPreseku, tiNema);
    // A damaged drawing's table font of height 0 takes the default height.
    const SPodaciPregledaTabele t = gfnProcitajPodatkePregledaTabele();
    m_dMetaraPoJedinici = t.m_dMetaraPoJedinici;
    m_dRazmera = t.m_dRazmera;
    m_dJedinicaPoMetru = t.m_dJedinicaPoMetru;
    m_olovka.m_nTip = 0;
    m_olovka.m_dDebljina = 1.0;
    m_olovka.m_bDebljinaUPikselima = 1;
    m_olovka.m_crBoja = t.m_boja;
    m_tekst.m_dVisina = t.m_dVisinaFonta * m_dJedinicaPoMetru;
    m_tekst.m_crBoja = t.m_boja;
}

void CEditWithGCArmBetZidPreview::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

void CEditWithGCArmBetZidPreview::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc || !m_pPodaci) return;
    const CWizardArmBetZidSettings& st = m_pPodaci->m_settings;
    const double s = m_dJedinicaPoMetru, W = st.m_dSirinaTabele * s, H = st.m_dVisinaZaglavlja * s,
                 R = st.m_dVisinaTabele * s, k = st.m_dProcenatSkaliranja / 100;

    gc->SelectPen(m_olovka);
    gc->Polyline(Linija2d({{0, 0}, {W, 0}, {W, -H}, {0, -H}, {0, 0}}), CGfxContext::Plain);
    gc->Polyline(Linija2d({{0, -H / 2}, {W, -H / 2}}), CGfxContext::Plain);
    gc->Polyline(Linija2d({{0.24 * W, -H / 2}, {0.24 * W, -H}}), CGfxContext::Plain);
    gc->Polyline(Linija2d({{0.62 * W, -H / 2}, {0.62 * W, -H}}), CGfxContext::Plain);

    // The pages keep a wall with a storey; other data draw the header's lines only.
    if (m_pPodaci->m_zidovi.GetSize() == 0) return;
    const CObjectsAndLevels<CEtazniZid>& zid = m_pPodaci->m_zidovi[0];
    if (zid.m_aObjekti.GetSize() == 0 || zid.m_Nivoi.m_aKote.GetSize() < 2) return;
    const CEtazniZid& e = zid.m_aObjekti[0];
    const double L0 = zid.m_Nivoi.m_aKote[0], L1 = zid.m_Nivoi.m_aKote[1];

    gc->SelectFont(m_tekst, kTahoma, 0, 0);
    CString naslov;
    naslov.Format(L"%s - %d%s", zid.m_strNaziv.GetString(), zid.m_nKomada, gPyLang.Do(L"kom."));
    gc->Text(naslov, CTacka2d(W / 2, -H / 6), 6);
    const CVektor2d x(1, 0);
    OCArray<CString> redovi;
    redovi.Add(Prevod(L"Od kote") + L" (m)");
    redovi.Add(Prevod(L"Do kote") + L" (m)");
    gc->MultilineText(redovi, CTacka2d(0.12 * W, -0.75 * H), x, CGfxContext::HorizontalCentre,
                      CGfxContext::VerticalCentre);
    for (auto [tekst, kolona] : {std::pair{L"Horizontalna armatura", 0.41}, {L"Vertikalna armatura", 0.81}})
    {
        PodeliTekstNaRedove(Prevod(tekst), redovi, 15);
        gc->MultilineText(redovi, CTacka2d(kolona * W, -0.75 * H), x, CGfxContext::HorizontalCentre,
                          CGfxContext::VerticalCentre);
    }

    gc->SelectPen(m_olovka);
    gc->Polyline(Linija2d({{0, -H}, {W, -H}}), CGfxContext::Plain);
    gc->Polyline(Linija2d({{W, -H}, {W, -H - R}}), CGfxContext::Plain);
    gc->Polyline(Linija2d({{W, -H - R}, {0, -H - R}}), CGfxContext::Plain);
    gc->Polyline(Linija2d({{0, -H - R}, {0, -H}}), CGfxContext::Plain);
    gc->Polyline(Linija2d({{0.24 * W, -H}, {0.24 * W, -H - R}}), CGfxContext::Plain);
    gc->Polyline(Linija2d({{0.62 * W, -H}, {0.62 * W, -H - 0.65 * R}}), CGfxContext::Plain);
    gc->Polyline(Linija2d({{0.24 * W, -H - 0.65 * R}, {W, -H - 0.65 * R}}), CGfxContext::Plain);

    gc->SelectFont(m_tekst, kTahoma, 0, 0);
    gc->Text(SaBrojem(Prevod(L"od"), L0), CTacka2d(0.12 * W, -H - R / 10), 6);
    gc->Text(SaBrojem(Prevod(L"do"), L1), CTacka2d(0.12 * W, -H - 0.25 * R), 6);
    gc->Text(SaBrojem(L"h=", L1 - L0), CTacka2d(0.12 * W, -H - 2 * R / 3 - R / 10), 6);

    // A length factor whose divisor is not positive (input the pages refuse) skips that sketch.
    const auto faktor = [](double duzina, double metara) { return metara > 0 ? duzina / metara : 0.0; };
    if (const double f = faktor(0.26 * W, e.m_dSirina - 2 * e.m_dRastojanje); f > 0)
        NacrtajHorizontalnuSipkuTabele(Linija3d({0.3 * W, -H - 0.1 * R, 0}, {0.56 * W, -H - 0.1 * R, 0}), k,
                                       f);
    if (const double f = faktor(0.45 * R, e.m_dLpr + L1 - L0); f > 0)
        NacrtajVertikalnuSipkuTabele(Linija3d({0.65 * W, -H - 0.1 * R, 0}, {0.65 * W, -H - 0.55 * R, 0}), k,
                                     f);
    if (const double f = faktor(0.19 * R, e.m_dDebljina - 2 * e.m_dZastitniSloj); f > 0)
        NacrtajSSipkuTabele(
            Linija3d({(e.m_bOblikC ? 0.33 : 0.325) * W, -H - 0.73 * R, 0}, {0.33 * W, -H - 0.92 * R, 0}),
            e.m_bOblikC ? 1 : 0, k, f);

    if (m_bPrikaziOznake)
    {
        NacrtajOznakuHorizontalne(CTacka2d(0.41 * W, -H - R / 2.1), st.m_formatHV1, st.m_formatHV2);
        NacrtajOznakuVertikalne(CTacka2d(0.98 * W, -H - R / 6 - R / 10), st.m_formatHV1, st.m_formatHV2);
        NacrtajOznakuS(CTacka2d(0.62 * W, -H - 0.85 * R), st.m_formatS1, st.m_formatS2);
    }
}

void CEditWithGCArmBetZidPreview::NacrtajHorizontalnuSipkuTabele(const CPoliLinija3d& poli, double p,
                                                                 double f)
{
    _NacrtajSipku(evHorizontalna, poli, 2, 2, p, f);
}

void CEditWithGCArmBetZidPreview::NacrtajVertikalnuSipkuTabele(const CPoliLinija3d& poli, double p, double f)
{
    _NacrtajSipku(evVertikalna, poli, 1, 1, p, f);
}

void CEditWithGCArmBetZidPreview::NacrtajSSipkuTabele(const CPoliLinija3d& poli, unsigned char oblikC,
                                                      double p, double f)
{
    _NacrtajSipku(evS, poli, 1, oblikC ? 1 : 2, p, f);
}

void CEditWithGCArmBetZidPreview::_NacrtajSipku(EVrsta vrsta, const CPoliLinija3d& poli, int kuka1, int kuka2,
                                                double p, double f)
{
    CCmndGfxContext* gc = GetGC();
    if (!gc || m_pPodaci->m_zidovi.GetSize() == 0 || m_pPodaci->m_zidovi[0].m_aObjekti.GetSize() == 0) return;
    const CEtazniZid& e = m_pPodaci->m_zidovi[0].m_aObjekti[0];
    const CString& celik = vrsta == evHorizontalna ? e.m_strCelikH
                           : vrsta == evVertikalna ? e.m_strCelikV
                                                   : e.m_strCelikS;
    const CString& precnik = vrsta == evHorizontalna ? e.m_strPrecnikH
                             : vrsta == evVertikalna ? e.m_strPrecnikV
                                                     : e.m_strPrecnikS;
    COblikovanjeArmatureItem item;
    {
        CBaseManager mgr;
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta)) return;
        TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
        if (!dokument) return;
        CMisc::GetOblArm(dokument->GetPropis(), celik, precnik, item);
    }
    CGeometrijaSipke g(poli);
    if (poli.DaLiJeLinija(CToler::gDefltTol)) g.SetNormala(CVektor::zVektor, CToler::gDefltTol);
    CCrtezSipke c;
    c.PostaviOlovku(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    c.m_pGeometrija = &g;
    c.m_eZavrsetakPocetka = kuka1;
    c.m_eZavrsetakKraja = kuka2;
    c.m_dPoluprecnikSipke = item.GetPrecnik() / 2 * f * p;
    c.m_dPoluprecnikSavijanja = item.GetR1() * 0.5 * f * p;
    c.m_dDuzinaKuke = item.GetL1() * f * p;
    c.m_dUgaoKuke = item.GetAlfa();
    c.Crtaj(gc);
}

void CEditWithGCArmBetZidPreview::NacrtajOznakuHorizontalne(const CTacka2d& t, const CFormatTekstaKote& prvi,
                                                            const CFormatTekstaKote& drugi)
{
    _NacrtajOznaku(evHorizontalna, t, prvi, drugi);
}

void CEditWithGCArmBetZidPreview::NacrtajOznakuVertikalne(const CTacka2d& t, const CFormatTekstaKote& prvi,
                                                          const CFormatTekstaKote& drugi)
{
    _NacrtajOznaku(evVertikalna, t, prvi, drugi);
}

void CEditWithGCArmBetZidPreview::NacrtajOznakuS(const CTacka2d& t, const CFormatTekstaKote& prvi,
                                                 const CFormatTekstaKote& drugi)
{
    _NacrtajOznaku(evS, t, prvi, drugi);
}

void CEditWithGCArmBetZidPreview::_NacrtajOznaku(EVrsta vrsta, const CTacka2d& t,
                                                 const CFormatTekstaKote& prvi,
                                                 const CFormatTekstaKote& drugi)
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    struct SPrimer
    {
        int pozicija, komada;
        double duzina, zakon, razmak;
    };
    static constexpr SPrimer kPrimeri[] = {
        {1, 12, 2.98, 2.13, 0.16}, {2, 6, 3.98, 2.81, 0.28}, {3, 44, 0, 0.15, 0.15}};
    const SPrimer& primer = kPrimeri[vrsta];
    CTumacJezikaKote_Serija tumac;
    double razmera = 1.0, metara = 1.0;
    {
        CBaseManager mgr;
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta)) S4_FATAL(L"pDoc: EditWithGCArmBetZidPreview");
        TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
        if (!dokument) S4_FATAL(L"pDoc: EditWithGCArmBetZidPreview");
        const CPropis& propis = dokument->GetPropis();
        const CCelikItem* primerCelika = propis.GetCelikExample();
        const CCelikItem* celik = primerCelika ? propis.GetCelik(primerCelika->GetNaziv()) : nullptr;
        const COblikovanjeArmatureItem* item = !celik         ? nullptr
                                               : vrsta == evS ? celik->GetOblArmExampleZaUzengije()
                                                              : celik->GetOblArmExampleZaSipke();
        metara = dokument->GetKolikoJeMetaraACADUnit();
        razmera = dokument->GetRazmera();
        const CDokumentStilKote& stilovi = dokument->GetStilKoteR();
        const AConfigList* lista = stilovi.ConfigListR(SerijaUOsnovi);
        const CPodaciStilaKote_Serija* stil = nullptr;
        if (lista && lista->Count() > 0)
            stil = dynamic_cast<const CPodaciStilaKote_Serija*>(
                lista->DataR(std::max(0, lista->Find(stilovi.DajDefaultNazivStila(SerijaUOsnovi, 0)))));
        tumac.m_nPozicija = primer.pozicija;
        tumac.m_nBrojKomada = primer.komada;
        tumac.m_dDuzinaSerije = primer.duzina;
        tumac.m_ZakonDuzine = SZakonPromene(primer.zakon);
        tumac.m_arrRazmaci.Add(primer.razmak);
        tumac.m_bObostrano = vrsta != evS;
        tumac.m_bUzengija = vrsta == evS;
        if (stil)
        {
            tumac.m_FormatDuzine = stil->m_formatDuzine;
            tumac.m_FormatRazmaka = stil->m_formatRazmaka;
            tumac.m_sOznakaObostrano = stil->m_strObostrano;
        }
        if (item) tumac.m_sPrecnik = item->GetNaziv();
        if (celik) tumac.m_sVrstaArmature = celik->GetOznakaUzengije();
        tumac.m_sOznakaUzengije = propis.GetCelikOznakaZaUzengijuUKotiStr();
        tumac.m_sKomentar = CString();
        tumac.m_sOznakaOplate = CString();
        tumac.m_nBrojOplata = 1;
    }

    CCrtezKoteSipkeStd crtez;
    tumac.DajNizOznacenihTekstova(prvi, crtez.m_nizTekstovaGore, nullptr);
    tumac.DajNizOznacenihTekstova(drugi, crtez.m_nizTekstovaDole, nullptr);
    gfnSkalirajVisineOznake(m_tekstKote, razmera);
    crtez.m_dRazmera = metara;
    crtez.m_pKotnaLinija = &m_linijaKote;
    crtez.m_pTekstKote = &m_tekstKote;
    crtez.m_vPravac = CVektor(1, 0, 0);
    crtez.m_vSmerElementa = CVektor(0, 1, 0);
    crtez.m_bCrtajLinijuISimbol = 0;
    gfnNacrtajOznakuPregleda(gc, crtez, CTacka(t.GetX(), t.GetY(), 0), vrsta == evVertikalna ? 1.0 : 0.5);
}
