#include "elementwizards/wall/ZidMaterijalizator.h"
#include "elementwizards/framework/CrtezModela.h"
#include "elementwizards/framework/OplateWizarda.h"
#include "elementwizards/framework/TekstoviModela.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/Propis.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/ReportSettings.h"
#include "settings/TumacJezikaKote_Serija.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <memory>

namespace
{
// t(x) with the tolerance that keeps 2.8 / 0.2 at 14.
int Odseci(double x)
{
    return static_cast<int>(std::trunc(x + 1e-9));
}

CString SaNivoom(const wchar_t* rec, double nivo)
{
    CString s;
    s.Format(L"%s %.2f", gPyLang.Do(rec), nivo);
    return s;
}

CGeometrijaSipke PravaSipka(CTacka a, CTacka b)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d poli;
    poli.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, tol);
    CGeometrijaSipke g(poli);
    if (g.GetPoliLinija3d().DaLiJeLinija(tol)) g.SetNormala(CVektor::zVektor, tol);
    return g;
}

// The lines of a header or cell at corner c, from offsets (x1, y1, x2, y2): its outline W x h
// first, then the inner lines.
void LinijeCelije(std::vector<SLinijaTabele>& linije, CTacka2d c, double W, double h,
                  std::initializer_list<std::array<double, 4>> unutrasnje)
{
    const auto linija = [&](double x1, double y1, double x2, double y2) {
        linije.push_back({CTacka2d(c.GetX() + x1, c.GetY() + y1), CTacka2d(c.GetX() + x2, c.GetY() + y2)});
    };
    linija(0, 0, W, 0);
    linija(W, 0, W, -h);
    linija(W, -h, 0, -h);
    linija(0, -h, 0, 0);
    for (const auto& l : unutrasnje)
        linija(l[0], l[1], l[2], l[3]);
}
} // namespace

struct CZidMaterijalizator::SVrsta
{
    int etaza = 0;
    CTacka kraj;
    CString celik, precnik;
    int kuka1 = 0, kuka2 = 0;
    int broj = 0;
    double duzina = 0;
    double razmak = 0;
    bool obostrano = false;
    CTacka2d r1, r2;
    const CFormatTekstaKote* sablon1 = nullptr;
    const CFormatTekstaKote* sablon2 = nullptr;
    CTacka2d t1, t2;
    int poravnanje = 1;
    bool horizontalna = false;
};

CZidMaterijalizator::CZidMaterijalizator(CConfigSetArmBetZid& skupovi) : m_pData(&skupovi.getW()) {}

bool CZidMaterijalizator::PostaviIzDokumenta()
{
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return false;
    TOtvoreno<const CDokument> d(mgr, idDokumenta);
    if (!d) return false;
    m_dRazmera = d->GetRazmera();
    m_dMpu = d->GetKolikoJeMetaraACADUnit();
    m_dK = m_dRazmera / m_dMpu;
    const CReportBojeIFontovi& bf = d->GetReportSettingsR().m_BojeIFontovi;
    m_font = bf.m_acadFontTabela;
    m_font.m_nBoja = bf.m_nAcadBojaTabele;
    // A damaged drawing's height 0 would give invisible texts: the default height then.
    const double visina = m_font.m_dVisina > 0 ? m_font.m_dVisina : epgFont().m_dVisina;
    m_font.m_dVisina = visina * m_dK;
    m_planirane.emplace(
        [&]
        {
            CToler tol = CToler::gDefltTol;
            tol.SetTackaToler(0.005 / m_dMpu);
            return tol;
        }());
    return true;
}

CTacka2d CZidMaterijalizator::VelicinaTabele() const
{
    const CWizardArmBetZidSettings& s = m_pData->m_settings;
    int etaze = 1;
    for (int i = 0; i < m_pData->m_zidovi.GetSize(); ++i)
        etaze = std::max(etaze, m_pData->m_zidovi[i].m_Nivoi.m_aKote.GetSize() - 1);
    return {m_pData->m_zidovi.GetSize() * s.m_dSirinaTabele * m_dK,
            etaze * s.m_dVisinaTabele * m_dK + s.m_dVisinaZaglavlja * m_dK};
}

