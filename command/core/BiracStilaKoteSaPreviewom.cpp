#include "command/core/BiracStilaKoteSaPreviewom.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "host/HostAppServices.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/PodaciStilaKote_MontArm.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_Serija.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_Specifikator.h"
#include "settings/TumacJezikaKote_MontArm.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "settings/TumacJezikaKote_PoprecniPresek.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"
#include "settings/TumacJezikaKote_Sipka.h"
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"
#include "ui/CDialog.h"

namespace
{
// The texts of the regulation every bar sample shows.
struct SPropisniTekstovi
{
    CString celik, precnik, uzengija;
    epgFormatPozicije format;

    template <class T> void U(T& t) const
    {
        t.m_sVrstaArmature = celik;
        t.m_sPrecnik = precnik;
        if constexpr (requires { t.m_sOznakaUzengije; }) t.m_sOznakaUzengije = uzengija;
        t.m_sOznakaOplate = L"form";
        t.m_nBrojOplata = 3;
        t.m_FormatPozicije = format;
    }
};
} // namespace

void CBiracStilaKoteSaPreviewom::_Redovi(ATumacJezikaKote& tumac, CDvaFormataTekstaKote const& par,
                                         ACrtezKote& crtez)
{
    tumac.DajNizOznacenihTekstova(par.m_prviFormat, crtez.m_nizTekstovaGore, nullptr);
    tumac.DajNizOznacenihTekstova(par.m_drugiFormat, crtez.m_nizTekstovaDole, nullptr);
}

void CBiracStilaKoteSaPreviewom::_ZajednickoMreze(CPodaciStilaKote_Mreza const& stil,
                                                  CKarakteristikeMreze const& mreza, CString const& oplata,
                                                  int brojOplata)
{
    const epgFormatPozicije format = CEntityDrawSettings::GetTekstKote(Mreza, tiMreza).m_FormatPozicije;
    auto zajednicko = [&](auto& t)
    {
        t.m_nPodbroj = -1;
        t.m_sOznakaMreze = mreza.GetNaziv();
        t.m_dDuzinaTable = mreza.GetL();
        t.m_dSirinaTable = mreza.GetB();
        t.m_dPreklopPoDuzini = mreza.GetDL();
        t.m_dPreklopPoSirini = mreza.GetDB();
        t.m_nBrojOplata = brojOplata;
        t.m_FormatDuzine = stil.m_formatDuzine;
        t.m_FormatPozicije = format;
    };
    CTumacJezikaKote_Mreza& osnova = m_preview.PodaciMreza();
    zajednicko(osnova);
    osnova.m_sOpisPozicije = oplata;
    CTumacJezikaKote_MrezaUPoprecnomPreseku& presek = m_preview.PodaciMrezaUPoprecnomPreseku();
    zajednicko(presek);
    presek.m_sOznakaOplate = oplata;
}

void CBiracStilaKoteSaPreviewom::_RedoviMreze(CPodaciStilaKote_Mreza const& stil)
{
    _Redovi(m_preview.PodaciMreza(), stil.m_zajednickaKota, m_preview.m_kotaMreze1);
    _Redovi(m_preview.PodaciMreza(), stil.m_posebnaKota, m_preview.m_kotaMreze2);
    _Redovi(m_preview.PodaciMrezaUPoprecnomPreseku(), stil.m_kotaUPreseku, m_preview.m_kotaMrezeUPreseku);
}

CKarakteristikeMreze CBiracStilaKoteSaPreviewom::_PrvaTipskaMreza()
{
    return gBazaTipskihMreza.GetSize() > 0 ? gBazaTipskihMreza.Get(0) : CKarakteristikeMreze();
}

CBiracStilaKoteSaPreviewom::CBiracStilaKoteSaPreviewom(EKlasaStilaKotiranja klasa, ETipInstance tipInstance,
                                                       ETipGeometrijeSipke tipGeometrije, int idCombo,
                                                       int idPreview,
                                                       APrimalacObavestenjaOdBiracaStilaKote* primalac)
    : m_refInfo(klasa, tipInstance, tipGeometrije), m_nIdCombo(idCombo), m_nIdPreview(idPreview),
      m_pPrimalac(primalac), m_combo(this), m_preview(klasa, tipInstance, tipGeometrije)
{
}

void CBiracStilaKoteSaPreviewom::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nIdCombo, m_combo);
    if (m_nIdPreview) DDX_Control(dx, m_nIdPreview, m_preview);
}

