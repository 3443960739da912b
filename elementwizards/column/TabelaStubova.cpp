#include "elementwizards/column/BlokEtaznihStubova.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/WizardStub.h"
#include "elementwizards/framework/OplateWizarda.h"
#include "classlib/CException.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/ReportSettings.h"

#include <algorithm>
#include <memory>
#include <cmath>

int (*CStubMaterijalizator::s_fnProveriOplate)(CStubMaterijalizator&) = nullptr;

CString JedinicaUZagradi(const CComplexUnit& jedinica)
{
    return L" (" + jedinica.Symbol() + L")";
}

bool CStubMaterijalizator::PostaviIzDokumenta()
{
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return false;
    TOtvoreno<const CDokument> d(mgr, idDokumenta);
    if (!d) return false;
    m_dRazmera = d->GetRazmera();
    m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
    m_dFaktor = m_dRazmera / m_dMetaraPoJedinici;
    m_nJedinica = d->GetJedinicaDuzineZaAcu();
    const CReportBojeIFontovi& bf = d->GetReportSettingsR().m_BojeIFontovi;
    m_font = bf.m_acadFontTabela;
    m_font.m_nBoja = bf.m_nAcadBojaTabele;
    // A damaged drawing's height 0 would give invisible texts: the default height then.
    const double visina = m_font.m_dVisina > 0 ? m_font.m_dVisina : epgFont().m_dVisina;
    m_dT = m_dFaktor * visina;
    m_font.m_dVisina = m_dT;
    return true;
}

int CStubMaterijalizator::RedovaPoKoloni() const
{
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    return static_cast<int>(
        std::trunc((s.m_dVisinaKolone * 1.001 - s.m_dVisinaZaglavlja) / s.m_dVisinaTabele));
}

CTacka2d CStubMaterijalizator::VelicinaOkvira(const std::vector<CBlokEtaznihStubova>& grupni,
                                              const std::vector<CBlokEtaznihStubova>& pojedinacni) const
{
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const int R = std::max(1, RedovaPoKoloni());
    int S = 0;
    for (const auto* blokovi : {&grupni, &pojedinacni})
        for (const CBlokEtaznihStubova& b : *blokovi)
            S += BrojEtazaGrupe(b) + 1;
    return {(S / R + 1) * s.m_dSirinaTabele * m_dFaktor, R * s.m_dVisinaTabele * m_dFaktor};
}

std::vector<double>
CStubMaterijalizator::NivoiOplata(const std::vector<CBlokEtaznihStubova>& grupni,
                                  const std::vector<CBlokEtaznihStubova>& pojedinacni) const
{
    const CToler& tol = CToler::gDefltTol;
    std::vector<double> nivoi;
    const auto dodaj = [&](double v)
    {
        if (std::none_of(nivoi.begin(), nivoi.end(), [&](double x) { return CToler::Jednaki(x, v, tol); }))
            nivoi.push_back(v);
    };
    for (const auto* blokovi : {&grupni, &pojedinacni})
        for (const CBlokEtaznihStubova& b : *blokovi)
        {
            const int N = BrojEtazaGrupe(b);
            if (N == 0) continue;
            const CArray<double, double>& kote = b.m_Nivoi.m_aKote;
            if (b.m_aObjekti[0].m_bIznadTemelja) dodaj(kote[0] - b.m_aObjekti[0].m_dHt);
            for (int l = 0; l < N; ++l)
                dodaj(kote[l]);
        }
    std::sort(nivoi.begin(), nivoi.end());
    return nivoi;
}

void CStubMaterijalizator::IzracunajTabeluStubova(const std::vector<CBlokEtaznihStubova>& grupni,
                                                  const std::vector<CBlokEtaznihStubova>& pojedinacni,
                                                  CTacka2d P, const CId& wizard, STabelaStuba& t)
{
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const double U = m_dFaktor, Hz = s.m_dVisinaZaglavlja * U;
    m_tackaUmetanja = P;
    t.font = m_font;
    m_imenik.Ucitaj();
    const std::unique_ptr<CImenikOplata, void (*)(CImenikOplata*)> isprazni(&m_imenik, [](CImenikOplata* i)
                                                                            { i->Isprazni(); });
    if (s.m_nGrupisanjeOplata != CWizardStubSettings::egoPoStubovima)
        for (double v : NivoiOplata(grupni, pojedinacni))
            PostaviOplatuNivoa(v, 1);
    const double Yb = P.GetY() - s.m_dVisinaKolone * U;
    CTacka2d C(P.GetX(), P.GetY() - Hz);
    for (int vrsta : {0, 1})
    {
        const auto& blokovi = vrsta == 0 ? grupni : pojedinacni;
        if (blokovi.empty()) continue;
        C = CTacka2d(C.GetX(), P.GetY() - Hz);
        NacrtajZaglavlje(CTacka2d(C.GetX(), C.GetY() + Hz), t);
        for (const CBlokEtaznihStubova& b : blokovi)
            MaterijalizujBlok(vrsta, C, b, Yb, wizard, t);
        if (vrsta == 0) C = CTacka2d(C.GetX() + s.m_dSirinaTabele * U, C.GetY());
    }
}