void CZidMaterijalizator::NacrtajZaglavlje(int zid, CTacka2d c, STabelaZida& t) const
{
    const CWizardArmBetZidSettings& s = m_pData->m_settings;
    const double W = s.m_dSirinaTabele * m_dK, Hh = s.m_dVisinaZaglavlja * m_dK;
    const auto tacka = [&](double x, double y) { return CTacka2d(c.GetX() + x, c.GetY() + y); };
    LinijeCelije(
        t.linije, c, W, Hh,
        {{0, -Hh / 2, W, -Hh / 2}, {0.24 * W, -Hh / 2, 0.24 * W, -Hh}, {0.62 * W, -Hh / 2, 0.62 * W, -Hh}});

    const CObjectsAndLevels<CEtazniZid>& z = m_pData->m_zidovi[zid];
    STekstTabele naslov;
    naslov.tekst.Format(L"%s - %d%s", z.m_strNaziv.GetString(), z.m_nKomada, gPyLang.Do(L"kom"));
    naslov.polozaj = tacka(0.5 * W, -Hh / 6);
    t.tekstovi.push_back(naslov);

    STekstTabele kote;
    kote.vrsta = STekstTabele::evBlok;
    kote.linije.Add(CString(gPyLang.Do(L"Od kote")) + L" (m)");
    kote.linije.Add(CString(gPyLang.Do(L"Do kote")) + L" (m)");
    kote.polozaj = tacka(0.12 * W, -0.75 * Hh);
    t.tekstovi.push_back(kote);

    for (const auto& [tekst, x] :
         {std::pair{L"Horizontalna armatura", 0.41}, std::pair{L"Vertikalna armatura", 0.81}})
    {
        STekstTabele naslovPolja;
        naslovPolja.vrsta = STekstTabele::evPrelom;
        naslovPolja.tekst = gPyLang.Do(tekst);
        naslovPolja.polozaj = tacka(x * W, -0.75 * Hh);
        naslovPolja.n = 15;
        t.tekstovi.push_back(naslovPolja);
    }
}

void CZidMaterijalizator::BrojHorizontalnihSipki(int zid, int etaza, int& broj, double& duzina) const
{
    const CObjectsAndLevels<CEtazniZid>& z = m_pData->m_zidovi[zid];
    const CEtazniZid& e = z.m_aObjekti[etaza];
    const double h = z.m_Nivoi.m_aKote[etaza + 1] - z.m_Nivoi.m_aKote[etaza];
    duzina = h - e.m_dRazmakH;
    if (etaza == 0) duzina += e.m_dRazmakH / 2;
    if (etaza == z.m_Nivoi.m_aKote.GetSize() - 2) duzina += e.m_dRazmakH / 2;
    broj = e.m_dRazmakH > 0 && duzina >= 0 ? Odseci(duzina / e.m_dRazmakH) + 1 : 0;
}

void CZidMaterijalizator::BrojVertikalnihSipki(int zid, int etaza, int& broj, double& duzina) const
{
    const CEtazniZid& e = m_pData->m_zidovi[zid].m_aObjekti[etaza];
    duzina = e.m_dSirina * (1 - 2 * m_pData->m_settings.m_dHc);
    broj = e.m_dRazmakV > 0 && duzina >= 0 ? Odseci(duzina / e.m_dRazmakV) + 1 : 0;
}

void CZidMaterijalizator::BrojSSipki(int zid, int etaza, int& broj, int& redovi, int& kolone) const
{
    const CObjectsAndLevels<CEtazniZid>& z = m_pData->m_zidovi[zid];
    const CEtazniZid& e = z.m_aObjekti[etaza];
    const double h = z.m_Nivoi.m_aKote[etaza + 1] - z.m_Nivoi.m_aKote[etaza];
    redovi = kolone = 0;
    if (e.m_dLsa > 0)
    {
        const double r = (h - e.m_dRazmakH) / e.m_dLsa, k = (e.m_dSirina - e.m_dRazmakV) / e.m_dLsa;
        redovi = r >= 0 ? Odseci(r) + 1 : 0;
        kolone = k >= 0 ? Odseci(k) + 1 : 0;
    }
    broj = redovi * kolone;
}

void CZidMaterijalizator::OplataNivoa(int zid, int etaza)
{
    m_pData->NadjiIliDodajOplatu(NazivOplateNivoa(m_pData->m_zidovi[zid].m_Nivoi.m_aKote[etaza]), 1);
}