void CBiracStilaKoteSaPreviewom::OnInitDialog()
{
    m_combo.ResetContent();
    m_naziviStilova.RemoveAll();
    m_indeksiStilova.RemoveAll();
    {
        CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
        const CDokument* d = CDokument::getR(mgr);
        if (d)
        {
            const CDokumentStilKote& stilovi = d->GetStilKoteR();
            if (const AConfigList* lista = stilovi.ConfigListR(m_refInfo.klasa))
            {
                OCArray<CString> koriscena;
                stilovi.DajSpisakKoriscenihStilova(m_refInfo.klasa, koriscena);
                CArray<CString, CString> imena;
                CArray<int, int> indeksi;
                int izabran = -1;
                lista->DajPodatkeZaComboBox2(koriscena, stilovi.DajDefaultNazivStila(m_refInfo.klasa, 0),
                                             imena, indeksi, izabran);
                for (int i = 0; i < imena.GetSize(); ++i)
                {
                    m_naziviStilova.Add(imena[i]);
                    m_indeksiStilova.Add(indeksi[i]);
                    m_combo.AddString(imena[i]);
                }
            }
            mgr.closeobj(d);
        }
    }
    if (m_nIdPreview) m_gabarit = m_preview.GetZoomAllGabarit();
}

void CBiracStilaKoteSaPreviewom::PostaviStil(wchar_t const* naziv)
{
    CString trazeni;
    if (naziv)
        trazeni = naziv;
    else
    {
        CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
        if (const CDokument* d = CDokument::getR(mgr))
        {
            trazeni = d->GetStilKoteR().DajDefaultNazivStila(m_refInfo.klasa, 0);
            mgr.closeobj(d);
        }
    }
    int red = 0;
    for (int i = 0; i < m_naziviStilova.GetSize(); ++i)
        if (m_naziviStilova[i] == trazeni)
        {
            red = i;
            break;
        }
    m_combo.SetCurSel(red);
}

CString CBiracStilaKoteSaPreviewom::UzmiIzabraniStil() const
{
    CString naziv;
    const int red = m_combo.GetCurSel();
    if (red >= 0) m_combo.GetLBText(red, naziv);
    return naziv;
}

void CBiracStilaKoteSaPreviewom::ZapamtiIzabraniStil()
{
    const int red = m_combo.GetCurSel();
    if (red < 0) return;
    const int indeks = m_indeksiStilova[red];
    CString naziv;
    {
        CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
        const CDokument* d = CDokument::getR(mgr);
        if (!d) return;
        if (const AConfigList* lista = d->GetStilKoteR().ConfigListR(m_refInfo.klasa))
            naziv = lista->Name(indeks);
        mgr.closeobj(d);
    }
    CDefaultStilKoteEntiteta::Objekat().Postavi(m_refInfo.klasa, naziv, 0);
}

void CBiracStilaKoteSaPreviewom::OnExtComboBoxSelChanged(int, int indeks)
{
    AzurirajPreview();
    // The combo reports -1 when it lost its selection: no style was chosen.
    if (m_pPrimalac && indeks >= 0 && indeks < m_indeksiStilova.GetSize())
        m_pPrimalac->Obavestenje_IzabranStil(m_refInfo.klasa, m_indeksiStilova[indeks], UzmiIzabraniStil());
}

void CBiracStilaKoteSaPreviewom::AzurirajPreview()
{
    if (!m_nIdPreview) return;
    const int red = m_combo.GetCurSel();
    if (red < 0)
    {
        m_preview.m_kota.m_nizTekstovaGore.RemoveAll();
        m_preview.m_kota.m_nizTekstovaDole.RemoveAll();
    }
    else
        _NapuniPodatkeZaCrtanje(m_indeksiStilova[red]);
    const CTacka2d c = m_gabarit.GetCentar();
    const double w = m_gabarit.GetDeltaX() * m_dFaktorX / 2, h = m_gabarit.GetDeltaY() * m_dFaktorY / 2;
    m_preview.SetZoomAllGabarit(
        CGabarit2d(CTacka2d(c.GetX() - w, c.GetY() - h), CTacka2d(c.GetX() + w, c.GetY() + h)));
    m_preview.RequestRedraw();
}

void CBiracStilaKoteSaPreviewom::Enable(int enable)
{
    m_combo.EnableWindow(enable);
    if (m_nIdPreview) m_preview.EnableWindow(enable);
}

void CBiracStilaKoteSaPreviewom::Fokusiraj()
{
    m_combo.SetFocus();
}

void CBiracStilaKoteSaPreviewom::PopuniKorisnickiZadatePodatkeCrtanja(
    CParametriPrikazaEntiteta const& parametri)
{
    m_preview.PopuniKorisnickiZadatePodatkeCrtanja(parametri);
}