namespace
{
CString NazivOplateBloka(int vrsta, const CBlokEtaznihStubova& blok)
{
    if (vrsta == 1) return blok.GetNaziv();
    CString naziv = L"*";
    for (int i = 0; i < blok.m_aNazivi.GetSize(); ++i)
        naziv += L" " + blok.m_aNazivi[i];
    return naziv;
}
} // namespace

void CStubMaterijalizator::MaterijalizujBlok(int vrsta, CTacka2d& C, const CBlokEtaznihStubova& blok,
                                             double Yb, const CId& wizard, STabelaStuba& t)
{
    const int N = BrojEtazaGrupe(blok);
    if (N < 1) AfxThrowInvalidArgException();
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const CToler& tol = CToler::gDefltTol;
    const double U = m_dFaktor, W = s.m_dSirinaTabele * U, H = s.m_dVisinaTabele * U,
                 Hz = s.m_dVisinaZaglavlja * U;
    const int R = RedovaPoKoloni();
    const int f = blok.m_aObjekti[0].m_bIznadTemelja ? 1 : 0;
    const CArray<double, double>& kote = blok.m_Nivoi.m_aKote;
    int q = blok.UkupnaKolicina();
    if (s.m_nGrupisanjeOplata == CWizardStubSettings::egoPoStubovima)
    {
        m_pWizard->NadjiIliNapraviOplatu(NazivOplateBloka(vrsta, blok), blok.UkupnaKolicina(), &m_imenik);
        q = blok.m_nKomada;
    }
    OCArray<CString> oznake;
    blok.DajOznake(oznake);
    const auto novaKolona = [&]
    {
        C = CTacka2d(C.GetX() + W, m_tackaUmetanja.GetY() - Hz);
        NacrtajZaglavlje(CTacka2d(C.GetX(), C.GetY() + Hz), t);
    };
    int r = 0;
    if (CToler::Manji(C.GetY() - H, Yb, tol))
    {
        novaKolona();
        r = R;
        NacrtajCelijuStuba(C, std::min(R, N + f), oznake, t);
    }
    else
    {
        // A quotient such as 5.999... still counts its row.
        r = static_cast<int>(std::trunc(std::fabs(C.GetY() - Yb) / H + 1e-9));
        NacrtajCelijuStuba(C, std::min(r, N + f), oznake, t);
    }
    const auto red = [&] { return CTacka(C.GetX() + 0.17 * W, C.GetY(), 0); };
    if (f)
    {
        const CEtazniStub etaza = blok.m_aObjekti[0];
        MaterijalizujEtazuUTemelju(kote[0] - etaza.m_dHt, kote[0], etaza, red(), wizard, q, t);
        if (--r <= 0)
        {
            novaKolona();
            r = R;
            NacrtajOkvirCelijeStuba(C, std::min(R, N), t);
        }
        else
            C = CTacka2d(C.GetX(), C.GetY() - H);
    }
    for (int l = 1; l <= N; ++l)
    {
        const CEtazniStub etaza = blok.m_aObjekti[l - 1];
        MaterijalizujEtazu(kote[l - 1], kote[l], etaza, red(), wizard, q, t);
        if (--r <= 0 && l < N)
        {
            novaKolona();
            r = R;
            NacrtajOkvirCelijeStuba(C, std::min(N - l, R), t);
        }
        else
            C = CTacka2d(C.GetX(), C.GetY() - H);
    }
}

int CStubMaterijalizator::ProveriBlok(int vrsta, const CBlokEtaznihStubova& blok) const
{
    const int N = BrojEtazaGrupe(blok);
    if (N < 1) AfxThrowInvalidArgException();
    if (m_pWizard->m_podesavanja.m_nGrupisanjeOplata == CWizardStubSettings::egoPoStubovima)
        return ProveriOplateINivoe(NazivOplateBloka(vrsta, blok), blok.UkupnaKolicina(), &m_imenik) ? 1 : 0;
    const CArray<double, double>& kote = blok.m_Nivoi.m_aKote;
    if (blok.m_aObjekti[0].m_bIznadTemelja &&
        !ProveriOplateINivoe(NazivOplateNivoa(kote[0] - blok.m_aObjekti[0].m_dHt), 1, &m_imenik))
        return 0;
    for (int l = 0; l < N; ++l)
        if (!ProveriOplateINivoe(NazivOplateNivoa(kote[l]), 1, &m_imenik)) return 0;
    return 1;
}