int CZidMaterijalizator::ProveriOplatuNivoa(int zid, int etaza) const
{
    return ProveriKolicinuOplate(NazivOplateNivoa(m_pData->m_zidovi[zid].m_Nivoi.m_aKote[etaza]), 1);
}

std::vector<double> CZidMaterijalizator::DonjiNivoi() const
{
    const CToler& tol = CToler::gDefltTol;
    std::vector<double> nivoi;
    for (int i = 0; i < m_pData->m_zidovi.GetSize(); ++i)
    {
        const CObjectsAndLevels<CEtazniZid>& z = m_pData->m_zidovi[i];
        for (int j = 0; j + 1 < z.m_Nivoi.m_aKote.GetSize(); ++j)
        {
            const double nivo = z.m_Nivoi.m_aKote[j];
            if (std::none_of(nivoi.begin(), nivoi.end(),
                             [&](double n) { return CToler::Jednaki(n, nivo, tol); }))
                nivoi.push_back(nivo);
        }
    }
    for (size_t a = 0; a + 1 < nivoi.size(); ++a)
        for (size_t b = a + 1; b < nivoi.size(); ++b)
            if (CToler::Veci(nivoi[a], nivoi[b], tol)) std::swap(nivoi[a], nivoi[b]);
    return nivoi;
}

void CZidMaterijalizator::MaterijalizujEtazu(int zid, int etaza, CTacka2d o, const CId& wizard,
                                             STabelaZida& t)
{
    const CWizardArmBetZidSettings& s = m_pData->m_settings;
    const double W = s.m_dSirinaTabele * m_dK, R = s.m_dVisinaTabele * m_dK;
    const auto tacka = [&](double x, double y) { return CTacka2d(o.GetX() + x, o.GetY() + y); };
    LinijeCelije(t.linije, o, W, R,
                 {{0.24 * W, 0, 0.24 * W, -R},
                  {0.24 * W, -0.65 * R, W, -0.65 * R},
                  {0.62 * W, 0, 0.62 * W, -0.65 * R}});

    const CObjectsAndLevels<CEtazniZid>& z = m_pData->m_zidovi[zid];
    const double od = z.m_Nivoi.m_aKote[etaza], doNivoa = z.m_Nivoi.m_aKote[etaza + 1], h = doNivoa - od;
    const auto tekst = [&](const CString& s, CTacka2d p)
    {
        STekstTabele tt;
        tt.tekst = s;
        tt.polozaj = p;
        t.tekstovi.push_back(tt);
    };
    tekst(SaNivoom(L"od", od), tacka(0.12 * W, -R / 10));
    tekst(SaNivoom(L"do", doNivoa), tacka(0.12 * W, -R / 4));
    CString visina;
    visina.Format(L"h= %.2f", h);
    tekst(visina, tacka(0.12 * W, -2 * R / 3 - R / 10));

    const CEtazniZid& e = z.m_aObjekti[etaza];
    const double u = m_dMpu;
    {
        SVrsta v;
        v.etaza = etaza;
        v.horizontalna = true;
        v.kraj = CTacka((e.m_dSirina - 2 * e.m_dRastojanje) / u, 0, 0);
        v.celik = e.m_strCelikH;
        v.precnik = e.m_strPrecnikH;
        v.kuka1 = v.kuka2 = e.m_nKrajH == CEtazniZid::ekKuka ? 2 : 0;
        BrojHorizontalnihSipki(zid, etaza, v.broj, v.duzina);
        v.razmak = e.m_dRazmakH;
        v.obostrano = true;
        v.r1 = tacka(0.3 * W, -0.1 * R);
        v.r2 = tacka(0.56 * W, -0.1 * R);
        v.sablon1 = &s.m_formatHV1;
        v.sablon2 = &s.m_formatHV2;
        v.t1 = tacka(0.41 * W, -R / 3);
        v.t2 = tacka(0.41 * W, -R / 2);
        NapraviVrstu(v, zid, o, wizard, t);
    }
    {
        SVrsta v;
        v.etaza = etaza;
        v.kraj = CTacka(0, (h + e.m_dLpr) / u, 0);
        v.celik = e.m_strCelikV;
        v.precnik = e.m_strPrecnikV;
        v.kuka1 = v.kuka2 = e.m_nKrajV == CEtazniZid::ekKuka ? 1 : 0;
        BrojVertikalnihSipki(zid, etaza, v.broj, v.duzina);
        v.razmak = e.m_dRazmakV;
        v.obostrano = true;
        v.r1 = tacka(0.65 * W, -0.15 * R);
        v.r2 = tacka(0.65 * W, -0.5 * R);
        v.sablon1 = &s.m_formatHV1;
        v.sablon2 = &s.m_formatHV2;
        v.t1 = tacka(0.98 * W, -R / 6 - R / 20);
        v.t2 = tacka(0.98 * W, -R / 6 - R / 5);
        v.poravnanje = 2;
        NapraviVrstu(v, zid, o, wizard, t);
    }
    if (!CToler::Jednaki(e.m_dLsa, 0, CToler::gDefltTol))
    {
        SVrsta v;
        v.etaza = etaza;
        v.kraj = CTacka((e.m_dDebljina - 2 * e.m_dZastitniSloj) / u, 0, 0);
        v.celik = e.m_strCelikS;
        v.precnik = e.m_strPrecnikS;
        v.kuka1 = 1;
        v.kuka2 = e.m_bOblikC ? 1 : 2;
        int redovi = 0, kolone = 0;
        BrojSSipki(zid, etaza, v.broj, redovi, kolone);
        v.duzina = 0;
        v.razmak = e.m_dLsa;
        v.r1 = tacka(e.m_bOblikC ? 0.33 * W : 0.325 * W, -0.7 * R);
        v.r2 = tacka(0.33 * W, -0.95 * R);
        v.sablon1 = &s.m_formatS1;
        v.sablon2 = &s.m_formatS2;
        v.t1 = tacka(0.62 * W, -0.65 * R - R / 20);
        v.t2 = tacka(0.62 * W, -0.65 * R - R / 5);
        NapraviVrstu(v, zid, o, wizard, t);
    }
}