bool CBiracStilaKoteSaPreviewom::_NapuniPodatkeZaCrtanje(int indeksStila)
{
    if (!m_nIdPreview) return false;
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    SPropisniTekstovi propisni;
    const CPropis& propis = d->GetPropis();
    if (const CCelikItem* celik = propis.GetCelikExample())
    {
        propisni.celik = celik->GetNaziv();
        if (const COblikovanjeArmatureItem* oblik = celik->GetOblArmExampleZaSipke())
            propisni.precnik = oblik->GetNaziv();
    }
    propisni.uzengija = propis.GetCelikOznakaZaUzengijuUKotiStr();
    propisni.format =
        CEntityDrawSettings::GetTekstKote(m_refInfo.klasa, m_refInfo.tipInstance).m_FormatPozicije;
    const AConfigList* lista = d->GetStilKoteR().ConfigListR(m_refInfo.klasa);
    const CFilerUser* skup =
        lista && indeksStila >= 0 && indeksStila < lista->Count() ? lista->DataR(indeksStila) : nullptr;
    switch (m_refInfo.klasa)
    {
    case Sipka:
        if (auto* stil = dynamic_cast<const CPodaciStilaKote_Sipka*>(skup))
        {
            CTumacJezikaKote_Sipka& t = m_preview.PodaciSipka();
            t.m_nPozicija = 1;
            t.m_BrojKomadaSipki.PostaviJedan(1);
            t.m_ZakonDuzine = SZakonPromene(1.0);
            t.m_bObostrano = true;
            t.m_sOznakaObostrano = stil->m_strObostrano;
            t.m_bUzengija = false;
            t.m_sKomentar = L"txt";
            t.m_dHodSpirale = 0.5;
            t.m_dPrecnikNavoja = 0.5;
            t.m_dPreklopSpirale = 1.5;
            t.m_FormatDuzine = stil->m_formatDuzine;
            propisni.U(t);
            _Redovi(t, m_refInfo.tipGeometrije == tgsSpirala ? stil->m_kotaSpirale : stil->m_kota,
                    m_preview.m_kota);
        }
        break;
    case SerijaUOsnovi:
    case SerijaUPoduznomPreseku:
    case SerijaUPoprecnomPreseku:
        if (auto* stil = dynamic_cast<const CPodaciStilaKote_Serija*>(skup))
        {
            CTumacJezikaKote_Serija& t = m_preview.PodaciSerija();
            t.m_nPozicija = 1;
            t.m_nBrojKomada = 1;
            t.m_dDuzinaSerije = 1.0;
            t.m_ZakonDuzine = SZakonPromene(1.0);
            t.m_bObostrano = true;
            t.m_bUzengija = false;
            t.m_sKomentar = L"txt";
            t.m_arrRazmaci.RemoveAll();
            t.m_arrRazmaci.Add(0.1);
            t.m_FormatDuzine = stil->m_formatDuzine;
            t.m_FormatRazmaka = stil->m_formatRazmaka;
            propisni.U(t);
            _Redovi(t, stil->m_kotaBezMedjukote, m_preview.m_kotaSerije1);
            _Redovi(t, stil->m_kotaSaMedjukotom, m_preview.m_kotaSerije2);
            _Redovi(t, stil->m_medjukota, m_preview.m_medjukotaSerije);
        }
        break;
    case PoprecniPresek:
        if (auto* stil = dynamic_cast<const CPodaciStilaKote_PoprecniPresek*>(skup))
        {
            CTumacJezikaKote_PoprecniPresek& t = m_preview.PodaciPoprecniPresek();
            t.m_nPozicija = 1;
            t.m_nBrojKomada = 1;
            t.m_ZakonDuzine = SZakonPromene(1.0);
            t.m_bUzengija = false;
            t.m_sKomentar = L"txt";
            t.m_FormatDuzine = stil->m_formatDuzine;
            propisni.U(t);
            _Redovi(t, stil->m_kota, m_preview.m_kota);
        }
        break;
    case Specifikator:
        if (auto* stil = dynamic_cast<const CPodaciStilaKote_Specifikator*>(skup))
        {
            const ETipInstance tip = m_refInfo.tipInstance;
            if (tip == tiSipka)
            {
                CTumacJezikaKote_SpecifikatorSipka& t = m_preview.PodaciSpecSipka();
                t.m_nPozicija = 1;
                t.m_nBrojKomada = 1;
                t.m_ZakonDuzine = SZakonPromene(1.0);
                t.m_bObostrano = true;
                t.m_sOznakaObostrano = stil->m_strObostrano;
                t.m_bUzengija = false;
                t.m_dHodSpirale = 0.5;
                t.m_dPrecnikNavoja = 0.5;
                t.m_dPreklopSpirale = 1.5;
                t.m_nUkupnoNaCrtezu = 1;
                t.m_FormatDuzine = stil->m_formatDuzine;
                propisni.format = CEntityDrawSettings::GetTekstKote(Sipka, tiSipka).m_FormatPozicije;
                propisni.U(t);
                _Redovi(t, m_refInfo.tipGeometrije == tgsSpirala ? stil->m_kotaSpirale : stil->m_kotaSipke,
                        m_preview.m_kota);
            }
            else if (tip >= tiKonstSerijaUOsnovi && tip <= tiPromSerijaUPoprecnomPreseku)
            {
                // Plan, longitudinal and cross-section series: constant kinds 2 to 4, variable 5 to 7.
                const int vrsta = (tip - tiKonstSerijaUOsnovi) % 3;
                CTumacJezikaKote_SpecifikatorSerija& t = m_preview.PodaciSpecSerija();
                t.m_nPozicija = 1;
                t.m_nBrojKomada = 11;
                t.m_nUkupnoNaCrtezu = 11;
                t.m_ZakonDuzine = SZakonPromene(5.0);
                t.m_arrRazmaci.RemoveAll();
                t.m_arrRazmaci.Add(0.5);
                t.m_bObostrano = true;
                t.m_bUzengija = false;
                t.m_FormatDuzine = stil->m_formatDuzine;
                t.m_FormatRazmaka = stil->m_formatRazmaka;
                propisni.format =
                    CEntityDrawSettings::GetTekstKote((EKlasaStilaKotiranja)(SerijaUOsnovi + vrsta),
                                                      (ETipInstance)(tiKonstSerijaUOsnovi + vrsta))
                        .m_FormatPozicije;
                propisni.U(t);
                _Redovi(t, stil->m_kotaSerije, m_preview.m_kota);
            }
        }
        break;
    case SimbolPreseka:
        if (auto* stil = dynamic_cast<const CPodaciStilaKote_SimbolPreseka*>(skup))
        {
            CTumacJezikaKote_SimbolPresekaOdrediste& t = m_preview.PodaciSimbolPreseka();
            t.m_sLabela = L"A";
            t.m_dRazmera = 50.0;
            // The separator under the label is the single dimension's line.
            m_preview.m_kota.m_bCrtajLinijuISimbol = stil->m_bPrikazSeparatora ? 1 : 0;
            _Redovi(t, stil->m_oznakaOdredista, m_preview.m_kota);
        }
        break;
    case Mreza:
        if (auto* stil = dynamic_cast<const CPodaciStilaKote_Mreza*>(skup))
        {
            _ZajednickoMreze(*stil, _PrvaTipskaMreza(), L"form", 3);
            CTumacJezikaKote_Mreza& osnova = m_preview.PodaciMreza();
            osnova.m_nPozicija = 1;
            osnova.m_sTekstPozicije = L"DO_A";
            osnova.m_nBrojKomada = 1;
            osnova.m_bObostrano = true;
            osnova.m_sOznakaObostrano = L"";
            osnova.m_sKomentar = L"txt";
            CTumacJezikaKote_MrezaUPoprecnomPreseku& presek = m_preview.PodaciMrezaUPoprecnomPreseku();
            presek.m_nPozicija = 2;
            presek.m_sTekstPozicije = L"DO_B";
            presek.m_nBrojKomada = 0;
            presek.m_sKomentar = L"txt";
            _RedoviMreze(*stil);
        }
        break;
    case MontArm:
        if (auto* stil = dynamic_cast<const CPodaciStilaKote_MontArm*>(skup))
        {
            CTumacJezikaKote_MontArm& t = m_preview.PodaciMontArm();
            t.m_nPozicija = 1;
            t.m_nBrojKomada = 15;
            t.m_dDuzinaSerije = 2.8;
            t.m_ZakonDuzine = SZakonPromene(1.7);
            t.m_dRazmak = 0.2;
            t.m_bObostrano = true;
            t.m_sOznakaObostrano = stil->m_strObostrano;
            t.m_sKomentar = L"txt";
            t.m_FormatDuzineSerije = stil->m_formatDuzineSerije;
            t.m_FormatDuzine = stil->m_formatDuzine;
            t.m_FormatRazmaka = stil->m_formatRazmaka;
            propisni.U(t);
            m_preview.m_kota.m_bCrtajLinijuISimbol = 0;
            _Redovi(t, stil->m_kota, m_preview.m_kota);
        }
        break;
    default:
        break;
    }
    mgr.closeobj(d);
    return true;
}