void CStubMaterijalizator::NacrtajZaglavlje(CTacka2d P, STabelaStuba& t) const
{
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const double W = s.m_dSirinaTabele * m_dFaktor, Hz = s.m_dVisinaZaglavlja * m_dFaktor;
    const auto p = [&](double x, double y) { return CTacka2d(P.GetX() + x, P.GetY() + y); };
    NacrtajCetvorougao(P, p(W, 0), p(W, -Hz), p(0, -Hz), t);
    const double x[] = {0, 0.17, 0.34, 0.56, 0.78};
    for (int i = 1; i < 5; ++i)
        t.linije.push_back({p(x[i] * W, 0), p(x[i] * W, -Hz)});
    const double ym = -0.5 * Hz;
    t.naslovi.push_back(
        {SNaslovStuba::evTekst, gPyLang.Do(L"Stub"), CString(), p(0.085 * W, ym + 0.5 * m_dT)});
    t.naslovi.push_back({SNaslovStuba::evDveLinije, CString(gPyLang.Do(L"Od kote")) + L" (m)",
                         CString(gPyLang.Do(L"Do kote")) + L" (m)", p(x[1] * W + 0.085 * W, ym)});
    t.naslovi.push_back({SNaslovStuba::evPrelomljen,
                         CString(gPyLang.Do(L"Poprecni presek stuba")) +
                             JedinicaUZagradi(CComplexUnit(CMeasurementUnit(m_nJedinica, 0))),
                         CString(), p(x[2] * W + 0.11 * W, ym)});
    t.naslovi.push_back(
        {SNaslovStuba::evPrelomljen, gPyLang.Do(L"Glavna armatura"), CString(), p(x[3] * W + 0.11 * W, ym)});
    t.naslovi.push_back({SNaslovStuba::evPrelomljen, gPyLang.Do(L"Poprecna armatura (uzengije)"), CString(),
                         p(x[4] * W + 0.11 * W, ym)});
}

void CStubMaterijalizator::NacrtajOkvirCelijeStuba(CTacka2d O, int redova, STabelaStuba& t) const
{
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const double w = 0.17 * s.m_dSirinaTabele * m_dFaktor, h = redova * s.m_dVisinaTabele * m_dFaktor;
    NacrtajCetvorougao(O, CTacka2d(O.GetX() + w, O.GetY()), CTacka2d(O.GetX() + w, O.GetY() - h),
                       CTacka2d(O.GetX(), O.GetY() - h), t);
}

void CStubMaterijalizator::NacrtajCelijuStuba(CTacka2d O, int redova, const OCArray<CString>& linije,
                                              STabelaStuba& t) const
{
    NacrtajOkvirCelijeStuba(O, redova, t);
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const double W = s.m_dSirinaTabele * m_dFaktor, H = s.m_dVisinaTabele * m_dFaktor;
    for (int i = 0; i < linije.GetSize(); ++i)
        t.tekstovi.push_back(
            {linije[i], CTacka2d(O.GetX() + 0.085 * W, O.GetY() - 0.2 * H - i * 1.8 * m_dT)});
}

int ProveriOplateStubova(CStubMaterijalizator& kontekst)
{
    if (CStubMaterijalizator::s_fnProveriOplate) return CStubMaterijalizator::s_fnProveriOplate(kontekst);
    const CWizardStub& data = *kontekst.m_pWizard;
    const bool poStubovima = data.m_podesavanja.m_nGrupisanjeOplata == CWizardStubSettings::egoPoStubovima;
    CNizLokacije lokacije;
    GrupisiEtazneStubove(data, poStubovima ? 1 : 0, lokacije);
    std::vector<CBlokEtaznihStubova> grupni, pojedinacni;
    NapraviBlokove(data, lokacije, grupni, pojedinacni);
    kontekst.m_imenik.Ucitaj();
    const std::unique_ptr<CImenikOplata, void (*)(CImenikOplata*)> isprazni(
        &kontekst.m_imenik, [](CImenikOplata* i) { i->Isprazni(); });
    if (!poStubovima)
        for (double v : kontekst.NivoiOplata(grupni, pojedinacni))
            if (!ProveriOplateINivoe(NazivOplateNivoa(v), 1, &kontekst.m_imenik)) return 0;
    for (const CBlokEtaznihStubova& b : grupni)
        if (!kontekst.ProveriBlok(0, b)) return 0;
    for (const CBlokEtaznihStubova& b : pojedinacni)
        if (!kontekst.ProveriBlok(1, b)) return 0;
    return 1;
}