void CZidMaterijalizator::NapraviVrstu(const SVrsta& v, int zid, CTacka2d, const CId& wizard, STabelaZida& t)
{
    // A storey without room for a bar of this kind (the pages refuse such input) makes none.
    if (v.broj <= 0) return;
    const bool poNivoima = m_pData->m_settings.m_nGrupisanjeOplata == CWizardArmBetZidSettings::egoPoNivoima;
    if (v.horizontalna && poNivoima) OplataNivoa(zid, v.etaza);
    const int kolicina = m_pData->m_zidovi[zid].m_nKomada;
    const int komada = poNivoima ? v.broj * kolicina : v.broj;

    CBaseManager mgr;
    CDokument* dok = CDokument::getR(mgr);
    if (!dok) S4_FATAL(L"pDoc: KomandaArmBetZid");
    const CPropis propis = dok->GetPropis();
    const CDokumentStilKote& stilovi = dok->GetStilKoteR();
    SOznakaTabele oznaka;
    if (const auto* lista = dynamic_cast<const CKonfigListaStilaKote_SerijaUOsnovi*>(
            stilovi.ConfigListR(EKlasaStilaKotiranja::SerijaUOsnovi));
        lista && lista->Count() > 0)
    {
        const CPodaciStilaKote_SerijaUOsnovi& stil = lista->DataSetR(
            std::max(0, lista->Find(stilovi.DajDefaultNazivStila(EKlasaStilaKotiranja::SerijaUOsnovi, 0))));
        oznaka.formatDuzine = stil.m_formatDuzine;
        oznaka.formatRazmaka = stil.m_formatRazmaka;
        oznaka.oznakaObostrano = stil.m_strObostrano;
    }
    mgr.closeobj(dok);

    const CCelikItem* celik = propis.GetCelik(v.celik);
    const COblikovanjeArmatureItem oblik = propis.GetOblArm(v.celik, v.precnik);

    TOtvoreno<const COplata> oplata(mgr, m_pData->m_idOplata);
    if (!oplata) S4_FATAL(L"pOplata: KomandaArmBetZid");

    auto pozicija = std::make_unique<CPozicijaSipke>();
    pozicija->SetGeometrijuSipke(PravaSipka(CTacka(0, 0, 0), v.kraj));
    pozicija->SetUzengija(0);
    pozicija->SetTipKuke(1, v.kuka1);
    pozicija->SetTipKuke(2, v.kuka2);
    pozicija->SetStrCelik(celik ? celik->GetNaziv() : v.celik);
    pozicija->SetStrOblArm(oblik.GetNaziv().IsEmpty() ? v.precnik : oblik.GetNaziv());
    oznaka.zakon = pozicija->DuzinaGeometrijeZaSpecifikaciju(0);

    // The drawing's formwork first, then what this table planned for it.
    CId postojeca;
    const int uCrtezu =
        oplata->NadjiJednakuPozicijuSipke(pozicija.get(), nullptr, nullptr, m_planirane->Toler());
    if (uCrtezu >= 0)
    {
        std::unique_ptr<AObjectIdArray> niz(oplata->ObjectArrayR(0));
        if (niz) postojeca = niz->DajId(uCrtezu);
        TOtvoreno<const APozicijaSipke> p(mgr, postojeca);
        oznaka.broj = p ? p->GetRedniBroj() : 0;
    }
    int planirana = postojeca.IsNull() ? m_planirane->Nadji(m_pData->m_idOplata, *pozicija) : -1;
    oplata = {};

    // The representative at bar scale about its middle, transformed back to the table's size.
    const double s = m_dRazmera / m_pData->m_settings.m_dProcenatSkaliranja;
    CTacka a(v.r1), b(v.r2);
    const CTacka m((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2, 0);
    CTransform skala;
    skala.Skaliraj(m, s);
    a.Transformisi(skala);
    b.Transformisi(skala);
    auto reprezent = std::make_unique<CReprezent>();
    reprezent->SetPodatkeReprezenta(PravaSipka(a, b), v.kuka1, v.kuka2);
    CTransform nazad;
    nazad.Skaliraj(m, 1 / s);
    reprezent->transformBy(nazad.GetAcGeMatrix3d());
    reprezent->SetKomentar(CString());
    reprezent->SetWizard(wizard);
    reprezent->SetKolicina(komada);
    if (v.obostrano) reprezent->SetObostrano(1);
    reprezent->SetSpecifikacija(1);

    if (!postojeca.IsNull())
        t.plan.DodajEntitet(postojeca, 0, std::move(reprezent));
    else
    {
        if (planirana < 0)
        {
            const APozicijaSipke& p = *pozicija;
            planirana = t.plan.DodajPoziciju(m_pData->m_idOplata, std::move(pozicija));
            m_planirane->Dodaj(m_pData->m_idOplata, p, planirana);
        }
        t.plan.DodajEntitet(planirana, 0, std::move(reprezent));
    }

    oznaka.planirana = planirana;
    oznaka.brojKomada = komada;
    oznaka.duzina = v.duzina;
    oznaka.razmak = v.razmak;
    oznaka.obostrano = v.obostrano;
    oznaka.precnik = oblik.GetNaziv();
    oznaka.celik = celik ? celik->GetNaziv() : v.celik;
    oznaka.oznakaUzengije = propis.GetCelikOznakaZaUzengijuUKotiStr();
    oznaka.sablon1 = *v.sablon1;
    oznaka.sablon2 = *v.sablon2;
    oznaka.tacka1 = v.t1;
    oznaka.tacka2 = v.t2;
    oznaka.poravnanje = v.poravnanje;
    t.oznake.push_back(std::move(oznaka));
}

void IzracunajTabeluZidova(CZidMaterijalizator& m, CTacka2d p, const CId& wizard, STabelaZida& t)
{
    CWizardArmBetZid& data = *m.m_pData;
    const CWizardArmBetZidSettings& s = data.m_settings;
    const double W = s.m_dSirinaTabele * m.m_dK, R = s.m_dVisinaTabele * m.m_dK,
                 Hh = s.m_dVisinaZaglavlja * m.m_dK;
    const bool poNivoima = s.m_nGrupisanjeOplata == CWizardArmBetZidSettings::egoPoNivoima;
    t.font = m.m_font;
    if (poNivoima)
        for (double nivo : m.DonjiNivoi())
            data.NadjiIliDodajOplatu(NazivOplateNivoa(nivo), 1);
    for (int i = 0; i < data.m_zidovi.GetSize(); ++i)
    {
        const CTacka2d ugao(p.GetX() + i * W, p.GetY());
        m.NacrtajZaglavlje(i, ugao, t);
        if (!poNivoima && !data.NadjiIliDodajOplatuZida(i))
        {
            t.zidSaSukobom = i;
            return;
        }
        for (int j = 0; j + 1 < data.m_zidovi[i].m_Nivoi.m_aKote.GetSize(); ++j)
            m.MaterijalizujEtazu(i, j, CTacka2d(ugao.GetX(), ugao.GetY() - Hh - j * R), wizard, t);
    }
}

bool UpisiTabeluZidova(CBaseManager& mgr, STabelaZida& t)
{
    const CPlanKreiranja::SRezultat rezultat = t.plan.Primeni(mgr);
    if (!rezultat) return false;
    {
        CModelCrteza model;
        for (const SLinijaTabele& l : t.linije)
            DodajLinijuModela(model, CTacka(l.a.GetX(), l.a.GetY(), 0), CTacka(l.b.GetX(), l.b.GetY(), 0));
    }
    for (const STekstTabele& tt : t.tekstovi)
        switch (tt.vrsta)
        {
        case STekstTabele::evBlok:
            IspisiLinijeCentrirano(tt.linije, tt.polozaj, t.font);
            break;
        case STekstTabele::evPrelom:
            IspisiPrelomljenTekst(tt.tekst, tt.polozaj, t.font, tt.n);
            break;
        default:
            AddTextToModelSpace(tt.tekst, tt.polozaj, tt.poravnanje, t.font);
            break;
        }
    for (const SOznakaTabele& o : t.oznake)
    {
        int broj = o.broj;
        if (o.planirana >= 0 && o.planirana < static_cast<int>(rezultat.pozicije.size()))
        {
            TOtvoreno<const APozicijaSipke> p(mgr, rezultat.pozicije[o.planirana]);
            broj = p ? p->GetRedniBroj() : 0;
        }
        CTumacJezikaKote_Serija tumac;
        tumac.m_nPozicija = broj;
        tumac.m_nBrojKomada = o.brojKomada;
        tumac.m_dDuzinaSerije = o.duzina;
        tumac.m_ZakonDuzine = o.zakon;
        tumac.m_arrRazmaci.Add(o.razmak);
        tumac.m_bObostrano = o.obostrano;
        tumac.m_bUzengija = false;
        tumac.m_FormatDuzine = o.formatDuzine;
        tumac.m_FormatRazmaka = o.formatRazmaka;
        tumac.m_sOznakaObostrano = o.oznakaObostrano;
        tumac.m_sPrecnik = o.precnik;
        tumac.m_sVrstaArmature = o.celik;
        tumac.m_sOznakaUzengije = o.oznakaUzengije;
        tumac.m_sKomentar = CString();
        tumac.m_nBrojOplata = 1;
        for (const auto& [sablon, tacka] : {std::pair{&o.sablon1, o.tacka1}, std::pair{&o.sablon2, o.tacka2}})
        {
            OCArray<COznaceniTekst> niz;
            tumac.DajNizOznacenihTekstova(*sablon, niz, nullptr);
            CString linija;
            for (int k = 0; k < niz.GetSize(); ++k)
                linija += niz[k].m_sTekst;
            AddTextToModelSpace(linija, tacka, o.poravnanje, t.font);
        }
    }
    return true;
}

int ProveriOplateZidova(CZidMaterijalizator& m)
{
    CBaseManager mgr;
    const CWizardArmBetZid& data = *m.m_pData;
    if (data.m_settings.m_nGrupisanjeOplata != CWizardArmBetZidSettings::egoPoNivoima)
    {
        for (int i = 0; i < data.m_zidovi.GetSize(); ++i)
            if (!data.ProveriOplatuZida(i) ||
                !ProveriKolicinuOplate(data.m_zidovi[i].m_strNaziv, data.m_zidovi[i].m_nKomada))
                return 0;
        return 1;
    }
    for (double nivo : m.DonjiNivoi())
        if (!ProveriKolicinuOplate(NazivOplateNivoa(nivo), 1)) return 0;
    for (int i = 0; i < data.m_zidovi.GetSize(); ++i)
        for (int j = 0; j + 1 < data.m_zidovi[i].m_Nivoi.m_aKote.GetSize(); ++j)
            if (!m.ProveriOplatuNivoa(i, j)) return 0;
    return 1;
}

CId NadjiIliDodajWizardZida(CBaseManager& mgr, const AWizardData& data)
{
    return CWizard::NadjiIliDodaj(mgr, data);
}
